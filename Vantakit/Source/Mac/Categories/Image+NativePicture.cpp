#include "Vantakit/Source/Mac/Categories/Image+NativePicture.h"

#include "Vantakit/Public/NativePicture.h"

namespace Tavon::Ardenix {

Platform::Image imageFromNativePicture(const Utility::NativePicture* picture)
{
    if (!picture)
        return {};
    return picture->GetPicture().withSize(Platform::Size(picture->getWidth(), picture->getHeight()));
}

} // namespace Tavon::Ardenix
