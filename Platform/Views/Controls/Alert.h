// A message with up to three buttons, in a modal window. All of its texts are plain text.
#pragma once

#include "Platform/Views/KeyEquivalent.h"

#include <array>

namespace Tavon::Ardenix::Platform {

enum class AlertResponse { Default = 1, Alternate = 0, Other = -1, None = -2 };

class Alert {
public:
    struct Button {
        /// A button without a title is not shown.
        String title;
        AlertResponse response;
        KeyEquivalent keyEquivalent{};
    };

    /// Return presses the default button, which reads "OK" if it is given no title. Escape presses the button that
    /// has it as its key equivalent, or else the one titled "Cancel"; an alert of one button it ends with None.
    Alert(String messageText, const String& defaultButton, const String& alternateButton, const String& otherButton,
        String informativeText);

    /// In the order default, other, alternate.
    std::array<Button, 3>& buttons() { return mButtons; }

    /// Returns when a button has been pressed, or with None if the alert was ended in some other way.
    AlertResponse runModal() const;

private:
    String mMessageText;
    String mInformativeText;
    std::array<Button, 3> mButtons;
};

} // namespace Tavon::Ardenix::Platform
