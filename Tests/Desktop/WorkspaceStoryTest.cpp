// A painter's day with the gallery's docks on a real X server, under a window manager and under none, with a real
// pointer: in each stock layout every tab of every dock is flicked out into empty space, onto another palette, onto a
// dock and back onto a tab bar, palettes are moved onto a dock by their strips, and the gallery is quit and started
// again, with what a painter counts on (Tests/Support/WorkspaceInvariants.h) checked after each step.

#include "Tests/Desktop/WorkspaceStory.h"

namespace Tavon::Ardenix::Testing::DesktopStory {

const Platform::View& viewOf(Framework::IFrameworkObject* object)
{
    return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*object).containerView();
}

Platform::Window& windowOf(const std::string& tag)
{
    return *groupViewOf(tag).window();
}

/// The top left corner of the panel's group on the screen.
Point topLeftOf(const std::string& tag)
{
    const TATabGroupView& view = groupViewOf(tag);
    const Rect frame = view.window()->convertRectToScreen(view.convertRectToView(view.bounds(), nullptr));
    return {frame.minX(), frame.maxY()};
}

/// The middle of the panel itself.
Point bodyOf(const std::string& tag)
{
    const Platform::View& view = viewOf(panelNode(tag).getPanel());
    return onScreen(view, view.bounds().center());
}

bool isDocked(const std::string& tag)
{
    return panelNode(tag).getPanel()->isDocked();
}

/// A point of the palette's strip or grip, by which it is moved.
std::optional<Point> stripOf(Platform::Window& window)
{
    const auto* frame = dynamic_cast<const TAPaletteView*>(window.contentView().get());
    const Rect bounds({}, window.frame().size);
    for (double y = bounds.maxY() - 1; frame && y > bounds.minY(); y -= 2) {
        for (double x = bounds.minX() + 2; x < bounds.maxX(); x += 3) {
            const Platform::View* hit = window.contentView()->hitTest({x, y});
            if (frame->isInMoveArea({x, y}) && (!hit || !hit->isDescendantOf(frame->clientView())))
                return window.convertPointToScreen({x, y});
        }
    }
    return std::nullopt;
}

std::string describe(const Rect& frame)
{
    std::ostringstream text;
    text << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
    return text.str();
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The window of the palette or dock that the node shows, when it shows.
Platform::Window* shownWindowOf(const Framework::PaletteLayout& node)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node.getPalette());
    Platform::Window* window = shown ? shown->window() : nullptr;
    return node.isVisible() && window && window->isVisible() ? window : nullptr;
}

/// The window of the palette or dock that holds the bar.
Platform::Window& barWindowOf(const std::string& tag)
{
    const auto& bar = dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
    return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getPaletteLayout()->getPalette()).window();
}

/// The middle of the bar's grip, by which it is dragged out of a dock.
Point gripOf(const std::string& tag)
{
    const auto& bar = dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
    const auto& view = dynamic_cast<const TAGroupBoxView&>(viewOf(bar.getFrameworkObject()));
    return onScreen(view, view.gripRect().center());
}

} // namespace Tavon::Ardenix::Testing::DesktopStory

