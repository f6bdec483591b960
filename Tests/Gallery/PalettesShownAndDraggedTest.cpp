// Where a palette comes that the Window menu shows or that the painter drags: clear of the others, in reach past the
// edges of the screen, and at its own size.
#include "Tests/Gallery/PalettePlacesTest.h"

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;
using Platform::Rect;

} // namespace

// A palette that the Window menu shows comes where it lay, or, where it would lie there over another that shows, to the
// nearest place clear of the others: in Compact, Editors came over the end of My tools' strip and its gear button,
// with room to the right of My tools; in Studio, Layers came back under Canvas, which the painter had moved there.
TEST_F(PalettePlacesTest, APaletteThatTheWindowMenuShowsComesClearOfTheOthers)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* command;
        const char* shown;
    };
    const Case cases[] = {
        {"Editors in Compact", [this] { gallery->host().executeCommand("Menus|CompactLayout", {}); }, "Editors|Title",
            "the palette of editors-panel"},
        {"Layers in Studio, Canvas moved to where it lay",
            [this] {
                const Rect layers = frameOf("the palette of layers-panel");
                gallery->host().executeCommand("Layers|Title", {});
                user.settle();
                dragByTheStrip("the palette of canvas-panel", Point(layers.midX(), layers.maxY() - 4));
            },
            "Layers|Title", "the palette of layers-panel"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        start();
        each.before();
        user.settle();
        ASSERT_FALSE(WorkspaceInvariants::places().contains(each.shown));
        gallery->host().executeCommand(each.command, {});
        user.settle();
        const Rect shown = frameOf(each.shown);
        for (const auto& [name, place] : WorkspaceInvariants::places()) {
            EXPECT_TRUE(name == each.shown || !place.frame.intersects(shown))
                << name << " at " << place.frame.x() << ", " << place.frame.y() << " under " << each.shown << " at "
                << shown.x() << ", " << shown.y();
        }
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// Editors dragged to the left edge makes a dock there as wide as itself, and the screen shrinks until the room between
// that dock and the one at the right is narrower than a palette: the palettes that no longer fit lie over a part of
// each dock, where each can be taken hold of, rather than all over the right one, where they hid one another's strips
// and could hide that dock whole.
TEST_F(PalettePlacesTest, PalettesWiderThanTheRoomBetweenTwoDocksLieOverAPartOfEach)
{
    start();
    const Rect editors = frameOf("the palette of editors-panel");
    user.drag(Point(editors.midX(), editors.maxY() - 4), Point(kDesktop.minX() + 2, kDesktop.midY()));
    ASSERT_TRUE(WorkspaceInvariants::places().contains("the dock of editors-panel"));
    const auto before = WorkspaceInvariants::places();
    const Rect narrow{0, 0, 980, 700};
    const Platform::Handle screens = Platform::Screen::replaceScreens({{narrow, narrow}});
    user.settle();
    EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(before), testing::IsEmpty());
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    takeLog();
    gallery.reset();
}

// A palette dragged by its strip past an edge or a corner of the screen, in either stock layout, on a screen of
// fractional size as well, keeps enough of itself on the screen to be dragged back.
TEST_F(PalettePlacesTest, APaletteDraggedPastTheEdgesOfTheScreenStaysWhereItCanBeDraggedBack)
{
    for (const Rect& screen : {Rect(0, 0, 1670.62, 1112.43), Rect(0, 0, 960, 540)}) {
        const Platform::Handle screens = Platform::Screen::replaceScreens({{screen, screen}});
        for (const std::wstring layout : {L"Studio", L"Compact"}) {
            start();
            auto& layouts = *LayoutManager::instance();
            const auto list = layouts.getStockLayoutList();
            layouts.loadDefaultLayout(static_cast<std::size_t>(std::distance(list.begin(), list.find(layout))));
            user.settle();
            for (const auto& [name, place] : WorkspaceInvariants::places()) {
                if (!name.starts_with("the palette of "))
                    continue;
                const Point past[] = {{screen.maxX() + 22, screen.midY() - 400},
                    {screen.maxX() + 22, screen.minY() + 10}, {screen.minX() - 60, screen.midY()},
                    {screen.midX(), screen.minY() - 30}};
                for (const Point to : past) {
                    SCOPED_TRACE(Platform::String(layout).utf8() + ": " + name + " dragged to " + std::to_string(to.x)
                        + ", " + std::to_string(to.y) + " on a screen " + std::to_string(screen.width()) + " x "
                        + std::to_string(screen.height()));
                    const auto now = WorkspaceInvariants::places();
                    if (!now.contains(name))
                        break;
                    const Rect frame = now.at(name).frame;
                    const Point grip(frame.minX() + std::min(40.0, frame.width() / 2), frame.maxY() - 4);
                    user.drag(grip, to);
                    EXPECT_THAT(
                        WorkspaceInvariants::palettesAreSeen(WorkspaceInvariants::places()), testing::IsEmpty());
                }
            }
            takeLog();
            gallery.reset();
            std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
        }
    }
}

// The tool bar is taken away with the rest, the panels come back, and the painter moves Editors over where the bar
// lay: when the bar comes back, by the same command or at the next start, which shows what was taken away, it is placed
// where it can be seen rather than wholly under Editors.
TEST_F(PalettePlacesTest, APaletteTakenAwayComesBackClearOfOneMovedOverItsPlace)
{
    const std::string tools = "the palette of tools-bar";
    const std::string editors = "the palette of editors-panel";
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "a restart" : "the command again");
        start();
        const Rect bar = frameOf(tools);
        const auto toggle = [this](const char* command) {
            gallery->host().executeCommand(command, "");
            user.settle();
        };
        toggle("toggle-all");
        toggle("toggle-all-panels");
        ASSERT_FALSE(WorkspaceInvariants::places().contains(tools));
        const Rect frame = frameOf(editors);
        dragByTheStrip(editors, Point(bar.minX() - 10 + frame.width() / 2, bar.maxY() + 30 - 4));
        ASSERT_TRUE(frameOf(editors).contains(bar));
        // Editors lies over other palettes too, which the painter may leave so.
        const auto moved = WorkspaceInvariants::places();
        if (restart) {
            quit();
            start();
        } else {
            toggle("toggle-all");
        }
        ASSERT_TRUE(WorkspaceInvariants::places().contains(tools));
        EXPECT_THAT(WorkspaceInvariants::palettesAreSeen(moved), testing::IsEmpty());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        gallery.reset();
        std::filesystem::remove(userFiles.path("Layouts/Layout.xml"));
    }
}

