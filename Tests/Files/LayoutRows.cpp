// The user's layout and a named layout that the user switches to, against what their contents may hold.
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Window.h"
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnreadable = "cannot be read";

/// Adds `element` to the user's layout, starts, shows a panel, so that the quit saves the layout, and quits: the layout
/// as the start found it.
std::string runWithElement(Run& run, const std::string& element)
{
    std::string text = run.readUser("Layouts/Layout.xml");
    text.insert(text.rfind("</layout>"), element);
    run.writeUser("Layouts/Layout.xml", text);
    run.start();
    Framework::ItemFactory::instance()->handleCommand("sliders-panel");
    run.quit();
    return text;
}

/// What each attack on a layout's contents must be told, the same for every layout the user has.
const Row kContents[] = {
    {"", "none", ""},
    {"", "NaN", "\"height\" of the panel \"sliders-panel\" cannot be \"value:nan;\""},
    {"", "infinity", "\"height\" of the panel \"sliders-panel\" cannot be \"value:inf;\""},
    {"", "minus infinity", "\"height\" of the panel \"sliders-panel\" cannot be \"value:-inf;\""},
    {"", "huge number", "\"height\" of the panel \"sliders-panel\" cannot be \"value:1e999;\""},
    {"", "negative number", "\"height\" of the panel \"sliders-panel\" cannot be \"value:-1;\""},
    {"", "number past 32 bits", "\"height\" of the panel \"sliders-panel\" cannot be \"value:4294967296;\""},
    {"", "number with an exponent", "\"height\" of the panel \"sliders-panel\" cannot be \"value:1e5;\""},
    {"", "word for a number", "\"height\" of the panel \"sliders-panel\" cannot be \"value:many;\""},
    {"", "number with trailing junk", "\"height\" of the panel \"sliders-panel\" cannot be \"value:12px3;\""},
    {"", "no number", ""},
    {"", "number of many digits", "\"height\" of the panel \"sliders-panel\" cannot be \"value:1000"},
    {"", "hexadecimal number", "\"height\" of the panel \"sliders-panel\" cannot be \"value:0x10;\""},
    {"", "number with a plus sign", ""},
    {"", "zero byte", kUnreadable},
    {"", "byte that is not UTF-8", kUnreadable},
    {"", "byte-order mark", ""},
    {"", "CR LF ends", ""},
    {"", "UTF-16 text", kUnreadable},
    {"", "cut short", kUnreadable},
    {"", "duplicates", "the panel \"sliders-panel\" is listed more than once, and only the first is shown"},
    {"", "newer version", "it was written by version 99.1.0.0, which is newer than this one"},
    {"", "unknown parts", "<hologram> is an element that this version does not know"},
    {"", "unknown attribute", "\"my-note\" of <ardenix-ui> is not kept by this version"},
    {"", "unknown attribute of a panel", "\"my-note\" of the panel \"sliders-panel\" is not kept by this version"},
    {"", "word for a truth value", "\"collapsed\" of a tab group cannot be \"perhaps\", which is taken as false"},
    {"", "unknown keyword", "\"dock-position\" of a dock cannot be \"diagonal\""},
    {"", "bounds that cannot be shown", "cannot be \"x: 24; y: 140; width: nan; height:1e999;\""},
    {"", "custom palette that is no number", "a custom panel cannot have the id \"first\", so it is not shown"},
    {"", "container state that is no truth value", "\"collapse\" of a container cannot be \"perhaps\""},
    {"", "icon size that cannot be shown", "\"custom-pal-icon-size\" cannot be \"1e999\""},
    {"", "huge container size", "\"size\" of a container cannot be \"1000000000\", which is longer than a window"},
    // One bound for every length, the longest side that a window can have.
    {"", "huge bar width",
        "\"width\" of the bar \"tools-bar\" cannot be \"1000000000\", which is longer than a window can be"},
    {"", "huge group height", "\"height\" of a tab group cannot be \"value:1000000000;minimum:1000000000;\""},
    {"", "huge panel minimum", "\"width\" of the panel \"colour-panel\" cannot be \"value:280;minimum:1000000000;\""},
    {"", "huge palette size",
        "\"bounds\" of a palette cannot be \"x: 24; y: 140; width: 1000000000; height:1000000000;\""},
    {"", "panel maximum past a window",
        "\"width\" of the panel \"colour-panel\" cannot be \"value:280;minimum:280;maximum:32768;\""},
    {"", "custom panel past a window", "\"width\" of the custom panel 1 cannot be \"value:40000;minimum:116;\""},
    {"", "load past a window",
        "\"bounds\" of the load \"quick-palette\" cannot be \"x: 40; y: 40; width: 32768; height: 100;\", which is "
        "longer"},
    {"", "bar as long as a window", ""},
    {"", "custom palette below zero", "a custom panel cannot have the id \"-5\", so it is not shown"},
    {"", "version that is no version",
        "\"version\" cannot be \"abc\", so the file is taken as one that names no version"},
    {"", "screen that is no number",
        "\"screens\" cannot be \"nan 0 1920 1080\" (a screen in it is not four numbers), so the file is taken as one "
        "that names no"},
    {"", "screen past a window",
        "\"screens\" cannot be \"0 0 1000000000 1000000000\" (a screen in it is longer than the 32,767 pixels that a "
        "window can be)"},
    {"", "screen of words", "\"screens\" cannot be \"x y z\" (a screen in it is not four numbers)"},
    {"", "screen below zero", "\"screens\" cannot be \"0 0 -1920 -1080\" (a screen in it has a size below zero)"},
    {"", "more screens than a desktop has",
        "...\" (it names more than 64 screens, the most that a layout keeps), so the file is taken as one that names "
        "no"},
    {"", "climbing panel path", "it climbs with \"..\" out of the UI folders and the user's folder"},
    {"", "values that cannot be shown", "\"height\" of the panel \"sliders-panel\" cannot be \"value:nan;\""},
    {"", "foreign container", "by the sources \"snap-to-grid\", which belong to no container of it"},
    {"", "deep", "its elements nest more than 4096 deep"},
    {"", "wide", "it holds more than 250000 elements"},
    {"", "huge count", "it holds more than 1000000 attributes"},
    {"", "long token", "the value of \"v\" is longer than 1 MB"},
    {"", "huge size", "it is larger than 32 MB"},
    {"", "many groups", "it holds more than 5000 palettes, docks, tab groups, panels, bars and loaded files"},
    {"", "many palettes", "it holds more than 256 floating palettes, so those that follow are not shown"},
    {"", "many loads", "it holds more than 256 floating palettes, so those that follow are not shown"},
    {"", "many panels", "it holds more than 1024 panels, so those that follow are not shown"},
};

