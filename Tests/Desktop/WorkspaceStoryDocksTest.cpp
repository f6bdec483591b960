// A painter's day with the gallery's docks on a real X server, along and over the docks: panels hidden all at once,
// a bar out of the top dock and back, palettes moved onto a dock by their strips, docks made by a drop, palettes grown
// by a drop, tabs let go over a dock or past an edge, and palettes left under others, each checked after a start too.

#include "Tests/Desktop/WorkspaceStory.h"

namespace Tavon::Ardenix::Testing {

// The tool bar let go over the palette of Collection lies in front of it, on the server too; the panels hidden all at
// once and a quit and a start leave it in front, as it lay.
void WorkspaceStoryTest::expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay()
{
    start();
    const auto toolsWindow = [] {
        const auto& bar =
            dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid("tools-bar"));
        return dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getPaletteLayout()->getPalette()).window();
    };
    const auto strip = stripOf(*toolsWindow());
    ASSERT_TRUE(strip);
    const Rect collection = settledFrameOnServer(windowOf("collection-panel"));
    EXPECT_THAT(
        afterSettling([&] { flick(*strip, collection.center() + Point(0, toolsWindow()->frame().height() / 2)); }),
        ::testing::IsEmpty());
    const Rect tools = settledFrameOnServer(*toolsWindow());
    ASSERT_TRUE(collection.contains(tools)) << describe(tools);
    // A point of the bar's own that Collection would hide.
    const Point seen = tools.center();
    xdotool(moveTo(Point(collection.minX() - 40, collection.minY() - 40)));
    settle();
    const Platform::Color inFront = pixelOnServer(seen);

    const WorkspaceInvariants::Places placed = WorkspaceInvariants::places();
    gallery->host().executeCommand("toggle-all-panels", "");
    settle();
    gallery.reset();
    EXPECT_THAT(afterSettling([&] { start(); }, [&] { return placed; }), ::testing::IsEmpty());
    ASSERT_EQ(settledFrameOnServer(*toolsWindow()), tools);
    EXPECT_TRUE(eventually([&] { return pixelOnServer(seen) == inFront; }))
        << "Collection covers the tool bar that lay in front of it";
}

TEST_F(WorkspaceStoryTest, PanelsHiddenAllAtOnceComeBackAfterAStartAsDeepAsTheyLay)
{
    expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay();
}

TEST_F(BareWorkspaceStoryTest, PanelsHiddenAllAtOnceComeBackAfterAStartAsDeepAsTheyLay)
{
    expectPanelsHiddenAllAtOnceToComeBackAsDeepAsTheyLay();
}

// A bar dragged by its grip out of the top dock makes a palette of its own, which, moved by its grip onto the dock,
// shows a line there and puts the bar back where the line showed, beside the bars and not over them. Dragged along the
// dock by its own grip, a bar stays in the dock rather than cover it in a palette of its own.
TEST_F(WorkspaceStoryTest, ABarGoesOutOfTheTopDockAndBackInWithoutCoveringIt)
{
    start();
    Framework::DockLayout* top = LayoutManager::instance()->findDock(0, Framework::DockStyle::Top);
    ASSERT_TRUE(top && top->getBars().size() == 2);
    Platform::Window& dock = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*top->getPalette()).window();
    const auto& content = *dynamic_cast<TAPaletteView&>(*dock.contentView()).clientView();
    Framework::BarLayout& options = *top->getBars().back();
    const auto grip = [&] {
        const auto& view = dynamic_cast<const TAGroupBoxView&>(viewOf(options.getFrameworkObject()));
        return onScreen(view, view.gripRect().center());
    };
    const Point onTheDock(1200, dock.frame().midY());

    EXPECT_THAT(afterSettling([&] { flick(grip(), Point(900, 780)); }), ::testing::IsEmpty());
    ASSERT_NE(options.getPaletteLayout(), top);
    Platform::Window& palette = *viewOf(options.getFrameworkObject()).window();
    EXPECT_FALSE(settledFrameOnServer(palette).intersects(settledFrameOnServer(dock)));

    const auto strip = stripOf(palette);
    ASSERT_TRUE(strip);
    bool lineShown = false;
    EXPECT_THAT(afterSettling([&] {
        xdotool(moveTo(*strip) + "mousedown 1");
        xdotool(moveTo(*strip + Point(30, 30)));
        xdotool(moveTo(onTheDock));
        // The server has moved the pointer; the program may not have read that yet.
        EXPECT_TRUE(eventually([&] { return content.drawDropIndicator(); }));
        lineShown = content.drawDropIndicator() && content.isDropIndicatorVertical();
        xdotool("mouseup 1");
    }),
        ::testing::IsEmpty());
    EXPECT_TRUE(lineShown);
    EXPECT_FALSE(content.drawDropIndicator());
    EXPECT_EQ(options.getPaletteLayout(), top);
    EXPECT_EQ(top->getBars().back(), &options);

    EXPECT_THAT(afterSettling([&] { flick(grip(), onTheDock + Point(300, 0)); }), ::testing::IsEmpty());
    EXPECT_EQ(options.getPaletteLayout(), top);
    expectAQuitAndAStartToKeepTheWorkspace();
}

