/*
 * Defines templates in files of the Templates folder, uses them from UI files and checks the
 * objects that come out. define() writes a file and initializes the factory, which reads the
 * folder; a use then gives variables and overrides, which are put into the template's nodes before
 * the probes are built, so given shows the final attributes. Further tests cover faulty
 * definitions, the bounds on a use and on the length of a value, and the difference between files
 * of the host and files of the user.
 */
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantakit/Public/XMLUtility.h"

namespace Tavon::Ardenix::Testing {

using Framework::AttributeMap;

class TemplateTest : public FactoryTest {
protected:
    void define(const std::string& templates, const std::string& file = "Templates/Test.xml")
    {
        uiFiles.write(file, "<templates>" + templates + "</templates>");
        factory().initialize();
    }
};

TEST_F(TemplateTest, VariablesAreReplacedWholeOrInParentheses)
{
    // The delimiter ~ is needed because the text itself holds )" in places, which would end a
    // plain raw string. The "a" meant for another system is passed over, and of the two left the
    // first counts, which gives "A".
    define(R"~(
        <template name="t">
            <var name="a" default="foreign" os="plan9"/><var name="a" default="A"/><var name="a" default="late"/>
            <var name="b" default="B"/><var name="c" default="($a)($d)"/><var name="empty"/>
            <probe id="p" whole="$a" inner="($a)-($b)-($a)" bare="x$a" chained="$c" none="$empty" unknown="$z"/>
        </template>)~");

    auto& ui = load(R"(
        <template name="t" id="ignored">
            <var name="b" value="first"/><var name="b" value="b"/><var name="d" value="D"/>
        </template>)");

    // For "b" the use wins over the default, with its last value. "($a)-($b)-($a)" becomes
    // "A-b-A", while the "$a" in "x$a" has no parentheses and is not the whole text, so it stays,
    // as does the unknown "$z". "$c" becomes "($a)($d)", where "d" is then replaced, though only
    // the use names it, and "a" is not. The id of the use is not handed on.
    EXPECT_EQ(ui.get<Probe>("p").given,
        (AttributeMap{{"id", "p"}, {"whole", "A"}, {"inner", "A-b-A"}, {"bare", "x$a"}, {"chained", "($a)D"},
            {"none", ""}, {"unknown", "$z"}}));
}

TEST_F(TemplateTest, OverridesReachAllNodesOrOneButSpareVariables)
{
    define(R"(
        <template name="t">
            <var name="v" default="variable"/>
            <probe id="a" name="outer" k="own"><probe id="b" name="inner"/><probe id="c" k="$v"/></probe>
        </template>)");

    auto& ui = load(R"(
        <template name="t">
            <override name="inner" item="k" value="named"/><override item="k" value="all"/>
        </template>)");

    // The override without a name replaces "own" on "a"; on "b" the one that names it wins. "c"
    // takes its value from a variable and keeps it. The node's name is not among the attributes
    // handed to the object.
    EXPECT_EQ(ui.get<Probe>("a").given, (AttributeMap{{"id", "a"}, {"k", "all"}}));
    EXPECT_EQ(ui.get<Probe>("b").given["k"], "named");
    EXPECT_EQ(ui.get<Probe>("c").given["k"], "variable");
}

// What a use in a file of the user's gives the template's nodes, by a var or an override, is read as strictly as the
// user's own numbers: a value that is not taken leaves the node what the template gives it, with a line. The host's
// own files are read as before.
TEST_F(TemplateTest, TheUsersVariablesAndOverridesAreReadAsNumbersWhereTheyLand)
{
    // "w" lands twice, as the whole width and inside the text of the height, so one bad value is
    // told in two lines.
    define(R"(
        <template name="t">
            <var name="w" default="80"/><var name="p"/>
            <probe id="a" name="first" width="$w" height="value:($w);minimum:10;" x="4"><probe id="b" y="$p"/></probe>
        </template>)");
    struct Case {
        std::string use;
        AttributeMap a;
        AttributeMap b;
        std::vector<std::string> lines;
    };
    const AttributeMap kA{{"id", "a"}, {"width", "80"}, {"height", "value:80;minimum:10;"}, {"x", "4"}};
    const AttributeMap kB{{"id", "b"}, {"y", ""}};
    const auto with = [](AttributeMap map, const std::string& key, const std::string& value) {
        map[key] = value;
        return map;
    };
    // The lines are parts of the log, in order. The override of x without a name is tried on both
    // nodes and told twice, the one for "first" once. A negative number is refused for a width or
    // height, but -7 is a good x.
    const Case kCases[] = {
        {R"(<var name="w" value="nan"/>)", kA, kB,
            {"<probe> of the template \"t\" is not given the height \"value:nan;minimum:10;\": it is not a finite "
             "number",
                "<probe> of the template \"t\" is not given the width \"nan\": it is not a finite number"}},
        {R"(<var name="w" value="-1"/>)", kA, kB,
            {"the height \"value:-1;minimum:10;\": it is below zero, which no width or height can be",
                "the width \"-1\": it is below zero, which no width or height can be"}},
        {R"(<var name="p" value="12px3"/>)", kA, kB, {"the y \"12px3\": it is not a number"}},
        {R"(<override item="x" value="many"/>)", kA, kB,
            {"the x \"many\": it is not a number", "the x \"many\": it is not a number"}},
        {R"(<override name="first" item="x" value="1e999"/>)", kA, kB,
            {"the x \"1e999\": it lies beyond what its type holds"}},
        {R"(<var name="w" value="60"/><override name="first" item="x" value="-7"/>)",
            with(with(with(kA, "width", "60"), "height", "value:60;minimum:10;"), "x", "-7"), kB, {}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.use);
        // Written among the user's files, which is what brings the strict reading; the use after
        // the loop stands in a file of the host, where "nan" is taken.
        const std::string file =
            userFiles.write("UI/Mine.xml", "<ardenix-ui><template name=\"t\">" + test.use + "</template></ardenix-ui>");
        const std::unique_ptr<Framework::IFrameworkObject> top(factory().load(file));
        ASSERT_TRUE(top);
        ASSERT_EQ(top->getChildren().size(), 1U);
        EXPECT_EQ(dynamic_cast<Probe&>(*top).given, test.a);
        EXPECT_EQ(dynamic_cast<Probe&>(*top->getChildren().front()).given, test.b);
        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), test.lines.size()) << testing::PrintToString(lines);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            EXPECT_THAT(lines[index], testing::HasSubstr(file + ", line 1: <probe> of the template \"t\""));
            EXPECT_THAT(lines[index], testing::HasSubstr(test.lines[index]));
        }
    }

    const auto host = loadOwned(R"(<template name="t"><var name="w" value="nan"/></template>)");
    ASSERT_TRUE(host);
    EXPECT_EQ(dynamic_cast<Probe&>(*host).given, with(with(kA, "width", "nan"), "height", "value:nan;minimum:10;"));
    // Told all the same.
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::HasSubstr("the height \"value:nan;minimum:10;\" all the same"),
            testing::HasSubstr("the width \"nan\" all the same")));
}