/// The rows above for each of the kinds, but those that the battery's other tables give the user's layout already.
std::vector<Row> rows()
{
    constexpr const char* kElsewhere[] = {"values that cannot be shown", "foreign container", "deep", "wide",
        "huge count", "long token", "huge size", "many groups"};
    std::vector<Row> all;
    for (const char* kind : {"layout", "loaded named layout"}) {
        for (Row row : kContents) {
            if (std::string_view(kind) == "layout" && std::ranges::find(kElsewhere, row.attack) != std::end(kElsewhere))
                continue;
            row.kind = kind;
            all.push_back(row);
        }
    }
    // They stay as long as the file is not saved over, and the save that replaces it keeps it aside.
    all.emplace_back("layout", "comments",
        "holds 1 comment and 1 processing instruction, which this version does not keep, so it is kept as");
    all.emplace_back("loaded named layout", "comments", "");
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, HostileFilesTest, testing::ValuesIn(rows()), rowName);

// A switch to a named layout that cannot be read whole shows the stock layout, or what could be read, in place of the
// user's own, which was whole: the quit that saves it over the user's layout keeps that aside.
TEST(SwitchingTest, ASwitchToALayoutThatCannotBeReadKeepsTheUsersLayoutAside)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const std::pair<std::function<void(Battery::Run&)>, std::string> cases[] = {
        {[](Battery::Run& run) { fs::remove(run.user("Layouts/Mine.xml")); }, "does not exist"},
        {[](Battery::Run& run) {
             fs::remove(run.user("Layouts/Mine.xml"));
             ASSERT_EQ(::mkfifo(run.user("Layouts/Mine.xml").c_str(), 0600), 0);
         },
            "it is not a regular file"},
        {[](Battery::Run& run) {
             const std::string text = run.readUser("Layouts/Mine.xml");
             run.writeUser("Layouts/Mine.xml", text.substr(0, text.find("<palette") + 20));
         },
            "unclosed token"},
    };
    for (const auto& [spoil, reason] : cases) {
        SCOPED_TRACE(reason);
        Battery::Run run;
        run.setUp();
        // The user's own arrangement, which no stock layout holds.
        std::string own = run.readUser("Layouts/Layout.xml");
        const std::size_t bounds = own.find("bounds=\"x: ");
        ASSERT_NE(bounds, std::string::npos);
        own.insert(bounds + std::string_view("bounds=\"x: ").size(), "5");
        run.writeUser("Layouts/Layout.xml", own);
        run.start();
        const auto list = Framework::LayoutManager::instance()->getLayoutList();
        const auto mine = list.find(L"Mine");
        ASSERT_NE(mine, list.end());
        spoil(run);
        Framework::LayoutManager::instance()->loadLayout(static_cast<std::size_t>(std::distance(list.begin(), mine)));
        run.quit();

        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines.front(), testing::HasSubstr("\"" + run.user("Layouts/Mine.xml") + "\""));
        EXPECT_THAT(lines.front(), testing::HasSubstr(reason));
        EXPECT_THAT(lines.front(),
            testing::HasSubstr("\"" + run.user("Layouts/Layout.xml") + "\" is kept as \""
                + run.user("Layouts/Layout.xml.before-load") + "\""));
        EXPECT_EQ(run.readUser("Layouts/Layout.xml.before-load"), own);
        EXPECT_NE(run.readUser("Layouts/Layout.xml"), own);
    }
}