// Moved by its strip over a dock, each palette shows a line in the dock where it would join it, and joins it there
// when let go; one that the dock cannot take moves out of the dock's way.
TEST_F(WorkspaceStoryTest, EveryPaletteMovedOntoADockJoinsItOrMovesBesideIt)
{
    start();
    Framework::DockLayout* right = LayoutManager::instance()->findDock(0, Framework::DockStyle::Right);
    ASSERT_TRUE(right);
    Platform::Window& dock = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*right->getPalette()).window();
    const auto& content = *dynamic_cast<TAPaletteView&>(*dock.contentView()).clientView();

    std::vector<std::string> floating;
    for (const auto* palette : LayoutManager::instance()->tree().mPalettes) {
        for (const auto* group :
            palette->isVisible() ? palette->getTabGroups() : std::vector<Framework::TabGroupLayout*>{})
            floating.push_back(group->getPanels().front()->getTag());
    }
    ASSERT_FALSE(floating.empty());
    for (const std::string& tag : floating) {
        SCOPED_TRACE(tag);
        if (isDocked(tag))
            continue;
        Platform::Window& window = windowOf(tag);
        const auto strip = stripOf(window);
        ASSERT_TRUE(strip);
        const Point over(dock.frame().midX(), dock.frame().midY() - 100);
        bool lineShown = false;
        EXPECT_THAT(afterSettling([&] {
            xdotool(moveTo(*strip) + "mousedown 1");
            xdotool(moveTo(*strip - Point(30, 30)));
            xdotool(moveTo(over));
            // The server has moved the pointer; give the program a moment to read that, where a dock takes it.
            for (const QDeadlineTimer deadline(1000); !content.drawDropIndicator() && !deadline.hasExpired();)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            lineShown = content.drawDropIndicator();
            xdotool("mouseup 1");
        }),
            ::testing::IsEmpty());
        EXPECT_FALSE(content.drawDropIndicator());
        if (isDocked(tag)) {
            EXPECT_TRUE(lineShown);
            EXPECT_EQ(&windowOf(tag), &dock);
        } else {
            EXPECT_FALSE(lineShown);
            EXPECT_FALSE(settledFrameOnServer(windowOf(tag)).intersects(settledFrameOnServer(dock).inset(1, 1)));
        }
    }
    expectAQuitAndAStartToKeepTheWorkspace();
}

// A dock that a drop makes, on any side and in either stock layout, by a palette moved by its strip, a tab or a bar:
// the palettes and bars that it would lie under move out of its way, and a quit and a start keep them so.
void WorkspaceStoryTest::expectEveryDockMadeByADropToLieClearOfThePalettes()
{
    using Framework::DockStyle;
    using Place = std::function<Point()>;
    const Point left(2, kScreenSize.height / 2);
    const Point right(kScreenSize.width - 2, kScreenSize.height / 2);
    const Point bottom(kScreenSize.width / 2, 2);
    const struct {
        const char* what;
        const wchar_t* layout;
        Place from;
        Point to;
        DockStyle side;
        /// What comes first: a bar leaves its dock by its grip for a palette of its own, which docks by its strip.
        std::function<void()> before = [] {};
    } drops[] = {
        {"Canvas by its strip", L"Studio", [] { return *stripOf(windowOf("canvas-panel")); }, left, DockStyle::Left},
        {"the tab of Layers", L"Studio", [] { return tabOf("layers-panel"); }, left, DockStyle::Left},
        {"the Tools bar by its strip", L"Studio", [] { return *stripOf(barWindowOf("tools-bar")); }, left,
            DockStyle::Left},
        {"the options bar by its strip", L"Studio", [] { return *stripOf(barWindowOf("options-bar")); }, bottom,
            DockStyle::Bottom, [] { flick(gripOf("options-bar"), Point(900, 780)); }},
        {"the Tools bar of Compact by its strip", L"Compact", [] { return *stripOf(barWindowOf("tools-bar")); }, right,
            DockStyle::Right},
    };
    start();
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        loadStockLayout(drop.layout, settle);
        ASSERT_FALSE(LayoutManager::instance()->findDock(0, drop.side));
        drop.before();
        settle();
        EXPECT_THAT(afterSettling([&] { carry(drop.from(), drop.to); }), ::testing::IsEmpty());
        const Framework::DockLayout* dock = LayoutManager::instance()->findDock(0, drop.side);
        ASSERT_TRUE(dock && shownWindowOf(*dock));
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
        expectAQuitAndAStartToKeepTheWorkspace();
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
}

