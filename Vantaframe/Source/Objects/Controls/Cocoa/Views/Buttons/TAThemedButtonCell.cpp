#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAThemedButtonCell.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Gradient.h"

namespace Tavon::Ardenix {

void TAThemedButtonCell::drawWithFrame(const Platform::Rect& frame, Platform::View& view)
{
    if (!mThemed) {
        ButtonCell::drawWithFrame(frame, view);
        return;
    }
    const auto [offset, side, gap] = metrics();
    drawShape({frame.origin + offset, {side, side}});

    const double indent = offset.x + side + gap;
    const double drop = isRegularSize() ? -0.5 : 0.0;
    drawTitle(attributedTitle(), {frame.x() + indent, frame.y() + drop, frame.width() - indent, frame.height()}, view);
}

void TAThemedButtonCell::drawOutline(const Platform::BezierPath& outline) const
{
    Platform::Gradient(colors().fillStart, colors().fillEnd).drawInBezierPath(outline, 90);
    outline.stroke(colors().border);
}

Platform::Color TAThemedButtonCell::markColor() const
{
    return state() == Platform::ControlState::On ? colors().mark : Color();
}

} // namespace Tavon::Ardenix
