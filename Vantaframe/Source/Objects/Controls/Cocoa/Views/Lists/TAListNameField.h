// The name of a row in the layer, channel and image lists, for the row's cell to own.
#pragma once

#include "Platform/Views/Controls/TextField.h"

namespace Tavon::Ardenix {

/// Return ends an edit of the name, as in any list, and leaves the keyboard to nobody; Escape gives it up the same way.
class TAListNameField : public Platform::TextField {
public:
    using TextField::TextField;

    void cancelOperation() override;
    /// The lists refuse the keyboard, and their names with them: Tab passes a name by, for the next letters would
    /// replace it. A click opens it, and from there Tab goes on.
    bool canBecomeKeyView() const override { return currentEditor() != nullptr; }
    /// The name being edited lies in a box of its own, which shows where the keyboard is on a chosen row too, whose
    /// colour a ring would not stand out from.
    void drawRect(const Platform::Rect& dirtyRect) override;

protected:
    bool doCommand(Platform::EditingCommand command) override;
};

} // namespace Tavon::Ardenix
