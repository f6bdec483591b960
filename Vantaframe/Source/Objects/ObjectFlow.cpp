// Object: laying out the children in rows, columns, circles, grids and weighted shares.

#include "Vantaframe/Source/Objects/Object.h"

#include "Vantaframe/Public/ISupportsGridFlow.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Tavon::Ardenix::Framework {

using Utility::Rect;
using Utility::Size;
using Utility::UnitValue;
using Utility::Math::truncateToInt;

namespace {

constexpr double kFullTurnInRadians = 2 * std::numbers::pi;
constexpr double kFullTurnInDegrees = 360;

std::vector<Object*> flowableAmong(const std::list<IFrameworkObject*>& children)
{
    std::vector<Object*> flowable;
    flowable.reserve(children.size());
    for (IFrameworkObject* child : children) {
        // A child that is no Object, is not flowable or is hidden takes no place in the flow; the
        // rest keep the order of mChildren.
        if (Object* object = child->asObject(); object && object->isFlowable())
            flowable.push_back(object);
    }
    return flowable;
}

/// Rows, columns and circles leave an anchored child to its anchor.
std::vector<Object*> unanchoredAmong(const std::list<IFrameworkObject*>& children)
{
    std::vector<Object*> placed = flowableAmong(children);
    std::erase_if(placed, [](const Object* child) { return child->getAnchorStyle() != AnchorStyle::None; });
    return placed;
}

Size sizeOrZero(const Rect& rect)
{
    return {orZero(rect.width), orZero(rect.height)};
}

bool isFixed(const UnitValue<int>& length)
{
    // Limits of 50 and 50 are fixed. The test of the minimum is needed because two unset limits
    // are equal as well.
    return isSet(length.minimum()) && length.minimum() == length.maximum();
}

void fixAt(UnitValue<int>& length, int pixels)
{
    length.setMinimum(pixels);
    length.setMaximum(pixels);
}

/// Deals the length of an equal flow out to its children, one after the other.
class Shares {
public:
    // mUnit is the number of pixels for a weight of 1: 300 free pixels and a free weight of 3 give
    // 100. A weight of 0 would divide by zero, so nothing is dealt out then.
    Shares(int freeLength, float freeWeight)
        : mFreeWeight(freeWeight)
        , mUnit(freeWeight == 0.0f ? 0.0f : static_cast<float>(freeLength) / freeWeight)
    {
    }

    /// What a child cannot take because of its maximum goes to the children after it.
    int take(float weight, const UnitValue<int>& limits)
    {
        // equalFlow() has already taken this child's length and weight out of the free ones, so
        // its turn leaves mUnit alone.
        if (isFixed(limits))
            return limits.minimum();

        float length = weight * mUnit;
        const auto maximum = static_cast<float>(limits.maximum());
        // Take 300 pixels for three children of weight 1, the first with a maximum of 40. It
        // leaves 60 pixels, shared over the other weight of 2, so mUnit rises from 100 to 130 and
        // the lengths are 40, 130 and 130. The divisor falls back to 1 when no other weight
        // remains.
        if (isSet(limits.maximum()) && length > maximum) {
            const float otherWeight = mFreeWeight - weight;
            mUnit += (length - maximum) / (otherWeight < std::numeric_limits<float>::min() ? 1.0f : otherWeight);
            length = maximum;
        }
        return std::max(truncateToInt(length), limits.minimum());
    }

private:
    float mFreeWeight;
    float mUnit;
};

} // namespace

