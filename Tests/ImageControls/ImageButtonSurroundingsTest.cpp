// The image button where it meets its surroundings: tool-tips, the keyboard, a picture source beside a toggle source,
// externs, and listeners that delete it.

#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Utility/ExternObject.h"

namespace Tavon::Ardenix::Testing {
namespace {

using ImageButtonSurroundingsTest = FrameworkTest;

TEST_F(ImageButtonSurroundingsTest, TheLatestToolTipWinsAlsoAfterAResize)
{
    auto& ui = show(R"(<image-button id="a" width="20" height="20" tool-tip="ExtendedTooltipStyle:{}{Hello}"/>)");
    EXPECT_EQ(user.toolTipAt(ui["a"]), "Hello");

    ui["a"].setTooltip(L"Plain");
    EXPECT_EQ(user.toolTipAt(ui["a"]), "Plain");

    // The first text came from the markup, the second was plain, and this one is styled again. The
    // resize that follows must not bring back either of the earlier two.
    ui["a"].setTooltip(L"ExtendedTooltipStyle:{}{Again}");
    ui["a"].moveAndSize(10, 10, 200, 20);
    user.settle();
    EXPECT_EQ(user.toolTipAt(ui["a"]), "Again");
}

TEST_F(ImageButtonSurroundingsTest, APictureSourceLeavesTheToggleSourceItsClicks)
{
    host.addSource("picture", L"");
    auto& muted = host.addSource("muted", true);
    auto& ui = show(R"(<image-button id="a" width="20" height="20" src="data-source:picture;" data-source="muted"
                                     invert-toggle="true"/>)");
    // With invert-toggle a source that holds true shows the button as off. The click turns the
    // source to false and the button on, and the empty picture source must not take the place of
    // "muted" in this.
    EXPECT_FALSE(ui.get<Framework::ImageButton>("a").isToggled());

    user.click(ui["a"]);
    EXPECT_FALSE(muted.getValue());
    EXPECT_TRUE(ui.get<Framework::ImageButton>("a").isToggled());
}

TEST_F(ImageButtonSurroundingsTest, EachOfItsCommandsMayDeleteIt)
{
    LoadedUI* ui = nullptr;
    // The command captures the pointer by reference, since it is registered once, before any
    // markup is shown, and has to destroy the button of the current round.
    const auto& close = host.addCommand("close", [&] { ui->destroy("a"); });
    for (const std::string event : {"onLeftButtonDown", "onClickHold", "onDoubleClick", "onRightClick"}) {
        SCOPED_TRACE(event);
        ui = &show("<image-button id='a' width='20' height='20' dispatch-index='0' " + event + "='close'/>");
        const Spot spot((*ui)["a"]);
        if (event == "onRightClick") {
            user.rightClick(spot);
        } else if (event == "onDoubleClick") {
            user.doubleClick(spot);
        } else {
            // One press held for a second serves two events: the press itself, and the hold that
            // needs time to pass. The release then comes when the button is already gone.
            user.press(spot);
            user.wait(1);
            user.release();
        }
        user.wait(1);
        EXPECT_EQ(ui->find("a"), nullptr);
    }
    // Four events give four runs, so no gesture runs its command again after the button has been
    // deleted, not even the double click with its two presses.
    EXPECT_EQ(close.runCount, 4);
}

TEST_F(ImageButtonSurroundingsTest, ItsSourceMayDeleteIt)
{
    struct Deleter : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource*) override { ui->destroy("a"); }
        LoadedUI* ui = nullptr;
    } deleter;
    deleter.listenTo(&host.addSource<short>("page", 0), false);
    // The pointer is null until show returns, so the source must not change before. The click then
    // writes 1 over 0, and the listener destroys the button in the middle of its own click.
    deleter.ui = &show(R"(<image-button id="a" width="20" height="20" data-source="page" dispatch-index="1"/>)");

    user.click((*deleter.ui)["a"]);
    EXPECT_EQ(deleter.ui->find("a"), nullptr);
}

TEST_F(ImageButtonSurroundingsTest, SpaceClicksOnlyWhileThePointerIsOverIt)
{
    const auto& apply = host.addCommand("apply", [] {});
    auto& ui = show(R"(<image-button id="a" width="20" height="20" onClick="apply"/>)");
    // This click is the first of the two runs counted below, and it leaves the pointer over the
    // button, as the first space needs.
    user.click(ui["a"]);
    ui.view("a").window()->makeFirstResponder(&ui.view("a"));

    user.pressKey(' ');
    EXPECT_EQ(apply.runCount, 2);
    // The button is 20 high, so 60 further down is outside it. It still has the keyboard, and yet
    // the space must do nothing.
    user.hover(Spot(ui["a"]).movedBy(0, 60));
    user.pressKey(' ');
    EXPECT_EQ(apply.runCount, 2);
}

TEST_F(ImageButtonSurroundingsTest, AnExternListSwitchesOnLoadAndWhenToggledOnEvenIfThatDeletesIt)
{
    host.addSource<short>("page", 0);
    writeUI("Framework/First.xml", R"(<container id="first"/>)");
    writeUI("Framework/Second.xml", R"(<container id="second"/>)");
    // The button sits in the extern "own", and the second entry loads another file into just that.
    // The third entry comes after it, so the list has to be worked through to its end without
    // touching the deleted button.
    writeUI("Framework/Chooser.xml",
        R"(<image-button id="a" data-source="page" dispatch-index="1" extern-list=)"
        R"("id:stage;src:First.xml;trigger:load;|id:own;src:First.xml;trigger:activate;)"
        R"(|id:stage;src:Second.xml;trigger:activate;"/>)");
    auto& ui = load(R"(<container><extern id="stage"/><extern id="own" src="Chooser.xml"/></container>)");
    EXPECT_NE(ui.find("first"), nullptr);
    EXPECT_EQ(ui.find("second"), nullptr);

    auto& button = ui.get<Framework::ImageButton>("a");
    button.mouseEntered();
    button.mouseDown();
    // Page goes from 0 to 1, the button's index, which turns the button on and sets off the
    // entries marked activate.
    button.mouseUp();
    EXPECT_EQ(ui.find("a"), nullptr);
    EXPECT_NE(ui.find("second"), nullptr);
}

TEST_F(ImageButtonSurroundingsTest, AnExternDelayHoldsTheSwitchItsClickAsksForUntilTheClickHasEnded)
{
    writeUI(
        "Framework/Pager.xml", R"(<image-button id="a" width="20" height="20" onClick="next" extern-delay="pager"/>)");
    writeUI("Framework/Next.xml", R"(<container id="next"/>)");
    auto& ui = load(R"(<container><extern id="pager" src="Pager.xml"/></container>)");
    bool wasStillThere = false;
    host.addCommand("next", [&] {
        // The target is the extern that holds the button, so switching at once would delete the
        // button while its click is being handled. The flag records that it is still there after
        // the call returns.
        Framework::ExternObject::apply("pager", "Next.xml");
        wasStillThere = ui.find("a") != nullptr;
    });

    auto& button = ui.get<Framework::ImageButton>("a");
    button.mouseEntered();
    button.mouseDown();
    button.mouseUp();
    EXPECT_TRUE(wasStillThere);
    EXPECT_EQ(ui.find("a"), nullptr);
    EXPECT_NE(ui.find("next"), nullptr);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
