// A control that is clicked. It takes its next state first and sends its action afterwards.
#pragma once

#include "Platform/Views/Controls/ButtonCell.h"
#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/KeyEquivalent.h"

namespace Tavon::Ardenix::Platform {

class Button : public Control {
public:
    /// A subclass with a cell class of its own passes one in.
    explicit Button(const Rect& frame = {}, std::shared_ptr<ButtonCell> cell = nullptr);

    ButtonCell& cell() const { return static_cast<ButtonCell&>(Control::cell()); }
    void setCell(std::shared_ptr<ButtonCell> cell) { replaceCell(std::move(cell)); }

    void setButtonType(ButtonType type) { cell().setButtonType(type); }
    void setBezelStyle(BezelStyle style) { cell().setBezelStyle(style); }
    void setBordered(bool bordered) { cell().setBordered(bordered); }
    ControlState state() const { return cell().state(); }
    void setState(ControlState state) { cell().setState(state); }
    bool isOn() const { return state() == ControlState::On; }

    const String& title() const { return cell().title(); }
    virtual void setTitle(const String& title);
    AttributedString attributedTitle() const { return cell().attributedTitle(); }
    void setAttributedTitle(const AttributedString& title) { cell().setAttributedTitle(title); }

    const Image& image() const { return cell().image(); }
    void setImage(const Image& image) { cell().setImage(image); }
    void setAlternateImage(const Image& image) { cell().setAlternateImage(image); }
    void setImagePosition(ImagePosition position) { cell().setImagePosition(position); }
    void setImageScaling(ImageScaling scaling) { cell().setImageScaling(scaling); }

    const KeyEquivalent& keyEquivalent() const { return mKeyEquivalent; }
    /// Return makes this its window's default button, which Enter presses too.
    void setKeyEquivalent(KeyEquivalent key);

    /// Whether the press, or as usual the release, counts as the click.
    void sendActionOn(EventType type) { mActsOnPress = type == EventType::LeftMouseDown; }

    /// Acts as if it had been clicked, unless it is disabled.
    void performClick();

    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(const Event&) const override { return true; }
    /// As the first responder, Space clicks it. A click leaves the keyboard where it is; Tab stops here in a dialog.
    /// Adds Title.
    bool exposesBinding(ViewBinding binding) const override;

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    void keyDown(const Event& event) override;
    bool performKeyEquivalent(const Event& event) override;

protected:
    void takeBoundTitle(const String& title) override;

private:
    KeyEquivalent mKeyEquivalent;
    bool mActsOnPress = false;
    bool mIsTracking = false;
};

} // namespace Tavon::Ardenix::Platform