namespace Tavon::Ardenix::Testing {

// The drags of a painter's day that once left the gallery painting for ever: Libraries out of the dock, Lists onto
// the Colour palette and Libraries onto its tab bar; then the Stroke tab, let go in the open after a quick flick, lands
// there and not where it was in the dock.
void WorkspaceStoryTest::expectTheDragsOfADayToBeDrawnOnce()
{
    start();
    const Point stroke(1480, kScreenSize.height - 520);
    using Place = std::function<Point()>;
    const std::pair<Place, Place> drags[] = {
        {[] { return tabOf("libraries-panel"); }, [] { return Point(700, 200); }},
        {[] { return tabOf("lists-panel"); }, [] { return bodyOf("colour-panel"); }},
        {[] { return tabOf("libraries-panel"); }, [] { return endOfTabBarOf("colour-panel"); }},
        {[] { return tabOf("sliders-panel"); }, [&] { return stroke; }},
    };
    for (const auto& [from, to] : drags)
        EXPECT_THAT(afterSettling([&] { flick(from(), to()); }), ::testing::IsEmpty());
    EXPECT_EQ(panelNode("libraries-panel").getTabGroup(), panelNode("colour-panel").getTabGroup());
    EXPECT_EQ(&windowOf("lists-panel"), &windowOf("colour-panel"));
    EXPECT_FALSE(isDocked("sliders-panel"));
    const Rect stroked = settledFrameOnServer(windowOf("sliders-panel"));
    EXPECT_TRUE(stroked.inset(-kNearThePointer, -kNearThePointer).contains(stroke)) << describe(stroked);
    expectAQuitAndAStartToKeepTheWorkspace();
}

TEST_F(WorkspaceStoryTest, TheDragsOfADayAreEachDrawnOnceAndLandWhereLetGo)
{
    expectTheDragsOfADayToBeDrawnOnce();
}

TEST_F(BareWorkspaceStoryTest, TheDragsOfADayAreEachDrawnOnceAndLandWhereLetGo)
{
    expectTheDragsOfADayToBeDrawnOnce();
}

void WorkspaceStoryTest::expectEveryTabOfStudioToGoOutAndBackIn(std::optional<Point> emptySpace)
{
    start();
    expectEveryTabOfEveryDockToGoOutAndBackIn("colour-panel", emptySpace);
    expectAQuitAndAStartToKeepTheWorkspace();
}

TEST_F(WorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(kEmptySpaceOfStudio);
}

TEST_F(BareWorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(kEmptySpaceOfStudio);
}

TEST_F(LaptopWorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(std::nullopt);
}

TEST_F(BareLaptopWorkspaceStoryTest, EveryTabOfEveryDockOfStudioGoesOutAndBackIn)
{
    expectEveryTabOfStudioToGoOutAndBackIn(std::nullopt);
}

// Compact after Studio shows both of its dock groups with room, and the Window menu opens its Editors, which then
// takes the tabs dropped on it; a quit and a start keep it all so.
void WorkspaceStoryTest::expectEveryTabOfCompactToGoOutAndBackIn(std::optional<Point> emptySpace)
{
    start();
    loadStockLayout(L"Studio", settle);
    EXPECT_THAT(afterSettling([&] { loadStockLayout(L"Compact", settle); }), ::testing::IsEmpty());
    EXPECT_THAT(afterSettling([&] { gallery->host().executeCommand("Editors|Title", {}); }), ::testing::IsEmpty());
    EXPECT_TRUE(gallery->host().isCommandChecked("Editors|Title", {}));
    expectAQuitAndAStartToKeepTheWorkspace();
    EXPECT_TRUE(gallery->host().isCommandChecked("Editors|Title", {}));
    expectEveryTabOfEveryDockToGoOutAndBackIn("editors-panel", emptySpace);
    expectAQuitAndAStartToKeepTheWorkspace();
}

TEST_F(WorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(kEmptySpaceOfCompact);
}

TEST_F(BareWorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(kEmptySpaceOfCompact);
}

TEST_F(LaptopWorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(std::nullopt);
}

TEST_F(BareLaptopWorkspaceStoryTest, EveryTabOfEveryDockOfCompactGoesOutAndBackIn)
{
    expectEveryTabOfCompactToGoOutAndBackIn(std::nullopt);
}

// Palettes that a painter kept on the right half of a desktop twice as wide come back each where it is seen: near where
// it was, and none wholly under another.
TEST_F(WorkspaceStoryTest, PalettesSavedOffTheScreenComeBackEachWhereItIsSeen)
{
    start();
    gallery.reset();
    const std::string file = userFiles.path() + "/Layouts/Layout.xml";
    const std::string text = readFile(file);
    // As the wider desktop left them: every floating palette moved by its width.
    const std::regex floating(R"((<palette [^>]*bounds="x: )(-?\d+))");
    std::string wide;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.cbegin(), text.cend(), floating), end; match != end; ++match) {
        wide.append(last, (*match)[2].first).append(std::to_string(std::stoi((*match)[2].str()) + 1920));
        last = (*match)[2].second;
    }
    wide.append(last, text.cend());
    ASSERT_NE(wide, text);
    userFiles.write("Layouts/Layout.xml", wide);

    EXPECT_THAT(afterSettling([&] { start(); }), ::testing::IsEmpty());
    EXPECT_TRUE(logged("totally off screen"));
    takeLog();
    // Each wholly on the screen and clear of the docks, which lie under every palette; none wholly under another, as
    // the invariants hold.
    const Rect screen({}, kScreenSize);
    const auto windowsOf = [](const auto& nodes) {
        std::vector<Platform::Window*> windows;
        for (const Framework::PaletteLayout* node : nodes) {
            const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
            if (node->isVisible() && shown && shown->window() && shown->window()->isVisible())
                windows.push_back(shown->window());
        }
        return windows;
    };
    const auto& tree = LayoutManager::instance()->tree();
    const auto docks = windowsOf(tree.mDocks);
    ASSERT_FALSE(docks.empty());
    for (Platform::Window* palette : windowsOf(tree.mPalettes)) {
        const Rect frame = settledFrameOnServer(*palette);
        EXPECT_TRUE(screen.contains(frame)) << describe(frame);
        for (Platform::Window* dock : docks)
            EXPECT_FALSE(frame.intersects(settledFrameOnServer(*dock).inset(1, 1)))
                << "the palette at " << describe(frame) << " covers the dock at " << describe(dock->frame());
    }
}

