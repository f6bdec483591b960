// Lets the user choose, add and delete the presets of one set. It has no view: it builds a container of ordinary
// controls beside itself, which its parent owns.
//
// Changing one of the set's sources stores the values as a modified copy of the selected preset and selects that. The
// next ordinary selection deletes the copy again.
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <set>

namespace Tavon::Ardenix::Framework {

class ComboBox;
class DataSet;
class IButton;

class PresetControl : public Object {
public:
    explicit PresetControl(IFrameworkObject* parent);
    ~PresetControl() override;

    /// Every created control of the set.
    static std::set<PresetControl*> find(const std::string& setName);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    bool flow() override;
    bool adjustSizeLimits(Utility::Size& minimum, Utility::Size& maximum) override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;

    /// Starts and stops following the sources that the presets store.
    virtual void subscribe();
    void unsubscribe() { mPresetBindings.clear(); }

    /// Reads the presets again and selects `name`, or the default if there is none such. Unless `modified`, this is an
    /// ordinary selection.
    void updatePresetList(std::wstring name, bool modified);
    /// Compares both the names and the localized texts that they stand for.
    bool nameIsUnique(const std::wstring& name);
    std::wstring getDefaultSelectionKey() const;

    void launchAddPresetDialog();
    void launchDeletePresetDialog();

protected:
    /// Goes before the element name of every child.
    virtual std::string getControlNamespace() const = 0;
    /// The element of the two buttons, and its attribute that names the picture.
    virtual std::string getButtonType() const = 0;
    virtual std::string getFileSourceAttribute() const = 0;

private:
    using ClickResponder = DataBinding::EventHandler<PresetControl>;

    void createUI();
    IFrameworkObject* build(const std::string& element, AttributeMap attributes, IFrameworkObject* parent) const;
    AttributeMap withOverrides(const std::string& prefix, AttributeMap attributes) const;
    IButton* buildButton(
        const std::string& prefix, const char* toolTip, const char* picture, ClickResponder& responder);

    void onAddClicked(const DataBinding::IEventSender*, const DataBinding::IEventArguments*);
    void onDeleteClicked(const DataBinding::IEventSender*, const DataBinding::IEventArguments*);
    void onPresetObjectChanged(const DataBinding::IDataSource*);
    void removeModifiedPreset();
    void writeSelection(const std::wstring& name);
    /// Whether the user accepted the dialog, and this control has survived it.
    bool confirm(const std::wstring& dialogName) const;

    static std::multimap<std::string, PresetControl*> sActivePresets;

    AttributeMap mAttributes;
    std::shared_ptr<DataSet> mDataSet;
    IFrameworkObject* mContainer = nullptr;
    ComboBox* mCombo = nullptr;
    IButton* mAddButton = nullptr;
    IButton* mDeleteButton = nullptr;
    /// Whether the selection is a modified copy.
    bool mModified = false;
    bool mUpdating = false;
    /// Whether the user may add and delete presets.
    bool mCustom = true;
    /// What the dialog for a new preset edits.
    std::shared_ptr<DataBinding::TypedDataSource<std::wstring>> mAddPresetName;
    DataBinding::VirtualReflectManyBindings mPresetBindings;
    ClickResponder mAddResponder{this, &PresetControl::onAddClicked};
    ClickResponder mDeleteResponder{this, &PresetControl::onDeleteClicked};
};

namespace Version12 {

/// The element "preset-control".
class PresetControl final : public Framework::PresetControl {
public:
    using Framework::PresetControl::PresetControl;

private:
    std::string getControlNamespace() const override { return {}; }
    std::string getButtonType() const override { return "image-button"; }
    std::string getFileSourceAttribute() const override { return "src"; }
};

} // namespace Version12

} // namespace Tavon::Ardenix::Framework
