// The shared model of one preset file. It publishes the presets' names as the host's source "<name>-Content" and the
// selected one as "<name>-Selected", so that controls show them through ordinary bindings.
//
// Everyone who asks for the same name shares one set, which ends with its last holder.

#pragma once

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/SharedLists.h"
#include "DataBinding/Client/WString.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Tavon::Ardenix::Framework {

class DataSet {
public:
    using Names = DataBinding::TextList;

    static std::shared_ptr<DataSet> Instance(const std::string& name);
    virtual ~DataSet() = default;

    const std::string& getName() const { return mName; }
    const std::string& getContentSourceName() const { return mContentSourceName; }
    const std::string& getSelectedSourceName() const { return mSelectedSourceName; }

    /// These three are what resetDataList() last read.
    const Names& getPresets() const { return *mPresets; }
    const Names& getProtectedPresets() const { return mProtectedPresets; }
    std::wstring getDefault() const { return mDefault; }

    /// True while a preset is being applied. The set then neither reads, adds nor follows a selection.
    bool isBusy() const { return mBusy; }

    /// Reads the names again, unless the file has not changed since they were read: the many controls of one kind
    /// each ask for them, and a kind may have many thousands.
    void resetDataList();
    /// Writes the names into the content source, which is empty until then.
    void publishDataList();
    /// Drops a name from those read, until they are read again: a holder may do so before it publishes them.
    void dropName(const std::wstring& name);

    // What the many controls of a kind each ask of the names, answered once each time they change.

    bool hasPreset(const std::wstring& name);
    /// The first name that `isModified` takes for a modified copy under `format`, or null.
    using ModifiedTest = bool (*)(const std::wstring& name, const std::wstring& format);
    const std::wstring* firstModified(const std::wstring& format, ModifiedTest isModified);

    /// Writes a preset into its sources. False when there is none of that name.
    bool setSelected(const std::wstring& preset);
    /// Stores the present values of the sources under that name. False when the file takes no new preset or cannot be
    /// saved now, which the file tells, or while a preset is being applied.
    bool add(const std::wstring& preset);
    /// Takes the preset's name or, failing that, the localized text under which the user sees it. False when the
    /// preset stays, since its file cannot be saved without it, which the file tells.
    bool remove(const std::wstring& preset);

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
    /// One list with the content source and the combo boxes that show it: the names may be long.
    std::shared_ptr<const Names> mPresets = DataBinding::sharedList(Names());
    Names mProtectedPresets;
    std::shared_ptr<DataBinding::IDataSource> mContentSource;
    std::shared_ptr<DataBinding::IDataSource> mSelectedSource;
    bool mBusy = false;
    /// The file's version when the names were last read, and when they were last published; 0 for never.
    std::uint64_t mReadVersion = 0;
    std::uint64_t mPublishedVersion = 0;
    /// Counts the changes of the names, for the answers kept about them.
    std::uint64_t mNamesChange = 1;
    std::uint64_t mIndexedChange = 0;
    std::unordered_set<std::wstring_view> mIndex;
    struct Modified {
        std::uint64_t change = 0;
        std::wstring format;
        ModifiedTest test = nullptr;
        const std::wstring* name = nullptr;
    } mModified;
};

} // namespace Tavon::Ardenix::Framework
