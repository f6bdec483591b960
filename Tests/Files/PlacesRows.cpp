// Every file, against what may stand in its place: no regular file, one that cannot be read, a link that leads out of
// its folder or round in a loop.
#include "Tests/Files/Battery.h"

#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr const char* kNotRegular = "it is not a regular file";
constexpr const char* kUnreadable = "its permissions do not let this program read it";
constexpr const char* kLinkOut = "it is a link to a file outside its folder";
constexpr const char* kLoop = "it is a link that leads round in a loop";
const OtherLine kInUse{"", "is in use by another program"};

/// The kinds that are read, each once, and the reason that reading them in each place is told.
std::vector<Row> rows()
{
    std::vector<Row> all;
    // The presets, which are saved too, are PresetSavesRows.cpp's.
    for (const char* kind : {"layout", "settings", "theme", "UI file", "string table", "opened key set",
             "selected preset", "read setting", "loaded named layout"}) {
        // A folder in the place of a named layout or a theme is none to list.
        const bool isListed = std::string_view(kind) == "loaded named layout" || std::string_view(kind) == "theme";
        all.emplace_back(kind, "folder in its place", isListed ? "" : kNotRegular);
        all.emplace_back(kind, "pipe in its place", kNotRegular);
        all.emplace_back(kind, "unreadable file", kUnreadable);
        all.emplace_back(kind, "link to outside", kLinkOut);
        all.emplace_back(kind, "link loop", kLoop);
    }
    // Saved and not read at the start: the save says why it does not go through.
    for (const char* kind : {"named layout", "key set"}) {
        all.emplace_back(kind, "folder in its place", kNotRegular);
        all.emplace_back(kind, "pipe in its place", kNotRegular);
        all.emplace_back(kind, "unreadable file", "it is write-protected");
        all.emplace_back(kind, "link loop", kLoop);
    }
    // The folder in use is told once, and the file that cannot be read once.
    for (const char* kind : {"layout", "settings", "presets", "loaded named layout"})
        all.emplace_back(kind, "second instance and an unreadable file", kUnreadable, std::nullopt, kInUse);
    // Neither read nor saved through a folder that leads elsewhere.
    constexpr const char* kFolderOut = "a folder on its way is a link to a place outside the folder that it belongs to";
    for (const char* kind : {"layout", "presets", "key set", "theme", "selected preset", "opened key set"})
        all.emplace_back(kind, "folder linked to outside", kFolderOut);
    // Besides the user's layout, which the start cannot read there, nor save over when the other is shown.
    for (const char* kind : {"named layout", "loaded named layout"})
        all.emplace_back(
            kind, "folder linked to outside", kFolderOut, std::nullopt, OtherLine{"Layouts/Layout.xml", kFolderOut});
    // A file that is listed, and whose name is not UTF-8, cannot be opened: it is told, once.
    for (const auto& [kind, folder] : {std::pair{"theme", "UI/Themes/"}, std::pair{"loaded named layout", "Layouts/"}})
        all.emplace_back(kind, "name not in UTF-8", "Mine\\xFF\\xFE.xml\" is not read: its name is not UTF-8", folder);
    // Nothing there is nothing to read: the stock or the host's own take its place, without a word, and the factory
    // passes over a UI file that a host leaves out. A key set that the user opens is told.
    for (const char* kind : {"layout", "settings", "presets", "theme", "string table", "selected preset",
             "read setting", "loaded named layout", "UI file"})
        all.emplace_back(kind, "no file", "");
    all.emplace_back("opened key set", "no file", "cannot be read: it does not exist");
    // A file that the user names is told once, whatever keeps it from being shown.
    all.emplace_back("given UI file", "none", "");
    all.emplace_back("given UI file", "no file", "is not shown: it does not exist");
    all.emplace_back("given UI file", "nothing to show", "is not shown: it holds nothing that can be shown");
    all.emplace_back("given UI file", "other root", "is not read: its root element is <settings>, not <ardenix-ui>");
    // Named by a layout, where a UI file belongs.
    for (const char* kind : {"layout panel", "layout bar", "layout load"})
        all.emplace_back(kind, "file of another root", "is not read: its root element is <settings>, not <ardenix-ui>",
            "UI/Other.xml");
    all.emplace_back("given UI file", "cut short", "cannot be read (line 1: unclosed token)");
    all.emplace_back("given UI file", "folder in its place", kNotRegular);
    all.emplace_back("given UI file", "pipe in its place", kNotRegular);
    all.emplace_back("given UI file", "link to outside", kLinkOut);
    all.emplace_back("given UI file", "link loop", kLoop);
    all.emplace_back("given UI file", "unreadable file", kUnreadable);
    all.emplace_back("given UI file", "second instance and an unreadable file", kUnreadable, std::nullopt, kInUse);
    all.emplace_back("given UI file", "second instance and a damaged file", "cannot be read", std::nullopt, kInUse);
    // Every other file that is read, damaged while another program uses the folder: it is left as it is, for that
    // reason and no other.
    constexpr const char* kLeft = "is left as it is, since nothing is saved in its folder";
    for (const char* kind : {"layout", "settings", "read setting"})
        all.emplace_back(kind, "second instance and a damaged file", kLeft, std::nullopt, kInUse);
    for (const char* kind : {"presets", "selected preset", "loaded named layout", "theme", "UI file", "string table"})
        all.emplace_back(kind, "second instance and a damaged file", "cannot be read (line ", std::nullopt, kInUse);
    all.emplace_back(
        "opened key set", "second instance and a damaged file", "a last line that has no end", std::nullopt, kInUse);
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Places, HostileFilesTest, testing::ValuesIn(rows()), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
