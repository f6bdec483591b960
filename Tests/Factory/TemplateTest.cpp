#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"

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

    EXPECT_EQ(ui.get<Probe>("a").given, (AttributeMap{{"id", "a"}, {"k", "all"}}));
    EXPECT_EQ(ui.get<Probe>("b").given["k"], "named");
    EXPECT_EQ(ui.get<Probe>("c").given["k"], "variable");
}

TEST_F(TemplateTest, AUseBuildsItsObjectsOnceAndNothingElse)
{
    define(R"(<template name="t"><probe id="old"/><probe id="a"/></template>)");

    const auto top = loadOwned(R"(<template name="t"><probe id="ignored"/><template name="t"/></template>)");

    ASSERT_TRUE(top);
    EXPECT_EQ(Probe::takeHistory(), "a:init a:pre a:create a:post");
}

TEST_F(TemplateTest, UnknownTemplatesAndFilteredTopNodesDisturbNothing)
{
    define(R"(<template name="t"><probe id="foreign" os="plan9"><probe id="a"/></probe></template>)");
    auto& ui = load(R"(<probe id="top"><template name="none"/><template/><template name="t"/><probe id="b"/></probe>)");
    EXPECT_EQ(outline(ui.root()), "top(a b)");
}

TEST_F(TemplateTest, LaterFilesReplaceEarlierOnesAndOutliveTheirFaults)
{
    uiFiles.write("Templates/a.xml", R"(
        <templates><var name="stray"/><probe/>
            <template name="t"><var name="v" default="old"/><probe id="old"/></template>
            <template name="cut"><probe id="cut"><probe id="kept">)");
    uiFiles.write("Templates/z.txt", R"(<templates><template name="cut"/></templates>)");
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
    define(R"(<template name="t"><probe id="a"/></template><template name="deep">)" + deep + "</template>");
    EXPECT_THAT(takeLog(), testing::ElementsAre(testing::HasSubstr("Test.xml are read no further: they nest deeper")));

    auto& ui = load(R"(<probe id="top"><template name="t"/><template name="deep"/></probe>)");
    EXPECT_EQ(outline(ui.root()), "top(a)");
}

} // namespace Tavon::Ardenix::Testing