// What no workspace writes, an element inside another of its own kind or a dock inside a palette, is not shown, nor
// what it holds, however deep it nests: each later save would write back what every level made. The layout's line
// says so, and the save keeps the file aside.
TEST(NestingTest, WhatStandsInsideWhatNoWorkspacePutsItInIsNotShownAndTheFileIsKeptAside)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const auto deep = [](const std::string& start, const std::string& end, int levels) {
        std::string text;
        for (int level = 0; level < levels; ++level)
            text += start;
        for (int level = 0; level < levels; ++level)
            text += end;
        return text;
    };
    const std::string panel = R"(<panel tag="canvas2-panel" path="Panels/Canvas.xml"/>)";
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t found = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    };
    // What is put at the end of the layout, what the line says, and what the saved file holds no more of than the
    // sound file, but for what the outer palette shows.
    const std::tuple<std::string, std::string, std::string, std::size_t> cases[] = {
        {"<palette tag=\"outer\"><tab-group>" + panel + deep("<tab-group>", "</tab-group>", 3000)
                + "</tab-group></palette>",
            "a tab group stands inside another, so it is not shown, nor what it holds", "<tab-group ", 1},
        {"<palette tag=\"outer\"><tab-group>"
                + deep("<panel tag=\"nested\" path=\"Panels/Groups.xml\">", "</panel>", 3000)
                + "</tab-group></palette>",
            "the panel \"nested\" stands inside another panel, so it is not shown, nor what it holds", "<panel ", 1},
        {"<palette tag=\"outer\"><dock dock-position=\"bottom\"><tab-group>" + panel + "</tab-group></dock></palette>",
            "a dock stands inside a palette or another dock, so it is not shown, nor what it holds", "<dock ", 0},
    };
    for (const auto& [element, reason, kind, shown] : cases) {
        SCOPED_TRACE(reason);
        Battery::Run run;
        run.setUp();
        const std::string sound = run.readUser("Layouts/Layout.xml");
        const std::string text = runWithElement(run, element);

        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines.front(), testing::HasSubstr(reason));
        EXPECT_THAT(lines.front(), testing::HasSubstr(run.user("Layouts/Layout.xml.refused")));
        EXPECT_EQ(run.readUser("Layouts/Layout.xml.refused"), text);
        EXPECT_LE(count(run.readUser("Layouts/Layout.xml"), kind), count(sound, kind) + shown);
    }
}

