#include "DataBinding/Client/Attributable.h"
#include "DataBinding/Client/AttributeType.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// What an element makes is bounded by what the file holds, never by the numbers that it gives: a number of a few
/// bytes may ask for billions of objects.
class MadeObjectsTest : public FrameworkTest {
protected:
    static constexpr const char* kHuge = "2147483647";

    static std::size_t objectsUnder(Framework::IFrameworkObject& object)
    {
        std::size_t count = 1;
        for (auto* child : object.getChildren())
            count += objectsUnder(*child);
        return count;
    }

    /// The element's own numbers, whole or not, that a theme or a file may give.
    static std::vector<std::string> numbersOf(const std::string& element)
    {
        const auto allocator = Framework::ItemFactory::registry().find(element);
        const std::unique_ptr<Framework::IFrameworkObject> sample(allocator->second->allocate(nullptr));
        auto* attributable = dynamic_cast<DataBinding::Attributable*>(sample.get());
        std::vector<std::string> numbers;
        if (!attributable)
            return numbers;
        Framework::AttributeMap declared;
        attributable->initAttributes(declared);
        for (const auto& [key, unused] : declared) {
            const std::string type = attributable->getAttributeByName(key)->getType()->getTypeName();
            for (const char* number : {"int", "short", "long", "float", "double", "nit"}) {
                if (type.find(number) != std::string::npos) {
                    numbers.push_back(key);
                    break;
                }
            }
        }
        return numbers;
    }

    Framework::ColorSet& colorSet(LoadedUI& ui) { return ui.get<Framework::ColorSet>("set"); }

    /// As many of 25 pixels as the screen is wide.
    static std::size_t columnsOfTheScreen()
    {
        return static_cast<std::size_t>(Utility::Rect::getScreenRect().width / 25);
    }
};

TEST_F(MadeObjectsTest, AColourSetOfMoreSwatchesThanItHoldsShowsOneRowOfTheScreenAndSaysWhy)
{
    const std::size_t row = columnsOfTheScreen();
    const struct {
        const char *columns, *rows;
        std::size_t swatches;
        std::string told;
    } cases[] = {
        {"8", "2", 16, ""},
        {kHuge, kHuge, row, "its 2147483647 columns and 2147483647 rows, which make 4611686014132420609 swatches"},
        {"30000", "30000", row, "its 30000 columns and 30000 rows"},
        {kHuge, "2", row, "its 2147483647 columns and 2 rows"},
        // No columns are as many as the screen has room for.
        {"0", kHuge, row, "its " + std::to_string(row) + " columns and 2147483647 rows"},
        {"-2147483647", "-2147483647", 0, ""},
    };
    for (const auto& [columns, rows, swatches, told] : cases) {
        SCOPED_TRACE(std::string(columns) + " x " + rows);
        auto& ui = show(std::string(R"(<colorset id="set" width="200" height="40" columns=")") + columns + "\" rows=\""
            + rows + "\"/>");
        EXPECT_EQ(colorSet(ui).swatches().size(), swatches);
        if (!told.empty()) {
            EXPECT_THAT(takeLog(),
                ElementsAre(AllOf(HasSubstr(".xml, line 1: <colorset> is not given"), HasSubstr(told),
                    HasSubstr("a colour set holds at most 20000"))));
        }
    }
}

// A set's swatches are objects of the load that builds it: one bound of 20000 for both, so that a grid that the load
// has no room for is refused by the set as one past what it holds is, and the rest of the file is still built.
TEST_F(MadeObjectsTest, AColourSetThatTheLoadHasNoRoomForIsRefusedAsOneTooLargeIs)
{
    const struct {
        const char *columns, *rows, *told;
    } cases[] = {
        {"200", "100", "which make 20000 swatches: one load builds at most 20000 objects, and "},
        {"20000", "1", "which make 20000 swatches: one load builds at most 20000 objects, and "},
        {"20001", "1", "which make 20001 swatches: a colour set holds at most 20000."},
    };
    for (const auto& [columns, rows, told] : cases) {
        SCOPED_TRACE(std::string(columns) + " x " + rows);
        auto& ui = show(std::string(R"(<colorset id="set" width="200" height="40" columns=")") + columns + R"(" rows=")"
            + rows + R"("/><label id="after" caption="After"/>)");
        EXPECT_EQ(colorSet(ui).swatches().size(), columnsOfTheScreen());
        EXPECT_EQ(ui["after"].getCaption(), L"After");
        EXPECT_THAT(takeLog(),
            ElementsAre(AllOf(HasSubstr("<colorset> is not given"), HasSubstr(told),
                HasSubstr("It shows one row as wide as the screen."))));
    }
}

