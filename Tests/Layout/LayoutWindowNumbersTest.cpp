// The sizes and places of windows and their parts that a user's layout gives, against numbers that no screen shows.
#include "Tests/Support/WorkspaceTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace Framework;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// What may be said of a value.
enum class Kind {
    /// A size: none below zero, none past the bound.
    Size,
    /// A place within a window: below zero too, though not past the bound.
    Place,
    /// A window's own corner, which is put back on the screens wherever it lies.
    Corner,
    /// The corner of a loaded window, which the layout takes in whole pixels.
    PixelCorner,
};

struct Key {
    const char* element;
    const char* key;
    Kind kind;
    /// Where the value goes, with "V" for it.
    const char* text = "V";
    /// Whether a save writes it back; one that it does not is told so when taken.
    bool isKept = true;
};

const Key kKeys[] = {
    {"palette", "bounds", Kind::Corner, "x: V; y: 50; width: 200; height: 150;"},
    {"palette", "bounds", Kind::Corner, "x: 50; y: V; width: 200; height: 150;"},
    {"palette", "bounds", Kind::Size, "x: 50; y: 50; width: V; height: 150;"},
    {"palette", "bounds", Kind::Size, "x: 50; y: 50; width: 200; height: V;"},
    {"palette", "width", Kind::Size},
    {"palette", "height", Kind::Size},
    {"palette", "palette-padding", Kind::Size},
    {"palette", "spacing", Kind::Place, "x: V; y: 2;", false},
    {"palette", "indent", Kind::Place, "x: 2; y: V;", false},
    {"palette", "pad-left", Kind::Place, "V", false},
    {"palette", "flow-cell-width", Kind::Size, "V", false},
    {"dock", "palette-padding", Kind::Size, "V", false},
    {"dock", "spacing", Kind::Place, "x: V; y: 2;", false},
    {"dock", "width", Kind::Size, "V", false},
    {"dock", "height", Kind::Size, "V", false},
    {"tab-group", "width", Kind::Size, "value:V;minimum:100;"},
    {"tab-group", "height", Kind::Size},
    {"tab-group", "tab-height", Kind::Size, "V", false},
    {"panel", "width", Kind::Size, "value:200;minimum:V;"},
    {"panel", "height", Kind::Size},
    {"panel", "spacing", Kind::Place, "x: 2; y: V;", false},
    {"custom-panel", "width", Kind::Size},
    {"custom-panel", "height", Kind::Size},
    {"bar", "width", Kind::Size},
    {"bar", "height", Kind::Size},
    {"load", "bounds", Kind::PixelCorner, "x: V; y: 6; width: 70; height: 80;"},
    {"load", "bounds", Kind::Size, "x: 5; y: 6; width: 70; height: V;"},
    {"load", "palette-padding", Kind::Size},
    {"container", "size", Kind::Size, "x: V; y: 20;"},
};

class LayoutWindowNumbersTest : public WorkspaceTest {
protected:
    /// The user's layout, with the one attribute on its element of the kind.
    std::string layoutGiving(const Key& key, const std::string& value) const
    {
        std::string text = key.text;
        text.replace(text.find('V'), 1, value);
        const std::string given = std::string(key.key) + "=\"" + text + "\"";
        const auto on = [&](const char* element) { return key.element == std::string(element) ? given : ""; };
        const std::string container = std::string("<container visibility-data-source=\"shown\" collapse=\"true\" ")
            + (on("container").empty() ? "" : given + " size-data-source=\"room\"") + "/>";
        const bool onBounds = std::string(key.element) == "palette" && std::string(key.key) == "bounds";
        const std::string dockOrPalette = std::string(key.element) == "dock"
            ? dock("left", group(panel("Layers")), on("dock"))
            : "<palette " + (onBounds ? given : R"(bounds="x: 50; y: 50; width: 200; height: 150;" )" + on("palette"))
                + ">" + group(panel("Layers"), on("tab-group")) + "</palette>";
        return "<ardenix-ui><layout version=\"13.0.0.0\"/>" + dockOrPalette
            + palette(300, 50,
                group(R"(<panel tag="Color" path="Color.xml" )" + on("panel") + ">" + container + "</panel>"
                    + "<custom-panel id=\"0\" caption=\"Mine\" " + on("custom-panel") + "/>"))
            + palette(600, 50, bar("Tools", on("bar"))) + "<load path=\"Wheel.xml\" " + on("load") + "/></ardenix-ui>";
    }
};

bool isTaken(Kind kind, const std::string& value)
{
    switch (kind) {
    case Kind::Size:
        return false;
    case Kind::Place:
        return value == "-1";
    case Kind::Corner:
        return true;
    case Kind::PixelCorner:
        return value != "1e9" && value != "-1e9";
    }
    return false;
}

