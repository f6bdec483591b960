#include "Examples/Host/Host.h"

#include "DataBinding/Client/PresetObjectList.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Example {

namespace {

constexpr const char* kSettingsFile = "Settings.xml";

} // namespace

Host::Host(const std::string& uiFolder, const std::string& userFolder)
    : Folders(uiFolder, userFolder)
{
    gpAppServices = this;
    loadSettings(userPath(kSettingsFile));
}

Host::~Host()
{
    Framework::PresetObjectList::finalizeInstances();
    Framework::PresetsSerializer::FinalizeInstances();
    removeAllResponders();
    removeAllSources();
    saveSettings(userPath(kSettingsFile));
    Utility::String::Table::finalize();
    gpAppServices = nullptr;
}

} // namespace Tavon::Ardenix::Example
