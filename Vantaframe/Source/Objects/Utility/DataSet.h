// The shared model of one preset file. It publishes the presets' names as the host's source "<name>-Content" and the
// selected one as "<name>-Selected", so that controls show them through ordinary bindings.
//
// Everyone who asks for the same name shares one set, which ends with its last holder.

#pragma once

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/WString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework {

class DataSet {
public:
    using Names = std::vector<DataBinding::WString>;

    static std::shared_ptr<DataSet> Instance(const std::string& name);
    virtual ~DataSet() = default;

    const std::string& getName() const { return mName; }
    const std::string& getContentSourceName() const { return mContentSourceName; }
    const std::string& getSelectedSourceName() const { return mSelectedSourceName; }

    /// These three are what resetDataList() last read. A holder may drop a name before it publishes the list.
    Names& getPresets() { return mPresets; }
    const Names& getProtectedPresets() const { return mProtectedPresets; }
    std::wstring getDefault() const { return mDefault; }

    /// True while a preset is being applied. The set then neither reads, adds nor follows a selection.
    bool isBusy() const { return mBusy; }

    void resetDataList();
    /// Writes the names into the content source, which is empty until then.
    void publishDataList();

    /// Writes a preset into its sources. False when there is none of that name.
    bool setSelected(const std::wstring& preset);
    /// Stores the present values of the sources under that name. False when the file takes no new preset, which the
    /// file tells, or while a preset is being applied.
    bool add(const std::wstring& preset);
    /// Takes the preset's name or, failing that, the localized text under which the user sees it.
    void remove(const std::wstring& preset);

    /// Selects the preset that a source of wide text names.
    void onSourceChanged(const DataBinding::IDataSource* source);

private:
    DataSet() = default;

    void initialize(const std::string& name);

    static std::map<std::string, std::weak_ptr<DataSet>> DataSets;

    std::wstring mDefault;
    std::string mName;
    std::string mContentSourceName;
    std::string mSelectedSourceName;
    Names mPresets;
    Names mProtectedPresets;
    std::shared_ptr<DataBinding::IDataSource> mContentSource;
    std::shared_ptr<DataBinding::IDataSource> mSelectedSource;
    bool mBusy = false;
};

} // namespace Tavon::Ardenix::Framework
