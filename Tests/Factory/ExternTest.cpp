/*
 * Checks how an extern brings the content of another UI file into a tree and swaps it while the
 * program runs. The content becomes a sibling just before the extern, which itself stays in the
 * tree as the place holder, so outlines read "top(one place z)". Tests switch externs by id,
 * through the factory or through ExternObject directly, and then compare the outline, the log or
 * the history of calls that the probes record. Taking the history also clears it, so a test takes
 * it once before the step it measures.
 */
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/Objects/Utility/ExternObject.h"

namespace Tavon::Ardenix::Testing {

using Framework::ExternObject;

// Choices last for the life of the process, so every test has extern ids of its own.
class ExternTest : public FactoryTest {
protected:
    ExternTest()
    {
        // One.xml has a theme of its own so that tests can see it replaced; Two.xml has none.
        writeUI("Framework/One.xml", R"(<probe id="one" theme="own"/>)");
        writeUI("Framework/Two.xml", R"(<probe id="two"/>)");
    }
};

TEST_F(ExternTest, ContentTakesThePlaceWeightAndThemeOfTheExternAndIsLaidOutWhenSwitched)
{
    auto& ui = load(R"(
        <probe id="top" flow="equal-horizontal" width="400" height="50" spacing="0" indent="0" theme="dark">
            <extern id="place" src="One.xml" weight="3"/><probe id="z"/>
        </probe>)");
    EXPECT_EQ(outline(ui.root()), "top(one place z)");
    EXPECT_EQ(ui["one"].getTheme(), "dark");

    factory().triggerExtern("place", "Two.xml");
    EXPECT_EQ(outline(ui.root()), "top(two place z)");
    // The weight of 3 passes to the new content and the extern takes no room: 400 * 3 / (3 + 1) =
    // 300.
    EXPECT_EQ(ui["two"].getObjectRect().width, 300);

    Probe::takeHistory();
    // Neither the file already shown nor an empty name causes a reload.
    factory().triggerExtern("place", "Two.xml");
    factory().triggerExtern("place", "");
    EXPECT_EQ(Probe::takeHistory(), "");

    factory().triggerExtern("place", "Missing.xml");
    EXPECT_EQ(outline(ui.root()), "top(place z)");
    EXPECT_THAT(takeLog(),
        testing::ElementsAre("The extern \"place\" shows \"Missing.xml\", which is not read: it does not exist."));
}

TEST_F(ExternTest, ContentUnderNoThemeAtAllLosesItsOwn)
{
    EXPECT_EQ(load(R"(<probe><extern id="bare" src="One.xml"/></probe>)")["one"].getTheme(), "");
}

TEST_F(ExternTest, AChoiceOutlivesTheUIAndWinsOverSrc)
{
    // The choice is stored under the id before any such extern exists, and the extern picks it up
    // when loaded.
    ExternObject::apply("kept", "Two.xml");
    EXPECT_EQ(outline(load(R"(<probe id="top"><extern id="kept" src="One.xml"/></probe>)").root()), "top(two kept)");
}

TEST_F(ExternTest, ASuspendedExternLoadsItsLastChoiceOnResumingEvenIfUnchanged)
{
    load(R"(<probe><extern id="held" src="One.xml"/></probe>)");
    Probe::takeHistory();

    ExternObject::suspendExtern("held");
    ExternObject::apply("held", "Two.xml");
    ExternObject::apply("held", "One.xml");
    EXPECT_EQ(Probe::takeHistory(), "");

    // The last choice equals the file already shown, yet resuming deletes the old content and
    // builds it anew. Two.xml, chosen in between, is never loaded.
    ExternObject::resumeExterns();
    EXPECT_EQ(Probe::takeHistory(), "one:delete one:init one:pre one:create one:post");
    ExternObject::apply("held", "Two.xml");
    EXPECT_THAT(Probe::takeHistory(), testing::EndsWith("two:post"));
}

TEST_F(ExternTest, TheLaterOfTwoNamesakesGoesOnSwitchingWhenTheEarlierIsDestroyed)
{
    auto& earlier = load(R"(<probe><extern id="twin" src="One.xml"/></probe>)");
    auto& later = load(R"(<probe id="top"><extern id="twin" src="One.xml"/></probe>)");
    // Destroying one namesake must not drop the other from the id's lookup.
    delete &earlier.root();

    ExternObject::apply("twin", "Two.xml");
    EXPECT_EQ(outline(later.root()), "top(two twin)");
}

TEST_F(ExternTest, ParentlessAndSelfLoadingExternsLoadNothing)
{
    // Content goes into the extern's parent, so an extern at the root has nowhere to put it.
    load(R"(<extern src="One.xml"/>)");
    EXPECT_EQ(Probe::takeHistory(), "");

    writeUI("Framework/Loop.xml", R"(<probe id="loop"><extern id="again" src="Loop.xml"/></probe>)");
    EXPECT_EQ(outline(load(R"(<probe id="top"><extern id="x" src="Loop.xml"/></probe>)").root()), "top(loop(again) x)");
    EXPECT_TRUE(logged("Loop.xml\" is not read again: it is being read already."));
}

TEST_F(ExternTest, ContentMaySwitchTheExternsAroundItWhileItIsBeingRead)
{
    writeUI("Framework/Nest.xml", R"(<probe id="nest"><extern id="inner" src="One.xml"/></probe>)");
    writeUI("Framework/Self.xml", R"(<probe id="self" extern="id:inner;src:Two.xml;trigger:load;"/>)");
    writeUI("Framework/Outer.xml", R"(<probe><probe extern="id:outer;src:One.xml;trigger:load;"/><probe/></probe>)");
    auto& ui = load(R"(<probe id="top"><extern id="outer" src="Nest.xml"/></probe>)");

    // Self.xml switches the very extern that is reading it, so Two.xml must win and nothing of
    // Self.xml may remain.
    ExternObject::apply("inner", "Self.xml");
    EXPECT_EQ(outline(ui.root()), "top(nest(two inner) outer)");

    // The inner extern lives in the content of the outer one, which Outer.xml switches to One.xml.
    // That destroys the inner extern in the middle of its own load, with a last probe still to be
    // read.
    ExternObject::apply("inner", "Outer.xml");
    EXPECT_EQ(outline(ui.root()), "top(one outer)");
}

TEST_F(ExternTest, AFaultyFileLeavesNothingBehind)
{
    // The first probe is sound and the fault comes only in the second, so objects already built
    // must be discarded too.
    writeUI("Framework/Bad.xml", R"(<probe id="whole"/><probe id="half"><probe weight="heavy"/></probe>)");
    auto& ui = load(R"(<probe id="top"><extern id="frail" src="One.xml"/><probe id="z"/></probe>)");

    ExternObject::apply("frail", "Bad.xml");
    EXPECT_TRUE(logged("Bad.xml"));
    EXPECT_EQ(outline(ui.root()), "top(frail z)");

    ExternObject::apply("frail", "Two.xml");
    EXPECT_EQ(outline(ui.root()), "top(two frail z)");
}

// A file of another kind than a UI file is told as such, by the name that the extern gives it.
TEST_F(ExternTest, AFileThatHoldsNoUIIsToldByTheNameAsWritten)
{
    uiFiles.write("Framework/Settings.xml", R"(<settings><datasource name="x">1</datasource></settings>)");
    auto& ui = load("<probe id=\"top\">\n<extern id=\"settings\" src=\"Settings.xml\"/></probe>");
    EXPECT_EQ(outline(ui.root()), "top(settings)");
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::EndsWith(
            ", line 2: \"Settings.xml\" is not read: its root element is <settings>, not <ardenix-ui>.")));
}

} // namespace Tavon::Ardenix::Testing