TEST_F(WorkspaceStoryTest, EveryDockMadeByADropLiesClearOfThePalettesAlsoAfterAStart)
{
    expectEveryDockMadeByADropToLieClearOfThePalettes();
}

TEST_F(BareWorkspaceStoryTest, EveryDockMadeByADropLiesClearOfThePalettesAlsoAfterAStart)
{
    expectEveryDockMadeByADropToLieClearOfThePalettes();
}

// A palette that a drop makes larger, by a group dropped on its body or a tab on its tab bar, lies whole in front of
// the palettes beside it, which move clear of it, on the server too.
void WorkspaceStoryTest::expectAPaletteGrownByADropToPushTheOthersAside()
{
    using Place = std::function<Point()>;
    const struct {
        const char* what;
        Place from;
        Place to;
        const char* grown;
    } drops[] = {
        {"Lists onto Colour", [] { return tabOf("lists-panel"); }, [] { return bodyOf("colour-panel"); },
            "colour-panel"},
        {"Workspace onto Brushes", [] { return tabOf("workspace-panel"); }, [] { return bodyOf("popups-panel"); },
            "popups-panel"},
        {"Lists onto the tab bar of Layers", [] { return tabOf("lists-panel"); },
            [] { return endOfTabBarOf("layers-panel"); }, "layers-panel"},
        {"Stroke onto Layers", [] { return tabOf("sliders-panel"); }, [] { return bodyOf("layers-panel"); },
            "layers-panel"},
    };
    start();
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        loadStockLayout(L"Studio", settle);
        const Rect before = windowOf(drop.grown).frame();
        std::map<const Platform::Window*, bool> clearBefore;
        for (const auto& window : Platform::Application::shared().orderedWindows())
            clearBefore[window.get()] = !window->frame().intersects(before);
        EXPECT_THAT(afterSettling([&] { flick(drop.from(), drop.to()); }), ::testing::IsEmpty());
        Platform::Window& grown = windowOf(drop.grown);
        ASSERT_GT(grown.frame().height(), before.height());
        const Rect frame = settledFrameOnServer(grown);
        bool inFront = false;
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            inFront = inFront || window.get() == &grown;
            if (window.get() == &grown || !window->isVisible() || window->level() != Platform::WindowLevel::Floating
                || !window->frame().intersects(frame.inset(1, 1)))
                continue;
            EXPECT_TRUE(inFront) << "the palette at " << describe(window->frame()) << " lies over the grown one at "
                                 << describe(frame);
            EXPECT_FALSE(clearBefore[window.get()]) << "the palette at " << describe(window->frame())
                                                    << " was not moved clear of the grown one at " << describe(frame);
        }
    }
}

TEST_F(WorkspaceStoryTest, APaletteGrownByADropLiesInFrontAndClearOfThoseBesideIt)
{
    expectAPaletteGrownByADropToPushTheOthersAside();
}

