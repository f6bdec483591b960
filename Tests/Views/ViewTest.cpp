/*
 * Checks how a view tree behaves through what a caller or user can observe: pixels, hits, frames
 * and a diary of hooks. The tests put their views under the fixture's `content`, 400 by 300 with y
 * running upwards, and act on them directly or through `user`. Drawing and layout are deferred, so
 * `user.settle()` or a pixel read comes before their effects are checked.
 */
#include "Platform/Foundation/Property.h"
#include "Platform/Graphics/Image.h"
#include "Tests/Views/ViewsTest.h"

namespace Tavon::Ardenix::Platform {

using ViewTest = ViewsTest;

TEST_F(ViewTest, NestedFlippedAndUnflippedViewsAreDrawnAndHitInTheSamePlace)
{
    // `outer` spans y 30 to 230 in the window and counts down from 230, so `middle`, 20 below that
    // top, covers x 30 to 130 and y 110 to 210. `middle` counts up again, which puts `inner` at x
    // 110 to 150 and y 115 to 125.
    const auto outer = add(content, "outer", {20, 30, 200, 200});
    outer->flipped = true;
    outer->color = Color::redColor();
    const auto middle = add(outer, "middle", {10, 20, 100, 100});
    middle->color = Color::greenColor();
    const auto inner = add(middle, "inner", {80, 5, 40, 10});
    inner->color = Color::blueColor();

    EXPECT_EQ(inner->convertRectToView(inner->bounds(), nullptr), Rect(110, 115, 40, 10));
    EXPECT_EQ(inner->visibleRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(outer->convertPointFromView({0, 0}, inner.get()), Point(90, 115));

    // The points lie a quarter of a unit from an edge, so a small error in flipping or clipping
    // hits another view. {130.25, 120} is within the frame of `inner` but past the edge of
    // `middle`, and so belongs to `outer`.
    const std::pair<Point, Probe*> cases[] = {{{110.25, 115.25}, inner.get()}, {{129.75, 124.75}, inner.get()},
        {{109.75, 120}, middle.get()}, {{120, 125.25}, middle.get()}, {{30.25, 209.75}, middle.get()},
        {{130.25, 120}, outer.get()}, {{40, 210.25}, outer.get()}, {{219.75, 30.25}, outer.get()}};
    for (const auto& [point, view] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_EQ(user.pixel({*content, point}), view->color);
        user.click({*content, point});
        EXPECT_EQ(view->lastEvent.locationInWindow, point);
    }
    EXPECT_EQ(user.pixel({*content, {220.25, 100}}), Color::whiteColor());
}

TEST_F(ViewTest, RotationTurnsDrawingAndHitsAboutTheCentre)
{
    const auto marker = add(content, "marker", {90, 60, 20, 80});
    marker->color = Color::redColor();
    const auto tip = add(marker, "tip", {0, 70, 20, 10});
    tip->color = Color::blueColor();
    user.settle();
    marker->setFrameCenterRotation(90);

    // The centre is (100, 100). A positive quarter turn is counterclockwise: the middle of the tip
    // goes from (100, 135) to (65, 100), its offset (0, 35) becoming (-35, 0).
    EXPECT_EQ(user.pixel({*content, {65, 100}}), Color::blueColor());
    EXPECT_EQ(user.pixel({*content, {135, 100}}), Color::redColor());
    EXPECT_EQ(user.pixel({*content, {100, 135}}), Color::whiteColor());
    EXPECT_EQ(window->viewAt({65, 100}), tip.get());
    EXPECT_EQ(window->viewAt({100, 135}), content.get());
}

TEST_F(ViewTest, ChangingOneOfAThousandViewsDrawsOnlyWhatItTouches)
{
    std::vector<std::shared_ptr<Probe>> cells;
    cells.reserve(1000);
    for (int index = 0; index < 1000; ++index) {
        const int column = index % 40, row = index / 40;
        cells.push_back(add(content, "cell", Rect(column * 10, row * 10, 10, 10)));
    }
    user.settle();
    for (const auto& cell : cells)
        cell->drawCount = 0;

    // 500 is marked twice yet may be drawn only once. Cells 0 and 999 sit in opposite corners, so
    // redrawing one rectangle round all the changes would reach far more than three cells.
    for (const int index : {0, 500, 500, 999}) {
        cells[index]->color = Color::redColor();
        cells[index]->setNeedsDisplay();
    }
    EXPECT_EQ(cells[500]->drawCount, 0);
    EXPECT_EQ(user.pixel(cells[500]), Color::redColor());
    EXPECT_EQ(cells[500]->drawCount, 1);
    EXPECT_EQ(std::ranges::count_if(cells, &Probe::drawCount), 3);
}

TEST_F(ViewTest, MovingHidingFadingAndRemovingUncoverWhatLayBelow)
{
    const auto view = add(content, "view", {10, 10, 20, 20});
    view->color = Color::blackColor();
    // A spot keeps the place and does not follow the view, so it still names the old pixels after
    // the move.
    const Spot oldPlace(view);
    EXPECT_EQ(user.pixel(oldPlace), Color::blackColor());

    view->setFrameOrigin({50, 50});
    const Spot place(view);
    EXPECT_EQ(user.pixel(oldPlace), Color::whiteColor());
    view->setAlphaValue(0.5);
    EXPECT_NEAR(user.pixel(place).red(), 0.5, 0.02);
    view->setHidden(true);
    EXPECT_EQ(user.pixel(place), Color::whiteColor());
    EXPECT_EQ(window->viewAt({60, 60}), content.get());
    view->setHidden(false);
    EXPECT_NE(user.pixel(place), Color::whiteColor());
    view->removeFromSuperview();
    EXPECT_EQ(user.pixel(place), Color::whiteColor());
}

TEST_F(ViewTest, TreeIgnoresCyclesAndOutlivesItsOwners)
{
    auto parent = add(content, "parent", {0, 0, 50, 50});
    const auto first = add(parent, "first", {0, 0, -5, 0});
    const auto second = add(parent, "second", {});
    // Null, an ancestor and the view itself: the last two would close a cycle, and each call must
    // leave the tree unchanged.
    for (const std::shared_ptr<View>& impossible : {std::shared_ptr<View>(), content, std::shared_ptr<View>(parent)})
        parent->addSubview(impossible);
    parent->addSubview(second, Ordering::Below, first.get());
    EXPECT_THAT(parent->subviews(), ElementsAre(second, first));

    auto other = showPanel({600, 100, 100, 100});
    other->contentView()->addSubview(parent);
    EXPECT_THAT(content->subviews(), IsEmpty());
    EXPECT_EQ(first->window(), other.get());

    other.reset();
    EXPECT_EQ(first->window(), nullptr);
    parent.reset();
    EXPECT_EQ(first->superview(), nullptr);
}

TEST_F(ViewTest, HooksComeOnceForARealChangeAndNotOtherwise)
{
    struct Hooked : Probe {
        using Probe::Probe;
        void viewDidMoveToWindow() override { note("window"); }
        void viewDidMoveToSuperview() override { note("superview"); }
        void viewDidUnhide() override { note("unhide"); }
        void layout() override { note("layout"); }
        void updateTrackingAreas() override { note("areas"); }
        void viewWillDraw() override
        {
            note("willDraw");
            // Asking for another draw from inside the hook must not start a second round; the
            // diary expects one "willDraw".
            setNeedsDisplay();
        }
    };
    const auto view = add<Hooked>(content, "view", {0, 0, 50, 50});
    const Handle observer = view->observeFrame([&] { view->note("frame"); });
    user.settle();
    EXPECT_THAT(
        takeDiary(), ElementsAre("view window", "view superview", "view layout", "view areas", "view willDraw"));

    view->setFrame({0, 0, 50, 50});
    user.settle();
    EXPECT_THAT(takeDiary(), IsEmpty());

    view->setFrameSize({60, 50});
    // The view's own flag does not change here; showing its hidden ancestor again is enough for
    // "unhide".
    content->setHidden(true);
    content->setHidden(false);
    user.settle();
    EXPECT_THAT(takeDiary(), ElementsAre("view frame", "view unhide", "view layout", "view areas", "view willDraw"));
}

TEST_F(ViewTest, HooksThatRearrangeTheSiblingsLeaveTheVisitToThoseThatWereThereAndStillAre)
{
    struct Hooked : Probe {
        using Probe::Probe;
        void viewDidMoveToWindow() override { note("window"); }
    };
    const auto parent = std::make_shared<View>(Rect(0, 0, 200, 50));
    const auto first = add<Hooked>(parent, "first", {0, 0, 50, 50});
    // Held weakly, so that the parent is the only lasting owner and `expired()` can show that the
    // visit kept nothing alive.
    const std::weak_ptr<Hooked> second = add<Hooked>(parent, "second", {50, 0, 50, 50});
    add<Hooked>(parent, "third", {100, 0, 50, 50});
    first->reactions["window"] = [&] {
        // The second hears that it leaves the window, and the fourth that it comes in; neither gets a turn.
        second.lock()->removeFromSuperview();
        add<Hooked>(parent, "fourth", {150, 0, 50, 50});
    };

    content->addSubview(parent);
    // The reaction would dereference the expired `second` if the window hook came again while the
    // tree is torn down.
    first->reactions.clear();
    EXPECT_THAT(takeDiary(), ElementsAre("first window", "second window", "fourth window", "third window"));
    EXPECT_TRUE(second.expired());
}

TEST_F(ViewTest, AutoresizingSharesTheChangeAmongTheFlexibleParts)
{
    // The content grows by 400 by 300. A single flexible part takes the whole change, as in 100 +
    // 400 = 500. Several share it in proportion to their size, so the last row's 100, 100 and 200
    // become 200, 200 and 400.
    const std::pair<View::AutoresizingMask, Rect> cases[] = {
        {View::NotSizable, {100, 50, 100, 50}},
        {View::WidthSizable | View::HeightSizable, {100, 50, 500, 350}},
        {View::MinXMargin | View::MinYMargin, {500, 350, 100, 50}},
        {View::MinXMargin | View::WidthSizable | View::MaxXMargin, {200, 50, 200, 50}},
    };
    for (const auto& entry : cases)
        add(content, "view", {100, 50, 100, 50})->setAutoresizingMask(entry.first);

    window->setContentSize({800, 600});
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(content->subviews()[index]->frame(), cases[index].second) << index;
}

TEST_F(ViewTest, BindingsPushAtOnceAndOnEverySet)
{
    Property<bool> hidden(true);
    Property<String> tip("Zoom");
    auto view = add(content, "view", {});
    view->bind(ViewBinding::Hidden, hidden);
    view->bind(ViewBinding::ToolTip, tip);
    view->bind(ViewBinding::Title, tip);
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(view->toolTip(), String("Zoom"));
    EXPECT_FALSE(view->isBound(ViewBinding::Title));

    // The binding runs from property to view only: this leaves the property true, and setting that
    // same value again still pushes it.
    view->setHidden(false);
    EXPECT_TRUE(hidden.get());
    hidden.set(true);
    EXPECT_TRUE(view->isHidden());

    view->unbind(ViewBinding::Hidden);
    hidden.set(false);
    EXPECT_TRUE(view->isHidden());

    // Drops the last reference while the tool tip is still bound; the property outlives the view
    // and must no longer reach it.
    std::exchange(view, nullptr)->removeFromSuperview();
    tip.set("Nobody listens");
}

} // namespace Tavon::Ardenix::Platform