TEST_F(TemplateTest, AUseBuildsItsObjectsOnceAndNothingElse)
{
    // Of two nodes side by side at the top of a definition, the last is built: "old" leaves no
    // event. What stands inside the use besides variables and overrides is not built, not even
    // another use.
    define(R"(<template name="t"><probe id="old"/><probe id="a"/></template>)");

    const auto top = loadOwned(R"(<template name="t"><probe id="ignored"/><template name="t"/></template>)");

    ASSERT_TRUE(top);
    EXPECT_EQ(Probe::takeHistory(), "a:init a:pre a:create a:post");
    EXPECT_TRUE(logged("the use of the template \"t\" ignores <probe>"));
}

TEST_F(TemplateTest, UnknownTemplatesAndFilteredTopNodesDisturbNothing)
{
    define(R"(<template name="t"><probe id="foreign" os="plan9"><probe id="a"/></probe></template>)");
    // The top node is filtered out and its child takes its place, so "a" lands directly in "top".
    auto& ui = load(R"(<probe id="top"><template name="none"/><template/><template name="t"/><probe id="b"/></probe>)");
    EXPECT_EQ(outline(ui.root()), "top(a b)");
    EXPECT_TRUE(logged("the template \"none\" builds nothing"));
    EXPECT_TRUE(logged("a <template> that names no template builds nothing"));
}

