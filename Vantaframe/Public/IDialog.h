// A dialog built from a UI file by IItemFactory::loadDialog(), whose caller owns it.
//
// Its controls edit the host's data sources directly. Cancelling puts back the values they had when the run began.

#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"

namespace Tavon::Ardenix::DataBinding {
class IEventResponder;
}

namespace Tavon::Ardenix::Framework {

class IDialog : public virtual IFrameworkObject {
public:
    /// The button that answers Return.
    using ButtonType = Framework::ButtonType;

    /// Returns when the dialog has closed: 1 after OK, 0 after Cancel.
    virtual int doModal() = 0;
    /// Shows the dialog and returns at once. The responders are borrowed; the one that is told calls endNonModal().
    virtual bool doNonModal(DataBinding::IEventResponder* ok, DataBinding::IEventResponder* cancel) = 0;
    /// Keeps the edits after OK and takes them back otherwise. It does not close the window.
    virtual void endNonModal() = 0;
    /// Gives every source that has a default that default, and the others the value they had when the run began.
    virtual void resetDialog() = 0;

    virtual void enableOKButton() = 0;
    virtual void disableOKButton() = 0;
    virtual bool isOKButtonEnabled() = 0;

    /// False once the dialog has been cancelled.
    virtual bool isExecutionEnabled() = 0;
    /// False once the dialog has been accepted or cancelled.
    virtual bool isEffectPerformEnable() const = 0;

    virtual void doOkAction() = 0;
    virtual void doCancelAction() = 0;
    /// True while a run of either kind is under way.
    virtual bool isModal() = 0;
    /// What the third button does. The dialog stays open.
    virtual void doOtherAction() = 0;

    virtual void mouseEntered() = 0;
    virtual void mouseExited() = 0;
};

} // namespace Tavon::Ardenix::Framework
