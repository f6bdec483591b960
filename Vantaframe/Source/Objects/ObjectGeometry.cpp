// Object: its place and size, its anchors, and the sizes that it asks of its parent's layout.

#include "Vantaframe/Source/Objects/Object.h"

#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/MathUtils.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

using Utility::kNotSet;
using Utility::Rect;
using Utility::Size;
using Utility::TextAlignment;
using Utility::UnitValue;

namespace {

/// What an object's anchor says about one axis.
struct AxisAnchor {
    // This is tested first and outweighs both edges. When atStart and atEnd are both set, the
    // object is stretched between its pads.
    bool centered;
    bool atStart;
    bool atEnd;
    int startPad;
    int endPad;
};

void applyAnchor(const AxisAnchor& anchor, int room, UnitValue<int>& position, UnitValue<int>& length)
{
    if (!isSet(room)) {
        if (anchor.atStart)
            position = anchor.startPad;
    } else if (anchor.centered) {
        position = centeringOffset(room, length);
    } else if (anchor.atStart) {
        // In a room of 200 with pads of 10 and 20, both edges give position 10 and length 170.
        // Only the far edge and a length of 50 give position 130.
        position = anchor.startPad;
        if (anchor.atEnd)
            length = room - anchor.startPad - anchor.endPad;
    } else if (anchor.atEnd) {
        position = room - length - anchor.endPad;
    }
}

/// Gives one axis of a rectangle another length about the same centre. An unset length has no centre to keep.
void resizeAboutCenter(int& position, int& length, int newLength)
{
    // The old length is needed here, so the position moves before the length is replaced: position
    // 10 and length 100 cut to 60 give position 30, with the centre still at 60.
    if (isSet(length))
        position += centeringOffset(length, newLength);
    length = newLength;
}

/// False when the length had to grow.
bool holdWithin(const UnitValue<int>& limits, int& position, int& length)
{
    if (isSet(limits.maximum()) && length > limits.maximum()) {
        resizeAboutCenter(position, length, limits.maximum());
    } else if (length < limits.minimum()) {
        resizeAboutCenter(position, length, limits.minimum());
        return false;
    }
    return true;
}

/// The larger of each dimension. Unset is smaller than any length.
Size larger(Size a, Size b)
{
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

/// A sum that stays unset until a length that is set is added.
int sumOfSet(int sum, int length)
{
    return isSet(length) ? orZero(sum) + length : sum;
}

/// A sum that one unset length leaves unset.
int weightedSum(int sum, int length, float weight)
{
    if (!isSet(length))
        return kNotSet;
    return grownBy(sum, Utility::Math::truncateToInt(weight * static_cast<float>(length)));
}

} // namespace

void Object::setX(int x)
{
    mX = x;
}

void Object::setY(int y)
{
    mY = y;
}

void Object::setWidth(int width)
{
    mWidth = width;
}

void Object::setHeight(int height)
{
    mHeight = height;
}

void Object::move(int x, int y)
{
    moveAndSize(x, y, kNotSet, kNotSet);
}

void Object::moveAndSize(int x, int y, int width, int height)
{
    mX = x;
    mY = y;
    if (isSet(width))
        mWidth = width;
    if (isSet(height))
        mHeight = height;
    // This comes last because the anchor may replace the position and size just given. setX() and
    // the other plain setters do not run it.
    adjustAnchored();
}

void Object::updateBounds()
{
    // Storing the same values again is done for its effect: it runs the anchoring against the
    // parent's present size.
    moveAndSize(mX, mY, mWidth, mHeight);
}

Rect Object::getObjectRect() const
{
    return {mX, mY, mWidth, mHeight};
}

Rect Object::getClientRect() const
{
    return {0, 0, mWidth, mHeight};
}

Utility::Point Object::getChildOffset() const
{
    const Rect client = getClientRect();
    return {client.x, client.y};
}

Utility::Point Object::getLocationRelativeToObject(IFrameworkObject* other) const
{
    const Utility::Point offset = other ? other->getChildOffset() : Utility::Point();
    return {grownBy(mX, offset.x), grownBy(mY, offset.y)};
}

AnchorStyle Object::getAnchorStyle() const
{
    return mAnchor.getValue();
}

void Object::setAnchorStyle(short style)
{
    mAnchor = static_cast<AnchorStyle>(style);
}

void Object::adjustAnchored()
{
    const AnchorStyle anchor = mAnchor.getValue();
    // Both lengths must be set, even if only one axis is anchored, because applyAnchor()
    // calculates with them.
    if (anchor == AnchorStyle::None || !isSet(mWidth) || !isSet(mHeight))
        return;

    const auto has = [anchor](AnchorStyle flag) { return hasFlag(anchor, flag); };
    const auto pad = [this](Pad side) { return orZero(mPads[side]); };
    const Rect room = mParent ? mParent->getClientRect() : Rect::getMainWindowRect();
    // applyAnchor() writes to the members directly. Going through moveAndSize() would call
    // adjustAnchored() again without end.
    applyAnchor(
        {has(AnchorStyle::HCenter), has(AnchorStyle::Left), has(AnchorStyle::Right), pad(kPadLeft), pad(kPadRight)},
        room.width, mX, mWidth);
    applyAnchor(
        {has(AnchorStyle::VCenter), has(AnchorStyle::Top), has(AnchorStyle::Bottom), pad(kPadTop), pad(kPadBottom)},
        room.height, mY, mHeight);
}

void Object::onParentSizeChanged()
{
    // The order matters: the anchor can change the object's own size, and flow() then lays out the
    // children in the client rectangle made from it.
    adjustAnchored();
    adjustDocked();
    flow();
}

Size Object::getActualSize()
{
    return {mWidth, mHeight};
}

Size Object::getMinSize()
{
    return larger({mWidth.minimum(), mHeight.minimum()}, getTotalSizeOfChildren(&Object::getMinSize));
}

Size Object::getMaxSize()
{
    return {mWidth.maximum(), mHeight.maximum()};
}

Size Object::getPreferredSize()
{
    const Size size = larger(getDefaultSize(), getTotalSizeOfChildren(&Object::getPreferredSize));
    if (!needsRectValidation())
        return size;
    Rect rect{0, 0, size.width, size.height};
    validateRect(rect);
    return {rect.width, rect.height};
}

Size Object::getTotalSizeOfChildren(SizeQuery query)
{
    const FlowDirection direction = getFlowDirection();
    const bool isRow = direction == FlowDirection::EqualHorizontal;
    const bool isColumn = direction == FlowDirection::EqualVertical;
    const bool isFill = direction == FlowDirection::Fill || direction == FlowDirection::Auto;
    // Other flows do not size an object by its children, so they answer with unset lengths, which
    // larger() passes over.
    if (mChildren.empty() || !(isRow || isColumn || isFill))
        return {kNotSet, kNotSet};

    // A scale of 0 counts as 1, since the weights are divided by it.
    const float scale = mFlowScale == 0.0f ? 1.0f : mFlowScale.getValue();
    Size sum{kNotSet, kNotSet};
    Size largest{kNotSet, kNotSet};
    Size weighted{0, 0};
    for (IFrameworkObject* child : mChildren) {
        Object* object = child->asObject();
        // A child that is no Object counts as unset: sum and largest pass over it, but it leaves
        // the weighted sum unset.
        const Size size = object ? (object->*query)() : Size{kNotSet, kNotSet};
        const float weight = child->getFlowWeight() / scale;
        sum = {sumOfSet(sum.width, size.width), sumOfSet(sum.height, size.height)};
        largest = larger(largest, size);
        weighted = {weightedSum(weighted.width, size.width, weight), weightedSum(weighted.height, size.height, weight)};
    }

    const int count = static_cast<int>(mChildren.size());
    if (isRow)
        return {grownBy(weighted.width, 2 * (getInitialOffsetX() + getControlSpacingX() * count)), largest.height};
    if (isColumn)
        return {largest.width, grownBy(weighted.height, getInitialOffsetY() + getControlSpacingY() * count)};
    return {grownBy(sum.width, 2 * getInitialOffsetX()), grownBy(sum.height, getInitialOffsetY())};
}

bool Object::needsRectValidation() const
{
    return !mCaption.getValue().empty();
}

bool Object::validateRect(Rect& rect)
{
    // A caption comes before the square, and the square before the limits. In each case the
    // rectangle is changed in place, and false means that the width offered was too small.
    if (needsRectValidation())
        return fitCaption(rect);
    return mConstrainSquare.getValue() ? fitSquare(rect) : fitLimits(rect);
}

bool Object::fitCaption(Rect& rect)
{
    const Rect offered = rect;
    const TextAlignment style = getTextAlignment();

    // The caption is measured at the offered width. When none is offered, the object must not lose its own by that.
    const UnitValue<int> ownWidth = mWidth;
    // A width that is offered stays in mWidth after the call; only an unset one is undone below.
    mWidth = offered.width;
    const Size caption = measureCaption();
    const bool wraps = style.has(TextAlignment::kWrap) && orZero(offered.width) < caption.width;
    if (!isSet(offered.width))
        mWidth = ownWidth;

    // The maximum is applied before the minimum, so the minimum wins. A caption of 80 with a
    // maximum of 60 and a minimum of 20 needs 60.
    const int capped = isSet(mHeight.maximum()) ? std::min(caption.height, mHeight.maximum()) : caption.height;
    const int needed = std::max(capped, mHeight.minimum());
    const bool isCutShort = style.has(TextAlignment::kTruncate) || style.has(TextAlignment::kEllipsis);
    // For an offer of 100 and a need of 20, a caption that may be cut short takes 20, while others
    // hold on to 100 until the place is settled.
    rect.height = isCutShort && needed != 0 ? needed : std::max(rect.height, needed);
    if (style.has(TextAlignment::kFit))
        rect.width = std::max(offered.width, caption.width);

    if (!style.has(TextAlignment::kTop)) {
        // This has to run before the height is reduced to what is needed: with a height still at
        // 100 and 20 needed, the rectangle moves down by 80.
        if (style.has(TextAlignment::kBottom))
            rect.y += rect.height - needed;
        else if (!wraps && isSet(offered.height))
            rect.y += centeringOffset(offered.height, needed);
    }
    // A caption that wraps keeps all the height it can get.
    if (!wraps)
        rect.height = needed;

    return orZero(offered.width) >= orZero(rect.width);
}

bool Object::fitSquare(Rect& rect) const
{
    if (rect.width == rect.height)
        return true;

    const int offeredWidth = orZero(rect.width);
    // An offer of 100 by 60 without limits gives a side of 60: x moves by 20 and y stays.
    int side = std::min(offeredWidth, orZero(rect.height));
    for (const int maximum : {mWidth.maximum(), mHeight.maximum()}) {
        if (isSet(maximum))
            side = std::min(side, maximum);
    }
    // The minimums come last and win, so the side can exceed the offered width, and that is when
    // false is returned.
    side = std::max({side, orZero(mWidth.minimum()), orZero(mHeight.minimum())});

    resizeAboutCenter(rect.x, rect.width, side);
    resizeAboutCenter(rect.y, rect.height, side);
    return offeredWidth >= side;
}

bool Object::fitLimits(Rect& rect) const
{
    // The height is brought within its limits too, but only the width decides the result.
    holdWithin(mHeight, rect.y, rect.height);
    return holdWithin(mWidth, rect.x, rect.width);
}

} // namespace Tavon::Ardenix::Framework
