/*
 * Builds containers from UI markup and checks what they do for the objects inside them: placing
 * views, showing and hiding, passing on clicks and taking a size from the children. A container
 * answers with its parent's view, so results are read from the buttons inside it and from the
 * host's data sources. Clicks start at a child through reportClick, and their effect shows in the
 * source bound to a check box or radio button. The corner radius test constructs its objects
 * directly, without markup.
 */
#include "Examples/Host/PlainWindow.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_Container.h"
#include "Vantaframe/Source/Objects/Controls/MouseResponder.h"
#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::MouseResponder;
using Utility::Size;

class ContainerTest : public FrameworkTest {
protected:
    /// What a label does when it is clicked.
    static void reportClick(LoadedUI& ui, const std::string& id)
    {
        // The click is reported to the parent on behalf of the object with this id, so no pointer
        // position or view is involved.
        ui.get<MouseResponder>(id).notifyParent(ui[id].getParentPtr(), &MouseResponder::notify_onMouseClick);
    }
};

TEST_F(ContainerTest, OffsetsAddUpAndTheViewsGoIntoTheNearestRealView)
{
    auto& ui = show(R"(
        <container id="outer" x="10" y="20" width="200" height="100">
            <container id="inner" x="1" y="2" width="100" height="50">
                <button id="button" x="5" y="5" width="60" height="24"/>
            </container>
        </container>)");
    auto& windowView = ui.view("outer");
    EXPECT_EQ(ui.view("button").superview(), &windowView);
    // The offsets of both containers add to the button's own: x is 10 + 1 + 5 = 16, and the top
    // edge lies 20 + 2 + 5 = 27 below the window's top. The button's height of 24 comes off as
    // well, because the view's y is its bottom edge.
    EXPECT_EQ(
        ui.view("button").frame(), Platform::Rect(16, Example::PlainWindow::kFrame.size.height - 27 - 24, 60, 24));

    // removeChild does not delete the child, so the pointer takes over ownership here.
    const std::unique_ptr<Framework::Object> inner(&ui["inner"]);
    ui["outer"].removeChild(inner.get());
    // The button belongs to the inner container, yet its view has to leave with it, while the
    // button itself stays a child of the inner one.
    EXPECT_TRUE(windowView.subviews().empty());
    EXPECT_EQ(inner->getChildren().size(), 1u);
}

TEST_F(ContainerTest, AChildTakenOutTakesOnlyItsOwnViewAndTheContainerAnswersWithItsParentsView)
{
    auto& ui = show(R"(<container id="group"><button id="gone"/><button id="stays"/></container>)");
    auto& group = ui.get<Framework::Cocoa::Container>("group");
    // This is the view of the button "stays"; the view that the group answers with is its
    // superview.
    Platform::View& windowView = ui.view("stays");
    EXPECT_EQ(group.view(), windowView.superview());
    EXPECT_EQ(group.superview(), group.view());
    EXPECT_EQ(group.containerView(), group.view());

    const std::unique_ptr<Framework::Object> gone(&ui["gone"]);
    group.removeChild(gone.get());
    EXPECT_EQ(ui.view("stays").superview(), group.view());
    EXPECT_EQ(group.view()->subviews().size(), 1u);
    EXPECT_EQ(gone->getParentPtr(), nullptr);
}

TEST_F(ContainerTest, ShowsAndHidesEveryChildAndSoWritesTheirSources)
{
    auto& shown = host.addSource("shown", true);
    auto& ui = show(R"(
        <container id="group" visible="false">
            <container><button id="nested"/></container>
            <button visible="data-source:shown"/>
        </container>)");
    // The source began as true, so false can only have been written when the hidden group hid its
    // children.
    EXPECT_TRUE(ui.view("nested").isHidden());
    EXPECT_FALSE(shown.getValue());

    ui["group"].show();
    EXPECT_FALSE(ui.view("nested").isHidden());
    EXPECT_TRUE(shown.getValue());
}

TEST_F(ContainerTest, OnlyALinkedContainerPassesAClickToItsChildren)
{
    // Both rounds share one host, so each gets a source of its own and the second does not start
    // from the first one's value.
    for (const bool link : {false, true}) {
        const std::string suffix = link ? "true" : "false";
        auto& snap = host.addSource("snap-" + suffix, false);
        auto& ui = show("<container link='" + suffix + "'><container id='label'/><checkbox data-source='snap-" + suffix
            + "'/></container>");
        // The label is a sibling of the check box, so the click can reach the box only through the
        // container. One click toggles once, which makes the value equal to link.
        reportClick(ui, "label");
        EXPECT_EQ(snap.getValue(), link);
    }
}

