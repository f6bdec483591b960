/*
 * Spares callers the null test: without a buffer they get a default-made image, otherwise whatever
 * the buffer creates.
 */
#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"

#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix {

Platform::Image imageFromImageBuffer(const Utility::ImageBuffer* buffer)
{
    return buffer ? buffer->createCGImage() : Platform::Image();
}

} // namespace Tavon::Ardenix
