/*
 * Shows the lights of a text as markers over the preview image and reports the user's actions on
 * them to the model. setupElementsFromString() parses the records, then moves, adds or removes
 * markers until they match. Mouse and key handlers find a marker, remember it through select() and
 * call the model; adding and deleting change no marker here, as that is left to the next text. The
 * model may answer a selection with a new text during the call, so the code works on copies and
 * checks for newer lists.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAApplyLightingViewController.h"

#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

// Places of the fields in a record split at semicolons; 2 and 5 to 7 are not read. kFieldCount
// follows kId and is 10, so a record with nine fields is skipped.
enum Field { kX = 0, kY = 1, kDx = 3, kDy = 4, kColor = 8, kId = 9, kFieldCount };

constexpr Size kPreviewSize = Framework::ApplyLighting::kPreviewSize;
/// In images. It keeps the frame of a light with an absurd position within what can be drawn.
constexpr double kFarthestFraction = 1000;

/// With y down from the preview's top, as the model takes it.
int modelY(int y)
{
    return static_cast<int>(static_cast<float>(kPreviewSize.height) - static_cast<float>(y));
}

// Grows an empty rectangle at the middle to the marker's fixed size.
Rect markerFrame(Point center)
{
    return Rect(center, {}).centered(TAApplyLightingElementView::kSize);
}

/// In degrees clockwise from straight up, for a direction with y downwards.
double calculateRotateAngleFromX(double x, double y)
{
    return (std::atan2(static_cast<float>(y), static_cast<float>(x)) + std::numbers::pi / 2) * 180 / std::numbers::pi;
}

// Towards zero: 3.7 becomes 3 and -3.7 becomes -3.
int truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

} // namespace

// Markers already shown are not moved to suit the new size. The image has to be set before the
// text whose lights are to be placed on it.
void TAApplyLightingViewController::updateImage(const Image& image)
{
    mPreview->setImage(image);
    mImageSize = image.size();
}

// The picture at its own size, in the middle of the preview. Lights are placed by it and drags are
// kept within it.
Rect TAApplyLightingViewController::imageRect() const
{
    return Rect({}, kPreviewSize).centered(mImageSize);
}

// The preview may hold other subviews too, which the cast leaves out.
std::vector<TAApplyLightingViewController::Marker> TAApplyLightingViewController::markers() const
{
    std::vector<Marker> markers;
    for (const auto& subview : mPreview->subviews()) {
        if (Marker marker = std::dynamic_pointer_cast<TAApplyLightingElementView>(subview))
            markers.push_back(std::move(marker));
    }
    return markers;
}

TAApplyLightingViewController::Marker TAApplyLightingViewController::markerWithId(int id) const
{
    const std::vector<Marker> all = markers();
    const auto found = std::ranges::find(all, id, &TAApplyLightingElementView::itemId);
    return found == all.end() ? nullptr : *found;
}

void TAApplyLightingViewController::setupElementsFromString(const String& text)
{
    std::vector<LightDescription> lights;
    for (const String& record : text.split("|")) {
        if (const std::vector<String> fields = record.split(";"); fields.size() >= kFieldCount)
            lights.push_back(describe(fields));
    }

    // Each marker is looked up once, so that the time a list takes grows with its length alone.
    const std::vector<Marker> before = markers();
    // If two markers share an id, the first is the one that is updated. Within one text a repeated
    // id leads to a single marker, which ends up as the last record describes it.
    std::unordered_map<int, Marker> byId;
    for (const Marker& marker : before)
        byId.try_emplace(marker->itemId(), marker);
    std::unordered_set<const TAApplyLightingElementView*> kept;
    const unsigned list = ++mListsTaken;
    for (const LightDescription& light : lights) {
        if (const auto found = byId.find(light.itemId); found != byId.end()) {
            TAApplyLightingElementView& marker = *found->second;
            kept.insert(&marker);
            // The turn is taken off before the frame is set and put back afterwards, so that the
            // frame is always that of an upright marker.
            marker.setFrameCenterRotation(0);
            marker.setFrame(markerFrame(light.center));
            marker.setFrameCenterRotation(light.angle);
            marker.setFillColor(light.color);
            continue;
        }
        // Selects the new marker and so calls the model. If list 4 is being taken and the host
        // answers with list 5, mListsTaken is 5 on return while `list` is still 4.
        byId.emplace(light.itemId, addElementFromDictionary(light));
        // The newer list has been shown whole, and the rest of this one is out of date.
        if (list != mListsTaken)
            return;
    }
    // Goes through the earlier markers only, so the ones just added need no entry in `kept`.
    for (const Marker& marker : before) {
        if (!kept.contains(marker.get()))
            marker->removeFromSuperview();
    }
}

TAApplyLightingViewController::LightDescription TAApplyLightingViewController::describe(
    const std::vector<String>& fields) const
{
    const auto fraction = [&](Field field) {
        return std::clamp(fields[field].doubleValue(), -kFarthestFraction, kFarthestFraction);
    };
    const Rect image = imageRect();
    // Positions are fractions of the image, with y down from its top: on an image 200 wide that
    // starts at 10, 0.25 gives 10 + 50 = 60. The angle is negated because it is worked out
    // clockwise: the direction (1, 0) is 90 degrees there and becomes -90.
    return {{static_cast<float>(image.minX() + image.width() * fraction(kX)),
                static_cast<float>(image.maxY() - image.height() * fraction(kY))},
        -calculateRotateAngleFromX(fields[kDx].doubleValue(), fields[kDy].doubleValue()),
        colorWithPixel(static_cast<unsigned int>(integerValue(fields[kColor]))), fields[kId].intValue()};
}

TAApplyLightingViewController::Marker TAApplyLightingViewController::addElementFromDictionary(
    const LightDescription& light)
{
    const auto marker =
        std::make_shared<TAApplyLightingElementView>(markerFrame(light.center), light.color, light.itemId);
    // The marker joins the preview before it is selected, so that a list taken during that call
    // finds it.
    mPreview->addSubview(marker);
    marker->setFrameCenterRotation(light.angle);
    select(marker);
    return marker;
}

// A known id is reported back to the model like a click. An unknown one just clears the shown
// selection.
void TAApplyLightingViewController::selectControl(int id)
{
    select(markerWithId(id));
}

void TAApplyLightingViewController::select(const Marker& marker)
{
    if (const Marker shown = mShownSelection.lock(); shown && shown != marker)
        shown->setIsSelected(false);
    // Both selection members are up to date before the model is called at the end, as that call
    // may come back here. With null, mSelectedElementView keeps the last marker.
    mShownSelection = marker;
    if (!marker)
        return;
    marker->setIsSelected(true);
    mSelectedElementView = marker;
    elementDidSelectWithId(marker->itemId());
}

bool TAApplyLightingViewController::customMouseDown(const Event& event)
{
    const Point point = mPreview->locationOf(event);
    bool isInside = false;
    for (const Marker& marker : markers()) {
        // The drag area wins where it overlaps the rotation area of the same marker.
        if (const bool inDrag = marker->isPointInDragRect(point); inDrag || marker->isPointInRotationRect(point)) {
            mIsDragStarted = inDrag;
            mIsRotationStarted = !inDrag;
            select(marker);
            return true;
        }
        // Only noted, as a later marker may still have a handle under the point. A press inside a
        // marker but on no handle selects nothing and adds no light.
        isInside = isInside || marker->isPointInPerimeterRect(point);
    }
    if (isInside)
        return false;

    elementDidAddWithX(truncated(point.x), truncated(point.y));
    return true;
}

bool TAApplyLightingViewController::customMouseDragged(const Event& event)
{
    const Point point = mPreview->locationOf(event);
    if (mIsDragStarted) {
        dragSelectedTo(point);
    } else if (mIsRotationStarted) {
        // Nothing here turns the marker; a new angle reaches it with the next text.
        const Point center =
            mSelectedElementView->convertPointToView(mSelectedElementView->centerPoint(), mPreview.get());
        elementDidRotateWithX(truncated(point.x - center.x), truncated(-(point.y - center.y)), truncated(point.x),
            truncated(point.y), mSelectedElementView->itemId());
    }
    return mIsDragStarted || mIsRotationStarted;
}

void TAApplyLightingViewController::dragSelectedTo(Point point)
{
    const Rect image = imageRect();
    // The middle is held within the image, so a drag beyond the edge leaves the light on the edge.
    const Point center(
        std::clamp(point.x, image.minX(), image.maxX()), std::clamp(point.y, image.minY(), image.maxY()));
    mSelectedElementView->setFrame(markerFrame({std::round(center.x), std::round(center.y)}));
    elementDidMoveWithX(truncated(center.x), truncated(center.y), mSelectedElementView->itemId());
}

bool TAApplyLightingViewController::customMouseUp(const Event&)
{
    mIsDragStarted = false;
    mIsRotationStarted = false;
    return false;
}

bool TAApplyLightingViewController::customKeyDown(const Event& event)
{
    // The id is 0 if no marker has been selected yet. The marker stays until a text without its
    // light arrives, and the result is false even after a deletion.
    if (isDeleteKey(event.keyCharacter()) && adapter())
        adapter()->onControlDelete(mSelectedElementView ? mSelectedElementView->itemId() : 0);
    return false;
}

void TAApplyLightingViewController::elementDidSelectWithId(int id)
{
    if (auto* editor = adapter())
        editor->onControlSelected(id);
}

void TAApplyLightingViewController::elementDidAddWithX(int x, int y)
{
    if (auto* editor = adapter())
        editor->onControlAdd(x, modelY(y));
}

void TAApplyLightingViewController::elementDidMoveWithX(int x, int y, int id)
{
    if (auto* editor = adapter())
        editor->onControlMove(x, modelY(y), id);
}

void TAApplyLightingViewController::elementDidRotateWithX(int, int, int rx, int ry, int id)
{
    if (auto* editor = adapter())
        editor->onControlRotate(rx, modelY(ry), id);
}

} // namespace Tavon::Ardenix
