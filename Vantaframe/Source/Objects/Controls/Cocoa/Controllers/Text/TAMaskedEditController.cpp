/*
 * Passes the field's editing events to the masked edit, and does nothing when there is none. Up,
 * down and the page keys step the value; other commands are left to the field.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Text/TAMaskedEditController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_MaskedEdit.h"

namespace Tavon::Ardenix {

using Platform::EditingCommand;

TAMaskedEditController::TAMaskedEditController(Framework::Object* object)
    : ControllerOf(object)
{
}

void TAMaskedEditController::controlTextDidChange(Platform::TextField&)
{
    // An edit that is not live hears nothing while the user types, and gets its text when editing
    // ends.
    if (auto* edit = adapter(); edit && edit->isLive())
        edit->onTextChanged();
}

void TAMaskedEditController::controlTextDidEndEditing(Platform::TextField&, Platform::Responder*)
{
    if (auto* edit = adapter())
        edit->onEndEdit();
}

bool TAMaskedEditController::doCommand(Platform::TextField&, EditingCommand command)
{
    switch (command) {
    case EditingCommand::MoveUp:
    case EditingCommand::ScrollPageUp:
        // The command counts as handled only if the edit says that it stepped.
        return adapter() && adapter()->stepUp();
    case EditingCommand::MoveDown:
    case EditingCommand::ScrollPageDown:
        return adapter() && adapter()->stepDown();
    default:
        return false;
    }
}

} // namespace Tavon::Ardenix