TEST_F(TemplateTest, LaterFilesReplaceEarlierOnesAndOutliveTheirFaults)
{
    // This file breaks off inside "kept", and what was read before that stays: "cut" builds both
    // its nodes. It also defines the "t" that the next file replaces.
    uiFiles.write("Templates/a.xml", R"(
        <templates><var name="stray"/><probe/>
            <template name="t"><var name="v" default="old"/><probe id="old"/></template>
            <template name="cut"><probe id="cut"><probe id="kept">)");
    // Not read, because of its extension; otherwise it would replace "cut" with an empty
    // definition.
    uiFiles.write("Templates/z.txt", R"(<templates><template name="cut"/></templates>)");
    // An extension in capitals and a subfolder are both accepted. The new "t" replaces the old one
    // whole, variables included, so "$v" has no value and stays as written.
    define(R"(<template name="t"><probe id="new" k="$v"/></template>)", "Templates/Dialogs/B.XML");
    EXPECT_TRUE(logged("a.xml"));

    auto& ui = load(R"(<probe id="top"><template name="t"/><template name="cut"/></probe>)");
    EXPECT_EQ(outline(ui.root()), "top(new cut(kept))");
    EXPECT_EQ(ui.get<Probe>("new").given["k"], "$v");
}

TEST_F(TemplateTest, ADefinitionNestedDeeperThanObjectsMayBeIsReadNoFurther)
{
    // Nodes that build nothing nest without bound in a use, and went down the stack until it ran out.
    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += "<x>";
    for (int level = 0; level < 100'000; ++level)
        deep += "</x>";
    // "t" stands before the deep definition in the same file and stays usable; the deep one builds
    // nothing.
    define(R"(<template name="t"><probe id="a"/></template><template name="deep">)" + deep + "</template>");
    EXPECT_THAT(takeLog(), testing::ElementsAre(testing::HasSubstr("Test.xml are read no further: they nest deeper")));

    auto& ui = load(R"(<probe id="top"><template name="t"/><template name="deep"/></probe>)");
    EXPECT_EQ(outline(ui.root()), "top(a)");
}

// A use that builds nothing for what it says, wherever it stands, is told by one line at its end.
TEST_F(TemplateTest, AUseThatBuildsNothingForWhatItSaysIsTold)
{
    define(R"(<template name="row"><probe id="a"/></template>)");
    // Each of which every node of the template would be given.
    std::string overrides;
    // 300 overrides are over the 256 that one use may hold, and the use then builds nothing rather
    // than applying the part that fits.
    for (int index = 0; index < 300; ++index)
        overrides += R"(<override item="k)" + std::to_string(index) + R"(" value="v"/>)";
    const struct {
        std::string use;
        const char* line;
    } cases[] = {
        // A definition written into a UI file is a use of a template that is not defined.
        {R"(<template name="t"><probe id="inner"><t/></probe></template>)",
            "the template \"t\" builds nothing: no template of that name is defined in the files of the Templates "
            "folder."},
        {"<template/>", "a <template> that names no template builds nothing."},
        {R"(<template name="row"><probe id="ignored"/><var name="v" value="1"/></template>)",
            "the use of the template \"row\" ignores <probe>: a use holds only <var> and <override>."},
        {R"(<template name="row">)" + overrides + "</template>",
            "the use of the template \"row\" builds nothing: it holds 300 vars and overrides, and a use may hold at "
            "most 256."},
    };
    for (const auto& [use, line] : cases) {
        for (const bool users : {false, true}) {
            SCOPED_TRACE(use.substr(0, 60) + (users ? " in the user's file" : ""));
            const std::string file =
                (users ? userFiles : uiFiles)
                    .write("UI/Mine.xml", "<ardenix-ui><probe id=\"top\">\n" + use + "\n</probe></ardenix-ui>");
            const std::unique_ptr<Framework::IFrameworkObject> top(factory().load(TVXStringUTF8(file)));
            ASSERT_TRUE(top);
            EXPECT_EQ(top->findById("inner"), nullptr);
            EXPECT_THAT(takeLog(), testing::ElementsAre(file + ", line 2: " + line));
        }
    }
    Probe::takeHistory();
}

TEST_F(TemplateTest, AnIncludeInADefinitionIsToldAsBuildingNothing)
{
    uiFiles.write("Other.xml", R"(<ardenix-ui-include><probe id="included"/></ardenix-ui-include>)");
    // The line comes when the definition is read, before any use, and the include costs only
    // itself: "a" is still built.
    define("<template name=\"t\"><probe id=\"a\">\n<include src=\"Other.xml\"/></probe></template>");
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::EndsWith("Templates/Test.xml, line 2: the template \"t\" holds an <include>, "
                                               "which builds nothing: a template's tree is built of its own elements "
                                               "alone.")));
    auto& ui = load(R"(<template name="t"/>)");
    EXPECT_EQ(outline(ui.root()), "a");
}

