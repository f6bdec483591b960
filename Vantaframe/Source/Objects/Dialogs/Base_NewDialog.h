// The model of a "dialog": its three buttons and its two kinds of run. Whoever loaded it owns it, and may delete it
// from inside any responder or command that it calls.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/DataCheckpoint.h"

namespace Tavon::Ardenix::Framework {

class HostModalScope;

/// What the host's "semiModalKeyboardHandler" is given for a key that a non-modal dialog has no use for.
class KeyboardEventArguments : public DataBinding::IEventArguments {
public:
    explicit KeyboardEventArguments(std::int32_t code)
        : keyCode(code)
    {
    }

    std::int32_t keyCode;
};

class NewDialog : public IDialog, public Object, public DataBinding::IEventSender {
public:
    static constexpr int kCancelled = 0;
    static constexpr int kAccepted = 1;

    explicit NewDialog(IFrameworkObject* parent);
    ~NewDialog() override;

    void initializeAttributes(AttributeMap& attributes) override;
    void preCreate() override;
    void create() override;
    void postCreate() override;
    bool flow() override;

    /// The dialog's own.
    Utility::IDrawingTraits* getTraits() const override;
    /// Both centre it in the host's main window.
    int getDefaultX() const override;
    int getDefaultY() const override;

    /// A button whose caption is empty is not shown.
    std::wstring getOkCaption() const { return mOkCaption.getValue(); }
    std::wstring getCancelCaption() const { return mCancelCaption.getValue(); }
    std::wstring getOtherCaption() const { return mOtherCaption.getValue(); }
    bool hasCancelButton() const { return !mCancelCaption.getValue().empty(); }
    bool hasOtherButton() const { return !mOtherCaption.getValue().empty(); }
    bool getSystemCloseable() const { return mSystemCloseable.getValue(); }
    ButtonType getDefaultButton() const { return mDefaultButton.getValue(); }

    int doModal() override;
    bool doNonModal(DataBinding::IEventResponder* ok, DataBinding::IEventResponder* cancel) override;
    void endNonModal() override;
    void resetDialog() override { mCheckpoint.Reset(); }

    bool isModal() override { return mIsModal; }
    bool isExecutionEnabled() override { return mExecutionEnabled; }
    bool isEffectPerformEnable() const override { return mEffectPerformEnabled; }

    void doOkAction() override;
    void doCancelAction() override;
    void doOtherAction() override;
    void onKeyDown(int keyCode);

    void mouseEntered() override;
    void mouseExited() override {}

protected:
    /// Shows the window until a button ends the run, and answers that button's code.
    virtual int performDoModal() = 0;
    virtual bool performDoNonModal() = 0;

private:
    void beginRun();
    void endRun(int result);
    void answer(DataBinding::IEventResponder* responder, bool accepted);

    DataBinding::Attribute<std::wstring> mOkCaption{"ok-caption", L"Dialogs|OK", this};
    DataBinding::Attribute<std::wstring> mCancelCaption{"cancel-caption", L"Dialogs|Cancel", this};
    DataBinding::Attribute<std::wstring> mOtherCaption{"other-caption", {}, this};
    DataBinding::Attribute<bool> mSystemCloseable{"system-closeable", true, this};
    DataBinding::Attribute<ButtonType> mDefaultButton{"default", ButtonType::Ok, this};
    /// Names one of the host's responders or, failing that, one of its commands.
    DataBinding::Attribute<std::string> mOtherClick{"other-click", {}, this};
    DataBinding::EventClick mOtherEvent;
    std::string mOtherCommand;

    bool mIsModal = false;
    DataCheckpoint mCheckpoint{this};
    std::unique_ptr<HostModalScope> mHostModal;
    // Once false, these two stay so, also through later runs.
    bool mExecutionEnabled = true;
    bool mEffectPerformEnabled = true;

    bool mIsNonModal = false;
    bool mNonModalAccepted = false;
    DataBinding::IEventResponder* mOkResponder = nullptr;
    DataBinding::IEventResponder* mCancelResponder = nullptr;
    DataBinding::IEventResponder* mKeyboardHandler = nullptr;
};

} // namespace Tavon::Ardenix::Framework
