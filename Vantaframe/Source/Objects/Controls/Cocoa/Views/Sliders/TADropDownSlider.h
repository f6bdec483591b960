// The button of a drop-down slider. It shows no value, and leaves what the mouse does to its delegate.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"

namespace Tavon::Ardenix {

class TADropDownSlider;

// Receives the button's mouse events and answers for the popup. Each call passes the button, so
// one delegate can serve several.
class TADropDownSliderDelegate {
public:
    virtual ~TADropDownSliderDelegate() = default;

    // The three mouse calls come just while the button is enabled. If it is disabled between press
    // and release, the release is not passed on, so a delegate must not count on getting one for
    // every press.
    virtual void dropDownSliderDidReceiveMouseDown(TADropDownSlider& button, const Platform::Event& event) = 0;
    virtual void dropDownSliderDidReceiveMouseDrag(TADropDownSlider& button, const Platform::Event& event) = 0;
    virtual void dropDownSliderDidReceiveMouseUp(TADropDownSlider& button, const Platform::Event& event) = 0;
    // Sent before the removal takes place, so the button is still in its superview during the
    // call.
    virtual void dropDownSliderRemovedFromSuperview(TADropDownSlider& button) = 0;
    // Called from drawing, so it should be quick and change nothing. A delegate whose answer
    // changes must have the button redrawn, since the button does not watch for it.
    virtual bool isPopupWindowOpen() const = 0;
};

class TADropDownSlider : public WithExtendedToolTip<Platform::View>,
                         public Platform::HasDelegate<TADropDownSliderDelegate> {
public:
    struct Colors {
        Platform::Color backgroundStart;
        Platform::Color backgroundEnd;
        Platform::Color border;
        Platform::Color triangle;
    };

    // One set of colours per state; currentColors picks among them and hands out a reference into
    // mLook.
    struct Look {
        Colors active;
        Colors inactive;
        Colors mouseOver;
        Colors opened;
    };

    TADropDownSlider();

    void setLook(const Look& look);
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    bool exposesBinding(Platform::ViewBinding binding) const override;
    bool isFlipped() const override { return true; }
    // The click that activates the window also works the button.
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void removeFromSuperview() override;
    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void mouseEntered(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;

private:
    // A bound value takes the same way as a direct call, so it brings the redraw too.
    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }
    const Colors& currentColors() const;

    Look mLook;
    bool mEnabled = true;
    bool mIsMouseOver = false;
};

} // namespace Tavon::Ardenix
