/*
 * Builds a row with an optional caption, a combo box of preset names and optional add and delete
 * buttons, and keeps its choice in step with a data set. A new choice comes in through
 * onSourceChanged(), which has updatePresetList() republish the names, select the preset in the
 * data set and write the name finally chosen back to the source. An edit to a preset's objects
 * comes in through onPresetObjectChanged(), which moves the selection to a modified copy.
 * Listeners may delete the control on these paths, so members are touched again after a liveness
 * check.
 */
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"

#include "DataBinding/Client/PresetObjectList.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ComboBox.h"
#include "Vantaframe/Source/Objects/Dialogs/Base_NewDialog.h"
#include "Vantaframe/Source/Objects/Utility/DataSet.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "common/include/TavPref/Conversion.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr int kDefaultSpacing = 2;
constexpr float kComboWeight = 3;
/// The side of a button, as a part of the combo box's height.
constexpr double kButtonScale = 0.7;
constexpr int kNameIsTakenAlert = 604;
constexpr int kNotSavedAlert = 605;
constexpr int kNotDeletedAlert = 606;
constexpr std::wstring_view kPlaceholder = L"{presetName}";

const ObjectCreator<Version12::PresetControl> sCreator{"preset-control"};

// Resolves a name of the form table|key, such as PresetControlStrings|PresetsAddTooltip, to its
// text in the string table.
std::wstring textOf(const std::wstring& name)
{
    return _AppServices()->stringTable()->getString(name, '|');
}

/// With a format that adds nothing to the name, every preset would count as a modified copy, and be deleted.
std::wstring modifiedNameFormat()
{
    const auto format = _AppServices()->stringTable()->getString(L"PresetControlStrings", L"PresetsModifiedString");
    const bool isUsable = format.find(kPlaceholder) != std::wstring::npos && format != kPlaceholder;
    return isUsable ? format : L"{presetName} (modified)";
}

// The format must hold the placeholder, which modifiedNameFormat() ensures. With "{presetName}
// (modified)" the part before it is empty and the suffix has 11 characters: in "Warm (modified)"
// the suffix is found at 4, which is 15 - 11, so the name counts as modified. "Warm (modified)
// (modified)" does not, since its first suffix is at 4 and not at 15.
bool is_modified(const std::wstring& name, const std::wstring& format)
{
    const std::size_t place = format.find(kPlaceholder);
    const std::wstring suffix = format.substr(place + kPlaceholder.size());
    const bool endsWithOnlySuffix = name.ends_with(suffix) && name.find(suffix) == name.size() - suffix.size();
    return name.starts_with(format.substr(0, place)) && (suffix.empty() || endsWithOnlySuffix);
}

bool is_modified(const std::wstring& name)
{
    return is_modified(name, modifiedNameFormat());
}

// The name is resolved to its text first, so the copy of a preset named by a string table key
// carries readable words and not the key.
std::wstring make_modified_version(const std::wstring& name)
{
    return boost::replace_all_copy(modifiedNameFormat(), kPlaceholder, textOf(name));
}

bool contains(const DataSet::Names& names, const std::wstring& name)
{
    return std::ranges::any_of(names, [&](const std::wstring& entry) { return entry == name; });
}

} // namespace

// Maps a data set's name to the controls created for it, several of which may share one set. The
// pointers are not owned.
std::multimap<std::string, PresetControl*> PresetControl::sActivePresets;

// The cast leaves mAddPresetName null if the source has another type, so it is tested before the
// add dialog's name is read.
PresetControl::PresetControl(IFrameworkObject* parent)
    : Object(parent)
    , mAddPresetName(std::dynamic_pointer_cast<DataBinding::TypedDataSource<std::wstring>>(
          _AppServices()->createTextDataSource("Add-Preset-Name", {}, false)))
{
}

PresetControl::~PresetControl()
{
    // The map holds plain pointers, so an entry left behind would make find() return a deleted
    // control.
    std::erase_if(sActivePresets, [this](const auto& entry) { return entry.second == this; });
}

std::set<PresetControl*> PresetControl::find(const std::string& setName)
{
    std::set<PresetControl*> controls;
    for (auto [entry, end] = sActivePresets.equal_range(setName); entry != end; ++entry)
        controls.insert(entry->second);
    return controls;
}

