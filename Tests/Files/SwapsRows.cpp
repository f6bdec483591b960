// Every file that is read, and every file that one names, swapped for a link out between the reader's looks at it and
// its opening: the file outside is never opened, and the link is told as one. Every file that is saved, swapped for
// such a link once its save has looked at it: the save replaces the link, and writes nothing through it. A folder on
// the way of either, swapped for a link out: nothing outside is opened.
#include "Tests/Files/Battery.h"

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr const char* kLinkOut = "it is a link to a file outside its folder";
constexpr const char* kFolderOut = "a folder on its way is a link to a place outside the folder that it belongs to";

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const char* kind : {"theme", "UI file", "given UI file", "string table", "opened key set", "selected preset",
             "loaded named layout"})
        all.emplace_back(kind, "replaced between its check and its read", kLinkOut);
    // A theme's images and externs are read by the controls that it themes, which the run builds none of.
    for (const char* kind :
        {"layout panel", "layout bar", "layout load", "UI include", "UI extern", "UI image", "UI popup"})
        all.emplace_back(kind, "named file replaced between its check and its read", kLinkOut, "UI/Swapped.png");
    // What is saved at the quit, and read at the start but for the key set, which the start does not read. A save
    // that finds its file refused tells that too.
    for (const char* kind : {"layout", "settings"})
        all.emplace_back(kind, "replaced between its check and its read", kLinkOut);
    all.emplace_back("presets", "replaced between its check and its read", kLinkOut, std::nullopt,
        OtherLine{"Presets/Pen.xml", "is not saved: its file"});
    for (const char* kind : {"layout", "settings", "presets", "key set"})
        all.emplace_back(kind, "replaced between its check and its save", "");
    // A folder on the way, swapped for a link out between the looks at the file and its opening.
    for (const char* kind : {"theme", "opened key set", "selected preset", "loaded named layout"})
        all.emplace_back(kind, "its folder replaced between its check and its read", kFolderOut);
    for (const char* kind : {"layout panel", "UI include", "UI extern", "UI image"})
        all.emplace_back(
            kind, "named file's folder replaced between its check and its read", kFolderOut, "UI/Swapped.png");
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Swaps, HostileFilesTest, testing::ValuesIn(rows()), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
