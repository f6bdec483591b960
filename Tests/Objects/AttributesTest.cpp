/*
 * Checks how the text of an object's attributes becomes values: lengths, command names,
 * application defaults, externs, bound sources and tool tips. Each test prepares the host first,
 * because an attribute may look there for its value when the object is created, and then reads the
 * result back. Where the host changes later, the test shows whether the object follows.
 */
#include "Tests/Objects/ObjectTest.h"

#include "Vantaframe/Source/Objects/Utility/ExternObject.h"
#include "common/include/TavPref/Conversion.h"

namespace Tavon::Ardenix::Testing {
namespace {

using testing::ElementsAre;

// Makes the extern fields readable to the tests, counts position callbacks and adds two colour
// attributes. The default of shade is not zero, so a default that was kept can be told from a
// value cleared to 0.
struct Probe : Object {
    using Object::mExternId;
    using Object::mExternSources;
    using Object::mExternTriggers;
    using Object::Object;

    void onPositionChanged(const DataBinding::IDataSource*) override { ++positionChanges; }

    int positionChanges = 0;
    DataBinding::Attribute<unsigned int> ink{"ink", 0, this};
    DataBinding::Attribute<unsigned int> shade{"shade", 0xFF336699, this};
};

using AttributesTest = ObjectTest;

TEST_F(AttributesTest, IndentAndSpacingTakeUnitsOrFollowTheWindow)
{
    host.setUnitScale(8.0f);
    // With a unit of 8, x:2u is 2 * 8 = 16, while y:3 has no unit and stays 3. Percentages are of
    // the later window, 500 by 200: 10%aw is 50 on either axis and 10%ah is 20.
    const std::pair<const char*, Size> cases[] = {{"", {0, 0}}, {"default", {8, 8}}, {"x:2u;y:3;", {16, 3}},
        {"10%aw", {50, 50}}, {"x:10%aw;y:10%ah", {50, 20}}, {"y:10%ah;", {0, 20}}};
    for (const auto& [indent, expected] : cases) {
        // The object is made under a larger window, where 10%aw would be 100, so the expected 50
        // shows that the offset follows the window.
        host.setMainWindowRect({0, 0, 1000, 1000});
        Object& object = addRoot({{"indent", indent}});
        host.setMainWindowRect({0, 0, 500, 200});
        EXPECT_EQ(Size(object.getInitialOffsetX(), object.getInitialOffsetY()), expected) << indent;
    }
    EXPECT_EQ(addRoot({{"spacing", "true"}}).getControlSpacingY(), 1);
}

TEST_F(AttributesTest, EnabledIsAValueOrTheNameOfACommand)
{
    // Text other than empty, true or false names a command here, even 0. The proxy-dispatcher form
    // needs its closing semicolon: without it the object stays enabled whatever state the command
    // is in.
    const struct {
        const char* text;
        bool whileCommandsAreOff;
        bool whileCommandsAreOn;
    } cases[] = {{"", true, true}, {"true", true, true}, {"false", false, false}, {"undo", false, true},
        {"proxy-dispatcher:undo;", false, true}, {"proxy-dispatcher:undo", true, true}, {"0", false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        host.command("undo").enabled = host.command("0").enabled = false;
        Object& object = addRoot({{"enabled", each.text}});
        EXPECT_EQ(object.isEnabled(), each.whileCommandsAreOff);

        host.command("undo").enabled = host.command("0").enabled = true;
        object.notify("palette-visibility-change");
        EXPECT_EQ(object.isEnabled(), each.whileCommandsAreOn);
    }
}

TEST_F(AttributesTest, MarkedValuesComeFromTheApplicationDefaults)
{
    host.setDefault("share", "2.5");
    host.setDefault("focus", "true");
    host.setTraitColor(Utility::Trait::GripColor, Utility::Color(0x11, 0x22, 0x33));

    auto& marked = add<Probe>(&addRoot(),
        {{"weight", "share:ApplicationDefaults"}, {"keyboard-focus", "focus:ApplicationDefaults"},
            {"ink", "grip-color:ApplicationDefaults"}, {"id", "share:ApplicationDefaults"}});
    EXPECT_EQ(marked.getFlowWeight(), 2.5f);
    EXPECT_TRUE(marked.getDefaultKeyboardFocus());
    EXPECT_EQ(marked.ink.getValue(), 0xFF112233);

    // A trait that nobody answers leaves the colour as it was, opaque.
    auto& unanswered = add<Probe>(&addRoot(), {{"shade", "selected-color:ApplicationDefaults"}});
    EXPECT_EQ(unanswered.shade.getValue(), 0xFF336699);
    // The id keeps the marker as plain text, although share has a default.
    EXPECT_EQ(marked.getID(), "share:ApplicationDefaults");

    Object& unknown = addRoot({{"weight", "none:ApplicationDefaults"}, {"flowable", "none:ApplicationDefaults"}});
    EXPECT_EQ(unknown.getFlowWeight(), 1.0f);
    EXPECT_TRUE(unknown.isFlowable());

    // A name without a default leaves weight and flowable at their usual values above, but makes a
    // colour attribute throw.
    EXPECT_THROW(add<Probe>(&addRoot(), {{"ink", "none:ApplicationDefaults"}}), TavPref::Detail::BadConversion);
}

TEST_F(AttributesTest, ExternNamesItsSourcesAndTriggers)
{
    // Spaces around a value are dropped, and the listed triggers are combined as bits.
    auto& single = addRoot<Probe>({{"extern", "id: page ;src:A.xml;trigger:activate,selection;"}});
    EXPECT_EQ(single.mExternId, "page");
    EXPECT_THAT(single.mExternSources, ElementsAre("A.xml"));
    EXPECT_EQ(single.mExternTriggers, Object::kExternOnActivate | Object::kExternOnSelection);

    // A last part without its semicolon is not read, so no source is found.
    EXPECT_THAT(addRoot<Probe>({{"extern", "id:page;src:A.xml"}}).mExternSources, ElementsAre());

    host.addStrings("Pages", {{"1", "A.xml"}, {"2", "B.xml"}});
    EXPECT_THAT(
        addRoot<Probe>({{"extern", "id:page;src:string-table:Pages;"}}).mExternSources, ElementsAre("A.xml", "B.xml"));
}

TEST_F(AttributesTest, OnlyTheLoadTriggerAppliesAnExternAtOnce)
{
    uiFiles.write("Framework/Page.xml", R"(<ardenix-ui><extern id="content"/></ardenix-ui>)");
    Object& root = addRoot();
    add<Framework::ExternObject>(&root, {{"id", "stage"}});

    add(&root, {{"extern", "id:stage;src:Page.xml;trigger:activate;"}});
    EXPECT_EQ(root.findById("content"), nullptr);

    add(&root, {{"extern", "id:stage;src:Page.xml;trigger:load;"}});
    EXPECT_NE(root.findById("content"), nullptr);
}

TEST_F(AttributesTest, ABoundPadReportsItsChangesButStaysZero)
{
    auto& margin = host.addSource("margin", 6);
    auto& object = addRoot<Probe>({{"pad-top", "data-source:margin;"}});
    margin = 7;

    // The count covers the object's whole life, from its creation with the binding to the
    // assignment of 7, while the pad itself takes neither 6 nor 7.
    EXPECT_EQ(object.positionChanges, 2);
    EXPECT_EQ(object.getPad(Object::kPadTop), 0);
}

TEST_F(AttributesTest, OnlyTheFirstFolderPlaceholderOfAToolTipIsFilledIn)
{
    uiFiles.makeFolder("ToolTips");
    const std::wstring folder = host.resolveImagePath(std::string("ToolTips"));
    ASSERT_FALSE(folder.empty());

    EXPECT_EQ(addRoot({{"tool-tip", "%ToolTips%/a.png %ToolTips%"}}).getTooltip(), folder + L"/a.png %ToolTips%");
}

} // namespace
} // namespace Tavon::Ardenix::Testing
