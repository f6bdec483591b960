/*
 * Layers a white ground, the picture, a black outline and, when disabled, a red cross, so that
 * each covers what came before.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Images/TABorderedImageView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Color;

namespace {
constexpr double kHeavyOutlineWidth = 3;
}

void TABorderedImageView::drawRect(const Platform::Rect& dirtyRect)
{
    const Platform::Rect rect = bounds();
    // Shows through wherever the picture is transparent or does not reach.
    Platform::rectFill(rect, Color::whiteColor());
    ImageView::drawRect(dirtyRect);

    BezierPath outline = BezierPath::withRect(rect);
    outline.setLineCapStyle(Platform::LineCapStyle::Round);
    // The outline is drawn either way; this only makes it heavier. It is centred on the edge of
    // the bounds, so half of its width falls inside.
    if (mBordered)
        outline.setLineWidth(kHeavyOutlineWidth);
    outline.stroke(Color::blackColor());

    if (mDisabled) {
        BezierPath::withLine({rect.minX(), rect.minY()}, {rect.maxX(), rect.maxY()}).stroke(Color::redColor());
        BezierPath::withLine({rect.minX(), rect.maxY()}, {rect.maxX(), rect.minY()}).stroke(Color::redColor());
    }
}

} // namespace Tavon::Ardenix