bool Object::flow()
{
    if (!LayoutManager::instance()->isFlowEnabled())
        return false;

    // What the children ask of their containers while they are placed waits until they all are.
    const FlowsHeld held;
    switch (getFlowDirection()) {
    case FlowDirection::LeftToRight:
        rowFlow(false);
        return true;
    case FlowDirection::RightToLeft:
        rowFlow(true);
        return true;
    case FlowDirection::TopToBottom:
        columnFlow();
        return true;
    case FlowDirection::Clockwise:
    case FlowDirection::CounterClockwise:
        circularFlow();
        return true;
    case FlowDirection::Auto:
        // Children that size themselves to their content settle on the second pass.
        if (fillFlow())
            flowChildren();
        // Auto reports success even if a child did not fit; the second pass is run only when the
        // first returned true.
        return true;
    case FlowDirection::EqualVertical:
        return equalVerticalFlow();
    case FlowDirection::EqualHorizontal:
        return equalHorizontalFlow();
    case FlowDirection::Fill:
        return fillFlow();
    case FlowDirection::Grid:
        gridFlow();
        return true;
    case FlowDirection::None:
        break;
    }
    // Without a flow (or with a word that names none) each child stands where it says, and lays out its own.
    placeChildrenWhereTheyStand();
    flowChildren();
    return true;
}

void Object::rowFlow(bool rightToLeft)
{
    const Rect client = getClientRect();
    const Size room = sizeOrZero(client);
    const int indent = getInitialOffsetX();
    const int spacing = getControlSpacingX();

    // The test for children keeps the division from a count of 0. With a room of 200, an indent of
    // 10, a spacing of 5 and 3 children, (200 - 20 - 10) / 3 suggests 56 whole pixels.
    if (const int count = static_cast<int>(mChildren.size()); count > 0 && doChildrenSizeToContainer()) {
        const int wholePixels = (room.width - 2 * indent - (count - 1) * spacing) / count;
        mSuggestedChildWidth = wholePixels;
    }

    int distance = indent;
    for (Object* child : unanchoredAmong(mChildren)) {
        const Size size = sizeOrZero(child->getObjectRect());
        // The distance is counted from the edge where the row starts. For a room of 200, a
        // distance of 10 and a child 50 wide, x is 10 from left to right and 200 - 10 - 50 = 140
        // from right to left.
        const int x = rightToLeft ? client.x + room.width - distance - size.width : distance;
        child->move(x, centeringOffset(room.height, size.height));
        distance += size.width + spacing;
    }
}

void Object::columnFlow()
{
    const Size room = sizeOrZero(getClientRect());
    if (!mChildren.empty() && doChildrenSizeToContainer())
        mSuggestedChildWidth = room.width - 2 * getInitialOffsetX();

    int y = getInitialOffsetY();
    for (Object* child : unanchoredAmong(mChildren)) {
        const Size size = sizeOrZero(child->getObjectRect());
        child->move(centeringOffset(room.width, size.width), y);
        y += size.height + getControlSpacingY();
    }
}

void Object::preFlow()
{
    if (!isCircularFlow())
        return;

    // Counting starts over, so a second call numbers the children 1, 2, 3 again; after the loop
    // mIndex is the number of children placed.
    mCircFlow.mIndex = 0;
    for (Object* child : unanchoredAmong(mChildren)) {
        child->setFlowDirection(getFlowDirection());
        CircularFlow& circle = child->getCircFlow();
        circle.mStartAngle = mCircFlow.mStartAngle;
        circle.mDivisions = mCircFlow.mDivisions;
        circle.mRadiusFactor = mCircFlow.mRadiusFactor;
        circle.mIndex = ++mCircFlow.mIndex;
    }
    // More divisions than children leave part of the circle open, but there cannot be fewer: 8
    // children with 6 divisions raise the number to 8, so that no two share an angle.
    if (mCircFlow.mIndex > mCircFlow.mDivisions.getValue())
        mCircFlow.mDivisions = static_cast<short>(mCircFlow.mIndex);

    const float halfWidth = static_cast<float>(orZero(getClientRect().width)) * 0.5f;
    // A client width of 400 and a factor of 0.5 suggest 100. circularFlow() needs this value for
    // its radius.
    mSuggestedChildWidth = mCircFlow.mRadiusFactor.getValue() * halfWidth;
}

