/*
 * Lays a platform box into the group box's view and works out the area left for the children.
 * initializeControl() makes the box and shapeBox() dresses it from the attributes; from then on
 * moveAndSize() fits it into the view at each resize. getClientRect() does not ask the box for
 * anything: it starts from the base class's rectangle and takes off the same grip width that
 * moveAndSize() leaves free, then the title's height.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_GroupBox.h"

#include "Platform/Views/Controls/Box.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using Utility::Math::truncateToInt;

namespace {

const ObjectCreator<GroupBox> sCreator{"groupbox"};

/// Takes `amount` off the left or the top of a rectangle, given by its position and its length on that axis.
void cutOff(double amount, int& position, int& length)
{
    // Both values are cut towards zero on their own, so the far edge can shift by one: 7.6 off
    // position 10 and length 50 gives 17 and 42, which ends at 59 and not 60.
    position = truncateToInt(position + amount);
    // A length that is not set has to stay so; subtracting from it would turn the marker value
    // into a real length.
    if (isSet(length))
        length = truncateToInt(length - amount);
}

} // namespace

void GroupBox::initializeControl()
{
    // The 1 by 1 frame only lasts until moveAndSize() gives the box its real one.
    mBox = std::make_shared<Platform::Box>(Platform::Rect{0, 0, 1, 1});
    mView->addSubview(mBox);

    // Both writes reach a bound source too.
    mCornerRadius = appCornerRadius();
    // Has to come before shapeBox(), which reads the width. The box gets a line border in any
    // case, so one without a border relies on this zero.
    if (!hasBorder())
        mStrokeWidth = 0.0f;
    shapeBox();
}

void GroupBox::shapeBox()
{
    if (getCaption().empty())
        mBox->setTitlePosition(Platform::TitlePosition::NoTitle);
    else
        mBox->setTitle(getCaption());

    mBox->setBoxType(Platform::BoxType::Custom);
    mBox->setBorderType(Platform::BorderType::LineBorder);
    if (getStrokeWidth() != kNotGiven)
        mBox->setBorderWidth(getStrokeWidth());
    if (getCornerRadius() != kNotGiven)
        mBox->setCornerRadius(getCornerRadius());
    mBox->setBorderColor(colorWithPixelUsingRealAlpha(getBorderColor()));
    mBox->setFillColor(colorWithPixelUsingRealAlpha(mBackgroundColor.getValue()));

    // Margins are set as a pair: with just one padding given, neither reaches the box.
    if (getHorizontalPadding() != kNotGiven && getVerticalPadding() != kNotGiven) {
        mBox->setContentViewMargins({getHorizontalPadding(), getVerticalPadding()});
        mBox->sizeToFit();
    }
}

void GroupBox::moveAndSize(int x, int y, int width, int height)
{
    // The base class goes first, because the view's bounds are read below. Before
    // initializeControl() there is no box, and this call is all that happens.
    CallAdapter::moveAndSize(x, y, width, height);
    if (!mBox)
        return;

    Platform::Rect frame = mView->bounds();
    if (ShouldDisplayGripLeft()) {
        frame.origin.x += getGripWidth();
        frame.size.width -= getGripWidth();
    } else if (ShouldDisplayGripTop()) {
        // The origin stays where it is, so the free strip lies at the far end of the y axis: with
        // bounds 100 high and a grip of 8, the box covers 0 to 92. A left grip wins if both are
        // on.
        frame.size.height -= getGripWidth();
    }
    mBox->setFrame(frame);
}

Utility::Rect GroupBox::getClientRect() const
{
    Utility::Rect client = CallAdapter::getClientRect();
    if (ShouldDisplayGripLeft())
        cutOff(getGripWidth(), client.x, client.width);
    else if (ShouldDisplayGripTop())
        cutOff(getGripWidth(), client.y, client.height);
    if (const std::wstring caption = getCaption(); !caption.empty())
        cutOff(Ardenix::measureCaption(caption, getControlSize()).height, client.y, client.height);

    // At most one axis is padded. A horizontal box without a horizontal padding still falls
    // through to the vertical test.
    if (IsHorizontalOrientation() && getHorizontalPadding() != kNotGiven)
        client.x = truncateToInt(static_cast<float>(client.x) + getHorizontalPadding());
    else if (parentPalette() && getVerticalPadding() != kNotGiven)
        client.y = truncateToInt(static_cast<float>(client.y) + getVerticalPadding());
    return client;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
