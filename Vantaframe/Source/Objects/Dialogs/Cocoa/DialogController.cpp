/*
 * Builds the window of a dialog, lays it out and runs it, modally or not. loadWindow() makes the
 * container and three buttons, and resizeControls() fits the window around them. In a modal run
 * showModal() waits in the application's loop until a button leads through the dialog to
 * stopModal(), which stores the code that showModal() answers. A non-modal run lends the window to
 * a second controller, which passes on keys, until closeSemiModal() takes it back. Closing the
 * window clears mDialog, so the handlers test it and each run sets it anew.
 */
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/DialogController.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Vantaframe/Source/Objects/Dialogs/Base_NewDialog.h"

#include <algorithm>

namespace Tavon::Ardenix {

using Framework::NewDialog;
using Platform::Button;
using Platform::Window;

namespace {

constexpr int kNoAnswer = -1;
constexpr double kMargin = 20;
constexpr double kButtonGap = 12;
constexpr double kMinimumButtonWidth = 80;

/// Tab reaches the buttons of a dialog after its controls, as it reaches those of a message box, and Space presses the
/// one that has the keyboard; Return still presses the default one. A click leaves the keyboard where it is, so that
/// Cancel takes nothing of what is being typed.
class DialogButton final : public Button {
public:
    using Button::Button;

