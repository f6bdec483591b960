/*
 * Keeps one list object per name and answers which presets belong to it. The names are fetched
 * from the serializer at each call and then looked up as data sources, so nothing is cached here.
 */
#include "DataBinding/Client/PresetObjectList.h"

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/PresetsSerializer.h"

#include <map>

namespace Tavon::Ardenix::Framework {

namespace {

std::map<std::string, PresetObjectList>& instances()
{
    static std::map<std::string, PresetObjectList> lists;
    return lists;
}

} // namespace

PresetObjectList::PresetObjectList(std::string name)
    : mName(std::move(name))
{
}

PresetObjectList* PresetObjectList::instance(const std::string& name)
{
    // An existing list is kept. Map entries do not move when others are added, so the pointer
    // stays valid until finalizeInstances.
    return &instances().try_emplace(name, PresetObjectList(name)).first->second;
}

void PresetObjectList::finalizeInstances()
{
    instances().clear();
}

std::vector<std::string> PresetObjectList::getPresetNames() const
{
    std::vector<std::string> names;
    PresetsSerializer::Instance(mName)->GetPresetDataSourceNames(&names);
    return names;
}

std::vector<DataBinding::IDataSourceSerializable*> PresetObjectList::getPresetSources() const
{
    std::vector<DataBinding::IDataSourceSerializable*> sources;
    for (const std::string& name : getPresetNames()) {
        auto* source = dynamic_cast<DataBinding::IDataSourceSerializable*>(DataBinding::findDataSource(name));
        // A null marks a preset without a serializable source, so the positions still match those
        // of the names; callers must check for it.
        sources.push_back(source && source->isSerializable() ? source : nullptr);
    }
    return sources;
}

} // namespace Tavon::Ardenix::Framework