void PresetControl::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    // The whole map is kept because createUI() later picks the children's prefixed attributes out
    // of it.
    mAttributes = attributes;
    mDataSet = DataSet::Instance(attributes["ID"]);
    if (mDataSet)
        mDataSourceName = mDataSet->getSelectedSourceName();
    // Anything but "false", a missing attribute included, gives the control its add and delete
    // buttons.
    mCustom = attributes["custom"] != "false";

    // An empty caption gets the standard one, while "none" becomes an empty text, for which
    // createUI() builds no label.
    if (mCaption.getValue().empty())
        mCaption = L"PresetControlStrings|PresetsComboCaption";
    else if (mCaption.getValue() == L"none")
        mCaption = std::wstring();

    for (int* spacing : {&mSpacing.width, &mSpacing.height}) {
        if (!isSet(*spacing))
            *spacing = kDefaultSpacing;
    }
}

void PresetControl::create()
{
    Object::create();
    createUI();
    if (mDataSet)
        sActivePresets.emplace(mDataSet->getName(), this);
    // This comes last because it ends in a call of onSourceChanged(), which sets the state of the
    // delete button that createUI() builds.
    subscribe();
}

void PresetControl::createUI()
{
    const std::string spacing = w_to_mb(TavPref::ToString(mSpacing));
    // The container is built under this control's parent, beside the control and not inside it. It
    // takes over the flow weight, and the control's own goes to 0 so that the two do not both
    // claim room.
    mContainer =
        build("container", withOverrides("entire-", {{"flow", "equal-horizontal"}, {"spacing", spacing}}), mParent);
    if (!mContainer)
        return;
    mContainer->setFlowWeight(getFlowWeight());
    setFlowWeight(0);

    const std::string toolTip = w_to_utf8(mToolTip.getValue());
    if (const std::string caption = w_to_utf8(mCaption.getValue()); !caption.empty())
        build("label", withOverrides("label-", {{"text-style", "right"}, {"caption", caption}, {"tool-tip", toolTip}}),
            mContainer);

    AttributeMap combo;
    if (mDataSet) {
        combo["items"] = "data-source:" + mDataSet->getContentSourceName() + ';';
        combo["data-source"] = mDataSet->getSelectedSourceName();
    }
    combo = withOverrides("combo-", combo);
    // Set after the overrides, so the control's tool tip wins over a "combo-tool-tip" attribute.
    combo["tool-tip"] = toolTip;
    mCombo = dynamic_cast<ComboBox*>(build("combo", combo, mContainer));
    if (mCombo)
        mCombo->setFlowWeight(kComboWeight);

    // The button pointers stay null from here on, which flow() and onSourceChanged() allow for.
    if (!mCustom)
        return;
    mAddButton = buildButton("add-", "PresetControlStrings|PresetsAddTooltip", "Presets/add.png", mAddResponder);
    mDeleteButton =
        buildButton("minus-", "PresetControlStrings|PresetsDeleteTooltip", "Presets/minus.png", mDeleteResponder);
    // The buttons take no part in the flow, so these keep their room free.
    build("divider", {}, mContainer);
    build("divider", {}, mContainer);
}

IFrameworkObject* PresetControl::build(
    const std::string& element, AttributeMap attributes, IFrameworkObject* parent) const
{
    return ItemFactory::instance()->construct(getControlNamespace() + element, parent, attributes);
}

/// The element's attributes that begin with the prefix are meant for a child, and replace its own.
AttributeMap PresetControl::withOverrides(const std::string& prefix, AttributeMap attributes) const
{
    // With the prefix "combo-", an attribute "combo-width" reaches the child as "width" and
    // replaces a "width" already in the map.
    for (const auto& [name, value] : mAttributes) {
        if (name.starts_with(prefix))
            attributes[name.substr(prefix.size())] = value;
    }
    return attributes;
}

IButton* PresetControl::buildButton(
    const std::string& prefix, const char* toolTip, const char* picture, ClickResponder& responder)
{
    const AttributeMap attributes{{"flowable", "false"}, {"image-button-type", "iconic; colorize;"},
        {"image-align", "size-to-fit"}, {"tool-tip", toolTip}, {getFileSourceAttribute(), picture}};
    // The inner call applies "button-", which both buttons share, and the outer one the button's
    // own prefix, so "add-tool-tip" beats "button-tool-tip".
    auto* button = dynamic_cast<IButton*>(
        build(getButtonType(), withOverrides(prefix, withOverrides("button-", attributes)), mContainer));
    if (button)
        button->clickEventRegister(&responder);
    return button;
}

