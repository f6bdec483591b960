// The kinds of file that the library and the gallery's host keep in the user's folder.
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Foundation/File.h"
#include "Tests/Files/Battery.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <stdexcept>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

// Builds one table of file kinds, each with its path in the user's folder and the functions that
// read, change or save it in a run. Some kinds also build a text of the file that holds a given
// number, or the same item twice, or write a file that names another file. The texts come from
// editing what the run's file holds, or from filling a "{}" in a template, and both go through one
// replacement that throws when its place is missing. The table is made once, gains two kinds for
// each element number, and is searched by name.
Framework::ISCKManager& keys(Run& run)
{
    return *run.gallery().framework().SCKManager();
}

// The presets kind calls this as its whole read step and drops the result, so asking for the
// instance is itself the step.
Framework::PresetsSerializer& pen()
{
    return *Framework::PresetsSerializer::Instance("Pen");
}

// The command has the same name as the panel's tag that layoutTwice repeats. The run is not used,
// but the kinds' change functions are given one.
void togglePanel(Run&)
{
    Framework::ItemFactory::instance()->handleCommand("sliders-panel");
}

/// The text with its first `from` replaced by `to`; the text must hold it.
std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // Only the first match counts. A missing one throws instead of returning the text as it was,
    // or a test would go on with a file that had not been altered.
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("The file does not hold " + std::string(from));
    return text.replace(at, from.size(), to);
}

// A key set: its first key code is the number.

std::string keySetHolding(const Run& run, std::string_view number)
{
    // Keeps everything up to the first comma, puts the number there and goes on from the first
    // carriage return: "A,12\rB,5\r" with "nan" becomes "A,nan\rB,5\r". The first line must
    // therefore be a binding, with its comma before its carriage return. Without any carriage
    // return, substr throws std::out_of_range.
    const std::string text = run.readUser("Keys/Mine.keys");
    const std::size_t comma = text.find(',');
    return text.substr(0, comma + 1) + std::string(number) + text.substr(text.find('\r'));
}

