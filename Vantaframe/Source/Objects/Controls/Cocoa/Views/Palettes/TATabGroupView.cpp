/*
 * Shows a group of panels as a strip of tabs above a body, and turns mouse events into calls on
 * the delegate. Titles, active tab and height are pulled from the data source and the delegate
 * into a cached strip, which is rebuilt on its next use after refreshCache(). A press is sorted
 * into a resize of the surrounding palette, the close button, or a tab, and the drag and release
 * that follow depend on what the press recorded.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavon::Ardenix {

using Platform::Event;
using Platform::Point;
using Platform::Rect;
using Platform::View;

namespace {

// The pointer has to travel further than this along one axis before a press becomes a drag.
constexpr double kDragThreshold = 15;

/// The panels are placed before their group's view has its new size.
class PanelsView final : public View {
public:
    using View::View;

private:
    void resizeSubviewsWithOldSize(Platform::Size oldSize) override { keepSubviewsAtTop(*this, oldSize); }
};

} // namespace

TATabGroupView::TATabGroupView()
    : mContentView(std::make_shared<PanelsView>(Rect{0, 0, 1, 1}))
{
    // The body keeps its 1 by 1 frame until frameDidChange() gives it the real one.
    addSubview(mContentView);
    registerForDraggedTypes({TAPanelDragType});
}

void TATabGroupView::setTheme(Theme theme)
{
    mTheme = std::move(theme);
    setNeedsDisplay();
}

// Only stores the pads; they count the next time contentRect() is worked out.
void TATabGroupView::setPadding(const Padding& padding)
{
    mPadding = padding;
}

void TATabGroupView::setContextButton(std::shared_ptr<View> button)
{
    // The same button again is left in place, with no removal and no new frame. Null takes the old
    // button away and puts none in its stead.
    if (button == mContextButton)
        return;
    if (mContextButton)
        mContextButton->removeFromSuperview();
    mContextButton = std::move(button);
    if (mContextButton) {
        mContextButton->setFrame(strip().contextRect());
        addSubview(mContextButton);
    }
}

void TATabGroupView::setInsertionPoint(std::optional<std::size_t> index)
{
    if (std::exchange(mInsertionPoint, index) != index)
        setNeedsDisplayInRect(strip().headerArea());
}

double TATabGroupView::tabHeight() const
{
    const auto controller = delegate();
    return controller ? controller->tabHeightForTabGroupView() : 0;
}

TabStrip::Contents TATabGroupView::currentContents() const
{
    TabStrip::Contents contents{.bounds = bounds(), .tabHeight = tabHeight()};
    if (const auto controller = delegate())
        contents.hasCloseButton = controller->hasCloseButton();
    if (const auto source = dataSource()) {
        const std::size_t count = source->numberOfTabsInTabGroupView();
        for (std::size_t i = 0; i < count; ++i)
            contents.titles.push_back(source->titleForTabGroupView(i));
        const std::size_t active = source->activeTabIndexForTabGroupView();
        // An active index past the end falls back to the first tab: with three tabs, 3 becomes 0.
        // With no tabs the index is kept as given.
        contents.activeIndex = count > 0 && active >= count ? 0 : active;
    }
    return contents;
}

// Only sets a mark, so several changes in a row cost one rebuild, when strip() is next called.
void TATabGroupView::refreshCache()
{
    mStripIsStale = true;
}

const TabStrip& TATabGroupView::strip() const
{
    // The tool-tips and the tracking of the close button are the view's own record of the strip, and follow it.
    if (mStripIsStale)
        const_cast<TATabGroupView*>(this)->bringStripUpToDate(); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return mStrip;
}

void TATabGroupView::bringStripUpToDate()
{
    // Cleared first, so that a call to strip() while the contents are being gathered gets the old
    // strip and does not start another rebuild.
    mStripIsStale = false;
    // Few of the steps that end in refreshCache() change the strip.
    TabStrip::Contents contents = currentContents();
    if (contents == mStrip.contents())
        return;

    // Taken before the strip is replaced, so that the close button is tracked anew only when it
    // has moved, appeared or gone.
    const Rect formerCloseButton = mStrip.closeButtonRect();
    mStrip = TabStrip(std::move(contents));
    refreshToolTips();
    if (mStrip.closeButtonRect() != formerCloseButton)
        trackCloseButton();
}

void TATabGroupView::refreshToolTips()
{
    removeAllToolTips();
    const auto& titles = mStrip.contents().titles;
    // Each tool-tip holds its own copy of the title, so it does not depend on the strip that it
    // came from.
    for (std::size_t i = 0; i < titles.size(); ++i)
        addToolTipRect(mStrip.toolTipRect(i), [title = titles[i]](Point) { return title; });
}

void TATabGroupView::trackCloseButton()
{
    // The old area is forgotten as it is removed. Without a close button the rectangle is empty
    // and the member stays null.
    if (mCloseButtonTrackingArea)
        removeTrackingArea(std::exchange(mCloseButtonTrackingArea, nullptr));
    if (const Rect rect = mStrip.closeButtonRect(); !rect.isEmpty())
        mCloseButtonTrackingArea = addTrackingArea(
            rect, Platform::TrackingArea::MouseEnteredAndExited | Platform::TrackingArea::ActiveInActiveApp);
}

void TATabGroupView::setCloseButtonState(CloseButtonState state)
{
    if (std::exchange(mCloseButtonState, state) != state)
        setNeedsDisplayInRect(strip().headerArea());
}

// The header sits at the top and y grows upwards, so the header's y is the height left beneath it.
// A header starting at 275 with pads of 5 above and below leaves 270 minus 5, which is 265.
Rect TATabGroupView::contentRect() const
{
    // A strip or pads that take more than the group leave no room, rather than a room of negative size.
    const double height = TabStrip::headerAreaOf(bounds(), tabHeight()).y() - mPadding.top - mPadding.bottom;
    const double width = bounds().width() - mPadding.left - mPadding.right;
    return {mPadding.left, mPadding.bottom, std::max(width, 0.0), std::max(height, 0.0)};
}

// The strip is laid out from the bounds, so a new frame makes it stale.
void TATabGroupView::frameDidChange()
{
    refreshCache();
    mContentView->setFrame(contentRect());
}

void TATabGroupView::viewWillDraw()
{
    // The button's own adapter takes it for a child of the body, and may have put it there.
    if (mContextButton)
        mContextButton->setFrame(strip().contextRect());
}

// Looks two levels up for the palette's frame. Null when there is none, or when the point is in
// none of its four resize areas.
std::shared_ptr<View> TATabGroupView::paletteViewResizingAt(Point locationInWindow) const
{
    auto* frame = dynamic_cast<TAPaletteView*>(superview() ? superview()->superview() : nullptr);
    const bool resizes = frame
        && (frame->isInLeftResizeArea(locationInWindow) || frame->isInRightResizeArea(locationInWindow)
            || frame->isInHeightResizeArea(locationInWindow) || frame->isInDiagonalResizeArea(locationInWindow));
    return resizes ? Platform::retain(frame) : nullptr;
}

void TATabGroupView::mouseDown(const Event& event)
{
    // The palette's edges can lie under this view, which then gets the press in the frame's place
    // and hands it on. Only a weak reference is kept for the rest of the gesture.
    const auto frame = paletteViewResizingAt(event.locationInWindow);
    mResizingView = frame;
    mPressInWindow = event.locationInWindow;
    if (frame)
        frame->mouseDown(event);

    const Point point = locationOf(event);
    // Measured from the top edge: in bounds 300 high, a press at y 290 is stored as 10.
    mPressBelowTheTop = {point.x, bounds().maxY() - point.y};
    mIsMouseDownOnTab = false;
    // Hovered here means that the pointer is over the close button, so the press belongs to it and
    // does not select a tab.
    if (mCloseButtonState != CloseButtonState::Normal) {
        setCloseButtonState(CloseButtonState::Pressed);
    } else if (mouseInRect(point, strip().headerArea())) {
        // A drag may begin anywhere in the header, while only a press within the tab area selects
        // a tab.
        mIsMouseDownInDragArea = supportsDragDrop();
        if (const auto index = strip().tabIndexAt(point); index && mouseInRect(point, strip().tabArea()))
            pressTab(*index, event.clickCount);
    }
}

void TATabGroupView::pressTab(std::size_t index, int clickCount)
{
    const auto controller = delegate();
    if (!controller)
        return;

    // A repeated click folds or unfolds the group and selects nothing.
    if (clickCount > 1) {
        controller->tabGroupViewDidChangeCollapseState();
    } else {
        const Framework::TabGroupControl* group = tabGroup();
        Framework::Panel* active = group ? group->activeTab() : nullptr;
        // Noted before the delegate is told, since the selection may change the active tab. The
        // token goes with the pointer because the panel may not outlive the gesture.
        mActiveBeforePress = {active, active ? active->livenessToken() : Platform::Liveness::Token()};
        noteTheFoldsBeforeThePress();
        controller->tabGroupViewDidSelectIndex(index);
        mIsMouseDownOnTab = true;
        mDragDelta = {};
    }
}

void TATabGroupView::mouseDragged(const Event& event)
{
    if (mCloseButtonState == CloseButtonState::Pressed)
        return;

    // The resize comes first, so a press on the palette's edge that also hit the header does not
    // start a drag of panels.
    if (const auto frame = mResizingView.lock()) {
        frame->mouseDragged(event);
    } else if (mIsMouseDownInDragArea && !mIsDragSource) {
        // Summed over the events: 10 and then 6 to the right make 16 and start the drag, while 12
        // across and 12 down do not, as each axis is tested alone.
        mDragDelta += {event.deltaX, event.deltaY};
        if (std::abs(mDragDelta.x) > kDragThreshold || std::abs(mDragDelta.y) > kDragThreshold)
            beginDrag(event);
    }
}

void TATabGroupView::mouseUp(const Event& event)
{
    // The button stays hovered, so that the tab which takes the closed one's place can be closed straight away.
    const bool closes =
        mCloseButtonState == CloseButtonState::Pressed && mouseInRect(locationOf(event), strip().closeButtonRect());
    // Has to follow the test above, which reads the pressed state that this line replaces.
    setCloseButtonState(closes ? CloseButtonState::Hovered : CloseButtonState::Normal);

    // Clears the reference as it is read, so the next press starts without it. After a resize the
    // palette's frame gets the release and no tab is closed.
    if (const auto frame = std::exchange(mResizingView, {}).lock())
        frame->mouseUp(event);
    else if (const auto controller = delegate(); controller && closes)
        controller->tabGroupViewDidCloseTabAtIndex(activeTabIndex());

    mIsMouseDownInDragArea = false;
}

// The view's only tracking area is the close button's, or the one that this has replaced.

void TATabGroupView::mouseEntered(const Event&)
{
    setCloseButtonState(CloseButtonState::Hovered);
}

void TATabGroupView::mouseExited(const Event&)
{
    // Leaving drops the pressed state as well, and mouseUp() closes a tab only from that state.
    setCloseButtonState(CloseButtonState::Normal);
}

} // namespace Tavon::Ardenix