bool PresetControl::flow()
{
    if (!LayoutManager::instance()->isFlowEnabled() || !Object::flow())
        return false;
    if (!mCustom || !mCombo || !mAddButton || !mDeleteButton)
        return true;

    // The container is laid out first, since the buttons are placed from the combo box's resulting
    // rectangle.
    mContainer->flow();
    const Utility::Rect combo = mCombo->getObjectRect();
    const int height = orZero(combo.height);
    const int side = static_cast<int>(height * kButtonScale);
    // For a combo box at x 10, 100 wide and 25 high, with a spacing of 2, the side is 17 (17.5 cut
    // off). The add button goes to x 114, 4 below the combo box's top, and the delete button to x
    // 133.
    const int x = orZero(combo.x) + orZero(combo.width) + 2 * mSpacing.width;
    const int y = orZero(combo.y) + (height - side) / 2;
    mAddButton->moveAndSize(x, y, side, side);
    mDeleteButton->moveAndSize(x + side + mSpacing.width, y, side, side);
    return true;
}

bool PresetControl::adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum)
{
    return mContainer && mContainer->adjustSizeLimits(minimum, maximum);
}

void PresetControl::subscribe()
{
    if (!mDataSet)
        return;

    const auto sources = PresetObjectList::instance(mDataSet->getName())->getPresetSources();
    // The old bindings are dropped only when there are new sources to take their place.
    if (!sources.empty())
        mPresetBindings.clear();
    for (auto* source : sources)
        mPresetBindings.bind(
            dynamic_cast<DataBinding::IDataSource*>(source), this, &PresetControl::onPresetObjectChanged, false);
    // Called directly to take in the present selection, which no change has announced yet.
    onSourceChanged(getDataSource());
}

void PresetControl::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* selection = DataBinding::typedSource<std::wstring>(source);
    if (!selection)
        return;

    // updatePresetList() may end with this control deleted, so the token is taken before it and
    // tested before mDeleteButton is read.
    const auto alive = livenessToken();
    const std::wstring name = selection->getValue();
    if (!name.empty()) {
        mModified = is_modified(name);
        updatePresetList(name, mModified);
    }
    if (!alive || !mDeleteButton)
        return;

    // Nor can a protected preset be deleted: its button would do nothing.
    if (mDataSet && mDataSet->getPresets().size() > 1 && name != mDataSet->getDefault()
        && !contains(mDataSet->getProtectedPresets(), name))
        mDeleteButton->enable();
    else
        mDeleteButton->disable();
}

// The first edit of an unmodified preset, say "Warm", adds "Warm (modified)" and selects it, which
// leaves "Warm" itself as it was. Further edits add to the data set under the copy's name again.
void PresetControl::onPresetObjectChanged(const DataBinding::IDataSource*)
{
    // Selecting a preset can itself change the preset objects. Without the mUpdating test such a
    // change would pass for a user's edit and make a modified copy.
    if (!mDataSet || mDataSet->isBusy() || !mCombo || mUpdating)
        return;
    std::wstring name = mCombo->getSelectedLabel();
    if (name.empty())
        return;

    const auto alive = livenessToken();
    if (!mModified) {
        name = make_modified_version(name);
        mDataSet->add(name);
        updatePresetList(name, true);
    } else if (mDataSet->hasPreset(name)) {
        mDataSet->add(name);
    } else {
        mDataSet->remove(name);
    }
    if (alive)
        writeSelection(name);
}

void PresetControl::updatePresetList(std::wstring name, bool modified)
{
    // Applying a preset runs the host's listeners, which may delete this control.
    const auto set = mDataSet;
    const auto alive = livenessToken();
    if (!set)
        return;

    // Compared before the list is reset, so the answer rests on the default as it was when the
    // call came in.
    const bool isDefault = name == set->getDefault();
    set->resetDataList();
    // Both flags must be false: onPresetObjectChanged() passes true while mModified is still
    // false, and its newly added copy would otherwise be removed here.
    if (!modified && !mModified)
        removeModifiedPreset();
    // An empty name, or one that the set no longer holds, falls back to the default.
    if (isDefault || name.empty() || !set->hasPreset(name))
        name = set->getDefault();
    set->publishDataList();
    if (!alive)
        return;

    mUpdating = true;
    // Clears the flag on leaving the function, and only while the control lives, since the flag is
    // a member.
    const Platform::Handle endUpdate([&] {
        if (alive)
            mUpdating = false;
    });
    // If the set refuses the name, its first preset is tried, and that name is the one written
    // back. The code goes through the local set because the control may be gone after the first
    // call.
    if (!set->setSelected(name) && !set->getPresets().empty()) {
        name = set->getPresets().front();
        set->setSelected(name);
    }
    if (alive)
        writeSelection(name);
}

