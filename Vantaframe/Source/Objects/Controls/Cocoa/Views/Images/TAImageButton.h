// The view of an image button. It draws the model's current picture and reports the mouse to its delegate. A press or
// a hold that nobody handles pops up its menu.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

#include <optional>

namespace Tavon::Ardenix {

namespace Framework {
class ImageButton;
class ImageControl;
} // namespace Framework

namespace Utility {
class ImageBuffer;
}

class TAImageButton;

class TAImageButtonDelegate {
public:
    virtual ~TAImageButtonDelegate() = default;

    virtual void imageButtonDidReceiveMouseDown(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveMouseUp(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveMouseDoubleClick(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveRightMouseDown(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveRightMouseUp(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveMouseEntered(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveMouseExited(TAImageButton& button) = 0;
    virtual void imageButtonDidReceiveMouseHeld(TAImageButton& button) = 0;

    virtual bool isLeftButtonDownHandled() const = 0;
    virtual bool isLeftButtonHoldHandled() const = 0;
    virtual bool isRightButtonDownHandled() const = 0;
    virtual bool isClickHandled() const = 0;
    virtual bool isFlyout() const = 0;
};

/// Where the control draws the picture, which may be null, in a view of that height whose origin is at the bottom.
Platform::Rect pictureRectIn(
    const Framework::ImageControl& control, const Utility::ImageBuffer* picture, double boxHeight);

class TAImageButton : public WithExtendedToolTip<TAView> {
public:
    using WithExtendedToolTip::WithExtendedToolTip;

    /// The model is borrowed, and must take itself away before it goes.
    void setFrameworkObject(const Framework::ImageButton* model);
    const Framework::ImageButton* frameworkObject() const { return mFrameworkObject; }
    /// Where it draws the model's picture: where the model has it, within the button.
    Platform::Rect pictureRect() const;
    std::shared_ptr<TAImageButtonDelegate> delegate() const { return mDelegate.lock(); }
    void setDelegate(const std::shared_ptr<TAImageButtonDelegate>& delegate) { mDelegate = delegate; }

    bool isEnabled() const { return mEnabled; }
    /// Disabled, it gives up the keyboard.
    void setEnabled(bool enabled);
    /// The colours of the disclosure triangle.
    void setActiveFillColor(const Platform::Color& color) { mActiveFillColor = color; }
    void setActiveOutlineColor(const Platform::Color& color) { mActiveOutlineColor = color; }
    void setShowFocusRing(bool shows) { mShowFocusRing = shows; }

    /// That of the model.
    Platform::Size size() const;
    bool isDelegateActionHandledOrFlyout() const;
    /// The hold delay has passed with the mouse button still down.
    void buttonWasHeld();

    bool exposesBinding(Platform::ViewBinding binding) const override;
    bool acceptsFirstResponder() const override { return mEnabled; }
    /// In a dialog, a window that runs modally, Tab stops here as at the dialog's other buttons, and Space clicks it
    /// wherever the pointer is; elsewhere Space clicks it while the pointer is over it.
    bool canBecomeKeyView() const override;
    /// In a dialog, the picture, which the window rings while the button has the keyboard, unless the button rings
    /// itself.
    Platform::Rect focusRingMaskBounds() const override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return mEnabled; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void updateTrackingAreas() override;
    void drawRect(const Platform::Rect& dirtyRect) override;

    void keyDown(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void rightMouseDown(const Platform::Event& event) override;
    void rightMouseUp(const Platform::Event& event) override;

private:
    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }
    bool isInADialog() const;

    void report(void (TAImageButtonDelegate::*message)(TAImageButton&));
    bool ask(bool (TAImageButtonDelegate::*question)() const) const;
    void popUpMenu(const Platform::Event& event);
    void drawDisclosureTriangle(double right) const;

    const Framework::ImageButton* mFrameworkObject = nullptr;
    std::weak_ptr<TAImageButtonDelegate> mDelegate;
    Platform::Color mActiveFillColor;
    Platform::Color mActiveOutlineColor;
    std::shared_ptr<Platform::TrackingArea> mHoverTrackingArea;
    /// Kept for the menu that a hold pops up.
    std::optional<Platform::Event> mMouseDownEvent;
    bool mEnabled = false;
    bool mShowFocusRing = false;
    bool mIsFirstResponder = false;
    bool mInTrackingRect = false;
};

} // namespace Tavon::Ardenix
