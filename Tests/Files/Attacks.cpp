// What a hostile or unlucky user's folder does to a file: the attacks of every family, and those on what a file holds
// and how large it is.
#include "Tests/Files/PlainPNG.h"
#include "Tests/Files/Planting.h"

#include "Platform/Foundation/File.h"
#include "Platform/Graphics/Image.h"
#include "Tests/Support/AnotherProgram.h"
#include "Tests/Support/RoomForAFewBytes.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace fs = std::filesystem;

// Each entry either plants whole contents made by a function, or edits a file by putting one piece
// of text in place of another: "unknown keyword" writes dock-position="diagonal" where "right"
// stood. The text sought has to match the file's own spelling, down to the space before "/>", so a
// change in how layouts are written must be followed here. Some entries sit on either side of a
// limit, such as a bar 32767 wide and a load 32768 wide.
std::vector<Attack> attacksOnWhatFilesHold()
{
    return {
        {.name = "none",
            .userFolder = {},
            .plant = {},
            .whileSaving = {},
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "full disk",
            .userFolder = {},
            .plant = {},
            .whileSaving = [](Run&, const Kind&) -> std::shared_ptr<void> {
                // The room stays scarce for as long as the caller holds the returned pointer;
                // letting go of it ends the shortage.
                return std::make_shared<RoomForAFewBytes>();
            },
            .saveGoesThrough = false,
            .nothingSaved = false,
            .leavesFileAsItWas = true},
        // What no reader of XML may take, whatever the kind.
        planting("deep", [] { return "<x>" + repeated("<a>", 5000) + repeated("</a>", 5000) + "</x>"; }),
        planting("wide", [] { return "<x>" + repeated("<a/>", 250'000) + "</x>"; }),
        planting("huge count",
            [] {
                // Ten attributes on each of 100,001 elements make 1,000,010 in all.
                return "<x>" + repeated(R"(<a a="" b="" c="" d="" e="" f="" g="" h="" i="" j=""/>)", 100'001) + "</x>";
            }),
        planting("long token", [] { return R"(<x v=")" + std::string((1 << 20) + 1, 'v') + R"("/>)"; }),
        planting("huge size", [] { return "<x>" + std::string(32 << 20, ' ') + "</x>"; }),
        // A key set of more bindings than there are keys to press, each of a key of its own, within the bound of size.
        planting("many bindings",
            [] {
                // Builds lines such as "Menus|K1,1", each ended by a carriage return. None is
                // longer than 19 bytes, so the set stays below 570,000 bytes and its count is what
                // stands out, not its size.
                std::string set;
                for (int key = 1; key <= 30'000; ++key)
                    set += "Menus|K" + std::to_string(key) + ',' + std::to_string(key) + '\r';
                return set;
            }),
        // Of themes, whose entries every element of their type is given.
        editing("entry of many attributes", R"(type="label")",
            [] {
                // Begins with the very text it replaces, so the entry keeps its type and gains a0
                // to a299. The names differ because XML forbids the same attribute twice on an
                // element. The lambda is called on the spot, since an edit takes the text itself
                // and not a function.
                std::string attributes = R"(type="label")";
                for (int index = 0; index < 300; ++index)
                    attributes += " a" + std::to_string(index) + "=\"\"";
                return attributes;
            }()),
        editing("value not taken", R"(width="value:80;")", R"(width="nan")"),
        // Of UI files, each of whose web views costs a process.
        planting("many web views",
            [] {
                // The ids run from page-0 to page-39, so no two views share one.
                std::string pages;
                for (int page = 0; page < 40; ++page)
                    pages += "<webview id=\"page-" + std::to_string(page)
                        + R"(" uri="popups-page" width="30" height="30"/>)";
                return R"(<ardenix-ui><groupbox id="mine" width="400" height="300" flow="grid">)" + pages
                    + "</groupbox></ardenix-ui>";
            }),
        // Of layouts, as the gallery writes them.
        editing("newer version", R"(version="13.0.0.0">)", R"(version="99.1.0.0"><hologram depth="3"/>)"),
        editing("unknown parts", R"(version="13.0.0.0">)", R"(version="13.0.0.0"><hologram depth="3"/>)"),
        editing("panel listed twice", R"(<panel active="true" height="value:208;minimum:208;")",
            R"(<panel path="Panels/Sliders.xml" tag="sliders-panel"/><panel active="true" height="value:208;minimum:208;")"),
        editing("values that cannot be shown", R"(height="value:208;minimum:208;")", R"(height="value:nan;")"),
        editing("word for a truth value", R"(collapsed="false")", R"(collapsed="perhaps")"),
        editing("unknown keyword", R"(dock-position="right")", R"(dock-position="diagonal")"),
        editing("bounds that cannot be shown", "width: 40; height:244;", "width: nan; height:1e999;"),
        editing("custom palette that is no number", R"(id="1")", R"(id="first")"),
        editing("container state that is no truth value", R"(collapse="false")", R"(collapse="perhaps")"),
        editing("icon size that cannot be shown", R"(custom-pal-icon-size="32")", R"(custom-pal-icon-size="1e999")"),
        // Numbers that every reader takes, for lengths that no window can have.
        editing("huge container size", R"(<container collapse="false")",
            R"(<container size="1000000000" collapse="false")"),
        editing("huge bar width", R"(tag="tools-bar")", R"(tag="tools-bar" width="1000000000")"),
        editing("huge group height", R"(height="value:294;minimum:184;")",
            R"(height="value:1000000000;minimum:1000000000;")"),
        editing("huge panel minimum", R"(width="value:280;minimum:280;" />)",
            R"(width="value:280;minimum:1000000000;" />)"),
        editing("huge palette size", "width: 40; height:244;", "width: 1000000000; height:1000000000;"),
        editing("panel maximum past a window", R"(width="value:280;minimum:280;" />)",
            R"(width="value:280;minimum:280;maximum:32768;" />)"),
        editing("custom panel past a window", R"(id="1" visible="true" width="value:150;minimum:116;")",
            R"(id="1" visible="true" width="value:40000;minimum:116;")"),
        editing("load past a window", R"(tag="quick-palette" visible="false")",
            R"(tag="quick-palette" visible="false" bounds="x: 40; y: 40; width: 32768; height: 100;")"),
        editing("bar as long as a window", R"(tag="tools-bar")", R"(tag="tools-bar" width="32767")"),
        editing("custom palette below zero", R"(id="1")", R"(id="-5")"),
        editing("version that is no version", R"(version="13.0.0.0">)", R"(version="abc">)"),
        editing("screen that is no number", kScreens, R"(screens="nan 0 1920 1080")"),
        editing("screen past a window", kScreens, R"(screens="0 0 1000000000 1000000000")"),
        editing("screen of words", kScreens, R"(screens="x y z")"),
        editing("screen below zero", kScreens, R"(screens="0 0 -1920 -1080")"),
        editing("more screens than a desktop has", kScreens, "screens=\"" + manyScreens() + '"'),
        editing("climbing panel path", R"(path="Panels/Sliders.xml")",
            R"(path="../../../../../../../../../../etc/passwd")"),
        editing("foreign container", R"(tag="sliders-panel" visible="true" width="value:260;minimum:260;" />)",
            R"(tag="sliders-panel" visible="true" width="value:260;minimum:260;">)"
            R"(<container visibility-data-source="snap-to-grid" collapse="true"/></panel>)"),
        planting("many groups",
            [] {
                // Every panel gets a tag of its own and a group of its own, so it is the groups
                // that are many and no panel is listed twice.
                std::string groups;
                for (int group = 0; group < 2501; ++group)
                    groups += "<tab-group><panel tag=\"layers-" + std::to_string(group)
                        + R"(" path="Panels/Layers.xml" visible="false"/></tab-group>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/><dock dock-position="right">)" + groups
                    + "</dock></ardenix-ui>";
            }),
        planting("many palettes",
            [] {
                // Each palette holds one group with one panel, the least that gives it something
                // to show.
                std::string palettes;
                for (int palette = 0; palette < 257; ++palette)
                    palettes += "<palette><tab-group><panel tag=\"layers-" + std::to_string(palette)
                        + R"(" path="Panels/Layers.xml" visible="false"/></tab-group></palette>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/>)" + palettes + "</ardenix-ui>";
            }),
        // Each a window of its own, as a palette is: two that differ in their bounds are two windows.
        planting("many loads",
            [] {
                // The left edge moves by one each time, from 40 for the first to 296 for the last,
                // so no two bounds are equal.
                std::string loads;
                for (int load = 0; load < 257; ++load)
                    loads += R"(<load path="Palettes/Quick.xml" tag="quick-palette" visible="true" bounds="x: )"
                        + std::to_string(40 + load) + "; y: 40; width: 200; height: 100;\"/>";
                return R"(<ardenix-ui><layout version="13.0.0.0"/>)" + loads + "</ardenix-ui>";
            }),
        // Each is built, though its group shows one at a time.
        planting("many panels",
            [] {
                // All 1025 panels share a single group, so neither groups nor palettes are many
                // here.
                std::string panels;
                for (int panel = 0; panel < 1025; ++panel)
                    panels += "<panel tag=\"layers-" + std::to_string(panel)
                        + R"(" path="Panels/Layers.xml" visible="false"/>)";
                return R"(<ardenix-ui><layout version="13.0.0.0"/><palette><tab-group>)" + panels
                    + "</tab-group></palette></ardenix-ui>";
            }),
    };
}