// Editors dragged over a quarter of Layers, below its strip: Layers hidden and shown again from the Window menu comes
// back where it was, in front of Editors, as one that nothing lay over does, rather than placed anew far from there.
TEST_F(PalettePlacesTest, APaletteThatTheWindowMenuShowsAgainComesBackWhereItWasOverPartOfAnother)
{
    const std::string editors = "the palette of editors-panel";
    const std::string layers = "the palette of layers-panel";
    start();
    const Rect under = frameOf(layers);
    const Rect over = frameOf(editors);
    dragByTheStrip(editors, Point(under.minX() + under.width() / 4 - over.width() / 2, under.maxY() - 60));
    const Rect moved = frameOf(editors);
    ASSERT_TRUE(moved.intersects(under) && !moved.contains(under)) << testing::PrintToString(floating());
    for (int times = 0; times < 2; ++times) {
        gallery->host().executeCommand("Layers|Title", {});
        user.settle();
    }
    EXPECT_EQ(frameOf(layers), under);
    EXPECT_EQ(frameOf(editors), moved);
    EXPECT_THAT(WorkspaceInvariants::palettesCanBeTakenHoldOf(), testing::IsEmpty());
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// The Tools bar's buttons stand in one column of their own size: an edge dragged outwards leaves the bar as it is, and
// a quit and a start give it back so, where it came back as narrow as its buttons after it had been widened.
TEST_F(PalettePlacesTest, TheToolsBarKeepsTheSizeOfItsButtonsWhenAnEdgeIsDraggedOutwards)
{
    const std::string tools = "the palette of tools-bar";
    start();
    const Rect frame = frameOf(tools);
    user.drag(Point(frame.maxX() - 1, frame.midY()), Point(frame.maxX() + 80, frame.midY()));
    user.drag(Point(frame.midX(), frame.minY() + 1), Point(frame.midX(), frame.minY() - 80));
    user.settle();
    EXPECT_EQ(frameOf(tools), frame);
    quit();
    start();
    EXPECT_EQ(frameOf(tools), frame);
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
