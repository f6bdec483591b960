#pragma once

#include <string>
#include <vector>

namespace Tavon::Ardenix::DataBinding {
class IDataSourceSerializable;
}

namespace Tavon::Ardenix::Framework {

/// Resolves the data sources that the presets of one kind store. Lists are made on first use, and live until the host
/// calls finalizeInstances().
class PresetObjectList {
public:
    static PresetObjectList* instance(const std::string& name);
    static void finalizeInstances();

    /// The names of the sources, as the kind's file lists them.
    std::vector<std::string> getPresetNames() const;
    /// One entry for each of those names: null when the host has no such source, or it has no text form.
    std::vector<DataBinding::IDataSourceSerializable*> getPresetSources() const;

private:
    explicit PresetObjectList(std::string name);

    std::string mName;
};

} // namespace Tavon::Ardenix::Framework
