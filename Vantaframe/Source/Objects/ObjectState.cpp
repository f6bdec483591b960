// Object: messages, enabling, visibility and texts.
//
// show(), disable(), setCaption() and their kin write the attribute's source, and so come back through the attribute's
// change handler. That ends there, because a source ignores the value that it already holds.

#include "Vantaframe/Source/Objects/Object.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <string_view>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSource;
using DataBinding::typedSource;

namespace {

constexpr std::wstring_view kToolTipsPlaceholder = L"%ToolTips%";

struct CustomMessage {
    bool activates;
    CustomDisablingStates state;
};

const std::map<std::string, CustomMessage> customMessagesMap{
    {Messages::kTextureTransformation_Activate, {true, CustomDisablingStates::TextureTransformation}},
    {Messages::kTextureTransformation_Deactivate, {false, CustomDisablingStates::TextureTransformation}},
    {Messages::kSynthesisInputTexturePreparation_Activate,
        {true, CustomDisablingStates::SynthesisInputTexturePreparation}},
    {Messages::kSynthesisInputTexturePreparation_Deactivate,
        {false, CustomDisablingStates::SynthesisInputTexturePreparation}},
};

} // namespace

void Object::notify(const std::string& message)
{
    AttributeMap arguments;
    notify(message, arguments);
}

void Object::notify(const std::string& message, AttributeMap& arguments)
{
    const auto alive = livenessToken();
    if (message == Messages::kShowModalDialog)
        handleModalChange(true);
    else if (message == Messages::kCloseModalDialog)
        handleModalChange(false);
    else if (message == Messages::kPalette_Visibility_Change)
        enableByCommand();
    else
        handleCustomMessage(message);
    if (!alive)
        return;

    forEachSurvivingChild(*this, [&](IFrameworkObject& child) {
        if (Object* object = child.asObject())
            object->notify(message, arguments);
        else
            child.notify(message);
    });
}

void Object::handleModalChange(bool modal)
{
    if (!mRespectModalState.getValue() || modal == mModalDisabled)
        return;

    if (!modal) {
        mModalDisabled = false;
        enableIf(mEnabledBeforeModal);
        return;
    }

    // The mark comes last, so that onEnabledChanged() does not take this write for a wish of the host's.
    const bool wasEnabled = mEnabled.getValue();
    const auto alive = livenessToken();
    disable();
    if (!alive)
        return;
    mModalDisabled = true;
    mEnabledBeforeModal = wasEnabled;
}

void Object::handleCustomMessage(const std::string& message)
{
    const auto entry = customMessagesMap.find(message);
    if (entry == customMessagesMap.end())
        return;

    const auto [activates, state] = entry->second;
    mCustomDisablingState = state;
    if (activates == mCustomDisabled || !CustomDisablingPresets::isDatasourceInPresets(getDataSourceName(), state))
        return;

    mCustomDisabled = activates;
    if (activates) {
        disableForCustomState();
    } else {
        mCustomDisablingState = CustomDisablingStates::None;
        enableIf(mEnabledBeforeCustom);
    }
}

void Object::onEnabledChanged(const IDataSource* source)
{
    if (!typedSource<bool>(source))
        return;

    if (mModalDisabled && mRespectModalState.getValue())
        stayDisabledForModal();
    else if (mCustomDisabled
        && CustomDisablingPresets::isDatasourceInPresets(getDataSourceName(), mCustomDisablingState))
        disableForCustomState();
    else
        enableIf(mEnabled.getValue());
}

void Object::stayDisabledForModal()
{
    mEnabledBeforeModal = mEnabled.getValue();

    // The write of disable() comes back to onEnabledChanged(), and must not be remembered as well.
    const auto alive = livenessToken();
    mRespectModalState = false;
    disable();
    if (alive)
        mRespectModalState = true;
}

