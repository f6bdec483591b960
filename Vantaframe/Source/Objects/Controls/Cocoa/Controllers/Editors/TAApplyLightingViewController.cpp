#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAApplyLightingViewController.h"

#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

enum Field { kX = 0, kY = 1, kDx = 3, kDy = 4, kColor = 8, kId = 9, kFieldCount };

constexpr Size kPreviewSize = Framework::ApplyLighting::kPreviewSize;
/// In images. It keeps the frame of a light with an absurd position within what can be drawn.
constexpr double kFarthestFraction = 1000;

Point modelPoint(Point point)
{
    return {std::trunc(point.x), kPreviewSize.height - std::trunc(point.y)};
}

Rect markerFrame(Point center)
{
    return Rect(center, {}).centered(TAApplyLightingElementView::kSize);
}

/// In degrees clockwise from straight up, for a direction with y downwards.
double calculateRotateAngleFromX(double x, double y)
{
    return (std::atan2(static_cast<float>(y), static_cast<float>(x)) + std::numbers::pi / 2) * 180 / std::numbers::pi;
}

} // namespace

void TAApplyLightingViewController::updateImage(const Image& image)
{
    mPreview->setImage(image);
    mImageSize = image.size();
}

Rect TAApplyLightingViewController::imageRect() const
{
    return Rect({}, kPreviewSize).centered(mImageSize);
}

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
    std::vector<Marker> stale = markers();
    for (const String& record : text.split("|")) {
        if (const std::vector<String> fields = record.split(";"); fields.size() >= kFieldCount)
            std::erase(stale, showLight(fields));
    }
    for (const Marker& marker : stale)
        marker->removeFromSuperview();
}

TAApplyLightingViewController::Marker TAApplyLightingViewController::showLight(const std::vector<String>& fields)
{
    const auto fraction = [&](Field field) {
        return std::clamp(fields[field].doubleValue(), -kFarthestFraction, kFarthestFraction);
    };
    const Rect image = imageRect();
    const Rect frame = markerFrame({static_cast<float>(image.minX() + image.width() * fraction(kX)),
        static_cast<float>(image.maxY() - image.height() * fraction(kY))});
    const Color color = colorWithPixel(static_cast<unsigned int>(integerValue(fields[kColor])));
    const int id = fields[kId].intValue();

    Marker marker = markerWithId(id);
    const bool isNew = !marker;
    if (isNew) {
        marker = std::make_shared<TAApplyLightingElementView>(frame, color, id);
        mPreview->addSubview(marker);
    } else {
        marker->setFrame(frame);
        marker->setFillColor(color);
    }
    marker->setFrameCenterRotation(
        static_cast<float>(-calculateRotateAngleFromX(fields[kDx].doubleValue(), fields[kDy].doubleValue())));
    if (isNew)
        select(marker);
    return marker;
}

void TAApplyLightingViewController::selectControl(int id)
{
    select(markerWithId(id));
}

void TAApplyLightingViewController::select(const Marker& marker)
{
    for (const Marker& each : markers())
        each->setIsSelected(each == marker);
    if (!marker)
        return;
    mSelected = marker;
    if (auto* editor = adapter())
        editor->onControlSelected(marker->itemId());
}

bool TAApplyLightingViewController::customMouseDown(const Event& event)
{
    const Point point = mPreview->locationOf(event);
    bool isNearMarker = false;
    for (const Marker& marker : markers()) {
        if (const bool onBody = marker->isPointInDragRect(point); onBody || marker->isPointInRotationRect(point)) {
            mGesture = onBody ? Gesture::Drag : Gesture::Rotation;
            select(marker);
            return true;
        }
        isNearMarker = isNearMarker || marker->isPointInPerimeterRect(point);
    }
    if (isNearMarker)
        return false;

    if (auto* editor = adapter())
        editor->onControlAdd(modelPoint(point).x, modelPoint(point).y);
    return true;
}

bool TAApplyLightingViewController::customMouseDragged(const Event& event)
{
    const Point point = mPreview->locationOf(event);
    if (mGesture == Gesture::Drag)
        dragSelectedTo(point);
    else if (mGesture == Gesture::Rotation && adapter())
        adapter()->onControlRotate(modelPoint(point).x, modelPoint(point).y, mSelected->itemId());
    return mGesture != Gesture::None;
}

void TAApplyLightingViewController::dragSelectedTo(Point point)
{
    const Rect image = imageRect();
    const Point center(
        std::clamp(point.x, image.minX(), image.maxX()), std::clamp(point.y, image.minY(), image.maxY()));
    mSelected->setFrame(markerFrame({std::round(center.x), std::round(center.y)}));
    if (auto* editor = adapter())
        editor->onControlMove(modelPoint(center).x, modelPoint(center).y, mSelected->itemId());
}

bool TAApplyLightingViewController::customMouseUp(const Event&)
{
    mGesture = Gesture::None;
    return false;
}

bool TAApplyLightingViewController::customKeyDown(const Event& event)
{
    if (isDeleteKey(event.keyCharacter()) && adapter())
        adapter()->onControlDelete(mSelected ? mSelected->itemId() : 0);
    return false;
}

} // namespace Tavon::Ardenix