void Object::circularFlow()
{
    // A circle keeps the inset of its first flow.
    if (mCircFlow.mIndex <= 0 || mSuggestedChildWidth <= 0.0)
        preFlow();

    const Size room = sizeOrZero(getClientRect());
    const double centerX = room.width * 0.5;
    const double centerY = room.height * 0.5;
    // Half a suggested width is kept free, so that a child of that width just reaches the edge:
    // 200 - 50 = 150 for a client width of 400 and a suggested 100.
    const double radius = centerX - mSuggestedChildWidth * 0.5;

    // With y growing downwards, a growing angle turns clockwise.
    const short divisions = mCircFlow.mDivisions.getValue();
    const double turn = getFlowDirection() == FlowDirection::Clockwise ? kFullTurnInRadians : -kFullTurnInRadians;
    const double step = divisions == 0 ? 0.0 : turn / divisions;
    // The start angle is negated in both directions, so it is measured counterclockwise from the
    // right: 90 gives a sine of -1 and puts the first child above the centre.
    double angle = -(mCircFlow.mStartAngle.getValue() * kFullTurnInRadians / kFullTurnInDegrees);

    for (Object* child : unanchoredAmong(mChildren)) {
        const Size size = sizeOrZero(child->getObjectRect());
        child->move(truncateToInt(std::cos(angle) * radius - size.width * 0.5 + centerX),
            truncateToInt(std::sin(angle) * radius - size.height * 0.5 + centerY));
        angle += step;
    }
}

bool Object::equalFlow(Axis axis) const
{
    if (mChildren.empty())
        return true;

    const bool isRow = axis == &Object::Width;
    const std::vector<Object*> children = flowableAmong(mChildren);
    const int spacing = isRow ? getControlSpacingX() : getControlSpacingY();

    int fixedLength = (static_cast<int>(countFlowableChildren()) - 1) * spacing;
    float fixedWeight = 0.0f;
    for (const Object* child : children) {
        // Fixed children are settled before anything is shared. With 300 pixels, no spacing and
        // three children of weight 1, one of them fixed at 60, the other two share 240 over a
        // weight of 2, which is 120 each.
        if (const UnitValue<int>& length = (child->*axis)(); isFixed(length)) {
            fixedLength += length.minimum();
            fixedWeight += child->getFlowWeight();
        }
    }

    // The horizontal indent is kept on both sides, the vertical one at the top only.
    const Size client = sizeOrZero(getClientRect());
    // If either side is 0 there is nothing to share, and the children fall back to their minimum
    // or fixed lengths.
    const bool hasRoom = client.width != 0 && client.height != 0;
    Utility::Point position{getInitialOffsetX(), getInitialOffsetY()};
    const Size room = hasRoom ? Size{client.width - 2 * position.x, client.height - position.y} : Size{};
    Shares shares(hasRoom ? (isRow ? room.width : room.height) - fixedLength : 0, getTotalFlowWeight() - fixedWeight);

    for (Object* child : children) {
        const int length = shares.take(child->getFlowWeight(), (child->*axis)());
        Rect rect{position.x, position.y, isRow ? length : room.width, isRow ? room.height : length};
        child->validateRect(rect);
        // This must come before the step below, which reads the child's length back: a child that
        // validateRect() made longer than its share pushes the next one along.
        child->moveAndSize(rect);
        (isRow ? position.x : position.y) += orZero((child->*axis)()) + spacing;
    }
    return flowChildren();
}

bool Object::equalHorizontalFlow() const
{
    return equalFlow(&Object::Width);
}

bool Object::equalVerticalFlow() const
{
    return equalFlow(&Object::Height);
}

bool Object::fillFlow() const
{
    if (mChildren.empty())
        return true;

    const Rect client = getClientRect();
    const int x = getInitialOffsetX();
    const int y = getInitialOffsetY();
    for (Object* child : flowableAmong(mChildren)) {
        Rect rect{x, y, grownBy(client.width, -2 * x), grownBy(client.height, -y)};
        // The child keeps the changed rectangle even when it does not fit, but then the later
        // children are not placed and flowChildren() is not reached.
        const bool fits = child->validateRect(rect);
        child->moveAndSize(rect);
        if (!fits)
            return false;
    }
    return flowChildren();
}