void PresetControl::removeModifiedPreset()
{
    // The many controls of a kind each ask, and a kind may have many thousands of presets.
    if (const std::wstring* found = mDataSet->firstModified(modifiedNameFormat(), is_modified)) {
        // Copied because the pointer may not outlast the removal, and the name is needed once more
        // after it.
        const std::wstring name = *found;
        mDataSet->remove(name);
        mDataSet->dropName(name);
    }
}

// Does nothing when the control has no text source. Setting the value may run listeners, so
// callers should not rely on the control afterwards.
void PresetControl::writeSelection(const std::wstring& name)
{
    if (auto* selection = DataBinding::typedSource<std::wstring>(getDataSource()))
        selection->setValue(name, nullptr);
}

bool PresetControl::nameIsUnique(const std::wstring& name)
{
    if (!mDataSet)
        return true;
    // Names are compared both as stored and as shown: a preset stored under a key whose text is
    // "Warm" rules out a new "Warm", which would look the same in the list.
    mDataSet->resetDataList();
    return std::ranges::none_of(mDataSet->getPresets(), [&](const std::wstring& preset) {
        const std::wstring text = textOf(preset);
        return preset == name || text == name || text == textOf(name);
    });
}

std::wstring PresetControl::getDefaultSelectionKey() const
{
    return mDataSet ? mDataSet->getDefault() : std::wstring();
}

// False also when the control was deleted while the dialog was open. Callers must therefore test
// this before they read a member again.
bool PresetControl::confirm(const std::wstring& dialogName) const
{
    const auto alive = livenessToken();
    const std::unique_ptr<IDialog> dialog(ItemFactory::instance()->loadDialog(dialogName, false));
    return dialog && dialog->doModal() == NewDialog::kAccepted && alive;
}

void PresetControl::launchAddPresetDialog()
{
    if (!confirm(L"Presets/Add Preset") || !mAddPresetName || !mDataSet)
        return;
    const std::wstring name = mAddPresetName->getValue();
    if (name.empty())
        return;

    const auto alive = livenessToken();
    // Emptied so that this name does not linger in the source for the next preset. The name was
    // copied above, and a listener may delete the control here.
    mAddPresetName->setValue({}, nullptr);
    if (!alive)
        return;

    // A name that looks like a modified copy would be deleted at the next selection.
    if (is_modified(name) || !nameIsUnique(name)) {
        _AppServices()->showAlert(kNameIsTakenAlert);
        return;
    }
    // Else the dialog would have taken the name as if the preset were saved. A new preset that the file does not hold
    // is not held either, so that the list shows what the next start will; the name is unique, so only it goes.
    if (!mDataSet->add(name)) {
        mDataSet->remove(name);
        _AppServices()->showAlert(kNotSavedAlert);
        return;
    }
    // Passing true skips the removal of a modified copy in this call.
    updatePresetList(name, true);
}

void PresetControl::launchDeletePresetDialog()
{
    const std::wstring name = mCombo ? mCombo->getSelectedLabel() : std::wstring();
    // The same conditions enable the delete button in onSourceChanged(), so a change to one
    // belongs in the other too. The set may have changed since the button was enabled.
    const bool isDeletable = !name.empty() && mDataSet && mDataSet->getPresets().size() > 1
        && name != mDataSet->getDefault() && !contains(mDataSet->getProtectedPresets(), name);
    if (!isDeletable || !confirm(L"Presets/Delete Preset"))
        return;
    // A preset that the file keeps stays chosen, so that the list shows what the next start will.
    if (!mDataSet->remove(name)) {
        _AppServices()->showAlert(kNotDeletedAlert);
        return;
    }
    // The deleted name can no longer be selected, so the choice moves to the default, which the
    // test above keeps from being deleted.
    updatePresetList(mDataSet->getDefault(), true);
}

void PresetControl::onAddClicked(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    launchAddPresetDialog();
}

void PresetControl::onDeleteClicked(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    launchDeletePresetDialog();
}

} // namespace Tavon::Ardenix::Framework
