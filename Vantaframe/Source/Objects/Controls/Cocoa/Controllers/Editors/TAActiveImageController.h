// Places the active image's picture, and reports the mouse to the model in the picture's coordinates.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAActiveImage.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_ActiveImage.h"

namespace Tavon::Ardenix {

// Keeps nothing between calls: the picture's place is worked out again for each press and drag, so
// it follows a change of the image or the view.
class TAActiveImageController : public ControllerOf<Framework::ActiveImage>, public TAActiveImageDelegate {
public:
    using ControllerOf::ControllerOf;

    // Counted from the view's top left, as report() uses it. Empty, at 0, 0, when there is no
    // model.
    Platform::Rect activeImageRect(const Platform::ImageView& view) const override;
    void activeImageDidMouseDownAtPoint(const Platform::ImageView& view, Platform::Point point) override
    {
        report(&Framework::ActiveImage::MouseDown, view, point);
    }
    void activeImageDidMouseDragAtPoint(const Platform::ImageView& view, Platform::Point point) override
    {
        report(&Framework::ActiveImage::MouseDrag, view, point);
    }
    void activeImageDidMouseUpAtPoint(const Platform::ImageView& view, Platform::Point point) override;
    // No value means that there is no model, which the view can tell apart from a cursor numbered
    // 0.
    std::optional<int> getCursor() const override
    {
        return adapter() ? std::optional(adapter()->getCursor()) : std::nullopt;
    }

private:
    // `operation` chooses between the model's press and drag, which share the conversion of the
    // point; its result is dropped. Points left of or above the picture come out negative.
    void report(
        bool (Framework::ActiveImage::*operation)(int, int), const Platform::ImageView& view, Platform::Point point);
};

} // namespace Tavon::Ardenix