void Object::disableForCustomState()
{
    // The write of disable() comes back here, so the value to return to is stored after it.
    const bool wanted = mEnabled.getValue();
    const auto alive = livenessToken();
    disable();
    if (alive)
        mEnabledBeforeCustom = wanted;
}

void Object::enableByCommand()
{
    if (mEnableCommand.empty())
        return;

    // While a modal dialog or a custom state holds the object disabled, a "no" writes nothing new and so never reaches
    // onEnabledChanged(): it is remembered here for the end of that state.
    const bool enabled = _AppServices()->isCommandEnabled(mEnableCommand, {});
    if (mModalDisabled && mRespectModalState.getValue())
        mEnabledBeforeModal = enabled;
    if (mCustomDisabled && CustomDisablingPresets::isDatasourceInPresets(getDataSourceName(), mCustomDisablingState))
        mEnabledBeforeCustom = enabled;
    enableIf(enabled);
}

void Object::enableIf(bool enabled)
{
    if (enabled)
        enable();
    else
        disable();
}

void Object::enable()
{
    mEnabled = true;
}

void Object::disable()
{
    mEnabled = false;
}

bool Object::isEnabled() const
{
    return mEnabled.getValue();
}

void Object::show()
{
    mVisible = true;
}

void Object::hide()
{
    mVisible = false;
}

bool Object::isVisible() const
{
    return mVisible.getValue();
}

void Object::onVisibilityChanged(const IDataSource*)
{
    const auto alive = livenessToken();
    if (mVisible.getValue())
        show();
    else
        hide();
    if (alive && mParent)
        FlowsHeld::flow(*mParent);
}

void Object::onWidthBindingChanged(const IDataSource*)
{
    mWidth = mWidthBinding.getValue();
    if (mParent)
        FlowsHeld::flow(*mParent);
}

std::string Object::getID() const
{
    return mID.getValue();
}

std::string Object::getDataSourceName()
{
    return mDataSourceName.getValue();
}

bool Object::getDefaultKeyboardFocus() const
{
    return mKeyboardFocus.getValue();
}

std::wstring Object::getCaption() const
{
    return mCaption.getValue();
}

void Object::setCaption(const std::wstring& caption)
{
    mCaption = caption;
}

void Object::onCaptionChanged(const IDataSource*)
{
    setCaption(caption());
}

std::wstring Object::getTooltip() const
{
    return mToolTip.getValue();
}

void Object::setTooltip(const std::wstring& text)
{
    if (const auto at = text.find(kToolTipsPlaceholder); at != std::wstring::npos && text != mExpandedToolTip) {
        std::wstring expanded = text;
        expanded.replace(at, kToolTipsPlaceholder.size(), _AppServices()->resolveImagePath(std::string("ToolTips")));
        mExpandedToolTip = expanded;
        mToolTip = expanded;
    } else {
        // Often the text held already, given again.
        mToolTip = text;
    }
    if (!toolTip().empty())
        mTooltipCtrl.create(this);
}

void Object::onToolTipChanged(const IDataSource* source)
{
    if (const auto* wide = typedSource<std::wstring>(source))
        setTooltip(wide->getValue());
    else if (const auto* utf8 = typedSource<TVXStringUTF8>(source))
        setTooltip(std::wstring(utf8->getValue()));
}

ControlSizes Object::getControlSize() const
{
    return mControlSize.getValue();
}

void Object::setControlSize(ControlSizes size)
{
    mControlSize = size;
}

Utility::TextAlignment Object::getTextAlignment() const
{
    return mTextStyle.getValue();
}

void Object::setTextAlignment(short flags)
{
    mTextStyle = Utility::TextAlignment(static_cast<unsigned short>(flags));
}

float Object::getFontSize() const
{
    return mFontSize.getValue();
}

void Object::setContextMenu(Menu* menu)
{
    mContextMenu = menu;
    mContextMenuLife = menu ? menu->livenessToken() : Platform::Liveness::Token();
}

} // namespace Tavon::Ardenix::Framework
