/*
 * Turns the host's map text into stop markers and midpoint markers, and turns presses, drags and
 * keys into calls on the model. Markers are placed only when a map comes through
 * updateGradientMapFromString(), which reuses the stop views it can and then builds the midpoint
 * markers anew from the stops' frames. The selected stop also comes from the map: a drag moves
 * that stop, not simply the one under the pointer, and the arrow keys depend on it too.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAEditGradientViewController.h"

#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <optional>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

// The parts of the map text in their order between the bars. kMapPartCount stands last, so it
// equals their number, 5, and is the fewest that a map may have.
enum MapPart { kStripColors, kStopPositions, kStopColors, kSelectedStop, kSelectedTopElement, kMapPartCount };

/// Puts the strip's column p under the tip of a stop at p.
constexpr double kStripInset = 8;

// Of two views that overlap at the point, the earlier in the list is found. The point must be in
// the coordinates of the views' superview, as their frames are.
template <class Views>
std::optional<int> indexOfViewAt(const Views& views, Point point)
{
    const auto hit = std::ranges::find_if(views, [point](const auto& view) { return view->frame().contains(point); });
    return hit == views.end() ? std::nullopt : std::optional(static_cast<int>(hit - views.begin()));
}

} // namespace

void TAEditGradientViewController::loadView()
{
    const auto editor = std::make_shared<TAEditGradientView>();
    editor->addSubview(mBottomView);
    editor->addSubview(mCenterView);
    editor->addSubview(mTopView);
    mFrameObserver = editor->observeFrame([this] { layOutRows(view()->frame().size); });
    setView(editor);
}

void TAEditGradientViewController::layOutRows(Size size)
{
    const double bottomHeight = Stop::kSize.height;
    const double topHeight = TAEditGradientTopElementView::kSize.height;
    // An editor lower than the two marker rows together gets a strip of height 0, not a negative
    // one.
    const double stripHeight = std::max(0.0, size.height - bottomHeight - topHeight);
    mBottomView->setFrame({0, 0, size.width, bottomHeight});
    // The inset is taken on both sides: an editor 200 wide has a strip from 8 to 192.
    mCenterView->setFrame({kStripInset, bottomHeight, std::max(0.0, size.width - 2 * kStripInset), stripHeight});
    mTopView->setFrame({0, bottomHeight + stripHeight, size.width, topHeight});
}

void TAEditGradientViewController::updateGradientMapFromString(const String& text)
{
    const std::vector<String> parts = text.split("|");
    if (parts.size() < kMapPartCount)
        return;

    mCenterView->updateGradientMapFromString(parts[kStripColors]);
    mCenterView->setNeedsDisplay();
    // This must come before the next two calls: selectStop() indexes mStops, and
    // reloadTopElements() reads the stops' frames.
    updateStops(parts[kStopPositions].split(";"), parts[kStopColors].split(";"));
    selectStop(integerValue(parts[kSelectedStop]));
    reloadTopElements(integerValue(parts[kSelectedTopElement]));
}

// Fits the markers to the host's list and reuses those already there. "0;50;100;" splits into four
// entries, the last one empty, so markers are taken off the end until at most three remain; those
// are then moved and recoloured, and the lacking ones appended.
void TAEditGradientViewController::updateStops(const std::vector<String>& positions, const std::vector<String>& colors)
{
    // The last entry is the empty one after the final ";".
    for (; !mStops.empty() && mStops.size() >= positions.size(); mStops.pop_back()) {
        // The line is a subview of mTopView, not of the stop, so it has to be removed separately.
        mStops.back()->topLineView()->removeFromSuperview();
        mStops.back()->removeFromSuperview();
    }

    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (positions[index].isEmpty())
            continue;
        const double position = positions[index].intValue();
        const Color color =
            colorWithPixel(index < colors.size() ? static_cast<unsigned int>(integerValue(colors[index])) : 0);
        if (index >= mStops.size()) {
            addBottomElementToPosition(position, color);
            continue;
        }
        Stop& stop = *mStops[index];
        stop.setFrameOrigin({position, stop.frame().y()});
        stop.topLineView()->setFrameOrigin({position, stop.topLineView()->frame().y()});
        stop.setFillColor(color);
    }
}

void TAEditGradientViewController::addBottomElementToPosition(double position, const Color& color)
{
    const auto& stop = mStops.emplace_back(std::make_shared<Stop>(Rect({position, 0}, Stop::kSize)));
    stop->setFillColor(color);
    stop->setTopLineView(
        std::make_shared<TAEditGradientTopLineView>(Rect({position, 0}, TAEditGradientTopLineView::kSize)));
    mTopView->addSubview(stop->topLineView());
    mBottomView->addSubview(stop);
}

// An index out of range, such as -1, unmarks every stop but leaves mSelectedBottomElement as it
// was.
void TAEditGradientViewController::selectStop(long long index)
{
    if (index >= 0 && index < std::ssize(mStops))
        mSelectedBottomElement = mStops[index];
    for (long long each = 0; each < std::ssize(mStops); ++each) {
        mStops[each]->setIsSelected(each == index);
        // The first and last stops of the host's list are the default ones, which
        // hasMovableSelection() bars from drags and arrow keys.
        mStops[each]->setIsDefault(each == 0 || each == std::ssize(mStops) - 1);
    }
}

void TAEditGradientViewController::reloadTopElements(long long selectedIndex)
{
    for (const auto& element : mTopElements)
        element->removeFromSuperview();
    mTopElements.clear();

    std::vector<double> positions;
    for (const auto& stop : mStops)
        positions.push_back(stop->frame().x());
    // The host's order need not run from left to right, so the positions are sorted before
    // neighbours are paired. Fewer than two stops give no marker, and selectedIndex counts the
    // markers in this sorted order.
    std::ranges::sort(positions);
    for (long long index = 0; index + 1 < std::ssize(positions); ++index) {
        addTopElementToPosition(positions[index] + (positions[index + 1] - positions[index]) * 0.5);
        mTopElements.back()->setIsSelected(index == selectedIndex);
        if (index == selectedIndex)
            mSelectedTopElement = mTopElements.back();
    }
}

void TAEditGradientViewController::addTopElementToPosition(double midpoint)
{
    constexpr Size size = TAEditGradientTopElementView::kSize;
    // A stop's tip is over its position plus the inset, so the marker is centred there too: stops
    // at 20 and 60 have their midpoint at 40, and the marker's centre is at 48.
    const Rect frame({midpoint + kStripInset - size.width / 2, 0}, size);
    mTopView->addSubview(mTopElements.emplace_back(std::make_shared<TAEditGradientTopElementView>(frame)));
}

bool TAEditGradientViewController::customMouseDown(const Event& event)
{
    auto* editor = adapter();
    if (!editor)
        return false;

    const Point point = view()->locationOf(event);
    if (mCenterView->frame().contains(point)) {
        editor->OnSliderAdded(static_cast<int>(mCenterView->locationOf(event).x), event.hasModifier(kOptionKeyMask));
        return false;
    }
    // mBottomView begins at the editor's origin, so the editor's point serves for the stops.
    // mTopView does not, so its markers below are tested with a point in its own coordinates.
    if (const auto index = indexOfViewAt(mStops, point)) {
        mIsDragStarted = true;
        editor->OnSliderSelected(*index);
        return true;
    }
    if (const auto index = indexOfViewAt(mTopElements, mTopView->locationOf(event))) {
        editor->OnIndicatorSelected(*index);
        return true;
    }
    return false;
}

bool TAEditGradientViewController::customMouseDragged(const Event& event)
{
    // A later map may have removed the selected stop, and then the drag is not handled. Otherwise
    // its place in mStops is the index the model expects.
    const auto stop = std::ranges::find(mStops, mSelectedBottomElement);
    if (!adapter() || !mIsDragStarted || !hasMovableSelection() || stop == mStops.end())
        return false;

    const Rect& strip = mCenterView->frame();
    // Keeps the pointer on the strip's columns: with a strip from 8 to 192, x stays within 8 and
    // 191, and the model gets 0 to 183. The lower bound is applied last, so a strip of no width
    // yields 0.
    const double x = std::max(strip.minX(), std::min(view()->locationOf(event).x, strip.maxX() - 1));
    adapter()->OnSliderMoved(static_cast<int>(stop - mStops.begin()), static_cast<int>(x - kStripInset));
    return true;
}

bool TAEditGradientViewController::customMouseUp(const Event&)
{
    mIsDragStarted = false;
    return false;
}

bool TAEditGradientViewController::customKeyDown(const Event& event)
{
    auto* editor = adapter();
    if (!editor)
        return false;

    const char16_t key = event.keyCharacter();
    // Without a movable selection the arrow keys fall through to the last branch and count as not
    // handled. The other keys reach the model whatever is selected.
    if (key == KeyCharacter::LeftArrow && hasMovableSelection())
        editor->OnLeftArrowButtonDown();
    else if (key == KeyCharacter::RightArrow && hasMovableSelection())
        editor->OnRightArrowButtonDown();
    else if (key == KeyCharacter::Home)
        editor->OnHomeButtonDown();
    else if (key == KeyCharacter::End)
        editor->OnEndButtonDown();
    else if (key == KeyCharacter::Tab)
        editor->OnTabButtonDown();
    else if (isDeleteKey(key))
        editor->OnDeleteButtonDown();
    else
        return false;
    return true;
}

} // namespace Tavon::Ardenix