void Object::gridFlow() const
{
    const Size cell{mFlowCellWidth.getValue(), mFlowCellHeight.getValue()};
    for (IFrameworkObject* child : mChildren) {
        const auto* place = dynamic_cast<const ISupportsGridFlow*>(child);
        Object* object = child->asObject();
        if (!object)
            continue;
        if (!place) {
            // A child without a cell stands where it says.
            object->updateBounds();
            continue;
        }

        // With a cell width of 50, a spacing of 5 and an indent of 10, column 2 starts at 55 * 2 +
        // 10 = 120. Columns and rows count from 0.
        const Rect rect{(getControlSpacingX() + cell.width) * place->getGridCol() + getInitialOffsetX(),
            (getControlSpacingY() + cell.height) * place->getGridRow() + getInitialOffsetY(),
            cell.width * place->getGridSpanCol(), cell.height * place->getGridSpanRow()};
        // Equal limits are what isFixed() looks for, so this marks the child as fixed at the size
        // of its cells.
        fixAt(object->mWidth, rect.width);
        fixAt(object->mHeight, rect.height);
        object->moveAndSize(rect);
    }
}

void Object::placeChildrenWhereTheyStand() const
{
    // Placing one child can delete or take away another.
    std::vector<std::pair<Object*, Platform::Liveness::Token>> children;
    children.reserve(mChildren.size());
    for (IFrameworkObject* child : mChildren) {
        if (Object* object = child->asObject())
            children.emplace_back(object, object->livenessToken());
    }
    for (const auto& [child, alive] : children) {
        // The token is tested first, as a deleted child must not be asked for its parent. The
        // second test passes over a child that has moved to another container in the meantime.
        if (alive && child->getParentPtr() == this)
            child->updateBounds();
    }
}

bool Object::AutoFlow()
{
    const Size minimum = getMinSize();
    // An unset minimum leaves that dimension as it is, since moveAndSize() skips unset lengths.
    moveAndSize(0, 0, minimum.width, minimum.height);
    return flowChildren();
}

bool Object::flowChildren() const
{
    // flow() stands before allFlowed in the condition, so every child flows even after one has
    // returned false.
    bool allFlowed = true;
    for (IFrameworkObject* child : mChildren)
        allFlowed = child->flow() && allFlowed;
    return allFlowed;
}

std::size_t Object::countFlowableChildren() const
{
    return flowableAmong(mChildren).size();
}

float Object::getTotalFlowWeight() const
{
    const FlowDirection direction = getFlowDirection();
    if (direction != FlowDirection::EqualHorizontal && direction != FlowDirection::EqualVertical)
        return 0.0f;

    float total = 0.0f;
    for (const Object* child : flowableAmong(mChildren))
        total += child->getFlowWeight();
    return total;
}

FlowDirection Object::getFlowDirection() const
{
    return mFlowDirection.getValue();
}

void Object::setFlowDirection(FlowDirection direction)
{
    mFlowDirection = direction;
}

float Object::getFlowWeight() const
{
    return mFlowWeight.getValue();
}

void Object::setFlowWeight(float weight)
{
    mFlowWeight = weight;
}

bool Object::isFlowable() const
{
    return mFlowable.getValue() && isVisible();
}

void Object::setFlowable(bool flowable)
{
    mFlowable = flowable;
}

bool Object::isCircularFlow() const
{
    return mFlowDirection == FlowDirection::Clockwise || mFlowDirection == FlowDirection::CounterClockwise;
}

bool Object::doChildrenSizeToContainer() const
{
    return mAutoSizeChildren.getValue();
}

int Object::getInitialOffsetX() const
{
    // An unset indent counts as 0, so the flows can calculate with it without testing.
    return orZero(mIndentX);
}

int Object::getInitialOffsetY() const
{
    return orZero(mIndentY);
}

int Object::getControlSpacingX() const
{
    return orZero(mSpacing.width);
}

int Object::getControlSpacingY() const
{
    return orZero(mSpacing.height);
}

} // namespace Tavon::Ardenix::Framework