TEST_F(BareWorkspaceStoryTest, APaletteGrownByADropLiesInFrontAndClearOfThoseBesideIt)
{
    expectAPaletteGrownByADropToPushTheOthersAside();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A tab let go over a dock that does not take it, or over the top bar, makes a palette that lies beside the dock or
// below the bar, clear of their panels and bars, as a palette moved there by its strip does.
void WorkspaceStoryTest::expectATabLetGoOverADockToLieBesideIt()
{
    const Point overTheGroups(kScreenSize.width - 160, kScreenSize.height - 700);
    const Point overTheTopBar(600, kScreenSize.height - 10);
    start();
    for (const Point to : {overTheGroups, overTheTopBar}) {
        SCOPED_TRACE(describe(Rect(to, {})));
        loadStockLayout(L"Studio", settle);
        EXPECT_THAT(afterSettling([&] { flick(tabOf("layers-panel"), to); }), ::testing::IsEmpty());
        ASSERT_FALSE(isDocked("layers-panel"));
        settledFrameOnServer(windowOf("layers-panel"));
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
}

TEST_F(WorkspaceStoryTest, ATabLetGoOverADockLiesBesideIt)
{
    expectATabLetGoOverADockToLieBesideIt();
}

TEST_F(BareWorkspaceStoryTest, ATabLetGoOverADockLiesBesideIt)
{
    expectATabLetGoOverADockToLieBesideIt();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A palette moved by its strip to the last row or column of each side of the screen, over the top bar, the right dock
// and the Tools bar, lies on the screen afterwards, clear of the docks, on the server too.
void WorkspaceStoryTest::expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks()
{
    const Point lastRows[] = {Point(300, kScreenSize.height), Point(600, kScreenSize.height - 1), Point(960, 0),
        Point(0, 540), Point(kScreenSize.width - 1, 540), Point(kScreenSize.width - 1, kScreenSize.height)};
    start();
    for (const Point to : lastRows) {
        SCOPED_TRACE(describe(Rect(to, {})));
        loadStockLayout(L"Studio", settle);
        EXPECT_THAT(afterSettling([&] { carry(*stripOf(windowOf("layers-panel")), to); }), ::testing::IsEmpty());
        if (isDocked("layers-panel"))
            continue;
        const Rect frame = settledFrameOnServer(windowOf("layers-panel"));
        EXPECT_TRUE(Rect({}, kScreenSize).contains(frame)) << describe(frame);
        EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
    }
    loadStockLayout(L"Studio", settle);
    const Point tools = barWindowOf("tools-bar").frame().center();
    EXPECT_THAT(afterSettling([&] { carry(*stripOf(windowOf("layers-panel")), tools); }), ::testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::nothingLiesOverTheDocks({}), ::testing::IsEmpty());
}

TEST_F(WorkspaceStoryTest, APaletteLetGoPastAnEdgeLiesOnTheScreenClearOfTheDocks)
{
    expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks();
}

TEST_F(BareWorkspaceStoryTest, APaletteLetGoPastAnEdgeLiesOnTheScreenClearOfTheDocks)
{
    expectAPaletteLetGoPastAnEdgeToLieClearOfTheDocks();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// Layers moved by its strip into Colour, and Colour brought in front of it by a click on its strip: nothing of Layers
// shows. After a quit and a start it lies where it was, in front of Colour, on the server too.
void WorkspaceStoryTest::expectAPaletteLeftWhollyUnderAnotherToComeBackInFront()
{
    start();
    const Rect colour = settledFrameOnServer(windowOf("colour-panel"));
    const Rect layers = settledFrameOnServer(windowOf("layers-panel"));
    const auto strip = stripOf(windowOf("layers-panel"));
    ASSERT_TRUE(strip);
    carry(*strip, *strip + (colour.origin - layers.origin) + Point(10, 10));
    settle();
    const Rect under = settledFrameOnServer(windowOf("layers-panel"));
    ASSERT_TRUE(colour.inset(-1, -1).contains(under)) << describe(under);
    xdotool(moveTo(Point(colour.minX() - 40, colour.minY() - 40)));
    settle();
    // What shows of Layers, at points over the whole of it.
    const auto pixels = [&] {
        std::vector<Platform::Color> shown;
        for (int row = 1; row < 6; ++row) {
            for (int column = 1; column < 6; ++column)
                shown.push_back(pixelOnServer(
                    Point(under.minX() + under.width() * column / 6, under.minY() + under.height() * row / 6)));
        }
        return shown;
    };
    const auto layersShown = pixels();
    const auto colourStrip = stripOf(windowOf("colour-panel"));
    ASSERT_TRUE(colourStrip);
    ASSERT_FALSE(under.contains(*colourStrip));
    xdotool(moveTo(*colourStrip) + "click 1");
    xdotool(moveTo(Point(colour.minX() - 40, colour.minY() - 40)));
    settle();
    ASSERT_TRUE(eventually([&] { return pixels() != layersShown; })) << "Colour came in front of Layers";

    gallery.reset();
    start();
    EXPECT_EQ(settledFrameOnServer(windowOf("layers-panel")), under);
    xdotool(moveTo(Point(colour.minX() - 40, colour.minY() - 40)));
    EXPECT_TRUE(eventually([&] { return pixels() == layersShown; })) << "Colour hides the whole of Layers";
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), ::testing::IsEmpty());
}

TEST_F(WorkspaceStoryTest, APaletteLeftWhollyUnderAnotherComesBackInFrontAfterAStart)
{
    expectAPaletteLeftWhollyUnderAnotherToComeBackInFront();
}

TEST_F(BareWorkspaceStoryTest, APaletteLeftWhollyUnderAnotherComesBackInFrontAfterAStart)
{
    expectAPaletteLeftWhollyUnderAnotherToComeBackInFront();
}

} // namespace Tavon::Ardenix::Testing
