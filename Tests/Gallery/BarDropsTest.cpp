// A bar let go wherever a painter lets it go stays in sight: docked in the row that it was let go on, floating where
// it was dropped, or, where the dock there does not take it, beside that dock, clear of the title and menu bars.

#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/PushedPalettes.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TAGroupBoxView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::DockStyle;
using Framework::LayoutManager;
using Platform::Point;

Framework::BarLayout& barNode(const std::string& tag)
{
    return dynamic_cast<Framework::BarLayout&>(*LayoutManager::instance()->getLayoutObjectByGuid(tag));
}

const Platform::Window& windowOf(const Framework::BarLayout& bar)
{
    return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getPaletteLayout()->getPalette()).window();
}

/// Where a hand takes the bar: by its grip in a dock, by its palette's strip afloat, away from the close button.
Point handleOf(const Framework::BarLayout& bar)
{
    if (bar.getPaletteLayout()->getPalette()->isDocked()) {
        const auto& view = dynamic_cast<const TAGroupBoxView&>(
            *dynamic_cast<Framework::Cocoa::ICocoaObject&>(*bar.getFrameworkObject()).containerView());
        return onScreen(view, view.gripRect().center());
    }
    const Platform::Window& window = windowOf(bar);
    const auto& frame = dynamic_cast<const TAPaletteView&>(*window.contentView());
    const Platform::Rect bounds({}, window.frame().size);
    for (double y = bounds.maxY() - 3; y > bounds.minY(); --y) {
        for (double x = bounds.minX() + 3; x < bounds.maxX(); x += 2) {
            const Platform::View* hit = window.contentView()->hitTest({x, y});
            if (frame.isInMoveArea({x, y}) && hit && !hit->isDescendantOf(frame.clientView())
                && !dynamic_cast<const TACloseButton*>(hit))
                return window.convertPointToScreen({x, y});
        }
    }
    throw std::runtime_error("The bar's palette has no strip");
}

} // namespace

class GalleryBarDropsTest : public GalleryTest {
protected:
    User user;
};

// Every bar of each stock layout, by its grip or its palette's strip, onto the row or column along each side of the
// screen: a dock there of its kind takes it, one of the other kind has it beside itself, and where there is no dock it
// floats where it was let go, since a bar docks only into a dock (the Tools bar let go on the top row was left over the
// main window's title and menu bar).
TEST_F(GalleryBarDropsTest, ABarLetGoAlongAnySideIsDockedThereOrFloatsInSight)
{
    const struct {
        DockStyle side;
        Point at;
    } sides[] = {
        {DockStyle::Top, {900, kScreen.maxY() - 18}},
        {DockStyle::Bottom, {900, 5}},
        {DockStyle::Left, {5, 500}},
        {DockStyle::Right, {kScreen.maxX() - 5, 500}},
    };
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        for (const char* tag : {"workspace-bar", "options-bar", "tools-bar"}) {
            for (const auto& side : sides) {
                SCOPED_TRACE(
                    w_to_utf8(name) + ", " + tag + " let go at the " + Framework::LayoutSupport::toText(side.side));
                loadStockLayout(name);
                showPanel(tag);
                user.settle();
                const Framework::BarLayout& bar = barNode(tag);
                const Framework::DockLayout* dock = LayoutManager::instance()->findDock(0, side.side);
                const bool wasThere = dock && bar.getPaletteLayout() == dock;
                const auto before = WorkspaceInvariants::places();

                user.drag(handleOf(bar), side.at);
                user.settle();
                ASSERT_TRUE(bar.isVisible());
                ASSERT_TRUE(windowOf(bar).isVisible());
                const bool docked = bar.getPaletteLayout()->getPalette()->isDocked();
                if (dock && docked) {
                    EXPECT_EQ(bar.getPaletteLayout(), dock);
                }
                if (docked || wasThere)
                    continue;
                const Platform::Rect frame = windowOf(bar).frame();
                EXPECT_TRUE(kScreen.contains(frame)) << frame.x() << ", " << frame.y();
                if (!dock) {
                    EXPECT_TRUE(frame.inset(-30, -30).contains(side.at)) << frame.x() << ", " << frame.y();
                }
                auto problems = WorkspaceInvariants::all([] { Platform::Application::shared().runLoopOneStep(); },
                    before, WorkspaceInvariants::Collapsing::Never);
                for (auto more : {WorkspaceInvariants::nothingLiesOverTheDocks(before),
                         dock ? WorkspaceInvariants::menuBarsAndDockedTabsAreFree() : std::vector<std::string>()})
                    problems.insert(problems.end(), more.begin(), more.end());
                EXPECT_THAT(problems, ::testing::IsEmpty());
            }
        }
    }
}

// Every docked bar of each stock layout let go by its grip on the body of each floating palette, which takes no bars:
// the palette made of it is placed by the program, over no more than a little of that palette or any other. The
// Workspace bar let go on the Tools bar hid its tools, and on My tools most of its buttons.
TEST_F(GalleryBarDropsTest, ABarLetGoOnAPalettesBodyFloatsClearOfIt)
{
    for (const auto& [name, title] : LayoutManager::instance()->getStockLayoutList()) {
        loadStockLayout(name);
        std::vector<std::string> bodies;
        for (const auto& [window, frame] : PushedPalettes::floating())
            bodies.push_back(window);
        for (const char* tag : {"workspace-bar", "options-bar", "tools-bar"}) {
            for (const std::string& body : bodies) {
                SCOPED_TRACE(w_to_utf8(name) + ", " + tag + " let go on " + body);
                loadStockLayout(name);
                showPanel(tag);
                user.settle();
                const auto floating = PushedPalettes::floating();
                // Afloat, a bar is moved by its palette's strip, and stays where the painter lets it go.
                if (!floating.contains(body) || !barNode(tag).getPaletteLayout()->getPalette()->isDocked())
                    continue;
                const Platform::Rect frame = floating.at(body);
                user.drag(handleOf(barNode(tag)), Point(frame.midX(), frame.minY() + frame.height() / 3));
                user.settle();
                EXPECT_THAT(PushedPalettes::coveredMoreThanALittle({"the palette of " + std::string(tag)}),
                    ::testing::IsEmpty())
                    << WorkspaceInvariants::describeWindows();
                EXPECT_THAT(takeLog(), ::testing::IsEmpty());
            }
        }
    }
}

} // namespace Tavon::Ardenix::Testing
