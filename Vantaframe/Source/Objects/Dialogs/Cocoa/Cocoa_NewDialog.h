// The element "dialog": the model in a window of its own, which it keeps from create() until it is destroyed.
#pragma once

#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Dialogs/Base_NewDialog.h"

namespace Tavon::Ardenix {
class DialogController;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class NewDialog final : public Framework::NewDialog, public ICocoaObject {
public:
    using Framework::NewDialog::NewDialog;
    ~NewDialog() override;

    DialogController* controller() const { return mController.get(); }

    void create() override;
    void show() override;
    void hide() override;
    void invalidate() override;
    bool flow() override;
    using Framework::NewDialog::moveAndSize;
    /// The window is always centred, so only the size counts.
    void moveAndSize(int x, int y, int width, int height) override;
    Utility::Rect getClientRect() const override;

    void doOkAction() override;
    void doCancelAction() override;
    void enableOKButton() override;
    void disableOKButton() override;
    bool isOKButtonEnabled() override;

    Platform::Window* window() const override;
    Platform::View* superview() const override { return nullptr; }
    Platform::View* view() const override;
    Platform::View* containerView() const override { return view(); }
    void removeSelf() override;

private:
    int performDoModal() override;
    bool performDoNonModal() override;
    void closeWindow();

    std::shared_ptr<DialogController> mController;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
