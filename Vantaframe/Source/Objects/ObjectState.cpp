// Object: messages, enabling, visibility and texts.
//
// show(), disable(), setCaption() and their kin write the attribute's source, and so come back through the attribute's
// change handler. That ends there, because a source ignores the value that it already holds.
//
// A modal dialog and a custom state disable an object without writing "enabled": that source is the host's or the
// user's (a check box's value may enable other controls), and it must hold what they chose whatever the program does
// meanwhile. The object is enabled when "enabled" is true and neither holds it.

#include "Vantaframe/Source/Objects/Object.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Objects/FlowsHeld.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <string_view>
#include <utility>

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
    mModalDisabled = modal;
    showHeldState();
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
    if (!activates)
        mCustomDisablingState = CustomDisablingStates::None;
    showHeldState();
}

void Object::onEnabledChanged(const IDataSource* source)
{
    if (!typedSource<bool>(source))
        return;

    // A message of another custom state came since this one began, and its list lacks the object's source: a change of
    // the host's then lets go of the object, which from here on follows its source alone.
    if (!mShowingEnabledState && mCustomDisabled
        && !CustomDisablingPresets::isDatasourceInPresets(getDataSourceName(), mCustomDisablingState)) {
        mCustomDisabled = false;
        mCustomDisablingState = CustomDisablingStates::None;
    }
    applyEnabledState();
}

void Object::showHeldState()
{
    // Through the change handler, so that what a control draws for its state follows as it does for a change of the
    // source; but the source is left as the host or the user made it.
    const IDataSource* source = mEnabled.getDataSource();
    if (!typedSource<bool>(source)) {
        applyEnabledState();
        return;
    }
    const auto alive = livenessToken();
    const bool showing = std::exchange(mShowingEnabledState, true);
    onEnabledChanged(source);
    if (alive)
        mShowingEnabledState = showing;
}

void Object::applyEnabledState()
{
    const auto alive = livenessToken();
    const bool showing = std::exchange(mShowingEnabledState, true);
    enableIf(isEnabled());
    if (alive)
        mShowingEnabledState = showing;
}

void Object::enableByCommand()
{
    if (mEnableCommand.empty())
        return;

    // The host's answer is its wish: it is kept in "enabled" even while a modal dialog or a custom state holds the
    // object disabled, which then takes effect when that ends.
    const bool enabled = _AppServices()->isCommandEnabled(mEnableCommand, {});
    if (isHeldDisabled())
        mEnabled = enabled;
    else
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
    if (!mShowingEnabledState)
        mEnabled = true;
}

void Object::disable()
{
    if (!mShowingEnabledState)
        mEnabled = false;
}

bool Object::isEnabled() const
{
    return mEnabled.getValue() && !isHeldDisabled();
}

bool Object::isHeldDisabled() const
{
    return mModalDisabled || mCustomDisabled;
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