namespace {

// The list is built at the first call and then kept to the end of the program, so references into
// it stay good.
const std::vector<Attack>& attacks()
{
    static const std::vector<Attack> all = [] {
        std::vector<Attack> every = attacksOnWhatFilesHold();
        // Taken by value on purpose: the elements of a braced list are const, and only a copy can
        // have its attacks moved out.
        for (auto family : {attacksOnWhereFilesLie(), attacksOnWhatFilesKeepAndName()})
            std::ranges::move(family, std::back_inserter(every));
        // Both steps take the joined list, so they come after the families are added. A name is
        // looked up in what they return, not in the lists above.
        return onSavesOfWhatIsNotTaken(withContentAttacks(std::move(every)));
    }();
    return all;
}

} // namespace

namespace {

// Used below both as a user's number and as a group's.
constexpr uid_t kNobody = 65534;

/// A change of owner, even to the same one, is a change of the file, which a save that finds it takes for another
/// program's.
void giveToNobody(const fs::path& path)
{
    // Both calls act on a link itself and not on what it leads to, so a link out of the run's
    // folder changes no owner elsewhere. A path that is gone by now is passed over.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && (status.st_uid != kNobody || status.st_gid != kNobody))
        (void)::lchown(path.c_str(), kNobody, kNobody);
}

} // namespace

