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
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantakit/Public/StringUtility.h"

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

} // namespace Tavon::Ardenix::Testing
