#include "Vantaframe/Source/XmlFiles.h"

#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ToldOnce.h"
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

/// Once a folder while it stays as it is, for the folders are listed again at every save. A folder that is not there
/// holds nothing, which is no fault. One that may not be listed but may be looked into gives the files that the reader
/// knows by name, but none of those that a listing finds, such as named layouts and themes.
void tellUnlisted(std::string folder, const std::error_code& error)
{
    namespace fs = std::filesystem;
    std::error_code unused;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return;
    if (error == std::errc::permission_denied && fs::exists(folder + "/.", unused)) {
        if (!wasToldAlready(folder, "unlisted")) {
            Platform::log("The folder \"" + folder.substr(0, folder.find_last_not_of('/') + 1)
                + "\" cannot be listed (its permissions let this program open the files in it that it knows by name, "
                  "but not list them), so the files that only a listing finds are not read.");
        }
        return;
    }
    if (error == std::errc::permission_denied) {
        Platform::tellFolderKeptOut(folder);
        return;
    }
    if (wasToldAlready(folder, "unlisted"))
        return;
    const std::string reason = error == std::errc::filename_too_long
        ? "its path is longer than the 4,095 bytes that the system takes"
        : "the system refused to list it: " + error.message();
    Platform::log("The folder \"" + folder + "\" cannot be read (" + reason + "), so the files in it are not read.");
}

} // namespace

// A folder may hold thousands of files: the listing's own word on what each entry is serves, and only a link is
// looked at further.
std::vector<TVXStringUTF8> xmlFilesIn(const std::wstring& folder)
{
    namespace fs = std::filesystem;
    std::vector<TVXStringUTF8> files;
    std::error_code error;
    const std::string listed = TVXStringUTF8(folder).GetFSPath();
    fs::directory_iterator entry(listed, error);
    if (error)
        tellUnlisted(listed, error);
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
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