// Only the superuser may give files away, so for anyone else this does nothing.
void NotTheSuperuser::giveEveryFile(Run& run)
{
    if (::geteuid() != 0)
        return;
    // The iterator lists links to folders but does not enter them, which keeps the walk inside the
    // run's folder.
    for (const auto& entry : fs::recursive_directory_iterator(run.root()))
        giveToNobody(entry.path());
    // The walk does not yield the folder it starts from, so that one is given separately.
    giveToNobody(run.root());
}

// The superuser is not held back by permission bits; as another user for file access, the run is.
// The change holds for the calling thread, so the object should be made and destroyed on the same
// one.
NotTheSuperuser::NotTheSuperuser(Run& run)
{
    if (::geteuid() != 0)
        return;
    // Must come before the switch: leaving user 0 for file access also takes away the right to
    // change owners.
    giveEveryFile(run);
    ::setfsuid(kNobody);
    // Tells the destructor that there is a switch to undo.
    mWasSuperuser = true;
}

NotTheSuperuser::~NotTheSuperuser()
{
    // Allowed because only the user for file access was changed and the effective user is still 0.
    // The files stay with their new owner.
    if (mWasSuperuser)
        ::setfsuid(0);
}

// The reference is into the list kept by attacks(), so callers may hold on to it. Should two
// attacks share a name, the first is found.
const Attack& attack(const std::string& name)
{
    const auto found = std::ranges::find(attacks(), name, &Attack::name);
    // A misspelt name throws, so that a test cannot pass by running no attack at all.
    if (found == attacks().end())
        throw std::invalid_argument("No attack is called " + name);
    return *found;
}

} // namespace Tavon::Ardenix::Testing::Battery
