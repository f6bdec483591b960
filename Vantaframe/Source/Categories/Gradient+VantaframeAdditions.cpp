/*
 * Builds a gradient from two packed pixels, each turned into a colour first; the starting one
 * leads.
 */
#include "Vantaframe/Source/Categories/Gradient+VantaframeAdditions.h"

#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

Platform::Gradient gradientWithStartingPixel(unsigned int startingPixel, unsigned int endingPixel)
{
    return {colorWithPixel(startingPixel), colorWithPixel(endingPixel)};
}

} // namespace Tavon::Ardenix
