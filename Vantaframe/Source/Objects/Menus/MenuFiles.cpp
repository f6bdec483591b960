#include "Vantaframe/Source/Objects/Menus/MenuFiles.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Framework::MenuFiles {

std::optional<TVXStringUTF8> find(const TVXStringUTF8& name)
{
    TVXStringUTF8 path;
    if (!_AppServices()->findResourceFile(name, path, false))
        return std::nullopt;
    return path;
}

std::vector<TVXStringUTF8> contextMenuFiles()
{
    const auto folder = find(kContextMenuFolder);
    return folder ? xmlFilesIn(*folder) : std::vector<TVXStringUTF8>();
}

bool isForThisSystem(const AttributeMap& attributes)
{
    const auto system = attributes.find("os");
    return system == attributes.end() || _AppServices()->matchesOperatingSystem(system->second);
}

IMenuItem::shortcut_key modifiersOf(const AttributeMap& attributes)
{
    const auto isOn = [&](const char* name) { return valueOf(attributes, name) == "true"; };
    return {.ctrl = isOn("ctrl"), .shift = isOn("shift"), .alt = isOn("alt"), .cmd = isOn("cmd")};
}

std::wstring menuText(const std::string& guid)
{
    return _AppServices()->menuStringTable()->getString(guid);
}

} // namespace Tavon::Ardenix::Framework::MenuFiles
