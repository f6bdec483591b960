// The window of a dialog: a container for its controls above a row of three buttons. The dialog owns the controller,
// which forgets the dialog when the window closes and is given it again by the next run.
#pragma once

#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/WindowController.h"

namespace Tavon::Ardenix::Framework {
class NewDialog;
}

namespace Tavon::Ardenix {

/// Stands behind the window during a non-modal run, and hands the dialog the keys that no view has taken.
class WindowController final : public Platform::WindowController {
public:
    WindowController(std::shared_ptr<Platform::Window> window, Framework::NewDialog& dialog);

    void detach() { mDialog = nullptr; }
    void keyDown(const Platform::Event& event) override;

private:
    Framework::NewDialog* mDialog;
};

class DialogController final : public Platform::WindowController, public Platform::WindowDelegate {
public:
    explicit DialogController(Framework::NewDialog& dialog);

    /// Builds the window. Call it once, as soon as the controller is in its shared_ptr.
    void loadWindow();

    Platform::View& containerView() const { return *mContainerView; }
    Platform::Button& okButton() const { return *mOkButton; }
    Platform::Button& cancelButton() const { return *mCancelButton; }
    Platform::Button& otherButton() const { return *mOtherButton; }

    /// Fits the window around the dialog and its buttons, centres it, and tells the dialog the size it has got.
    void resizeControls(Framework::NewDialog& dialog);

    /// Answers the code given to stopModal(), or -1 when the window was closed in some other way.
    int showModal(Framework::NewDialog& dialog);
    /// Ends this window's modal run, and never another's.
    void stopModal(int code);
    void showSemiModal(Framework::NewDialog& dialog);
    void closeSemiModal();

    void cancelOperation() override;
    void mouseEntered(const Platform::Event&) override;
    void mouseExited(const Platform::Event&) override;
    bool windowShouldClose(Platform::Window&) override;
    void windowWillClose(Platform::Window&) override { mDialog = nullptr; }

private:
    std::shared_ptr<Platform::Button> addButton(const std::wstring& caption, void (DialogController::*action)());
    void okButtonPressed();
    void cancelButtonPressed();
    void otherButtonPressed();

    Framework::NewDialog* mDialog;
    bool mIsRunningModal = false;
    int mModalResult = 0;
    std::shared_ptr<Platform::View> mContainerView;
    std::shared_ptr<Platform::Button> mOkButton;
    std::shared_ptr<Platform::Button> mCancelButton;
    std::shared_ptr<Platform::Button> mOtherButton;
    std::shared_ptr<Ardenix::WindowController> mSemiModalController;
};

} // namespace Tavon::Ardenix