namespace {

/// Where each shown palette, bar and dock lies, with the groups that it shows, by name.
std::map<std::string, std::string> arrangement()
{
    std::map<std::string, std::string> shown;
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        const auto window = place.window.lock();
        if (!window || !window->isVisible())
            continue;
        std::string text = describe(place.frame);
        for (const auto& [group, frame] : place.groups)
            text += "; " + group + " at " + describe(frame);
        shown[name] = text;
    }
    return shown;
}

} // namespace

// A stock layout pressed gives the workspace that a first start gives, however it was reached: with openbox, on a
// screen of 1280 x 720 points (2560 x 1440 at a ratio of 2), Studio pressed after a start put Canvas over Colour's
// mixer, where the start had it over Editors.
void WorkspaceStoryTest::expectAStockLayoutPressedToGiveWhatAStartGives()
{
    start();
    const auto started = arrangement();
    loadStockLayout(L"Studio", settle);
    EXPECT_EQ(arrangement(), started) << "Studio pressed after a start";
    loadStockLayout(L"Compact", settle);
    loadStockLayout(L"Studio", settle);
    EXPECT_EQ(arrangement(), started) << "Studio pressed after Compact";
}

/// On a screen of 1280 x 720 points, with the window manager or without.
template <DesktopTest::WindowManager manager>
class SmallLaptopStory : public WorkspaceStoryTest {
protected:
    SmallLaptopStory()
        : WorkspaceStoryTest(manager, Platform::Size{1280, 720})
    {
    }
};
using SmallLaptopWorkspaceStoryTest = SmallLaptopStory<DesktopTest::WindowManager::Openbox>;
using BareSmallLaptopWorkspaceStoryTest = SmallLaptopStory<DesktopTest::WindowManager::None>;

TEST_F(WorkspaceStoryTest, AStockLayoutPressedGivesWhatAStartGives)
{
    expectAStockLayoutPressedToGiveWhatAStartGives();
}

TEST_F(SmallLaptopWorkspaceStoryTest, AStockLayoutPressedGivesWhatAStartGives)
{
    expectAStockLayoutPressedToGiveWhatAStartGives();
}

TEST_F(BareSmallLaptopWorkspaceStoryTest, AStockLayoutPressedGivesWhatAStartGives)
{
    expectAStockLayoutPressedToGiveWhatAStartGives();
}

} // namespace Tavon::Ardenix::Testing
