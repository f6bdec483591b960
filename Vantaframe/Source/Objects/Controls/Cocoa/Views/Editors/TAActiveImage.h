// Draws a picture where its delegate says, and reports the mouse to it.
#pragma once

#include "Platform/Views/Controls/ImageView.h"
#include "Platform/Views/Delegation.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ProvidesCursor.h"

#include <optional>

namespace Tavon::Ardenix {

class TAActiveImageDelegate {
public:
    virtual ~TAActiveImageDelegate() = default;

    /// With y measured down from the top of the view.
    virtual Platform::Rect activeImageRect(const Platform::ImageView& view) const = 0;
    virtual void activeImageDidMouseDownAtPoint(const Platform::ImageView& view, Platform::Point point) = 0;
    virtual void activeImageDidMouseDragAtPoint(const Platform::ImageView& view, Platform::Point point) = 0;
    virtual void activeImageDidMouseUpAtPoint(const Platform::ImageView& view, Platform::Point point) = 0;
    virtual std::optional<int> getCursor() const = 0;
};

class TAActiveImage : public Platform::ImageView,
                      public Platform::HasDelegate<TAActiveImageDelegate>,
                      public ProvidesCursor {
public:
    using ImageView::ImageView;

    /// The cursor that the delegate names, shown while the pointer is over the picture.
    int getCursor() const override;

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    bool needsPanelToBecomeKey() const override { return true; }
    bool acceptsFirstResponder() const override { return isEnabled(); }
    /// The picture draws nothing to say that it has the keyboard: its window rings it.
    Platform::Rect focusRingMaskBounds() const override { return visibleRect(); }

    /// Disabled, it fades and reports no mouse.
    void setEnabled(bool enabled) override;

    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
};

} // namespace Tavon::Ardenix