/// The lines of a key set, without their carriage returns.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // The minimum turns "not found" into the end of the text, so a last line without a
        // carriage return is still taken: "A\rB" gives "A" and "B". A closing carriage return adds
        // no empty line, since start then equals the size and the loop ends.
        const std::size_t end = std::min(text.find('\r', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Each line is followed at once by its copy, so "A,1\rB,2\r" becomes "A,1\rA,1\rB,2\rB,2\r". A
// last line that had no carriage return gets one.
std::string keySetTwice(const Run& run)
{
    std::string twice;
    for (const std::string& line : linesOf(run.readUser("Keys/Mine.keys")))
        twice += line + '\r' + line + '\r';
    return twice;
}

/// The bindings of the file read by hand, byte-order mark and line feeds aside, are those of the current set.
bool keySetReadAsWritten(Run& run)
{
    // The byte-order mark has to go before the split, or it would become part of the first
    // command's name. Line feeds are dropped for the same reason: with lines that end in both
    // characters, each name after the first would begin with one.
    std::string text = run.readUser("Keys/Mine.keys");
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::erase(text, '\n');
    Framework::ShortcutTable written;
    for (const std::string& binding : linesOf(text)) {
        // The name is what stands before the first comma and the key code what follows it; lines
        // without a comma are passed over. std::stoul stops at the first character that is no
        // digit, and throws when no number stands there at all.
        if (const std::size_t comma = binding.find(','); comma != std::string::npos)
            written.emplace(std::stoul(binding.substr(comma + 1)), binding.substr(0, comma));
    }
    // A file without bindings never counts as read, even when the current set is empty as well.
    return !written.empty() && *keys(run).GetSCKMap() == written;
}

// A preset: the pen's scale in "Light" is the number.

std::string presetsHolding(const Run& run, std::string_view number)
{
    // The angle brackets make the match a whole element text, so 0.25 inside a longer number such
    // as 10.25 is not taken for it.
    return replaced(run.readUser("Presets/Pen.xml"), ">0.25<", '>' + std::string(number) + '<');
}

// Adds a second "Light" at the end of the list, with a scale of 0.75. The selected preset kind
// looks for 0.25, so its check can tell which of the two was taken.
std::string presetsTwice(const Run& run)
{
    return replaced(run.readUser("Presets/Pen.xml"), "</preset-list>",
        R"(<preset name="Light"><datasource name="pen-scale">0.75</datasource></preset></preset-list>)");
}

// The source must already exist and hold a float, as the result of typedSource is dereferenced at
// once. Comparing the value with 0.25f by == is exact, since a float holds 0.25 without rounding.
float penScale(Run& run)
{
    return DataBinding::typedSource<float>(run.gallery().host().getDataSource("pen-scale", false))->getValue();
}

// A setting: the width of a persistent size is the number.

constexpr std::string_view kSavedSize = ">x: 40px; y: 20px;<";

// The first call in a run may have to add the source; later ones find it and change nothing. The
// value it is added with, 0 by 0, differs from the 40 by 20 of the sound file, so a size that was
// never taken from the file does not pass for one that was.
DataBinding::DataSource<Utility::Size>& savedSize(Run& run)
{
    // The cast is to a reference, so a source of that value type but of another class throws
    // std::bad_cast.
    if (auto* source =
            DataBinding::typedSource<Utility::Size>(run.gallery().host().getDataSource("battery-size", true)))
        return dynamic_cast<DataBinding::DataSource<Utility::Size>&>(*source);
    return run.gallery().host().addSource("battery-size", Utility::Size{0, 0}, true);
}

// Only the width changes: "nan" gives "x: nanpx; y: 20px;". The whole saved size is matched, so
// the settings must hold exactly 40 by 20 beforehand.
std::string settingsHolding(const Run& run, std::string_view number)
{
    return replaced(run.readUser("Settings.xml"), kSavedSize, ">x: " + std::string(number) + "px; y: 20px;<");
}

// The second entry goes in last and says 1 by 1, which differs both from the saved 40 by 20 and
// from the 0 by 0 that savedSize starts with.
std::string settingsTwice(const Run& run)
{
    return replaced(run.readUser("Settings.xml"), "</settings>",
        "\t<datasource name=\"battery-size\">x: 1px; y: 1px;</datasource>\n</settings>");
}

// A layout: the height of the sliders panel is the number, and the panel is listed twice.

std::function<std::string(const Run&, std::string_view)> layoutHolding(const std::string& file)
{
    // The file name is captured by copy because the returned function outlives this call. The
    // minimum of 208 is replaced along with the value, so "5" gives height="value:5;" with no
    // lower bound written beside it.
    return [file](const Run& run, std::string_view number) {
        return replaced(
            run.readUser(file), R"(height="value:208;minimum:208;")", "height=\"value:" + std::string(number) + ";\"");
    };
}

std::function<std::string(const Run&)> layoutTwice(const std::string& file)
{
    // The match begins at the panel's opening bracket, so the extra panel with the same tag lands
    // as a whole element just before the existing one. It relies on "active" and "height" being
    // written first and in this order.
    return [file](const Run& run) {
        return replaced(run.readUser(file), R"(<panel active="true" height="value:208;minimum:208;")",
            R"(<panel path="Panels/Sliders.xml" tag="sliders-panel"/><panel active="true" height="value:208;minimum:208;")");
    };
}

/// Switches to the user's named layout, as the layout menu does, when it is listed.
void loadNamedLayout(Run&)
{
    // The list is taken once, and both the search and the position come from that one copy. When
    // "Mine" is missing from it, the function returns without loading anything.
    auto& layouts = *Framework::LayoutManager::instance();
    const auto list = layouts.getLayoutList();
    // What is no file is not listed.
    const auto mine = list.find(L"Mine");
    // Layouts are loaded by their place in the list, counted from 0: if "Mine" is the third entry,
    // the distance is 2.
    if (mine != list.end())
        layouts.loadLayout(static_cast<std::size_t>(std::distance(list.begin(), mine)));
}

/// The gallery's UI folder, where a layout's and an extern's names start in "Framework", an image's in "Images".
std::string galleryFolder(const std::string& name)
{
    // No slash is added at the end, so a caller that means a folder gives it, as in "Images/".
    return std::string(GALLERY_FOLDER) + '/' + name;
}

// The folders are made first, since the user's folder need not have the one that the file goes
// into. A failed ASSERT_TRUE returns from this function only: the test is marked as failed, but
// the caller goes on.
void write(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(Platform::replaceFile(path, text)) << path;
}

/// The user's layout with one more element in it.
void addToLayout(Run& run, const std::string& element)
{
    // The last closing tag is searched for, so the element goes in at the end of the layout, after
    // those that earlier calls added. Naming several files one after another therefore gathers
    // them all. If the tag is missing, the function returns before it writes.
    const std::string path = run.user("Layouts/Layout.xml");
    std::string layout = Platform::readFile(path, 1 << 20).bytes;
    const auto end = layout.rfind("</layout>");
    ASSERT_NE(end, std::string::npos);
    write(path, layout.insert(end, element));
}

/// A UI file of the user's, which the host shows as it would one given it to show.
Kind userUI(const std::string& name, std::function<std::string(const std::string&)> element,
    std::function<std::string(Run&)> namesFrom)
{
    return {.name = name,
        .file = "UI/Mine.xml",
        .read = [](Run& run) { run.gallery().showUI(run.user("UI/Mine.xml")); },
        .change = {},
        .save = {},
        .namesFrom = std::move(namesFrom),
        .names =
            [element = std::move(element)](Run& run, const std::string& named) {
                // The file is written whole at each call, so only the last name given remains in
                // it, unlike the layout, to which each call adds.
                write(run.user("UI/Mine.xml"),
                    "<ardenix-ui>\n<groupbox id=\"mine\" width=\"100\" height=\"40\">\n" + element(named)
                        + "\n</groupbox>\n</ardenix-ui>\n");
            }};
}

// The layout must already stand in the user's folder with its closing tag, since naming a file
// edits it and does not create it. The element's function is moved into the kind, which keeps it
// for as long as the table lives.
Kind layoutNaming(const std::string& name, std::function<std::string(const std::string&)> element)
{
    return {.name = name,
        .file = "Layouts/Layout.xml",
        .read = {},
        .change = {},
        .save = {},
        .namesFrom = [](Run&) { return galleryFolder("Framework/"); },
        .names = [element = std::move(element)](
                     Run& run, const std::string& named) { addToLayout(run, element(named)); }};
}

/// What the user's own theme and UI file give a group box, besides the number.
constexpr std::string_view kThemeHolding =
    R"(<ardenix-ui><ui-theme name="mine"><control type="groupbox" {}/></ui-theme></ardenix-ui>)";
// The "{}" is found by a plain text search, not by std::format, and a whole attribute goes there,
// not just a number.
constexpr std::string_view kUIHolding = R"(<ardenix-ui><groupbox id="mine" {}/></ardenix-ui>)";

/// The file with the number's attribute, or with the attribute given twice.
std::function<std::string(const Run&, std::string_view)> holdingIn(std::string_view file, ElementNumber number)
{
    // Two places are filled in turn: the number goes into the attribute, then the attribute into
    // the file, so "5" for the width ends as <groupbox id="mine" width="5"/>. The run's own file
    // is not looked at. The template is captured as a view, so it must outlive the kinds, as the
    // constants above do.
    return [file, number](const Run&, std::string_view written) {
        return replaced(std::string(file), "{}", number.holding(written));
    };
}

std::function<std::string(const Run&)> twiceIn(std::string_view file, ElementNumber number)
{
    // Gives, for the width, width="1" width="2" in one tag. XML allows an attribute only once in a
    // tag, so this is not well-formed, unlike the repeated elements of the layouts, presets and
    // settings.
    return [file, number](const Run&) {
        return replaced(std::string(file), "{}", number.holding("1") + ' ' + number.holding("2"));
    };
}

/// For each number, a kind in the user's theme and one in the user's UI file.
std::vector<Kind> withElementNumbers(std::vector<Kind> kinds)
{
    // The number's name becomes part of the kind's, as in "theme font size" and "UI file font
    // size", so a new entry among the element numbers brings two new kinds without any change
    // here.
    for (const ElementNumber& number : elementNumbers()) {
        // The theme is asked for by the name "mine", which is the one that the template gives it;
        // the two must change together.
        kinds.push_back({.name = "theme " + number.name,
            .file = "UI/Themes/Mine.xml",
            .read = [](Run&) { Framework::ControlThemeSet::instance()->find("mine"); },
            .change = {},
            .save = {},
            .holdingNumber = holdingIn(kThemeHolding, number),
            .holdingTwice = twiceIn(kThemeHolding, number)});
        kinds.push_back({.name = "UI file " + number.name,
            .file = "Mine.xml",
            .read = [](Run& run) { run.gallery().showUI(run.user("Mine.xml")); },
            .change = {},
            .save = {},
            .holdingNumber = holdingIn(kUIHolding, number),
            .holdingTwice = twiceIn(kUIHolding, number)});
    }
    return kinds;
}

// Built at the first call and never changed, so references into it stay valid. The functions in it
// take the run as an argument and keep nothing of it, which lets all runs share one table.
const std::vector<Kind>& kinds()
{
    // A function given as {} is empty: the kind has no such step, and whoever uses the table must
    // test for that before calling, as an empty std::function throws.
    static const std::vector<Kind> all = withElementNumbers({
        {.name = "layout",
            .file = "Layouts/Layout.xml",
            .read = {},
            .change = togglePanel,
            .save = [](Run&) { Framework::LayoutManager::instance()->save(); },
            .holdingNumber = layoutHolding("Layouts/Layout.xml"),
            .holdingTwice = layoutTwice("Layouts/Layout.xml")},
        {.name = "named layout",
            .file = "Layouts/Mine.xml",
            .read = {},
            .change = togglePanel,
            .save = [](Run&) { Framework::LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine"); }},
        {.name = "settings",
            .file = "Settings.xml",
            .read = {},
            .change =
                [](Run& run) {
                    auto& setting = run.gallery().host().addSource("battery-setting", std::string("first"), true);
                    setting.setValue("changed", nullptr);
                    setting.finalize();
                },
            .save = [](Run& run) { (void)run.gallery().host().saveUsersSettings(); }},
        {.name = "presets",
            .file = "Presets/Pen.xml",
            .read = [](Run&) { pen(); },
            .change = {},
            .save = [](Run&) { pen().AddNamedPreset(L"Heavy"); }},
        // Saves the set that the start made current; what opening a set does is the opened key set's.
        {.name = "key set",
            .file = "Keys/Mine.keys",
            .read = {},
            .change = [](Run& run) { keys(run).UpdateSCK(Framework::KeyCodes::kCommand | 'j', "Battery"); },
            .save = [](Run& run) { keys(run).SaveSet(run.user("Keys/Mine.keys")); }},
        // Commands whose names no key-set file can hold, besides one that it can: the save leaves them out, and
        // what it writes reads back as the rest of the set.
        {.name = "key set naming odd commands",
            .file = "Keys/Mine.keys",
            .read = {},
            .change =
                [](Run& run) {
                    // Each name gets a key of its own, from '1' to '7' with the command key, so
                    // that no binding takes the place of another.
                    unsigned key = '1';
                    // The name with a zero byte gives its length, 6 + 1 + 4 = 11, since a plain
                    // literal would end at the zero and leave only "Menus|".
                    for (const std::string& guid : std::initializer_list<std::string>{"Menus|Crop,Fit",
                             "Menus|Two\rLines", "\nMenus|Fed", "Menus|A name of more than thirty-six characters",
                             "\xEF\xBB\xBFMenus|Marked", std::string("Menus|\0Zero", 11), "Menus|\xE9t\xE9"})
                        keys(run).UpdateSCK(Framework::KeyCodes::kCommand | key++, guid);
                    keys(run).UpdateSCK(Framework::KeyCodes::kCommand | 'l', "Menus|Plain");
                },
            .save =
                [](Run& run) {
                    keys(run).SaveSet(run.user("Keys/Mine.keys"));
                    // A copy, so that leaving out the names that cannot be written does not touch
                    // the set in use.
                    Framework::ShortcutTable writable = *keys(run).GetSCKMap();
                    std::erase_if(writable,
                        [](const auto& binding) { return !Framework::KeySetFormats::canHoldGuid(binding.second); });
                    // Read from the file just saved, so the comparison covers writing and reading
                    // together.
                    const auto read = Framework::KeySetFormats::fromText(run.readUser("Keys/Mine.keys"));
                    EXPECT_EQ(Framework::ShortcutTable(read.bindings.begin(), read.bindings.end()), writable);
                    // The counts are added up so that one check covers them: none of the three
                    // kinds of loss may occur.
                    EXPECT_EQ(read.lostLines + read.cutLines + read.repeatedKeys, 0U);
                    // Without this, refusing every name would leave both tables empty, and the
                    // comparison above would pass with nothing written.
                    EXPECT_TRUE(writable.contains(Framework::KeyCodes::kCommand | 'l'));
                }},
        // Files that are only read.
        {.name = "loaded named layout",
            .file = "Layouts/Mine.xml",
            .read = loadNamedLayout,
            .change = {},
            .save = {},
            .holdingNumber = layoutHolding("Layouts/Mine.xml"),
            .holdingTwice = layoutTwice("Layouts/Mine.xml")},
        {.name = "theme",
            .file = "UI/Themes/Mine.xml",
            // The start has read the themes already, with the first object that it built.
            .read = [](Run&) { Framework::ControlThemeSet::instance()->find("mine"); },
            .change = {},
            .save = {}},
        // Read again at each switch of layouts, and told of once while it stays as it is.
        {.name = "theme across switches",
            .file = "UI/Themes/Mine.xml",
            .read =
                [](Run& run) {
                    // Each round does nothing unless "Mine" is listed, so the run needs that named
                    // layout as well as the theme.
                    for (int time = 0; time < 3; ++time)
                        loadNamedLayout(run);
                },
            .change = {},
            .save = {}},
        {.name = "UI file",
            .file = "Mine.xml",
            .read = [](Run& run) { run.gallery().showUI(run.user("Mine.xml")); },
            .change = {},
            .save = {}},
        // Named by the user, as the gallery's --ui option names it.
        {.name = "given UI file",
            .file = "Mine.xml",
            .read = [](Run& run) { run.gallery().openUI(run.user("Mine.xml")); },
            .change = {},
            .save = {}},
        {.name = "string table",
            .file = "Strings.xml",
            .read = [](Run& run) { Utility::String::Table().load(run.user("Strings.xml"), false, false); },
            .change = {},
            .save = {}},
        // What stores numbers, read and not written.
        {.name = "opened key set",
            .file = "Keys/Mine.keys",
            .read = [](Run& run) { keys(run).OpenSet(run.user("Keys/Mine.keys"), "Mine"); },
            .change = {},
            .save = {},
            .holdingNumber = keySetHolding,
            .holdingTwice = keySetTwice,
            .readsAsSound = keySetReadAsWritten},
        {.name = "selected preset",
            .file = "Presets/Pen.xml",
            .read = [](Run&) { pen().SelectNamedPreset(L"Light"); },
            .change = {},
            .save = {},
            .holdingNumber = presetsHolding,
            .holdingTwice = presetsTwice,
            .readsAsSound = [](Run& run) { return penScale(run) == 0.25f; }},
        {.name = "read setting",
            .file = "Settings.xml",
            .read = [](Run& run) { savedSize(run); },
            .change = {},
            .save = {},
            .holdingNumber = settingsHolding,
            .holdingTwice = settingsTwice,
            .readsAsSound =
                [](Run& run) {
                    // The same 40 by 20 that kSavedSize spells out; the two must stay in step.
                    return savedSize(run).getValue() == Utility::Size{40, 20};
                }},
        layoutNaming("layout panel",
            [](const std::string& path) {
                // The path goes in as it is, without escaping, so a quote or an ampersand in it
                // would change the XML around it and not just the name.
                return "<palette><tab-group><panel tag=\"hostile\" path=\"" + path + "\"/></tab-group></palette>";
            }),
        layoutNaming("layout bar",
            [](const std::string& path) { return "<palette><bar tag=\"hostile\" path=\"" + path + "\"/></palette>"; }),
        layoutNaming(
            "layout load", [](const std::string& path) { return "<load tag=\"hostile\" path=\"" + path + "\"/>"; }),
        {.name = "theme image",
            .file = "UI/Themes/Images.xml",
            .read = {},
            .change = {},
            .save = {},
            .namesFrom = [](Run&) { return galleryFolder("Images/"); },
            .names =
                [](Run& run, const std::string& named) {
                    // The theme is called "default" here and not "mine", and the kind has no read
                    // step that would ask for a theme by name.
                    write(run.user("UI/Themes/Images.xml"),
                        "<ui-theme name=\"default\"><control type=\"image-button\" src=\"" + named + "\"/></ui-theme>");
                }},
        userUI(
            "UI include", [](const std::string& path) { return "<include src=\"" + path + "\"/>"; },
            [](Run& run) { return run.user("UI/"); }),
        userUI(
            "UI extern", [](const std::string& path) { return "<extern id=\"hostile\" src=\"" + path + "\"/>"; },
            [](Run&) { return galleryFolder("Framework/"); }),
        userUI(
            "UI image", [](const std::string& path) { return "<static-image src=\"" + path + "\"/>"; },
            [](Run&) { return galleryFolder("Images/"); }),
        userUI(
            "UI popup", [](const std::string& path) { return "<popup content=\"" + path + "\"/>"; },
            [](Run&) { return galleryFolder("Framework/Popups/"); }),
        {.name = "theme extern",
            .file = "UI/Themes/Externs.xml",
            .read = {},
            .change = {},
            .save = {},
            .namesFrom = [](Run&) { return galleryFolder("Framework/"); },
            .names =
                [](Run& run, const std::string& named) {
                    write(run.user("UI/Themes/Externs.xml"),
                        "<ui-theme name=\"default\"><control type=\"extern\" src=\"" + named + "\"/></ui-theme>");
                }},
        // A combo box's list file, which the host's folder of lists holds: the name is without its ".xml".
        {.name = "theme list file",
            .file = "UI/Themes/Lists.xml",
            .read = {},
            .change = {},
            .save = {},
            .namesFrom = [](Run&) { return galleryFolder("data-sources/"); },
            .names =
                [](Run& run, const std::string& named) {
                    // The name follows the "file:" prefix, so "Sizes" gives items="file:Sizes".
                    write(run.user("UI/Themes/Lists.xml"),
                        "<ui-theme name=\"default\"><control type=\"combo\" items=\"file:" + named + "\"/></ui-theme>");
                }},
        // A kind of presets names its file in the presets folder.
        userUI(
            "UI presets", [](const std::string& path) { return "<preset-control ID=\"" + path + "\"/>"; },
            [](Run& run) { return run.user("Presets/"); }),
        {.name = "presets naming a kind",
            .file = "Presets/Pen.xml",
            .read = [](Run&) { pen().SelectNamedPreset(L"Light"); },
            .change = {},
            .save = {},
            .namesFrom = [](Run& run) { return run.user("Presets/"); },
            .names =
                [](Run& run, const std::string& named) {
                    // Works once for each file: afterwards the ID is no longer "Pen", and a second
                    // call throws from replaced unless the presets are written anew.
                    write(run.user("Presets/Pen.xml"),
                        replaced(run.readUser("Presets/Pen.xml"), "ID=\"Pen\"", "ID=\"" + named + "\""));
                }},
    });
    return all;
}

} // namespace

// For the maximum width, "5" gives width="value:80;maximum:5;". Nothing checks the number, so
// words or an empty text can be put there as well.
std::string ElementNumber::holding(std::string_view number) const
{
    return replaced(text, "{}", number);
}

const std::vector<ElementNumber>& elementNumbers()
{
    using enum ElementNumber::Type;
    // Two entries may share an attribute, as "width" and "maximum width" do, but their own names
    // must differ, since the names of the kinds are made from them. Each text needs one "{}", as
    // only the first is filled.
    static const std::vector<ElementNumber> all{
        {"width", "width", R"(width="{}")", Length},
        {"maximum width", "width", R"(width="value:80;maximum:{};")", Length},
        {"x", "x", R"(x="{}")", Position},
        {"pad", "pad-left", R"(pad-left="{}")", Position},
        {"spacing", "spacing", R"(spacing="x: {}px; y: 2px;")", Size},
        {"stroke width", "stroke-width", R"(stroke-width="{}")", Real},
        {"font size", "font-size", R"(font-size="{}")", FontSize},
        {"cell width", "flow-cell-width", R"(flow-cell-width="{}")", Whole},
        {"border colour", "border-color", R"(border-color="{}")", Colour},
    };
    return all;
}

const Kind& kind(const std::string& name)
{
    // The search compares names exactly and takes the first match, so a second kind of the same
    // name would never be found.
    const auto found = std::ranges::find(kinds(), name, &Kind::name);
    // A misspelt name throws here with that name in the message, instead of letting a test run on
    // an empty kind.
    if (found == kinds().end())
        throw std::invalid_argument("No kind of file is called " + name);
    return *found;
}

} // namespace Tavon::Ardenix::Testing::Battery
