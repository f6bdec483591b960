// The view of a custom palette button: a caption on a pill in text mode, else the item's icon with a count badge. It
// reports the mouse to its delegate, and a press with Shift or Option held drags the button to a new place.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Dragging.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"

#include <optional>

namespace Tavon::Ardenix {

// Declared ahead because the delegate's methods name the button before its class is defined.
class TACustomPaletteButton;

// The methods get the button itself, so one delegate can serve several buttons and tell them
// apart. They are all pure, so a delegate has to implement the whole set, even for events it
// ignores.
class TACustomPaletteButtonDelegate {
public:
    virtual ~TACustomPaletteButtonDelegate() = default;

    virtual void didReceiveMouseDown(TACustomPaletteButton& button) = 0;
    virtual void didReceiveMouseUp(TACustomPaletteButton& button) = 0;
    virtual void didReceiveRightMouseDown(TACustomPaletteButton& button) = 0;
    virtual void didReceiveMouseEntered(TACustomPaletteButton& button) = 0;
    virtual void didReceiveMouseExited(TACustomPaletteButton& button) = 0;
    /// A null image draws nothing.
    virtual Platform::Image currentImageForCustomPaletteButton(TACustomPaletteButton& button) = 0;
    /// The point is on the screen, with y up.
    virtual void didDropCustomPaletteButton(TACustomPaletteButton& button, Platform::Point location) = 0;
};

class TACustomPaletteButton : public TAView, public Platform::DraggingSource {
public:
    using TAView::TAView;

    // Null when no delegate was set or when it has since been destroyed. The returned pointer
    // keeps the delegate alive while the caller holds it, so take it once and test that copy
    // rather than calling twice.
    std::shared_ptr<TACustomPaletteButtonDelegate> delegate() const { return mDelegate.lock(); }
    // Keeps a weak reference, so the delegate must be owned elsewhere: one whose last owner is the
    // argument itself is gone once the caller lets go. Passing null clears it.
    void setDelegate(const std::shared_ptr<TACustomPaletteButtonDelegate>& delegate) { mDelegate = delegate; }

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    bool textMode() const { return mTextMode; }
    void setTextMode(bool textMode);
    const Platform::String& title() const { return mTitle; }
    // A title that arrives through a binding comes in here as well, by way of takeBoundTitle.
    void setCaption(const Platform::String& caption);
    /// Empty shows no badge.
    void setBadgeNumber(const Platform::String& number);
    const Platform::String& badgeNumber() const { return mBadgeNumber; }

    // The colours of the plain, hovered and pressed states.
    const Platform::Color& activeBackgroundStartColor() const { return mActive.backgroundStart; }
    // Like the other colour setters below, this stores one field of one look and asks for no
    // redraw, so a change made while the button is on screen needs a redraw from elsewhere to
    // show. The getters return references to the stored fields, so copy a colour that must outlast
    // the next set.
    void setActiveBackgroundStartColor(const Platform::Color& color) { mActive.backgroundStart = color; }
    const Platform::Color& activeBackgroundEndColor() const { return mActive.backgroundEnd; }
    void setActiveBackgroundEndColor(const Platform::Color& color) { mActive.backgroundEnd = color; }
    // The hovered look is a full set of its own: a colour left unset here is not filled in from
    // the plain look by these accessors.
    const Platform::Color& mouseOverBackgroundStartColor() const { return mMouseOver.backgroundStart; }
    void setMouseOverBackgroundStartColor(const Platform::Color& color) { mMouseOver.backgroundStart = color; }
    const Platform::Color& mouseOverBackgroundEndColor() const { return mMouseOver.backgroundEnd; }
    void setMouseOverBackgroundEndColor(const Platform::Color& color) { mMouseOver.backgroundEnd = color; }
    // "Selected" in these names stands for the pressed look.
    const Platform::Color& selectedBackgroundStartColor() const { return mSelected.backgroundStart; }
    void setSelectedBackgroundStartColor(const Platform::Color& color) { mSelected.backgroundStart = color; }
    const Platform::Color& selectedBackgroundEndColor() const { return mSelected.backgroundEnd; }
    void setSelectedBackgroundEndColor(const Platform::Color& color) { mSelected.backgroundEnd = color; }
    const Platform::Color& activeBorderColor() const { return mActive.border; }
    void setActiveBorderColor(const Platform::Color& color) { mActive.border = color; }
    const Platform::Color& mouseOverBorderColor() const { return mMouseOver.border; }
    void setMouseOverBorderColor(const Platform::Color& color) { mMouseOver.border = color; }
    const Platform::Color& selectedBorderColor() const { return mSelected.border; }
    void setSelectedBorderColor(const Platform::Color& color) { mSelected.border = color; }
    const Platform::Color& activeTextColor() const { return mActive.text; }
    void setActiveTextColor(const Platform::Color& color) { mActive.text = color; }
    const Platform::Color& mouseOverTextColor() const { return mMouseOver.text; }
    void setMouseOverTextColor(const Platform::Color& color) { mMouseOver.text = color; }
    const Platform::Color& selectedTextColor() const { return mSelected.text; }
    void setSelectedTextColor(const Platform::Color& color) { mSelected.text = color; }

