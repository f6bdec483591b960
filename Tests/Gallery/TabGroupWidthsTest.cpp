// A tab group and what holds it are as wide as the panels in the group: a wide panel that joins a group widens it, and
// the group, its dock or palette and the main window beside the dock are as before once the panel has left again.

#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Gallery/PaletteContents.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>
#include <functional>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;
using Platform::Point;

/// How wide the panel's group is, and the palette or dock that holds it, and where the main window lies.
struct Widths {
    int group;
    double holder;
    Platform::Rect main;

    bool operator==(const Widths&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Widths& widths)
{
    return out << "group " << widths.group << ", its holder " << widths.holder << ", the main window at "
               << widths.main.x() << " " << widths.main.width();
}

} // namespace

class GalleryTabGroupWidthsTest : public GalleryTest {
protected:
    Widths widthsOf(const std::string& tag)
    {
        const Framework::TabGroupLayout& group = *panelNode(tag).getTabGroup();
        const auto* holder = dynamic_cast<Framework::Cocoa::ICocoaObject*>(group.getPaletteLayout()->getPalette());
        return {group.getTabGroupControl()->getObjectRect().width, holder->window()->frame().width(),
            gallery.mainWindow().frame()};
    }

    User user;
};

// Editors, 700 wide, joins a group of 260 by its tab bar and leaves it by a drag into the open or by the Window menu,
// in a dock and in a palette of each stock layout, on a desktop and on a small screen; and a quit and a start keep it.
TEST_F(GalleryTabGroupWidthsTest, AGroupNarrowsAgainOnceTheWidePanelThatJoinedItHasLeft)
{
    const struct {
        const wchar_t* layout;
        Platform::Rect screen;
        const char* joined;
        /// The Window menu closes a docked tab alone, and a floating palette with all its tabs.
        bool docked;
    } groups[] = {
        {L"Studio", kScreen, "lists-panel", true},
        {L"Studio", kScreen, "layers-panel", false},
        {L"Compact", kScreen, "workspace-panel", true},
        {L"Compact", {0, 0, 1366, 768}, "workspace-panel", true},
    };
    const struct {
        const char* what;
        std::function<void(User&)> leave;
        bool docked;
    } ways[] = {
        {"dragged out", [](User& user) { user.drag(tabOf("editors-panel"), Point(600, 150)); }, false},
        {"closed from the Window menu",
            [](User&) {
                chooseFromMenuBar({"Window", "Editors"});
            },
            true},
    };
    for (const auto& group : groups) {
        for (const auto& way : ways) {
            if (way.docked && !group.docked)
                continue;
            SCOPED_TRACE(w_to_utf8(group.layout) + ", " + group.joined + " at " + std::to_string(group.screen.width())
                + ", Editors " + way.what);
            const Platform::Handle screens = Platform::Screen::replaceScreens({{group.screen, group.screen}});
            loadStockLayout(group.layout);
            showPanel("editors-panel");
            user.settle();
            takeLog();
            const Widths before = widthsOf(group.joined);

            user.drag(tabOf("editors-panel"), endOfTabBarOf(group.joined));
            user.settle();
            ASSERT_EQ(panelNode("editors-panel").getTabGroup(), panelNode(group.joined).getTabGroup());
            ASSERT_GT(widthsOf(group.joined).group, before.group);

            way.leave(user);
            user.settle();
            ASSERT_FALSE(panelNode("editors-panel").getTabGroup() == panelNode(group.joined).getTabGroup()
                && panelNode("editors-panel").isVisible());
            EXPECT_EQ(widthsOf(group.joined), before);

            LayoutManager::instance()->save();
            LayoutManager::instance()->loadLayout(LayoutManager::instance()->getNumberOfLayouts());
            user.settle();
            EXPECT_EQ(widthsOf(group.joined), before) << "after a quit and a start";
        }
    }
}

namespace {

/// The width of the dock that holds the panel, on the screen.
double widthOfTheDockOf(const std::string& tag)
{
    const auto* holder =
        dynamic_cast<Framework::Cocoa::ICocoaObject*>(panelNode(tag).getTabGroup()->getPaletteLayout()->getPalette());
    return holder->window()->frame().width();
}

/// The least width that the panels of the dock need together, without the groups' pads.
int leastWidthOfThePanelsDockedWith(const std::string& tag)
{
    int least = 0;
    for (const auto* group : panelNode(tag).getTabGroup()->getPaletteLayout()->getVisibleTabGroups()) {
        for (const auto* panel : group->getVisibleTabs())
            least = std::max(least, Framework::orZero(panel->getPanel()->Width().minimum()));
    }
    return least;
}

} // namespace

// A side dock is as wide as all its panels need, whichever of them was shown last: Compact's left dock holds Colour,
// whose least is 280, and was 262 wide while another tab of Colour's group was in front; Colour docked in Studio's
// right dock left it 262 wide behind Workspace, and 282 after a quit and a start. Each tab of the dock is shown in
// turn, on a desktop and on a screen too short for all the groups.
TEST_F(GalleryTabGroupWidthsTest, ASideDockIsAsWideAsAllItsPanelsNeedWhicheverIsShown)
{
    const struct {
        const wchar_t* layout;
        Platform::Rect screen;
        /// A panel that is docked into the dock first, beside the second.
        const char* docked;
        const char* beside;
    } docks[] = {
        {L"Compact", kScreen, nullptr, "workspace-panel"},
        {L"Compact", {0, 0, 1366, 668}, nullptr, "workspace-panel"},
        {L"Studio", {0, 0, 1920, 1600}, "colour-panel", "workspace-panel"},
        {L"Studio", {0, 0, 2224, 668}, "popups-panel", "buttons-panel"},
    };
    for (const auto& dock : docks) {
        SCOPED_TRACE(w_to_utf8(dock.layout) + " at " + std::to_string(dock.screen.width()) + " x "
            + std::to_string(dock.screen.height()));
        const Platform::Handle screens = Platform::Screen::replaceScreens({{dock.screen, dock.screen}});
        loadStockLayout(dock.layout);
        if (dock.docked) {
            showPanel(dock.docked);
            user.settle();
            user.drag(tabOf(dock.docked), endOfTabBarOf(dock.beside));
            user.settle();
            ASSERT_EQ(panelNode(dock.docked).getTabGroup(), panelNode(dock.beside).getTabGroup());
        }
        takeLog();
        const double wide = widthOfTheDockOf(dock.beside);
        EXPECT_GT(wide, leastWidthOfThePanelsDockedWith(dock.beside));
        for (const std::string& tag : tagsOfEveryDock()) {
            if (!panelNode(tag).isVisible()
                || panelNode(tag).getTabGroup()->getPaletteLayout()
                    != panelNode(dock.beside).getTabGroup()->getPaletteLayout())
                continue;
            user.click(tabOf(tag));
            user.settle();
            EXPECT_EQ(widthOfTheDockOf(dock.beside), wide) << tag << " shown";
        }
        LayoutManager::instance()->save();
        LayoutManager::instance()->loadLayout(LayoutManager::instance()->getNumberOfLayouts());
        user.settle();
        EXPECT_EQ(widthOfTheDockOf(dock.beside), wide) << "after a quit and a start";
    }
}

} // namespace Tavon::Ardenix::Testing