// The host's set keeps its own grid, and the line names the user's file that gave the numbers.
TEST_F(MadeObjectsTest, AUsersThemeOrFileThatAsksForMoreSwatchesIsToldAndTheSetKeepsItsOwn)
{
    const std::string host = R"(<colorset id="set" width="200" height="40" columns="8" rows="2"/>)";
    userFiles.write("UI/Themes/Grid.xml",
        std::string(R"(<ui-theme name="default"><control type="colorset" columns=")") + kHuge + "\" rows=\"" + kHuge
            + "\"/></ui-theme>");
    EXPECT_EQ(colorSet(show(host)).swatches().size(), 16U);
    EXPECT_THAT(takeLog(),
        ElementsAre(AllOf(HasSubstr("UI/Themes/Grid.xml: the theme gives <colorset> the columns \"2147483647\", "
                                    "which is not taken: with the rows \"2147483647\" it makes more than the 20000 "
                                    "swatches that a colour set holds, so the rows are not taken either."))));

    const auto own = userFiles.write(
        "UI/Grid.xml", R"(<ardenix-ui><colorset id="set" width="200" height="40" rows="30000"/></ardenix-ui>)");
    // The theme's numbers are gone, and the file's are refused before it could complete them.
    EXPECT_EQ(colorSet(showFile(own)).swatches().size(), columnsOfTheScreen());
    EXPECT_THAT(takeLog(),
        ElementsAre(AllOf(HasSubstr("UI/Grid.xml, line 1: <colorset> is not given the rows "
                                    "\"30000\": it makes more than the 20000 swatches"))));
}

// Whichever of the two numbers is past what a set holds, and whoever gives them, the line names that number first and
// the file that gave it.
TEST_F(MadeObjectsTest, TheLineOfAGridTooLargeNamesTheNumberPastTheBoundAndItsFile)
{
    const struct {
        std::string given;
        std::string told;
    } cases[] = {
        {R"(columns="2147483647" rows="2")", R"(the columns "2147483647")" + std::string(": with the rows \"2\" it")},
        {R"(columns="2" rows="2147483647")", R"(the rows "2147483647")" + std::string(": with the columns \"2\" it")},
        {R"(rows="300" columns="200")", R"(the rows "300")" + std::string(": with the columns \"200\" it")},
        {R"(columns="20001")", R"(the columns "20001")" + std::string(": it")},
    };
    for (const auto& [given, told] : cases) {
        SCOPED_TRACE(given);
        const std::string theirs = "<colorset id=\"set\" width=\"200\" height=\"40\" " + given + "/>";
        showFile(userFiles.write("UI/Grid.xml", "<ardenix-ui>" + theirs + "</ardenix-ui>"));
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("UI/Grid.xml, line 1: <colorset> is not given " + told)));

        Framework::ControlThemeSet::finalize();
        userFiles.write(
            "UI/Themes/Grid.xml", "<ui-theme name=\"default\"><control type=\"colorset\" " + given + "/></ui-theme>");
        show(R"(<colorset id="set" width="200" height="40" columns="8" rows="2"/>)");
        std::string byTheme = told;
        byTheme.replace(byTheme.find(':'), 1, ", which is not taken:");
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("UI/Themes/Grid.xml: the theme gives <colorset> " + byTheme)));
        userFiles.write("UI/Themes/Grid.xml", "<ui-theme name=\"default\"/>");
        Framework::ControlThemeSet::finalize();
    }
}

// Every number of every element at the most that an int holds, from a user's theme and from a user's file: each is
// built, and makes a few objects.
TEST_F(MadeObjectsTest, NoNumberOfAnyElementMakesItBuildWithoutBound)
{
    for (const auto& [element, allocator] : Framework::ItemFactory::registry()) {
        // This program does not start the web engine; the web view's numbers are those that every object reads.
        if (!allocator || element == "webview")
            continue;
        std::string given;
        for (const std::string& key : numbersOf(element))
            given += " " + key + "=\"" + kHuge + "\"";
        SCOPED_TRACE(element + given);
        Framework::ControlThemeSet::finalize();
        userFiles.write("UI/Themes/Huge.xml",
            "<ui-theme name=\"default\"><control type=\"" + element + "\"" + given + "/></ui-theme>");
        const std::string markup = "<container id=\"top\" width=\"300\" height=\"300\"><" + element
            + " width=\"100\" height=\"40\"/><" + element + given + " width=\"100\" height=\"40\"/></container>";
        auto& ui = showFile(userFiles.write("UI/Huge.xml", "<ardenix-ui>" + markup + "</ardenix-ui>"));
        EXPECT_LT(objectsUnder(ui["top"]), 200U);
        takeLog();
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
