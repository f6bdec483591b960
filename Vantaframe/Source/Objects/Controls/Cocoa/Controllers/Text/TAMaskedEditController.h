// Hands a masked edit its text as it is typed or committed, and the keys that step its value.
#pragma once

#include "Platform/Views/Controls/TextField.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"

namespace Tavon::Ardenix {

namespace Framework::Cocoa {
class MaskedEdit;
}

class TAMaskedEditController : public ControllerOf<Framework::Cocoa::MaskedEdit>, public Platform::TextFieldDelegate {
public:
    explicit TAMaskedEditController(Framework::Object* object);

    void controlTextDidChange(Platform::TextField& field) override;
    void controlTextDidEndEditing(Platform::TextField& field, Platform::Responder* nextResponder) override;
    bool doCommand(Platform::TextField& field, Platform::EditingCommand command) override;
};

} // namespace Tavon::Ardenix