    bool acceptsFirstResponder() const override { return isEnabled(); }
    bool canBecomeKeyView() const override
    {
        return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor()
            && validateProposedFirstResponder(*this, Platform::Event());
    }
    bool validateProposedFirstResponder(
        const Platform::Responder& responder, const Platform::Event& event) const override
    {
        return !event.isMouseDown() && Button::validateProposedFirstResponder(responder, event);
    }
};

/// Fits the button to its title without making it narrower, and answers its width.
double fit(Button& button)
{
    // addButton() starts each button at 80, so a title needing 64 leaves it at 80 and one needing
    // 110 widens it to 110.
    const double width = button.frame().size.width;
    button.sizeToFit();
    button.setFrameSize({std::max(width, button.frame().size.width), button.frame().size.height});
    return button.frame().size.width;
}

} // namespace

WindowController::WindowController(std::shared_ptr<Window> window, NewDialog& dialog)
    : Platform::WindowController(std::move(window))
    , mDialog(&dialog)
{
}

void WindowController::keyDown(const Platform::Event& event)
{
    if (mDialog)
        mDialog->onKeyDown(static_cast<std::uint16_t>(event.keyCode));
}

DialogController::DialogController(NewDialog& dialog)
    : mDialog(&dialog)
{
}

void DialogController::loadWindow()
{
    const auto self = Platform::retain(this);
    setWindow(std::make_shared<Window>(Platform::Rect(), Window::Titled | Window::Closable));
    window()->setDelegate(self);
    window()->setTitle(mDialog->getCaption());
    window()->setCloseButtonEnabled(mDialog->getSystemCloseable());

    // The container comes first, so that Tab visits the dialog's controls before its buttons.
    mContainerView = std::make_shared<Platform::View>();
    window()->contentView()->addSubview(mContainerView);
    mOtherButton = addButton(mDialog->getOtherCaption(), &DialogController::otherButtonPressed);
    mCancelButton = addButton(mDialog->getCancelCaption(), &DialogController::cancelButtonPressed);
    mOkButton = addButton(mDialog->getOkCaption(), &DialogController::okButtonPressed);

    using Area = Platform::TrackingArea;
    // InVisibleRect makes the area follow the visible part of the view, so the empty rectangle is
    // ignored.
    window()->contentView()->addTrackingArea(std::make_shared<Area>(
        Platform::Rect(), Area::MouseEnteredAndExited | Area::ActiveInActiveApp | Area::InVisibleRect, self));
    resizeControls(*mDialog);
}

std::shared_ptr<Button> DialogController::addButton(const std::wstring& caption, void (DialogController::*action)())
{
    auto button = std::make_shared<DialogButton>(Platform::Rect{0, 0, kMinimumButtonWidth, 0});
    button->setTitle(caption);
    // A button without a caption is hidden but still built, so the layout and the accessors need
    // no null tests.
    button->setHidden(caption.empty());
    button->setAction({Platform::retain(this), action});
    window()->contentView()->addSubview(button);
    return button;
}

void DialogController::resizeControls(NewDialog& dialog)
{
    const double okWidth = fit(*mOkButton);
    const double cancelWidth = fit(*mCancelButton);
    const double otherWidth = fit(*mOtherButton);
    // With OK and Cancel 80 wide and no other button, the row takes 80 + 80 + 12 = 172. A dialog
    // of 300 by 200 keeps its width and the content is 340 wide; with buttons 32 high the
    // container starts at 72 and the content is 292 high. A dialog only 100 wide is widened to
    // 172.
    const double rowWidth = okWidth + (mCancelButton->isHidden() ? 0 : cancelWidth + kButtonGap)
        + (mOtherButton->isHidden() ? 0 : otherWidth + kButtonGap);

    const double width = std::max<double>(rowWidth, static_cast<int>(dialog.Width()));
    const double height = std::max<int>(dialog.Height(), 0);
    const double containerBottom = kMargin + mOkButton->frame().size.height + kMargin;
    window()->setContentSize({width + 2 * kMargin, containerBottom + height + kMargin});
    window()->center();
    mContainerView->setFrame({kMargin, containerBottom, width, height});

    dialog.setWidth(static_cast<int>(width));
    dialog.setHeight(static_cast<int>(height));
    const Utility::Rect place = dialog.getObjectRect();
    if (place.x < 0)
        dialog.setX(0);
    if (place.y < 0)
        dialog.setY(0);

    // In the 300 wide example OK goes to 20 + 300 - 80 = 240 and Cancel to 240 - 12 - 80 = 148,
    // while the other button keeps to the left margin.
    const double okLeft = kMargin + width - okWidth;
    mOkButton->setFrameOrigin({okLeft, kMargin});
    mCancelButton->setFrameOrigin({okLeft - kButtonGap - cancelWidth, kMargin});
    mOtherButton->setFrameOrigin({kMargin, kMargin});

    const Platform::KeyEquivalent returnKey{Platform::KeyCharacter::Return};
    const bool okIsDefault = dialog.getDefaultButton() == Framework::ButtonType::Ok;
    mOkButton->setKeyEquivalent(okIsDefault ? returnKey : Platform::KeyEquivalent());
    mCancelButton->setKeyEquivalent(okIsDefault ? Platform::KeyEquivalent() : returnKey);
}

int DialogController::showModal(NewDialog& dialog)
{
    // Keeps the controller alive if the dialog, its owner, is deleted during the run; the result
    // is read after it.
    const auto self = Platform::retain(this);
    // Must come before mDialog is set, because closing the window clears it.
    closeSemiModal();
    mDialog = &dialog;
    window()->makeKeyAndOrderFront();
    if (window()->firstResponder() == window().get())
        window()->selectNextKeyView();

    mIsRunningModal = true;
    mModalResult = kNoAnswer;
    Platform::Application::shared().runModalForWindow(*window());
    mIsRunningModal = false;
    return mModalResult;
}

void DialogController::stopModal(int code)
{
    // Only the first code counts: after OK has stored 1, the stopModal(0) of a dialog being
    // deleted changes nothing.
    if (!std::exchange(mIsRunningModal, false))
        return;
    mModalResult = code;
    // Under another modal window, it is the closing of this one that ends its run.
    if (auto& application = Platform::Application::shared(); application.modalWindow() == window().get())
        application.stopModal(code);
}

void DialogController::showSemiModal(NewDialog& dialog)
{
    mDialog = &dialog;
    if (!mSemiModalController) {
        window()->setLevel(Platform::WindowLevel::Floating);
        window()->setHidesOnDeactivate(true);
        mSemiModalController = std::make_shared<Ardenix::WindowController>(window(), dialog);
    }
    mSemiModalController->showWindow();
}

void DialogController::closeSemiModal()
{
    // Emptied first, so that a nested call finds nothing to close, and detached before closing, so
    // that no late key reaches the dialog.
    if (const auto controller = std::exchange(mSemiModalController, nullptr)) {
        controller->detach();
        controller->close();
        setWindow(controller->window());
        window()->setLevel(Platform::WindowLevel::Normal);
        window()->setHidesOnDeactivate(false);
    }
}

void DialogController::okButtonPressed()
{
    // This commits an edit in progress, which runs the host's listeners.
    window()->makeFirstResponder(nullptr);
    // A listener may have deleted the dialog, whose window then closes and clears mDialog, so the
    // test must follow the commit.
    if (mDialog)
        mDialog->doOkAction();
}

void DialogController::cancelButtonPressed()
{
    // Discards the edit, where OK commits it; the field still has the keyboard because a click on
    // a DialogButton does not take it.
    if (auto* field = dynamic_cast<Platform::TextField*>(window()->firstResponder()))
        field->abortEditing();
    if (mDialog)
        mDialog->doCancelAction();
}

void DialogController::otherButtonPressed()
{
    if (mDialog)
        mDialog->doOtherAction();
}

void DialogController::cancelOperation()
{
    // A non-modal run, or a dialog without a Cancel button, ignores the request.
    if (mIsRunningModal && !mCancelButton->isHidden())
        mCancelButton->performClick();
}

bool DialogController::windowShouldClose(Window&)
{
    if (mDialog && !mDialog->getSystemCloseable())
        return false;
    // Closing by the title bar counts as Cancel, so a modal run ends with 0 and not -1.
    cancelButtonPressed();
    return true;
}

void DialogController::mouseEntered(const Platform::Event&)
{
    if (mDialog)
        mDialog->mouseEntered();
}

void DialogController::mouseExited(const Platform::Event&)
{
    if (mDialog)
        mDialog->mouseExited();
}

} // namespace Tavon::Ardenix
