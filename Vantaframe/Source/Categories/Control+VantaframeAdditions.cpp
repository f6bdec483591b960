/*
 * Translates the framework's control sizes into the platform's, and measures or dresses a control
 * accordingly. Measuring and dressing take their font from the same helper, so a caption is
 * measured in the font that a control of that size is given.
 */
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"

#include "Platform/Graphics/Text.h"
#include "Platform/Views/Controls/Control.h"

namespace Tavon::Ardenix {

using Framework::ControlSizes;
using Platform::ControlSize;

namespace {

Platform::Font fontFor(ControlSizes size)
{
    return Platform::Font::systemFontForControlSize(controlSizeFromFrameworkSize(size));
}

} // namespace

ControlSize controlSizeFromFrameworkSize(ControlSizes size)
{
    if (size == ControlSizes::Mini)
        return ControlSize::Mini;
    return size == ControlSizes::Small ? ControlSize::Small : ControlSize::Regular;
}

Platform::Size measureCaption(const Platform::String& caption, ControlSizes size)
{
    return Platform::sizeWithAttributes(caption, {.font = fontFor(size)});
}

void setFrameworkObjectControlSize(Platform::Control& control, ControlSizes size)
{
    // The font is set separately, since an adapter with a font of its own has to skip this whole
    // function.
    control.setControlSize(controlSizeFromFrameworkSize(size));
    control.setFont(fontFor(size));
}

} // namespace Tavon::Ardenix
