#include "Vantaframe/Source/XmlFiles.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/XmlDocument.h"

#include <filesystem>

namespace Tavon::Ardenix::Framework {

namespace {

bool isXmlFile(const std::filesystem::path& path)
{
    std::error_code error;
    return TVXStringUTF8(path.extension().c_str()).IsEqualNotCaseSensitive(".xml")
        && !std::filesystem::is_directory(path, error);
}

} // namespace

std::vector<TVXStringUTF8> xmlFilesIn(const std::wstring& folder)
{
    auto files = Utility::FileIterator::List(folder);
    std::erase_if(files, [](const TVXStringUTF8& file) { return !isXmlFile(file.GetUTF8()); });
    return files;
}

AttributeMap toAttributeMap(const char** attributes)
{
    AttributeMap map;
    for (; attributes && attributes[0]; attributes += 2) {
        if (attributes[1])
            map.emplace(attributes[0], attributes[1]);
    }
    return map;
}

const std::string& valueOf(const AttributeMap& attributes, const std::string& name)
{
    return attributes.valueOf(name);
}

bool passesOperatingSystemFilter(const AttributeMap& attributes)
{
    const auto& system = valueOf(attributes, "os");
    return system.empty() || _AppServices()->matchesOperatingSystem(system);
}

} // namespace Tavon::Ardenix::Framework
