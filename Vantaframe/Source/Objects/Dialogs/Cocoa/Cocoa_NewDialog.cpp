/*
 * Joins the dialog model to a DialogController, which holds the window and runs it. create()
 * builds the controller; until then window() and view() answer null, which is why the other
 * methods test mController first. A button press comes back from the controller to doOkAction() or
 * doCancelAction(), which stops the modal loop with its code and then lets the base class hide the
 * window or tell the responder.
 */
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_NewDialog.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/DialogController.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<NewDialog> sCreator{"dialog"};

} // namespace

NewDialog::~NewDialog()
{
    closeWindow();
}

void NewDialog::closeWindow()
{
    if (!mController)
        return;
    // Stopping first gives a run in progress the code 0; closing alone would leave its result at
    // -1. Closing also makes the controller forget the dialog, so a run that outlasts the dialog
    // does not call it.
    mController->stopModal(kCancelled);
    mController->closeSemiModal();
    mController->close();
}

void NewDialog::create()
{
    Framework::NewDialog::create();
    // A second create() would otherwise drop a controller whose window is still open.
    closeWindow();
    mController = std::make_shared<DialogController>(*this);
    mController->loadWindow();
}

void NewDialog::show()
{
    if (mController)
        window()->orderFront();
}

void NewDialog::hide()
{
    if (mController)
        mController->close();
}

void NewDialog::invalidate()
{
    if (mController)
        view()->setNeedsDisplay();
}

bool NewDialog::flow()
{
    const bool flowed = Framework::NewDialog::flow();
    invalidate();
    return flowed;
}

void NewDialog::moveAndSize(int, int, int width, int height)
{
    if (isSet(width))
        setWidth(width);
    if (isSet(height))
        setHeight(height);
    // This may widen the dialog again: the controller writes back a width that holds the row of
    // buttons.
    if (mController)
        mController->resizeControls(*this);
}

Utility::Rect NewDialog::getClientRect() const
{
    const Platform::Size size = mController ? view()->bounds().size : Platform::Size();
    return {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
}

int NewDialog::performDoModal()
{
    return mController ? mController->showModal(*this) : kCancelled;
}

bool NewDialog::performDoNonModal()
{
    if (mController)
        mController->showSemiModal(*this);
    return true;
}

void NewDialog::doOkAction()
{
    // The base class comes last, because in a non-modal run its responder may delete the dialog.
    // stopModal() does nothing in such a run.
    if (mController)
        mController->stopModal(kAccepted);
    Framework::NewDialog::doOkAction();
}

void NewDialog::doCancelAction()
{
    if (mController)
        mController->stopModal(kCancelled);
    Framework::NewDialog::doCancelAction();
}

void NewDialog::enableOKButton()
{
    if (mController)
        mController->okButton().setEnabled(true);
}

void NewDialog::disableOKButton()
{
    if (mController)
        mController->okButton().setEnabled(false);
}

bool NewDialog::isOKButtonEnabled()
{
    return mController && mController->okButton().isEnabled();
}

Platform::Window* NewDialog::window() const
{
    return mController ? mController->window().get() : nullptr;
}

Platform::View* NewDialog::view() const
{
    return mController ? &mController->containerView() : nullptr;
}

void NewDialog::removeSelf()
{
    if (mController)
        view()->removeFromSuperview();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
