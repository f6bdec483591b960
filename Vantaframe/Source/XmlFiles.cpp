#include "Vantaframe/Source/XmlFiles.h"

#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/FileIterator.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string_view>

namespace Tavon::Ardenix::Framework {

namespace {

/// As the extension of a path goes: ".xml" alone is a name without one.
bool hasXmlExtension(const std::string& name)
{
    constexpr std::string_view kExtension = ".xml";
    if (name.size() <= kExtension.size())
        return false;
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return std::ranges::equal(std::string_view(name).substr(name.size() - kExtension.size()), kExtension, {}, lower);
}

/// A name that is not UTF-8, with each byte past ASCII written as \xHH, so that the line that shows it is UTF-8.
std::string shownBytes(const std::string& name)
{
    std::string shown;
    for (const char byte : name) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            shown += byte;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
        shown += escaped;
    }
    return shown;
}

/// Once a file, for the folders are listed again at every save.
void tellNotUtf8(const std::filesystem::path& path)
{
    static std::set<std::string> told;
    if (told.insert(path.native()).second)
        Platform::log("The file \"" + path.parent_path().native() + "/" + shownBytes(path.filename().native())
            + "\" is not read: its name is not UTF-8.");
}

} // namespace

// A folder may hold thousands of files: the listing's own word on what each entry is serves, and only a link is
// looked at further.
std::vector<TVXStringUTF8> xmlFilesIn(const std::wstring& folder)
{
    namespace fs = std::filesystem;
    std::vector<TVXStringUTF8> files;
    std::error_code error;
    for (fs::directory_iterator entry(TVXStringUTF8(folder).GetFSPath(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (!hasXmlExtension(entry->path().filename().native()) || entry->is_directory(typeError))
            continue;
        // A name that is not UTF-8 has no text, and so no path by which it could be opened.
        if (TVXStringUTF8 path(entry->path().native()); !path.IsEmpty())
            files.push_back(std::move(path));
        else
            tellNotUtf8(entry->path());
    }
    Utility::FileIterator::SortCaseInsensitively(files);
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
