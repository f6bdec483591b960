/*
 * Checks how a theme's control entries merge into an element's attributes, and how the set of
 * themes is read from the stock folder and the user's. The first test works on a theme made in
 * memory; the others write XML files and then load markup or ask the shared theme set for
 * "default". That set is kept once read, so files must be written before its first use, and later
 * changes show only after it is dropped or the factory is reinitialized.
 */
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/ControlTheme.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace Tavon::Ardenix::Testing {

using Framework::AttributeMap;

using ThemeTest = FactoryTest;

TEST_F(ThemeTest, ReplacesMostAttributesButOnlyCompletesSizesAndStyles)
{
    // A themed size fills in just the parts the element leaves open: own "50" under
    // "value:80;minimum:10;maximum:90;" keeps 50 and gains both bounds. An empty themed caption
    // leaves the own one, and "os" is not handed on.
    const struct {
        const char *key, *own, *themed, *result;
    } cases[] = {
        {"caption", "Own", "Themed", "Themed"},
        {"caption", "Own", "", "Own"},
        {"text-style", "left", "right", "left"},
        {"border-src", "", "Frame.png", "Frame.png"},
        {"os", "", "mac", ""},
        {"width", "50", "value:80;minimum:10;maximum:90;", "value:50;minimum:10;maximum:90;"},
        {"width", "", "80", "value:80;"},
        {"height", "minimum:5;", "value:80;minimum:10;", "value:80;minimum:5;"},
        {"height", "", "maximum:90;", "maximum:90;"},
    };
    for (const auto& [key, own, themed, result] : cases) {
        Framework::ControlTheme theme;
        theme.setControl({{"type", "probe"}, {key, themed}});
        AttributeMap attributes{{key, own}};

        // The entry is for "probe", so applying the theme to another type must leave the map as it
        // was for the second call.
        theme.apply("other", attributes);
        EXPECT_EQ(attributes[key], own);
        theme.apply("probe", attributes);
        // Comparing the whole map also catches a key that apply() would add.
        EXPECT_EQ(attributes, (AttributeMap{{key, result}})) << key << ": " << own << " under " << themed;
    }
}

TEST_F(ThemeTest, AThemeStaysCurrentUntilAnotherIsNamedOrTheFileEnds)
{
    uiFiles.write("Themes/Test.xml", R"(
        <themes>
            <ui-theme name="default"><control type="probe" k="default"/></ui-theme>
            <ui-theme name="dark"><control type="probe" k="dark"/></ui-theme>
        </themes>)");

    // Here "c" names no theme and keeps "dark" from "b", while "none" gives "d" nothing and lets
    // "e" fall back to "default". The last element names "dark" so that the next file would show
    // it if the current theme outlived its file.
    auto& ui = load(R"(
        <probe id="a"/><probe id="b" theme="dark"/><probe id="c"/>
        <probe id="d" theme="none"/><probe id="e"/><probe id="f" theme="dark"/>)");
    auto& next = load(R"(<probe id="g"/>)");

    std::vector<std::string> themes;
    for (const auto* id : {"a", "b", "c", "d", "e"})
        themes.push_back(ui.get<Probe>(id).given["k"]);
    EXPECT_THAT(themes, testing::ElementsAre("default", "dark", "dark", "", "default"));
    EXPECT_EQ(next.get<Probe>("g").given["k"], "default");
}

TEST_F(ThemeTest, TheUsersThemeReplacesTheStockOneAndIsReadAgainOnReinitializing)
{
    // Asks the set anew each time, because reinitializing may replace the theme an earlier pointer
    // led to.
    const auto defaultTheme = [] { return Framework::ControlThemeSet::instance()->find("default"); };
    uiFiles.write("Themes/Test.xml", R"(
        <themes>
            <control type="probe" width="1"/>
            <ui-theme name="default">
                <control type="probe" width="value:80;maximum:60;" height="20"/>
                <control type="probe" width="3" os="plan9"/>
            </ui-theme>
        </themes>)");
    // The value 80 is cut to its maximum of 60. Neither the entry outside the theme (1) nor the
    // one for another system (3) counts.
    EXPECT_EQ(defaultTheme()->getDefaultWidth("probe"), 60);
    EXPECT_EQ(defaultTheme()->getDefaultWidth("other"), Utility::kNotSet);

    userFiles.write("UI/Themes/Mine.xml", R"(<ui-theme name="default"><control type="probe" width="40"/></ui-theme>)");
    // The user's file is there already, but the set in memory still answers with the stock height.
    EXPECT_EQ(defaultTheme()->getDefaultHeight("probe"), 20);

    factory().reinitialize();
    EXPECT_EQ(defaultTheme()->getDefaultWidth("probe"), 40);
    // The themes are not merged: the user's names no height, so the stock 20 is gone.
    EXPECT_EQ(defaultTheme()->getDefaultHeight("probe"), Utility::kNotSet);
}

TEST_F(ThemeTest, AFoldersFilesAreReadInNameOrderAndAThemeRunsOnIntoTheNextFile)
{
    uiFiles.write("Themes/a.xml",
        R"(<ui-theme name="default"><control type="probe" width="1"/><control type="other" width="7"/></ui-theme>)");
    uiFiles.write(
        "Themes/B.XML", R"(<themes><ui-theme name="default"><control type="probe" width="2"/></ui-theme></themes>)");
    // This entry stands in no theme and joins the one B.XML named last. That needs an order blind
    // to case, since by bytes "B.XML" would come before "a.xml".
    uiFiles.write("Themes/c.xml", R"(<control type="extra" width="5"/>)");
    // If this file were read, it would name the theme anew and empty it.
    uiFiles.write("Themes/d.txt", R"(<ui-theme name="default"/>)");
    uiFiles.makeFolder("Themes/e.xml");

    const auto* theme = Framework::ControlThemeSet::instance()->find("default");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->getDefaultWidth("probe"), 2);
    EXPECT_EQ(theme->getDefaultWidth("other"), Utility::kNotSet) << "B.XML named the theme anew";
    EXPECT_EQ(theme->getDefaultWidth("extra"), 5);
}

