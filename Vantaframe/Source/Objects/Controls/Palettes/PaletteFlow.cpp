// Palette: laying out its children, and taking its own size and limits from them.

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavon::Ardenix::Framework {

using Utility::kNotSet;
using Utility::Rect;
using Utility::Size;
using Utility::UnitValue;

namespace {

constexpr int kPanelPadding = 2;

/// A length within its limits; a remembered one may lie below its least.
int lengthOf(const UnitValue<int>& length, int unset)
{
    return isSet(length.value()) ? static_cast<int>(length) : unset;
}

int heightOf(const Object& child)
{
    return lengthOf(child.Height(), 0);
}

/// A child and the height that it is about to get.
struct Row {
    Object* child;
    int height;
    bool keepsHeight = false;
};

/// While one tab group resizes itself, the others are left as they are.
void pinGroupsAtRest(std::vector<Row>& rows)
{
    const auto groupIn = [](const Row& row) { return dynamic_cast<const TabGroupControl*>(row.child); };
    const auto isResizing = [&](const Row& row) { return groupIn(row) && groupIn(row)->isResizing(); };
    if (std::ranges::none_of(rows, isResizing))
        return;
    for (Row& row : rows)
        row.keepsHeight = groupIn(row) && !isResizing(row);
}

/// Offers each child an equal part of `spare`, which may be negative, and answers what they could not take.
int dealOnce(std::vector<Row>& rows, int spare)
{
    const int part = spare / static_cast<int>(rows.size());
    const int step = part != 0 ? part : std::clamp(spare, -1, 1);
    for (Row& row : rows) {
        if (spare == 0)
            break;
        if (row.keepsHeight)
            continue;
        const UnitValue<int>& limits = row.child->Height();
        int height = std::max(row.height + step, orZero(limits.minimum()));
        if (isSet(limits.maximum()))
            height = std::min(height, limits.maximum());
        spare -= height - std::exchange(row.height, height);
    }
    return spare;
}

void shareOut(std::vector<Row>& rows, int room)
{
    pinGroupsAtRest(rows);
    int spare = room;
    for (const Row& row : rows)
        spare -= row.height;

    for (int before = 0; spare != 0 && spare != before;) {
        before = spare;
        spare = dealOnce(rows, spare);
    }
}

/// What children need that lie one below the other, without the gaps.
struct Stack {
    Size size;
    int tallest = 0;
    /// A height limit is unset if any child lacks it, a width limit only if all do.
    Size minimum{kNotSet, 0};
    Size maximum{kNotSet, 0};

    void add(const Object& child)
    {
        const auto sum = [](int total, int length) { return isSet(length) ? grownBy(total, length) : kNotSet; };
        const UnitValue<int>& width = child.Width();
        const UnitValue<int>& height = child.Height();

        size = {std::max(size.width, lengthOf(width, kNotSet)), size.height + heightOf(child)};
        tallest = std::max(tallest, lengthOf(height, kNotSet));
        minimum = {std::max(minimum.width, width.minimum()), sum(minimum.height, height.minimum())};
        maximum.height = sum(maximum.height, height.maximum());
        if (isSet(width.maximum()))
            maximum.width = isSet(maximum.width) ? std::min(maximum.width, width.maximum()) : width.maximum();
    }
};

bool admits(const UnitValue<int>& limits, float length)
{
    const int pixels = Utility::Math::truncateToInt(std::floor(length + 0.5f));
    return pixels >= limits.minimum() && (!isSet(limits.maximum()) || pixels <= limits.maximum());
}

} // namespace

int Palette::panelPadding() const
{
    return mWindowStyle.has(WindowStyle::Bar) ? 0 : kPanelPadding;
}

int Palette::gapsAround(std::size_t children) const
{
    const int count = static_cast<int>(children);
    return panelPadding() * (count + 1) + getControlSpacingY() * (count - 1);
}

std::vector<Object*> Palette::visibleChildren() const
{
    std::vector<Object*> visible;
    for (IFrameworkObject* child : mChildren) {
        if (Object* object = child->asObject(); object && object->isVisible())
            visible.push_back(object);
    }
    return visible;
}

bool Palette::flow()
{
    return LayoutManager::instance()->isFlowEnabled() && flow(false);
}

bool Palette::flow(bool spread)
{
    // What the children ask of their containers while they are placed waits until they all are.
    const FlowsHeld held;
    if (isDocked())
        return dockFlow();
    if (!mAutoSize.getValue())
        return Object::flow();
    stackChildren(spread && !isCollapsed());
    return true;
}

void Palette::flowRoot(IFrameworkObject& root)
{
    if (auto* palette = dynamic_cast<Palette*>(&root); palette && palette->isDocked())
        palette->flow();
    root.flow();
}

void Palette::stackChildren(bool spread)
{
    std::vector<Row> rows;
    for (Object* child : visibleChildren())
        rows.push_back({child, heightOf(*child)});

    int y = getInitialOffsetY();
    if (spread && !rows.empty())
        shareOut(rows, orZero(mHeight) - y - gapsAround(rows.size()));

    const Rect client = getClientRect();
    for (const Row& row : rows) {
        Object& child = *row.child;
        const Size before = child.getActualSize();
        // A palette that has no width yet is about to take that of its children.
        const int width = isSet(client.width) ? client.width : before.width;
        Rect rect{client.x, y, width, mLayoutChanging ? orZero(before.height) : row.height};
        child.validateRect(rect);
        child.moveAndSize(rect);
        if (!mLayoutChanging || child.getActualSize() != before)
            child.flow();
        y += rect.height + getControlSpacingY() + panelPadding();
    }
    if (!rows.empty())
        noteWholeLayout();
}

Size Palette::layoutConstraints(bool withMinimumHeight)
{
    const std::vector<Object*> children = visibleChildren();
    Stack stack;
    for (const Object* child : children)
        stack.add(*child);

    Size size = stack.size;
    if (isDocked())
        size = isDockedHorizontal() ? Size{dockLength(), stack.tallest} : Size{size.width, dockLength()};
    if (children.empty()) {
        takeDockOrigin();
        return size;
    }

    if (!isDocked()) {
        const int margins = 2 * getControlSpacingX();
        const int gaps = gapsAround(children.size());
        const int minimumHeight = withMinimumHeight ? grownBy(stack.minimum.height, gaps) : kNotSet;
        takeLimits({grownBy(stack.minimum.width, margins), minimumHeight},
            {grownBy(stack.maximum.width, margins), grownBy(stack.maximum.height, gaps)});
        size.height += gaps;
    } else if (isDockedHorizontal()) {
        takeLimits({0, size.height}, {kNotSet, size.height});
    } else {
        takeLimits({size.width, 0}, {size.width, kNotSet});
    }
    if (isEnhanceable() && isCollapsed()) {
        size.height = 0;
        setMinHeight(0);
    }

    // Only now: where a dock at the right or the bottom begins depends on its new thickness.
    takeDockOrigin();
    moveAndSize(mX, mY, size.width, size.height);
    return size;
}

void Palette::takeLimits(const Size& minimum, const Size& maximum)
{
    setMinHeight(minimum.height);
    setMaxHeight(maximum.height);
    setMinWidth(minimum.width);
    setMaxWidth(maximum.width);
}

void Palette::layoutChanged(LayoutChangeType type, LayoutObject* node)
{
    // A removal also takes the height of what goes, which is known only now.
    if (mLayoutDeferrals > 0 && type != LayoutChangeType::Removed) {
        mLayoutDeferred = true;
        return;
    }
    noteOpenedGroup(type, node);
    // Folding a group for room hides its panel, which ends an edit, and the host may answer that by switching layouts.
    const auto alive = livenessToken();
    if (!makeRoomOnTheScreens())
        return;
    const bool wasChanging = std::exchange(mLayoutChanging, true);
    const IFrameworkObject* object = node ? node->getFrameworkObject() : nullptr;
    if (type == LayoutChangeType::Removed && object)
        moveAndSize(mX, mY, mWidth, grownBy(mHeight, -orZero(object->getObjectRect().height)));
    if (type != LayoutChangeType::Removed)
        fitToTheDock(node ? node->getFrameworkObject() : nullptr);
    narrowWhatTheDockWidened();
    if (type != LayoutChangeType::Reordered)
        layoutConstraints(true);
    if (const PaletteLayout* layout = paletteLayout(); layout && layout->numVisibleTabGroups() > 0)
        restackChildren();
    else if (layout)
        flow(); // Bars, which have no place and no size on the screen until they are flowed.
    if (alive)
        mLayoutChanging = wasChanging;
}

// A group comes into a dock at the left or the right with the width of the palette that it leaves, which may be far
// wider than its panels need, and a tab keeps that width: the group takes the width of the others in the dock instead,
// so that the dock widens only for what needs more, and narrows again when that leaves.
void Palette::fitToTheDock(IFrameworkObject* changed)
{
    Object* child = changed ? changed->asObject() : nullptr;
    if (!child || !isDocked() || isDockedHorizontal() || child->getParentPtr() != this)
        return;
    // What the dock widened for another wants back the width that it had before.
    int others = kNotSet;
    for (const Object* other : visibleChildren()) {
        const auto widened = mWidthsBeforeTheDockWidened.find(other);
        if (other != child)
            others = std::max(others,
                widened == mWidthsBeforeTheDockWidened.end() ? orZero(other->getObjectRect().width) : widened->second);
    }
    if (!isSet(others))
        return;
    const UnitValue<int>& limits = child->Width();
    int width = std::max(others, orZero(limits.minimum()));
    if (isSet(limits.maximum()))
        width = std::min(width, limits.maximum());
    const Rect rect = child->getObjectRect();
    if (width != rect.width)
        child->moveAndSize(rect.x, rect.y, width, rect.height);
    // One that needs more than the others widens them with the dock, rather than leave its ground bare beside them.
    if (width > others)
        widenGroupsToTheDock();
}

void Palette::narrowWhatTheDockWidened()
{
    if (mWidthsBeforeTheDockWidened.empty())
        return;
    const std::vector<Object*> children =
        isDocked() && !isDockedHorizontal() ? visibleChildren() : std::vector<Object*>();
    std::erase_if(mWidthsBeforeTheDockWidened,
        [&](const auto& entry) { return std::ranges::find(children, entry.first) == children.end(); });
    // As wide as the widest of the others, and what each needs at least.
    int wanted = kNotSet;
    for (const Object* child : children) {
        const auto widened = mWidthsBeforeTheDockWidened.find(child);
        wanted = std::max(wanted,
            widened == mWidthsBeforeTheDockWidened.end() ? orZero(child->getObjectRect().width) : widened->second);
        wanted = std::max(wanted, orZero(child->Width().minimum()));
    }
    for (auto entry = mWidthsBeforeTheDockWidened.begin(); entry != mWidthsBeforeTheDockWidened.end();) {
        auto* child = const_cast<Object*>(entry->first);
        const Rect rect = child->getObjectRect();
        const int width = std::max(wanted, orZero(child->Width().minimum()));
        if (width < rect.width)
            child->moveAndSize(rect.x, rect.y, width, rect.height);
        entry = width <= entry->second ? mWidthsBeforeTheDockWidened.erase(entry) : std::next(entry);
    }
}

// A dock built from a layout holds its groups at the widths that the file gives them, and one saved narrower than the
// others, as a group that joined the dock before they took its width, would leave the dock's ground bare beside it.
void Palette::widenGroupsToTheDock()
{
    if (!isDocked() || isDockedHorizontal())
        return;
    const std::vector<Object*> children = visibleChildren();
    int widest = kNotSet;
    for (const Object* child : children)
        widest = std::max(widest, orZero(child->getObjectRect().width));
    bool widened = false;
    for (Object* child : children) {
        const Rect rect = child->getObjectRect();
        const int maximum = child->Width().maximum();
        const int width = isSet(maximum) ? std::min(widest, maximum) : widest;
        if (width > rect.width && dynamic_cast<TabGroupControl*>(child)) {
            mWidthsBeforeTheDockWidened.try_emplace(child, rect.width);
            child->moveAndSize(rect.x, rect.y, width, rect.height);
            widened = true;
        }
    }
    if (widened)
        layoutConstraints(true);
}

bool Palette::resumeLayout()
{
    if (mLayoutDeferrals == 0 || --mLayoutDeferrals > 0 || !std::exchange(mLayoutDeferred, false))
        return false;
    layoutChanged(LayoutChangeType::Refresh, nullptr);
    return true;
}

void Palette::restackChildren()
{
    // A dock lines its groups up along its strip as it did when it was built, or a quit and a start would move them.
    if (isDocked()) {
        dockFlow();
        return;
    }
    int y = getInitialOffsetY() + panelPadding();
    if (!makeRoomAlongDock(y, getControlSpacingY() + panelPadding()))
        return;
    const Rect client = getClientRect();
    for (Object* child : visibleChildren()) {
        Rect rect{client.x, y, client.width, child->Height()};
        child->validateRect(rect);
        child->moveAndSize(rect);
        child->flow();
        y += orZero(child->Height()) + getControlSpacingY() + panelPadding();
    }
    noteWholeLayout();
}

void Palette::noteWholeLayout()
{
    ++mWholeLayouts;
    mLaidOut = LaidOut{layoutInputChanges(), getObjectRect(), Rect::getMainWindowRect()};
}

// A dock takes its place from the screen, and the main window matters to it only through lengths that follow that
// window: unless the window, the dock's place or anything else that a layout reads has changed since it was last laid
// out, a layout would only repeat itself, at a cost that grows with all that the dock holds.
void Palette::followMainFrame()
{
    const bool stood =
        mLaidOut && mLaidOut->changes == layoutInputChanges() && mLaidOut->mainWindow == Rect::getMainWindowRect();
    if (mWindowStyle.has(WindowStyle::ForceChild))
        moveAndSize(getObjectRect());
    adjustAnchored();
    adjustDocked();
    if (stood && getObjectRect() == mLaidOut->rect) {
        // Putting it where it stood counts as a change, and is none.
        mLaidOut->changes = layoutInputChanges();
        return;
    }
    flow();
}

void Palette::onParentSizeChanged()
{
    if (mWindowStyle.has(WindowStyle::ForceChild))
        moveAndSize(getObjectRect());
    Object::onParentSizeChanged();
}

bool Palette::isValidSize(float width, float height) const
{
    return admits(mWidth, width) && admits(mHeight, height);
}

bool Palette::isDockedHorizontal() const
{
    return getDockPosition() == DockStyle::Top || getDockPosition() == DockStyle::Bottom;
}

int Palette::dockLength()
{
    return dockSize(mDockDisplay.getValue(), getDockPosition());
}

void Palette::takeDockOrigin()
{
    if (!isDocked())
        return;
    const Utility::Point origin = dockOrigin(mDockDisplay.getValue(), getDockPosition());
    mX = origin.x;
    mY = origin.y;
}

void Palette::adjustDocked()
{
    if (!isDocked())
        return;
    const Utility::Point origin = dockOrigin(mDockDisplay.getValue(), getDockPosition());
    Rect strip{origin.x, origin.y, mWidth, mHeight};
    (isDockedHorizontal() ? strip.width : strip.height) = dockLength();
    if (strip != getObjectRect())
        moveAndSize(strip);
}

bool Palette::dockFlow()
{
    if (!makeRoomAlongDock(getInitialOffsetY(), getControlSpacingY()))
        return false;
    Utility::Point place{getInitialOffsetX(), getInitialOffsetY()};
    for (IFrameworkObject* child : mChildren) {
        if (!child->isFlowable())
            continue;
        const Rect rect = child->getObjectRect();
        child->moveAndSize(place.x, place.y, rect.width, rect.height);
        if (isDockedHorizontal())
            place.x += orZero(rect.width) + getControlSpacingX();
        else
            place.y += orZero(rect.height) + getControlSpacingY();
    }
    const bool flowed = flowChildren();
    if (!mChildren.empty())
        noteWholeLayout();
    return flowed;
}

} // namespace Tavon::Ardenix::Framework