// What a template's variables make of a value is held to what a value of a file may be, as a value read is: a template
// may name a variable thousands of times, and variables may name each other, each doubling what the last one gave.
TEST_F(TemplateTest, AValueThatTheVariablesMakeLongerThanAFileMayGiveEndsTheReading)
{
    std::string repeated;
    // With the 100,000 characters that a use gives "a" below, the caption would grow to
    // 300,000,000.
    for (int time = 0; time < 3000; ++time)
        repeated += "($a)";
    // "($a)" is "($b)($b)", which is "($c)($c)($c)($c)", and so on: the last gives 2^25 copies of "zz".
    std::string doubling;
    // Defines a to y, 25 variables of two references each; z ends the chain. Written out, the
    // caption would be 67,108,864 characters, which the bound has to stop on the way.
    for (char name = 'a'; name < 'z'; ++name) {
        const std::string next = std::string("($") + static_cast<char>(name + 1) + ")";
        doubling += std::string("<var name=\"") + name + "\" default=\"" + next + next + "\"/>";
    }
    define(R"~(<template name="many"><var name="a" default="x"/><probe id="p" caption=")~" + repeated
        + R"~("/></template><template name="doubling">)~" + doubling
        + R"~(<var name="z" default="zz"/><probe id="p" caption="($a)"/></template>)~"
          R"~(<template name="whole"><probe id="p" caption="$a"><probe id="q" k="($a)($a)"/></probe></template>)~");
    const std::string large(100'000, 'z');
    // One more than half of the longest value: it fits once, as the caption, and twice in a row,
    // as k, it does not.
    const std::string half((Utility::XML::kLongestValue / 2) + 1, 'h');
    const struct {
        std::string use;
        const char* attribute;
    } cases[] = {
        {R"(<template name="many"><var name="a" value=")" + large + R"("/></template>)", "caption"},
        {R"(<template name="doubling"/>)", "caption"},
        // Each value on its own fits, and so does the whole one; two in one do not.
        {R"(<template name="whole"><var name="a" value=")" + half + R"("/></template>)", "k"},
    };
    for (const auto& [use, attribute] : cases) {
        for (const bool users : {false, true}) {
            SCOPED_TRACE(use.substr(0, 40) + (users ? " in the user's file" : ""));
            const std::string file =
                (users ? userFiles : uiFiles)
                    .write("UI/Mine.xml", "<ardenix-ui><probe id=\"top\">\n" + use + "\n</probe></ardenix-ui>");
            // As a file that holds such a value is.
            EXPECT_EQ(factory().load(TVXStringUTF8(file)), nullptr);
            const std::vector<std::string> lines = takeLog();
            // The failure text is cut, since a line that quoted such a value could be a megabyte
            // long or more.
            ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines).substr(0, 2000);
            EXPECT_THAT(lines.front(), testing::StartsWith(file + ", line 2: <probe> of the template"));
            EXPECT_THAT(lines.front(),
                testing::EndsWith(std::string("is not built, and the reading ends: its variables make the value of \"")
                    + attribute + "\" longer than 1 MB."));
        }
    }
    Probe::takeHistory();
}

} // namespace Tavon::Ardenix::Testing