// The user's themes are not read when their folder is no folder, and one line says why; the stock themes still are.
TEST_F(ThemeTest, AUsersThemesFolderThatIsNoFolderIsToldOnce)
{
    uiFiles.write("Themes/Stock.xml", R"(<ui-theme name="default"><control type="probe" width="1"/></ui-theme>)");
    const std::string themes = userFiles.path("UI/Themes");
    const struct {
        const char* what;
        // Returns void because ASSERT_EQ, used in one of the lambdas, can only return from such a
        // function.
        std::function<void()> plant;
        std::string reason;
    } cases[] = {
        {"file", [&] { userFiles.write("UI/Themes", "x"); }, "it is not a folder"},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(themes.c_str(), 0600), 0); }, "it is not a folder"},
        {"loop", [&] { std::filesystem::create_symlink("Themes", themes); }, "it is a link that leads round in a loop"},
        {"user's UI a file", [&] { userFiles.write("UI", "x"); }, "\"" + userFiles.path("UI") + "\" is not a folder"},
    };
    for (const auto& [what, plant, reason] : cases) {
        SCOPED_TRACE(what);
        // Clears what the case before planted, or the next could not be put at the same path.
        std::filesystem::remove_all(userFiles.path("UI"));
        // The last case needs "UI" itself to be free for a file; the others need it as a folder to
        // plant in.
        std::filesystem::create_directories(userFiles.path(std::string_view(what) == "user's UI a file" ? "" : "UI"));
        plant();
        // Without this the second case would get the set read in the first, and nothing would be
        // logged.
        Framework::ControlThemeSet::finalize();
        const auto* theme = Framework::ControlThemeSet::instance()->find("default");
        ASSERT_TRUE(theme);
        EXPECT_EQ(theme->getDefaultWidth("probe"), 1);
        EXPECT_THAT(
            takeLog(), testing::ElementsAre("The user's themes in \"" + themes + "\" are not read: " + reason + "."));
    }
    // Leaves no set behind that was read from this test's folders.
    std::filesystem::remove_all(userFiles.path("UI"));
    Framework::ControlThemeSet::finalize();
}

} // namespace Tavon::Ardenix::Testing
