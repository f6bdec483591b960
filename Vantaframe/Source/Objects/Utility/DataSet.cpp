/*
 * Keeps the preset names of one file in memory and applies, adds or removes presets through
 * PresetsSerializer. resetDataList() reads the names and publishDataList() passes them on to the
 * content source; file versions let both skip work already done. Each change of the names raises
 * mNamesChange, which outdates the answers of hasPreset() and firstModified(). While setSelected()
 * runs, mBusy turns away reading, adding and further selections.
 */
#include "Vantaframe/Source/Objects/Utility/DataSet.h"

#include <algorithm>

#include "DataBinding/Client/PresetsSerializer.h"
#include "DataBinding/Client/TypedDataSource.h"
#include "Platform/Foundation/Handle.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Framework {

std::map<std::string, std::weak_ptr<DataSet>> DataSet::DataSets;

std::shared_ptr<DataSet> DataSet::Instance(const std::string& name)
{
    // For an unknown name operator[] makes an empty entry, which locks to null just as that of an
    // ended set does.
    std::shared_ptr<DataSet> set = DataSets[name].lock();
    if (!set) {
        set.reset(new DataSet);
        set->initialize(name);
        DataSets[name] = set;
    }
    return set;
}

void DataSet::initialize(const std::string& name)
{
    mName = name;
    mContentSourceName = name + "-Content";
    mContentSource = _AppServices()->createListDataSource(mContentSourceName, {}, false);

    resetDataList();
    // With no default and the presets "A" and "B", "A" is selected at first; with neither default
    // nor presets, the text is empty.
    const std::wstring& selection =
        mDefault.empty() && !mPresets->empty() ? static_cast<const std::wstring&>(mPresets->front()) : mDefault;
    mSelectedSourceName = name + "-Selected";
    mSelectedSource = _AppServices()->createTextDataSource(mSelectedSourceName, selection, true);
}

void DataSet::resetDataList()
{
    if (mBusy)
        return;
    const PresetsSerializer* file = PresetsSerializer::Instance(mName);
    if (file->version() == mReadVersion)
        return;
    Names names;
    file->GetPresetListNames(&names);
    mPresets = DataBinding::sharedList(std::move(names));
    file->GetProtectedPresetListNames(&mProtectedPresets);
    mDefault = file->getDefault();
    mReadVersion = file->version();
    ++mNamesChange;
}

void DataSet::publishDataList()
{
    auto* content = DataBinding::typedSource<Names>(mContentSource.get());
    // The versions differ after a new reading, and also after dropName(), which sets the published
    // one to 0: with both at 5, a dropped name makes it 0, and the next call publishes again.
    if (!content || mPublishedVersion == mReadVersion)
        return;
    content->setValue(*mPresets, nullptr);
    mPublishedVersion = mReadVersion;
}

void DataSet::dropName(const std::wstring& name)
{
    // The list is const and may have other holders, so a changed copy takes its place.
    Names names = *mPresets;
    std::erase_if(names, [&](const std::wstring& entry) { return entry == name; });
    mPresets = DataBinding::sharedList(std::move(names));
    mPublishedVersion = 0;
    ++mNamesChange;
}

bool DataSet::hasPreset(const std::wstring& name)
{
    // The index sees into the names, which it is made again after every change of.
    if (mIndexedChange != mNamesChange) {
        // mIndexedChange starts at 0 and mNamesChange at 1, so the first question builds the
        // index.
        mIndex.clear();
        mIndex.insert(mPresets->begin(), mPresets->end());
        mIndexedChange = mNamesChange;
    }
    return mIndex.contains(name);
}

const std::wstring* DataSet::firstModified(const std::wstring& format, ModifiedTest isModified)
{
    if (mModified.change != mNamesChange || mModified.format != format || mModified.test != isModified) {
        const auto found =
            std::ranges::find_if(*mPresets, [&](const std::wstring& name) { return isModified(name, format); });
        // The pointer leads into *mPresets. Whatever replaces that list must raise mNamesChange,
        // or a dangling pointer would be returned. A null answer is kept as well.
        mModified = {mNamesChange, format, isModified, found == mPresets->end() ? nullptr : &*found};
    }
    return mModified.name;
}

bool DataSet::setSelected(const std::wstring& preset)
{
    // The preset's writes may drop the last holder of this set, and may change the text that `preset` refers to.
    const std::shared_ptr<DataSet> self = DataSets[mName].lock();
    const std::wstring name = preset; // NOLINT(performance-unnecessary-copy-initialization)

    bool found = false;
    {
        // The preset's writes can come back through onSourceChanged(), which then returns at once.
        // The flag must be down again before resetDataList() below, which would otherwise read
        // nothing.
        mBusy = true;
        const Platform::Handle clearBusy([this] { mBusy = false; });
        found = PresetsSerializer::Instance(mName)->SelectNamedPreset(name);
    }
    resetDataList();
    return found;
}

bool DataSet::add(const std::wstring& preset)
{
    return !mBusy && PresetsSerializer::Instance(mName)->AddNamedPreset(preset);
}

bool DataSet::remove(const std::wstring& preset)
{
    PresetsSerializer* file = PresetsSerializer::Instance(mName);
    if (file->DeleteNamedPreset(preset))
        return true;
    if (file->deleteRefused())
        return false;
    // Each deletion reads the file again, which gives the set a new list.
    const std::shared_ptr<const Names> names = mPresets;
    for (const std::wstring& name : *names) {
        // The loop goes on after a match, so all presets shown under the same text are deleted.
        // Only a refusal ends it early; a text that matches nothing still gives true.
        if (_AppServices()->stringTable()->getString(name, '|') == preset && !file->DeleteNamedPreset(name)
            && file->deleteRefused())
            return false;
    }
    return true;
}

void DataSet::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* selection = DataBinding::typedSource<std::wstring>(source);
    if (!selection || mBusy)
        return;
    // The content is published before the preset is applied, so that it is filled by the time the
    // selection takes effect.
    if (mPresets->empty())
        resetDataList();
    publishDataList();
    setSelected(selection->getValue());
}

} // namespace Tavon::Ardenix::Framework
