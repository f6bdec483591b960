// The view of a selector: the current item's picture in a rounded frame, with a disclosure triangle in the lower right
// corner, both coloured by state. A click sends the action; a drag with Shift held carries the item out, and a drop
// outside the window is reported to the delegate. Disabled, it fades and takes neither the click nor the drag.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/Dragging.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"

namespace Tavon::Ardenix {

class TASelectorView;

class TASelectorDelegate {
public:
    virtual ~TASelectorDelegate() = default;

    /// The point is on the screen, with y up.
    virtual void didDropSelector(TASelectorView& view, Platform::Point location) = 0;
    virtual void gotFocus() = 0;
    virtual void lostFocus() = 0;
};

class TASelectorView : public TakesEnabledState<TAView>,
                       public Platform::DraggingSource,
                       public Platform::HasAction<TASelectorView>,
                       public Platform::HasDelegate<TASelectorDelegate> {
public:
    /// The colours of one state: the triangle's fill and outline, and the frame.
    struct Look {
        Platform::Color triangleFill;
        Platform::Color triangleOutline;
        Platform::Color outline;
    };

    using TakesEnabledState::TakesEnabledState;

    const Platform::Image& image() const { return mImage; }
    void setImage(const Platform::Image& image);
    bool isOpen() const { return mOpen; }
    void setOpen(bool open);
    double cornerRadius() const { return mCornerRadius; }
    void setCornerRadius(double radius);

    // The colours of the plain, open and hovered states.
    const Platform::Color& triangleActiveFillColor() const { return mActive.triangleFill; }
    void setTriangleActiveFillColor(const Platform::Color& color) { mActive.triangleFill = color; }
    const Platform::Color& triangleActiveOutlineColor() const { return mActive.triangleOutline; }
    void setTriangleActiveOutlineColor(const Platform::Color& color) { mActive.triangleOutline = color; }
    const Platform::Color& triangleSelectedFillColor() const { return mSelected.triangleFill; }
    void setTriangleSelectedFillColor(const Platform::Color& color) { mSelected.triangleFill = color; }
    const Platform::Color& triangleSelectedOutlineColor() const { return mSelected.triangleOutline; }
    void setTriangleSelectedOutlineColor(const Platform::Color& color) { mSelected.triangleOutline = color; }
    const Platform::Color& triangleHoverFillColor() const { return mHover.triangleFill; }
    void setTriangleHoverFillColor(const Platform::Color& color) { mHover.triangleFill = color; }
    const Platform::Color& triangleHoverOutlineColor() const { return mHover.triangleOutline; }
    void setTriangleHoverOutlineColor(const Platform::Color& color) { mHover.triangleOutline = color; }
    const Platform::Color& outlineColor() const { return mActive.outline; }
    void setOutlineColor(const Platform::Color& color) { mActive.outline = color; }
    const Platform::Color& outlineSelectedColor() const { return mSelected.outline; }
    void setOutlineSelectedColor(const Platform::Color& color) { mSelected.outline = color; }
    const Platform::Color& outlineHoverColor() const { return mHover.outline; }
    void setOutlineHoverColor(const Platform::Color& color) { mHover.outline = color; }

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    bool acceptsFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void updateTrackingAreas() override;
    void drawRect(const Platform::Rect& dirtyRect) override;

    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;

    Platform::DragOperation draggingSourceOperationMask() const override { return Platform::DragOperation::Move; }
    void draggingSessionEnded(Platform::Point point, Platform::DragOperation operation) override;

private:
    const Look& currentLook() const;
    Platform::Image makeDragImage() const;

    Platform::Image mImage;
    Platform::Image mDragImage;
    Look mActive{Platform::Color::fromRGB(0x3F / 255.0, 0x3E / 255.0, 0x3E / 255.0), Platform::Color::whiteColor(),
        Platform::Color::fromRGB(0x3F / 255.0, 0x3E / 255.0, 0x3E / 255.0)};
    Look mSelected{Platform::Color::fromRGB(0x06 / 255.0, 0x6F / 255.0, 0xE5 / 255.0), Platform::Color::whiteColor(),
        Platform::Color::fromRGB(0x06 / 255.0, 0x6F / 255.0, 0xE5 / 255.0)};
    Look mHover{Platform::Color::fromRGB(0, 0x78 / 255.0, 1), Platform::Color::whiteColor(),
        Platform::Color::fromRGB(0, 0x78 / 255.0, 1)};
    std::shared_ptr<Platform::TrackingArea> mTrackingArea;
    Platform::Point mOriginalLocation;
    double mCornerRadius = 0;
    bool mInTrackingRect = false;
    bool mOpen = false;
    bool mDragStarted = false;
    bool mIsFirstResponder = false;
};

} // namespace Tavon::Ardenix