// Every size or place that the layout gives a window or part of one, at numbers no screen shows and below zero, on
// floating palettes, docks, groups, panels, bars, loaded windows and containers: what no window can be given is told in
// one line that names the layout and the key, and is not taken; a window's corner is put back on the screens.
TEST_F(LayoutWindowNumbersTest, EverySizeOrPlacePastAWindowIsToldInOneLineAndNotTaken)
{
    host.addSource("shown", true);
    writeUI("Framework/Wheel.xml", R"(<palette width="80" height="80"/>)");
    writePanel("Color", R"(<container visible="data-source:shown;" collapse="room" height="value:40;"/>)");
    for (const Key& key : kKeys) {
        for (const std::string value : {"2147483647", "1e9", "100000", "-1", "-10000", "-1e9"}) {
            SCOPED_TRACE(std::string(key.element) + ' ' + key.key + " \"" + key.text + "\" with " + value);
            userFiles.write("Layouts/Layout.xml", layoutGiving(key, value));
            std::filesystem::remove(userFiles.path("Layouts/Layout.xml.refused"));
            start({});
            const std::vector<std::string> lines = takeLog();
            const std::string layout = "The layout \"" + userFiles.path("Layouts/Layout.xml") + "\"";
            if ((key.kind == Kind::Corner || key.kind == Kind::PixelCorner) && isTaken(key.kind, value)) {
                EXPECT_THAT(
                    lines, testing::Each(AllOf(HasSubstr("A frame totally off screen"), HasSubstr("Layout.xml"))))
                    << "a corner within an int is put back on the screens";
                EXPECT_LE(lines.size(), 1U);
            } else if (isTaken(key.kind, value) && key.isKept) {
                EXPECT_THAT(lines, IsEmpty());
            } else if (isTaken(key.kind, value)) {
                EXPECT_THAT(lines, ElementsAre(HasSubstr("\"" + std::string(key.key) + "\" of ")));
                EXPECT_THAT(lines, ElementsAre(HasSubstr(" is not kept by this version")));
            } else {
                // The true reason: a size below zero is told as that, unless its number is not written as one whole,
                // and every line says why.
                const bool isBelowZero = key.kind == Kind::Size && value.starts_with('-');
                const testing::Matcher<std::string> reason = isBelowZero
                    ? testing::Matcher<std::string>(testing::AnyOf(
                        HasSubstr(", for it is below zero, which no "), HasSubstr(", for it is not a whole number")))
                    : testing::Matcher<std::string>(AllOf(
                        testing::AnyOf(HasSubstr(", for "), HasSubstr(", which ")), Not(HasSubstr("below zero"))));
                EXPECT_THAT(lines,
                    ElementsAre(AllOf(HasSubstr(layout + " is not taken as it stands: \"" + key.key + "\" of "),
                        HasSubstr(" cannot be \""), reason)));
            }
            // Whatever was given, every window is drawable: on the screens and no larger than they are.
            for (const PaletteLayout* node : layouts().tree().palettesAndDocks()) {
                const Palette* palette = node->getPalette();
                if (!palette || !palette->isVisible())
                    continue;
                const Utility::Rect frame = palette->getObjectRect();
                EXPECT_LE(frame.width, 4096);
                EXPECT_LE(frame.height, 4096);
            }
        }
    }
}

// Each window within the bound, the windows of the user's own files that a layout loads are given the room of two
// windows of the bound's size together: those past it are not built, told once, and kept in the layout.
TEST_F(LayoutWindowNumbersTest, TheWindowsOfTheUsersFilesHaveTheRoomOfTwoWindowsOfTheBoundTogether)
{
    constexpr int kLoads = 40;
    std::string loads;
    for (int load = 0; load < kLoads; ++load) {
        const std::string tag = "mine-" + std::to_string(load);
        const std::string path = userFiles.write(
            "UI/" + tag + ".xml", R"(<ardenix-ui><palette width="1000" height="1000" visible="true"/></ardenix-ui>)");
        const std::string climbing = std::filesystem::relative(path, uiFiles.path("Framework")).string();
        loads += "<load path=\"" + climbing + "\" tag=\"" + tag + "\" visible=\"true\"/>";
    }
    writeUI("Framework/Host.xml", R"(<palette width="3000" height="3000"/>)");
    userFiles.write("Layouts/Layout.xml",
        layoutFile(palette(50, 50, group(panel("Color"))) + R"(<load path="Host.xml" tag="host"/>)" + loads));
    start({});

    // 2 x 4096 x 4096 square points hold 33 of 1000 x 1000; the host's own window is not counted.
    EXPECT_THAT(takeLog(),
        ElementsAre(HasSubstr(R"(is not taken as it stands: the load "mine-33" and the later loads of the user's )"
                              R"(files are not shown: with the windows of those before them they would cover more )"
                              R"(than twice 4096 x 4096 points; the elements are kept)")));
    EXPECT_EQ(layouts().tree().mExternals.size(), 34U);
    const std::string saved = restartAndReadLayout();
    for (int load = 0; load < kLoads; ++load)
        EXPECT_THAT(saved, HasSubstr("tag=\"mine-" + std::to_string(load) + "\"")) << load;
    takeLog();
}

} // namespace
} // namespace Tavon::Ardenix::Testing
