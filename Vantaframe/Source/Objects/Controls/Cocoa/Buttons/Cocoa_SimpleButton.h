// The "simple-button" element, which is also called "button".
#pragma once

#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Controls/Style.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix::Framework::Cocoa {

/// The title of a disabled button with a bezel keeps the colour of the enabled state: the button fades as a whole
/// (below), and a title greyed as well would hardly show against its faded face.
class TASimpleButtonCell : public Platform::ButtonCell {
protected:
    Platform::TextAttributes textAttributes() const override
    {
        Platform::TextAttributes attributes = ButtonCell::textAttributes();
        if (!isEnabled() && isBordered()) {
            Platform::Style::State enabled = styleState();
            enabled.enabled = true;
            attributes.foregroundColor = Platform::Style::titleColor(enabled);
        }
        return attributes;
    }
};

/// A button without a bezel shows that it is disabled in its title and its picture. One with a bezel keeps the face
/// of the platform's colours, which may be light over a dark panel, and one with neither title nor picture, as the
/// popup's toggle button is, would look the same either way: disabled, these fade as a whole.
class TASimpleButton : public Platform::Button {
public:
    TASimpleButton()
        : Button({}, std::make_shared<TASimpleButtonCell>())
    {
    }

    void drawRect(const Platform::Rect& dirtyRect) override
    {
        const bool showsItsState = !cell().isBordered() && (!title().isEmpty() || !image().isNull());
        const DisabledLook look(isEnabled() || showsItsState);
        Button::drawRect(dirtyRect);
    }
};

class SimpleButton final : public CallAdapter<Framework::SimpleButton, TASimpleButton, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    Utility::Size measureCaption() override;
    void performAction() override { onClick(); }
    bool isToggled() const override { return mView && mView->isOn(); }
    void setToggled(bool toggled) override;
    /// The point is the button's bottom left corner, where a menu or a popup would begin.
    Utility::Rect getGlobalRect() const override;

    Utility::Size getDefaultNormalSize() const { return {96, 32}; }

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
