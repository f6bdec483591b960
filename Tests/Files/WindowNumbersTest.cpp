// The numbers of a user's theme and UI file that size or place part of a window, against numbers no screen shows.
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ControlTheme.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A number that sizes or places part of a window, and an element that reads it.
struct WindowNumber {
    const char* element;
    const char* key;
    /// Whether it is a size, which no value below zero is.
    bool isSize;
    /// Whether it is read as two sides, "x: ..; y: ..;".
    bool isPair = false;
};

const WindowNumber kNumbers[] = {
    {"groupbox", "x", false},
    {"groupbox", "y", false},
    {"groupbox", "width", true},
    {"groupbox", "height", true},
    {"groupbox", "pad-left", false},
    {"groupbox", "pad-bottom", false},
    {"groupbox", "indent", false, true},
    {"groupbox", "spacing", false, true},
    {"groupbox", "width-binding", true},
    {"groupbox", "flow-cell-width", true},
    {"groupbox", "flow-cell-height", true},
    {"groupbox", "font-size", true},
    {"groupbox", "corner-radius", true},
    {"groupbox", "grip-width", true},
    {"groupbox", "stroke-width", true},
    {"groupbox", "x-padding", true},
    {"groupbox", "y-padding", true},
    {"popup", "content-offset", false, true},
    {"divider", "length", true},
    {"container", "visible-height-constraints", true},
    {"palette", "palette-padding", true},
    {"tab-group", "tab-height", true},
    {"custom-pal-button", "grid-col", false},
    {"custom-pal-button", "grid-row", false},
    {"custom-pal-button", "grid-span-col", true},
    {"custom-pal-button", "grid-span-row", true},
    {"colorset", "min-swatch-width", true},
    {"selector", "default-flyout-size", true, true},
    {"masked-edit", "border-thickness", true},
    {"libraryview", "selected-item-thickness", true},
    {"color-indicator", "active-stroke-width", true},
    {"color-indicator", "border", true},
    {"colorwheel", "alpha-width", true},
    {"colorwheel", "thickness", true},
    {"colorwheel", "pen-width", true},
    {"colorwheel", "target-radius", true},
};

constexpr const char* kBeyond = "it lies beyond the 4096 points that a part of a window can be";

class WindowNumbersTest : public FrameworkTest {
protected:
    static std::string holding(const WindowNumber& number, const std::string& value)
    {
        return number.isPair ? "x: " + value + "; y: 2;" : value;
    }

    /// What reading a user's theme that gives the element the one value tells.
    std::vector<std::string> toldByTheme(const WindowNumber& number, const std::string& value)
    {
        Framework::ControlThemeSet::finalize();
        userFiles.write("UI/Themes/T.xml",
            std::string("<ui-theme name=\"default\"><control type=\"") + number.element + "\" " + number.key + "=\""
                + holding(number, value) + "\"/></ui-theme>");
        Framework::ControlThemeSet::instance();
        return takeLog();
    }

    /// What reading a user's UI file whose element gives the one value tells, before anything is built of it.
    std::vector<std::string> toldByFile(const WindowNumber& number, const std::string& value)
    {
        Framework::ControlThemeSet::finalize();
        std::filesystem::remove(userFiles.path("UI/Themes/T.xml"));
        const std::string path = userFiles.write("UI/N.xml",
            std::string("<ardenix-ui><") + number.element + ' ' + number.key + "=\"" + holding(number, value)
                + "\"/></ardenix-ui>");
        factory().load(TVXStringUTF8(path), true, nullptr);
        std::vector<std::string> told;
        for (std::string& line : takeLog()) {
            if (line.find(" is not given the ") != std::string::npos)
                told.push_back(std::move(line));
        }
        return told;
    }
};

// Every size and place, at numbers that no screen shows and at numbers below zero, from a theme and from a UI file:
// what no window can be given is told in one line and not taken; a place below zero within a window is taken.
TEST_F(WindowNumbersTest, EverySizeOrPlacePastAWindowIsToldInOneLineAndNotTaken)
{
    for (const WindowNumber& number : kNumbers) {
        for (const std::string value : {"2147483647", "1e9", "100000", "-1", "-1e6", "-100000", "40"}) {
            SCOPED_TRACE(std::string(number.element) + ' ' + number.key + '=' + value);
            const bool isTaken = value == "40" || (value == "-1" && !number.isSize);
            const std::string given = std::string(number.key) + " \"" + holding(number, value) + "\"";
            const std::vector<std::string> theme = toldByTheme(number, value);
            const std::vector<std::string> file = toldByFile(number, value);
            if (isTaken) {
                EXPECT_THAT(theme, IsEmpty());
                EXPECT_THAT(file, IsEmpty());
                continue;
            }
            EXPECT_THAT(theme,
                ElementsAre(AllOf(HasSubstr(userFiles.path("UI/Themes/T.xml") + ": the theme gives <"),
                    HasSubstr("> the " + given + ", which is not taken: "))));
            EXPECT_THAT(file,
                ElementsAre(AllOf(HasSubstr(userFiles.path("UI/N.xml") + ", line 1: <"),
                    HasSubstr("> is not given the " + given + ": "))));
        }
    }
}

// The bound itself, and what keeps what it gave: a window's place on the screens, which the layout bounds, and the
// most of a unit value, which only bounds it.
TEST_F(WindowNumbersTest, TheBoundIsTheRoomOfAScreenAndLeavesAWindowsPlaceAndAMostAlone)
{
    const struct {
        WindowNumber number;
        const char* value;
        const char* reason;
    } cases[] = {
        {{"palette", "palette-padding", true}, "4096", nullptr},
        {{"palette", "palette-padding", true}, "4097", kBeyond},
        {{"palette", "palette-padding", true}, "-1", "it is below zero, which no size can be"},
        {{"groupbox", "indent", false, true}, "-4097", kBeyond},
        {{"tab-group", "tab-height", true}, "2147483647", kBeyond},
        {{"custom-pal-button", "grid-col", false}, "100000",
            "it lies beyond the 4096 columns or rows that a grid can have"},
        {{"custom-pal-button", "grid-col", false}, "-2147483600",
            "it is below -1, and columns and rows count from 0, where -1 places no cell"},
        {{"custom-pal-button", "grid-row", false}, "-2",
            "it is below -1, and columns and rows count from 0, where -1 places no cell"},
        {{"custom-pal-button", "grid-row", false}, "-1", nullptr},
        {{"custom-pal-button", "grid-row", false}, "-2147483648", nullptr},
        {{"custom-pal-button", "grid-span-col", true}, "-2147483600", "it is below zero, which no size can be"},
        {{"palette", "x", false}, "30000", nullptr},
        {{"groupbox", "width", true}, "value:80;maximum:100000;", nullptr},
        {{"groupbox", "width", true}, "value:80;minimum:100000;", kBeyond},
        {{"custom-pal-button", "custom-palette-id", false}, "100000", nullptr},
        {{"image-button", "hold-time", false}, "100000", nullptr},
        {{"groupbox", "border-color", false}, "4294967295", nullptr},
    };
    for (const auto& [number, value, reason] : cases) {
        SCOPED_TRACE(std::string(number.element) + ' ' + number.key + '=' + value);
        if (!reason) {
            EXPECT_THAT(toldByTheme(number, value), IsEmpty());
            continue;
        }
        EXPECT_THAT(toldByTheme(number, value),
            ElementsAre(userFiles.path("UI/Themes/T.xml") + ": the theme gives <" + number.element + "> the "
                + number.key + " \"" + holding(number, value) + "\", which is not taken: " + reason + "."));
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
