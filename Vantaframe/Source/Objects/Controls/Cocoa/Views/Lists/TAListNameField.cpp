/*
 * Ends a name edit from the keyboard and fills the box behind it.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListNameField.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Views/Window.h"

namespace Tavon::Ardenix {

bool TAListNameField::doCommand(Platform::EditingCommand command)
{
    // Without a window there is no first responder to clear, so Return goes to the base field.
    if (command != Platform::EditingCommand::InsertNewline || !window())
        return TextField::doCommand(command);
    window()->makeFirstResponder(nullptr);
    return true;
}

void TAListNameField::drawRect(const Platform::Rect& dirtyRect)
{
    if (currentEditor())
        Platform::rectFill(bounds(), Platform::Color::textBackgroundColor());
    TextField::drawRect(dirtyRect);
}

void TAListNameField::cancelOperation()
{
    // Keeps the field alive until the base call returns.
    const auto self = Platform::retain(this);
    abortEditing();
    Platform::Control::cancelOperation();
}

} // namespace Tavon::Ardenix
