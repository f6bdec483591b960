// An item whose title is longer than a screen can show is cut with an ellipsis, in every kind of menu, so that the
// menu still opens on the screen and its other items can be reached.

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Menus/MenuItem.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Popups.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <functional>
#include <string>

namespace Tavon::Ardenix::Testing {
namespace {

using Platform::Menu;

/// The menu that shows the items last, a submenu before the menu that it belongs to.
QMenu* shownMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

/// The open menu lies on the screen, and shows the long item cut with an ellipsis and the short one whole.
void expectFitted(const std::string& kind)
{
    QMenu* menu = shownMenu();
    ASSERT_TRUE(menu && menu->isVisible()) << kind << " shows no menu";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(menu->geometry())) << kind << " is " << menu->width() << " wide";
    auto items = openMenuItems();
    ASSERT_EQ(items.size(), 2U) << kind;
    // A pop-up button marks the item that it shows.
    if (items[0].starts_with("*"))
        items[0].erase(0, 1);
    EXPECT_TRUE(items[0].starts_with("www") && items[0].ends_with("\u2026")) << kind << ": " << items[0].substr(0, 40);
    EXPECT_LT(items[0].size(), 2000U) << kind;
    EXPECT_EQ(items[1], "Studio") << kind;
    dismissMenu();
}

using LongTitlesTest = FrameworkTest;

} // namespace

TEST_F(LongTitlesTest, AnItemTooLongForTheScreenIsCutWithAnEllipsisInEveryMenu)
{
    auto& ui = show(R"(<checkbox id="box" caption="Box" width="300" height="200"/>)");
    Platform::View& room = *ui.view("box").window()->contentView();
    for (const std::size_t length : {300U, 3000U, 1000000U}) {
        SCOPED_TRACE(length);
        const std::string title(length, 'w');
        const auto menuOf = [&](const std::string& name) {
            auto menu = std::make_shared<Menu>(name);
            menu->addItemWithTitle(title, [] {});
            menu->addItemWithTitle("Studio", [] {});
            return menu;
        };

        // A context menu, which blocks until it closes.
        const auto context = menuOf("Layouts");
        user.meanwhile([] { expectFitted("a context menu"); });
        context->popUpMenuPositioningItem(nullptr, {400, 600}, nullptr);

        // A pop-up button's, as a combo box shows its items.
        auto button = std::make_shared<Platform::PopUpButton>(Platform::Rect(20, 20, 120, 24));
        button->setItemMenu(menuOf("Layouts"));
        room.addSubview(button);
        user.meanwhile([] { expectFitted("a pop-up button"); });
        user.click(Spot(*button));
        button->removeFromSuperview();

        // The menu bar's, whose menus do not block.
        const auto bar = std::make_shared<Menu>();
        bar->addItemWithTitle("Window").setSubmenu(menuOf("Window"));
        Platform::Application::shared().setMainMenu(bar);
        const Platform::Rect top(0, room.bounds().height() - Platform::MenuBar::preferredHeight(),
            room.bounds().width(), Platform::MenuBar::preferredHeight());
        const auto shownBar = std::make_shared<Platform::MenuBar>(top);
        room.addSubview(shownBar);
        user.settle();
        auto* qtBar = qobject_cast<QMenuBar*>(shownMenuBar());
        ASSERT_TRUE(qtBar && !qtBar->actions().isEmpty());
        qtBar->setActiveAction(qtBar->actions().front());
        expectFitted("the menu bar's");
        shownBar->removeFromSuperview();
        Platform::Application::shared().setMainMenu(nullptr);
    }
}

} // namespace Tavon::Ardenix::Testing
