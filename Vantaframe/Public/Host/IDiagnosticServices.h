#pragma once

#include <string>

namespace Tavon::Ardenix {

/// Messages that the host shows or records for the framework.
class IDiagnosticServices {
public:
    virtual ~IDiagnosticServices() = default;

    /// True makes the framework report more, and hand message boxes to reportMessage().
    virtual bool isDiagnosticMode() = 0;
    /// The text of a message box, in diagnostic mode.
    virtual void reportMessage(const std::wstring& text) = 0;
    /// Shows one of the host's own alerts. The framework asks for 604 when the name of a new preset is taken, and for
    /// 605 when a new preset is not saved since its file cannot be read or takes no presets of the user's.
    virtual void showAlert(int alertId) = 0;
};

} // namespace Tavon::Ardenix