    // The three flags can be read from outside but have no public setter, as they follow the
    // mouse.
    bool inTrackingRect() const { return mInTrackingRect; }
    bool isMouseDown() const { return mIsMouseDown; }
    bool inDragMode() const { return mInDragMode; }

    bool exposesBinding(Platform::ViewBinding binding) const override;
    // A disabled button refuses the keyboard focus. As mEnabled starts out false, a new button
    // does so until it is enabled.
    bool acceptsFirstResponder() const override { return mEnabled; }
    // While the button is enabled, the click that brings an inactive window forward also counts as
    // a press on the button, so the user need not click twice.
    bool acceptsFirstMouse(const Platform::Event&) const override { return mEnabled; }
    void updateTrackingAreas() override;
    void drawRect(const Platform::Rect& dirtyRect) override;

    void mouseDown(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseMoved(const Platform::Event& event) override;
    void rightMouseDown(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;

    // Offers a move and nothing else, so a destination that wants to copy or link finds no
    // operation in common with this source.
    Platform::DragOperation draggingSourceOperationMask() const override { return Platform::DragOperation::Move; }
    void draggingSessionEnded(Platform::Point point, Platform::DragOperation operation) override;

private:
    /// The colours of one state of the view.
    struct Look {
        Platform::Color backgroundStart;
        Platform::Color backgroundEnd;
        Platform::Color border;
        Platform::Color text;
    };

    // Bound values take the same path as direct calls, so whatever setCaption and setEnabled do
    // holds for both. The overrides are private because they are meant to be reached through the
    // base class.
    void takeBoundTitle(const Platform::String& title) override { setCaption(title); }
    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }

    // Returns a reference, so the look it picks has to outlive the call, as the three member looks
    // do.
    const Look& currentLook() const;
    void drawTextButton() const;
    // Unlike drawTextButton this is not const: a const method could not pass the button to
    // currentImageForCustomPaletteButton, which takes a mutable reference.
    void drawIconButton();
    Platform::Image makeDragImage();
    // Takes whichever delegate method is to be called, and fits the five mouse messages, which
    // share one signature. The image request and the drop message have other signatures and cannot
    // go through here.
    void report(void (TACustomPaletteButtonDelegate::*message)(TACustomPaletteButton&));

    // Weak, so that a delegate which owns the button does not form a cycle that keeps both alive.
    std::weak_ptr<TACustomPaletteButtonDelegate> mDelegate;
    Look mActive;
    Look mMouseOver;
    Look mSelected;
    Platform::String mTitle;
    Platform::String mBadgeNumber;
    std::shared_ptr<Platform::TrackingArea> mTrackingArea;
    Platform::Image mDragImage;
    Platform::Point mDragStart;
    // A new button is disabled and in icon mode until told otherwise, so an owner that wants
    // clicks must enable it, directly or through the binding.
    bool mEnabled = false;
    bool mTextMode = false;
    bool mInTrackingRect = false;
    bool mInDragMode = false;
    bool mWasAcceptingMouseEvents = false;
    bool mIsMouseDown = false;
    /// The press went to the delegate as a right click, so its release is no click.
    bool mPressWasRightClick = false;
};

} // namespace Tavon::Ardenix
