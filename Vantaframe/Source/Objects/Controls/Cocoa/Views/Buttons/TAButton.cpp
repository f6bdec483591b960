/*
 * Keeps a button's title in the theme's colour for its state. Each setter that affects the title
 * calls the base first and then updateTextAttributes(), which reads the new state back from the
 * button. A press closes the extended tool-tip.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TAButton.h"

namespace Tavon::Ardenix {

TAButton::TAButton(const Platform::Rect& frame, std::shared_ptr<Platform::ButtonCell> cell)
    : WithExtendedToolTip(frame, std::move(cell))
{
    // The popover points at the box or the circle, however long the title is.
    extendedToolTip().setAnchorWidth([this] { return Platform::forControlSize(controlSize(), 24.0, 21.0, 19.0); });
}

void TAButton::updateTextAttributes()
{
    const Platform::Color& color = isEnabled() ? mTextColor : mDisabledTextColor;
    // With no colour for this state, or no title, the title keeps the attributes it has.
    if (!color || title().isEmpty())
        return;

    // Starts from the present attributes, so that all but the colour and the font are carried
    // over.
    Platform::TextAttributes attributes = attributedTitle().attributes;
    attributes.foregroundColor = color;
    attributes.font = font();
    setAttributedTitle({title(), attributes});
}

void TAButton::setControlSize(Platform::ControlSize size)
{
    Button::setControlSize(size);
    updateTextAttributes();
}

void TAButton::setEnabled(bool enabled)
{
    Button::setEnabled(enabled);
    updateTextAttributes();
}

void TAButton::setFont(const Platform::Font& font)
{
    Button::setFont(font);
    updateTextAttributes();
}

void TAButton::setTitle(const Platform::String& title)
{
    Button::setTitle(title);
    updateTextAttributes();
}

void TAButton::mouseDown(const Platform::Event& event)
{
    Button::mouseDown(event);
    // Closed only after the base has dealt with the press.
    extendedToolTip().close();
}

} // namespace Tavon::Ardenix
