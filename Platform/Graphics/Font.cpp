/*
 * Fonts are made by copying one and changing its size or weight, and the factories leave it to
 * withSize() to judge the size they are given.
 */
#include "Platform/Graphics/Font.h"

#include <utility>

namespace Tavon::Ardenix::Platform {

Font Font::systemFontOfSize(double size)
{
    return Font().withSize(size);
}

Font Font::boldSystemFontOfSize(double size)
{
    Font font = systemFontOfSize(size);
    font.mIsBold = true;
    return font;
}

Font Font::labelFontOfSize(double size)
{
    // Sets 10 points first, so that a size of 0 falls back on that and not on 13.
    return systemFontOfSize(kLabelFontSize).withSize(size);
}

double Font::systemFontSizeForControlSize(ControlSize size)
{
    switch (size) {
    case ControlSize::Small:
        return kSmallSystemFontSize;
    case ControlSize::Mini:
        return kMiniSystemFontSize;
    case ControlSize::Regular:
        break;
    }
    return kSystemFontSize;
}

Font Font::systemFontForControlSize(ControlSize size)
{
    return systemFontOfSize(systemFontSizeForControlSize(size));
}

Font Font::withSize(double size) const
{
    Font font = *this;
    if (size > 0)
        font.mSize = size;
    return font;
}

} // namespace Tavon::Ardenix::Platform