TEST_F(ContainerTest, AClickIsTakenByAnEnabledParentOrElseByTheSenderItself)
{
    auto& snap = host.addSource("snap", false);
    auto& mode = host.addSource("mode", L"a");
    auto& ui = show(R"(
        <checkbox id="box" data-source="snap" enabled="false"><container id="box-label"/></checkbox>
        <radio id="radio" data-source="mode" command-id="b" enabled="false"><container id="radio-label"/></radio>)");

    // Both parents are disabled, so the clicks must change neither source.
    reportClick(ui, "box-label");
    reportClick(ui, "radio-label");
    EXPECT_FALSE(snap.getValue());
    EXPECT_EQ(mode.getValue(), L"a");

    ui["box"].enable();
    ui["radio"].enable();
    reportClick(ui, "box-label");
    reportClick(ui, "radio-label");
    EXPECT_TRUE(snap.getValue());
    EXPECT_EQ(mode.getValue(), L"b");

    // The box reports this click itself and its parent does not take it, so the box toggles its
    // own value from true back to false.
    reportClick(ui, "box");
    EXPECT_FALSE(snap.getValue());
}

TEST_F(ContainerTest, AutoSizeTakesTheChildrensTotalIfTheFlowHasOne)
{
    auto& ui = show(R"(
        <container id="column" flow="equal-vertical" auto-size="true" width="100" height="300">
            <container height="minimum:20;maximum:20;"/>
            <container height="minimum:30;maximum:30;"/>
        </container>
        <container id="row" flow="left-to-right" auto-size="true" width="minimum:90;value:100;" height="40">
            <container width="10" height="10"/>
        </container>)");
    // The column's fixed heights of 20 and 30 add up to 50, which replaces its 300 and becomes its
    // maximum too. The left-to-right flow yields no total, so the row keeps its 100 by 40 and its
    // minimum of 90.
    EXPECT_EQ(ui["column"].getActualSize(), Size(100, 50));
    EXPECT_EQ(ui["column"].Height().maximum(), 50);
    EXPECT_EQ(ui["row"].getActualSize(), Size(100, 40));
    EXPECT_EQ(ui["row"].Width().minimum(), 90);
}

TEST_F(ContainerTest, NestedEqualFlowsPlaceEveryViewAndAHiddenOneWhereItSaysItself)
{
    auto& ui = show(R"(
        <container flow="equal-vertical" x="10" width="200" height="48">
            <container flow="equal-horizontal"><button id="left"/><button id="right"/></container>
            <container flow="equal-horizontal">
                <button id="hidden" visible="false" x="3" y="4" width="20" height="23"/>
                <button id="below"/>
            </container>
        </container>)");
    const double top = Example::PlainWindow::kFrame.size.height;
    // The height of 48 gives two rows of 24, and the width of 200 two buttons of 100. The hidden
    // button takes no share, so "below" gets the full 200. The hidden one is placed by its own x
    // and y from the second row's corner: 10 + 3 = 13 across and 24 + 4 = 28 down.
    for (const auto& [id, frame] : std::initializer_list<std::pair<std::string, Platform::Rect>>{
             {"left", {10, top - 24, 100, 24}},
             {"right", {110, top - 24, 100, 24}},
             {"below", {10, top - 48, 200, 24}},
             {"hidden", {13, top - 24 - 4 - 23, 20, 23}},
         })
        EXPECT_EQ(ui.view(id).frame(), frame) << id;
}

TEST_F(ContainerTest, TheCollapseSourceIsMadeOnceAndStaysTheHosts)
{
    auto& ui = load(R"(
        <container id="first" collapse="details" width="120" height="80"/>
        <container id="second" collapse="details" width="1" height="1"/>)");
    ui.destroy("first");
    ui.destroy("second");

    const auto* source = DataBinding::findTypedSource<Size>("details");
    ASSERT_NE(source, nullptr);
    // The first container's size stands: the second one uses the same name but does not overwrite
    // it with 1 by 1, and the source outlives both containers.
    EXPECT_EQ(source->getValue(), Size(120, 80));
}

TEST_F(ContainerTest, TheCornerRadiusIsThatOfTheMomentOfConstruction)
{
    // Constructed before the default is set, this object has to keep 0 afterwards, so the radius
    // is not looked up again on each call.
    const Framework::ObjectWithCornersFromAppDefaut before(nullptr);
    host.setDefault("corner-radius", "4.5");
    const Framework::ObjectWithCornersFromAppDefaut after(nullptr);
    EXPECT_EQ(before.appCornerRadius(), 0.0f);
    EXPECT_EQ(after.appCornerRadius(), 4.5f);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
