// The element "progress-dialog": a small frameless window, which it owns, with one line of text above a bar.
#pragma once

#include "Platform/Views/Controls/ProgressIndicator.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Dialogs/Base_ProgressDialog.h"

namespace Tavon::Ardenix {

// A frameless window refuses the keyboard by default, and gets no events while another window runs
// modally; the two overrides lift these limits.
class TAProgressWindow final : public Platform::Window {
public:
    using Window::Window;

    bool canBecomeKeyWindow() const override { return true; }
    bool worksWhenModal() const override { return true; }
};

/// The window's grey, rounded background.
class TAProgressView final : public Platform::View {
public:
    using View::View;

    void drawRect(const Platform::Rect& dirtyRect) override;
};

} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Framework::Cocoa {

class ProgressDialog final : public Framework::ProgressDialog, public ICocoaObject {
public:
    using Framework::ProgressDialog::ProgressDialog;

    void create() override;

    void BeginProgress(const std::wstring& text, const std::function<void()>& cancel) override;
    void UpdateProgress(float value) override;
    void UpdateProgress(const std::wstring& text) override;
    void EndProgress() override;
    // A flag and not a count: one Unlock() undoes several Lock() calls. What arrives in between is
    // lost, so an EndProgress() under the lock leaves the window up until it is called again after
    // Unlock().
    void Lock() override { mLocked = true; }
    void Unlock() override { mLocked = false; }

    Platform::Window* window() const override { return mWindow.get(); }
    Platform::View* superview() const override { return nullptr; }
    // The label and the bar stay private to this class, so no view is offered.
    Platform::View* view() const override { return nullptr; }
    Platform::View* containerView() const override { return nullptr; }
    void removeSelf() override {}

    virtual void forceRunLoopOneStep();

private:
    // create() sets the window, the text and the bar together, so testing the window covers all
    // three.
    bool takesUpdates() const { return mWindow && !mLocked; }

    bool mLocked = false;
    std::shared_ptr<TAProgressWindow> mWindow;
    std::shared_ptr<Platform::TextField> mText;
    std::shared_ptr<Platform::ProgressIndicator> mBar;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
