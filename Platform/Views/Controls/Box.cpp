/*
 * Draws a framed panel with an optional title and fits it around its subviews. The fitting and the
 * drawing take the title's height and the border's width from the same two methods, so the room
 * that is left matches what is painted.
 */
#include "Platform/Views/Controls/Box.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Views/Controls/Style.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kTitleIndent = 6;
constexpr double kPrimaryCornerRadius = 3;

} // namespace

Box::Box(const Rect& frame)
    : View(frame)
{
}

double Box::titleHeight() const
{
    return mTitlePosition == TitlePosition::NoTitle || mTitle.isEmpty() ? 0 : mTitleFont.lineHeight();
}

double Box::effectiveBorderWidth() const
{
    if (mBorderType == BorderType::NoBorder)
        return 0;
    // Only a custom box heeds the width it was given, with a negative one taken as 0.
    return mBoxType == BoxType::Custom ? std::max(mBorderWidth, 0.0) : 1;
}

void Box::sizeToFit()
{
    Rect content;
    for (const auto& view : subviews())
        content = content.united(view->frame());
    const double border = effectiveBorderWidth();
    // With margins of 5 and a border of 1, subviews that cover (10, 10, 100, 40) give (4, 4, 112,
    // 52). The title's height is then added at the top, where y is greatest.
    Rect fitted = content.inset(-mMargins.width - border, -mMargins.height - border);
    fitted.size.height += titleHeight();

    std::vector<Rect> frames;
    // Worked out before setFrame(), so that whatever it does to the subviews is overwritten below.
    // In the example a subview at (10, 10) goes to (6, 6).
    for (const auto& view : subviews())
        frames.push_back(view->frame().offset(-fitted.origin));
    // The fitted rectangle is in the box's own coordinates, so it has to be converted while the
    // old frame still holds.
    setFrame(superview() ? convertRectToView(fitted, superview()) : fitted.offset(frame().origin));
    for (std::size_t index = 0; index < std::min(frames.size(), subviews().size()); ++index)
        subviews()[index]->setFrame(frames[index]);
}

void Box::drawRect(const Rect&)
{
    const bool isCustom = mBoxType == BoxType::Custom;
    const double border = effectiveBorderWidth();
    const double radius = isCustom ? std::max(mCornerRadius, 0.0) : kPrimaryCornerRadius;

    // The title of a custom box lies on its fill, and that of a primary one above its frame.
    Rect body = bounds();
    if (!isCustom)
        body.size.height -= titleHeight();

    // A stroke lies half on each side of its path. With a border of 2 the path runs 1 inside the
    // edge, and the stroke just reaches it.
    auto outline = BezierPath::withRoundedRect(body.inset(border / 2, border / 2), radius, radius);
    outline.fill(isCustom ? mFillColor : Color::fromWhite(0, 0.03));
    if (mBorderType == BorderType::BezelBorder) {
        Style::draw(Style::Part::SunkenFrame, body);
    } else if (border > 0) {
        outline.setLineWidth(border);
        outline.stroke(isCustom ? mBorderColor : Color::fromWhite(0, 0.15));
    }
    drawTitle();
}

void Box::drawTitle() const
{
    const double height = titleHeight();
    if (height == 0)
        return;
    const Rect line = bounds().inset(kTitleIndent, mBoxType == BoxType::Custom ? effectiveBorderWidth() : 0);
    drawInRect(mTitle, {line.x(), line.maxY() - height, line.width(), height},
        {mTitleFont, titleColor(), TextAlignment::Left, LineBreakMode::TruncatingTail});
}

Color Box::titleColor() const
{
    // The system's text colour may be lost on a fill that the system did not choose.
    if (mBoxType != BoxType::Custom || mFillColor.alpha() < 0.5)
        return Color::controlTextColor();
    return mFillColor.brightness() < 0.5 ? Color::whiteColor() : Color::blackColor();
}

View* Box::hitTest(Point point)
{
    View* hit = View::hitTest(point);
    return hit == this ? nullptr : hit;
}

} // namespace Tavon::Ardenix::Platform
