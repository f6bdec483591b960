/*
 * Gives the in-memory host its start and its end. Construction puts the object into gpAppServices
 * before it loads the settings, and destruction takes down presets, responders and sources before
 * it clears that pointer.
 */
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
    if (isUserFolderRead())
        loadSettings(userPath(kSettingsFile));
}

Library& Host::addLibrary(const std::wstring& name, const std::wstring& type, const std::string& listName, int count)
{
    Library& library =
        adoptLibrary(std::make_unique<Library>(name, type, addList<DataBinding::ILibraryItem*>(listName)));
    // Widens the name byte by byte, which suits ASCII. With listName "brushes" and count 2 the ids
    // are "brushes1" and "brushes2".
    const std::wstring stem(listName.begin(), listName.end());
    for (int index = 1; index <= count; ++index)
        library.addItem(stem + std::to_wstring(index), name + L" " + std::to_wstring(index));
    return library;
}

bool Host::saveUsersSettings()
{
    // Also false, with nothing written, when the user's folder is not read.
    return isUserFolderRead() && saveSettings(userPath(kSettingsFile));
}

Host::~Host()
{
    Framework::PresetObjectList::finalizeInstances();
    Framework::PresetsSerializer::FinalizeInstances();
    removeAllResponders();
    removeAllSources();
    tellIgnoredValuesLeftOut();
    saveUsersSettings();
    Utility::String::Table::finalize();
    // Cleared last, so the steps above still find the services.
    gpAppServices = nullptr;
}

} // namespace Tavon::Ardenix::Example