// A length longer than any window can be is refused, wherever the layout gives it: the palette that holds it is shown
// as wide as what it holds needs, not as wide as the screen, and the save keeps the file aside.
TEST(LengthsTest, ALengthLongerThanAWindowIsRefusedAndThePaletteKeepsItsOwnSize)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    // The main window and the bars along the top are as wide as the screen already.
    const auto screenWide = [] {
        return std::ranges::count_if(Platform::Application::shared().windows(),
            [](const auto& window) { return window->isVisible() && window->frame().size.width >= 1920; });
    };
    const std::string palette = R"(<palette bounds="x: 100; y: 100; width: 300; height: 300;"><tab-group>)";
    const std::string_view elements[] = {
        R"(<panel tag="canvas2-panel" path="Panels/Canvas.xml" width="value:280;minimum:1000000000;"/>)",
        R"(<panel tag="canvas2-panel" path="Panels/Canvas.xml" width="value:40000;"/>)",
    };
    std::ptrdiff_t sound = 0;
    {
        Battery::Run run;
        run.setUp();
        run.start();
        sound = screenWide();
    }
    for (const std::string_view each : elements) {
        SCOPED_TRACE(each);
        Battery::Run run;
        run.setUp();
        std::string text = run.readUser("Layouts/Layout.xml");
        text.insert(text.rfind("</layout>"), palette + std::string(each) + "</tab-group></palette>");
        run.writeUser("Layouts/Layout.xml", text);
        run.start();
        EXPECT_EQ(screenWide(), sound);
        run.quit();

        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines.front(), testing::HasSubstr("\"width\" of the panel \"canvas2-panel\" cannot be"));
        EXPECT_EQ(run.readUser("Layouts/Layout.xml.refused"), text);
    }
}

// A panel, a bar or a load whose file is refused is not shown; the save would drop it, so the file is kept aside with
// the one line, as for a missing one its element is kept.
TEST(RefusedFilesTest, AnElementWhoseFileIsRefusedIsNotDroppedUntold)
{
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    const std::string_view elements[] = {
        R"(<palette><tab-group><panel tag="piped" path="#"/></tab-group></palette>)",
        R"(<palette><bar tag="piped" path="#" orientation="vertical"/></palette>)",
        R"(<load path="#" bounds="x: 10; y: 10; width: 100; height: 100;"/>)",
    };
    for (const std::string_view each : elements) {
        SCOPED_TRACE(each);
        Battery::Run run;
        run.setUp();
        fs::create_directories(run.user("UI"));
        ASSERT_EQ(::mkfifo(run.user("UI/Piped.xml").c_str(), 0600), 0);
        // A path of the user's own UI folder, as a name relative to the host's.
        std::string element(each);
        element.replace(element.find('#'), 1, "../../../../../../../../.." + run.user("UI/Piped.xml"));
        const std::string text = runWithElement(run, element);

        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines.front(), testing::HasSubstr("it is not a regular file"));
        EXPECT_THAT(lines.front(), testing::HasSubstr(run.user("Layouts/Layout.xml.refused")));
        EXPECT_EQ(run.readUser("Layouts/Layout.xml.refused"), text);
    }
}

} // namespace Tavon::Ardenix::Testing::Battery
