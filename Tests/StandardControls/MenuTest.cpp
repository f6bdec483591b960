/*
 * Context menus, the menu bar, key equivalents, pop-up buttons and alerts are driven as a user
 * would drive them. An open menu or alert holds up the call that opened it, so what should happen
 * meanwhile is handed to user.meanwhile() before that call. The fixture builds one Edit menu with
 * a validating delegate and a nested submenu. Its commands append their titles to a list, which
 * shows what ran and in which order.
 */
#include "Platform/Views/Controls/Alert.h"
#include "Platform/Views/Controls/PopUpButton.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Tests/StandardControls/ControlsTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>

namespace Tavon::Ardenix::Platform {

namespace {

using namespace Testing;

struct Validator : MenuDelegate {
    // Ticks the first item at each update, which the listings below show as a leading asterisk.
    void menuNeedsUpdate(Menu& menu) override { menu.itemAtIndex(0)->setState(ControlState::On); }
    bool validateMenuItem(MenuItem& item) override { return item.title() != forbidden; }

    // Undo starts out refused; tests that want it to run replace this title.
    String forbidden = "Undo";
};

class MenuTest : public ControlsTest {
protected:
    MenuTest()
    {
        addCommand(*menu, "Cut & Paste");
        addCommand(*menu, "Undo", {u'z', kCommandKeyMask});
        menu->addItem(MenuItem::separatorItem());
        const auto recent = std::make_shared<Menu>();
        addCommand(*recent, "a.png", {u'1', kCommandKeyMask | kShiftKeyMask});
        // One submenu hangs under two items, so its command can be reached along either path.
        menu->addItemWithTitle("Recent").setSubmenu(recent);
        menu->addItemWithTitle("Again").setSubmenu(recent);
        menu->setDelegate(validator);
        mainMenu->addItemWithTitle("Edit").setSubmenu(menu);
    }

    // The command keeps the title as a bare pointer, so the text has to outlive the menu item. The
    // callers here pass string literals, which do.
    void addCommand(Menu& parent, const char* title, KeyEquivalent key = {})
    {
        parent.addItemWithTitle(
            title, [this, title] { commands.emplace_back(title); }, key);
    }

    std::vector<std::string> commands;
    std::shared_ptr<Validator> validator = std::make_shared<Validator>();
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
    std::shared_ptr<Menu> mainMenu = std::make_shared<Menu>();
};

TEST_F(MenuTest, AContextMenuIsUpdatedAndValidatedBeforeItOpens)
{
    window->contentView()->setMenu(menu);
    user.meanwhile([] {
        // Parentheses mark an item that cannot be chosen, a hyphen a separator, and the key
        // follows a tab.
        EXPECT_THAT(openMenuItems(), ElementsAre("*Cut & Paste", "(Undo\tCtrl+Z)", "-", "Recent", "Again"));
        chooseFromMenu({"Again", "a.png"});
    });
    user.rightClick(window->contentView());
    // The second menu is dismissed, which must run nothing; the list therefore holds only the
    // choice from the first.
    user.meanwhile(dismissMenu);
    user.rightClick(window->contentView());
    EXPECT_THAT(commands, ElementsAre("a.png"));
}

TEST_F(MenuTest, ASubmenuWithNothingToChooseIsGreyedUntilItHasAnItem)
{
    const auto empty = std::make_shared<Menu>();
    const auto lines = std::make_shared<Menu>();
    // A separator cannot be chosen, so this submenu counts as having nothing to offer, just like
    // the empty one.
    lines->addItem(MenuItem::separatorItem());
    menu->addItemWithTitle("Documents").setSubmenu(empty);
    menu->addItemWithTitle("Lines").setSubmenu(lines);
    window->contentView()->setMenu(menu);
    user.meanwhile([] {
        EXPECT_THAT(openMenuItems(),
            ElementsAre("*Cut & Paste", "(Undo\tCtrl+Z)", "-", "Recent", "Again", "(Documents)", "(Lines)"));
        dismissMenu();
    });
    user.rightClick(window->contentView());

    // The items are added to the submenus directly, with no word to the parent menu, which has to
    // notice them at its next opening.
    addCommand(*empty, "Untitled 1");
    addCommand(*lines, "Untitled 2");
    user.meanwhile([] {
        EXPECT_THAT(openMenuItems(),
            ElementsAre("*Cut & Paste", "(Undo\tCtrl+Z)", "-", "Recent", "Again", "Documents", "Lines"));
        chooseFromMenu({"Lines", "Untitled 2"});
    });
    user.rightClick(window->contentView());
    EXPECT_THAT(commands, ElementsAre("Untitled 2"));
}

TEST_F(MenuTest, KeysAreValidatedAndFoundInSubmenus)
{
    Application::shared().setMainMenu(mainMenu);
    // The key matches Undo, but the validator refuses the item. After that the item is allowed,
    // and the next two presses fail only because their modifiers differ from those of the
    // equivalent.
    user.pressKey(u'z', kCommandKeyMask);
    validator->forbidden = "";
    user.pressKey(u'z');
    user.pressKey(u'Z', kCommandKeyMask | kShiftKeyMask);
    EXPECT_THAT(commands, IsEmpty());

    user.pressKey(u'z', kCommandKeyMask);
    // With Shift held the key arrives as an exclamation mark, and still has to find the equivalent
    // written as 1 with Shift, two menus down.
    user.pressKey(u'!', kCommandKeyMask | kShiftKeyMask);
    EXPECT_THAT(commands, ElementsAre("Undo", "a.png"));
}

TEST_F(MenuTest, TheBarFollowsTheMainMenuWhichACommandMayDrop)
{
    add<MenuBar>({0, 270, 400, MenuBar::preferredHeight()});
    Application::shared().setMainMenu(mainMenu);
    mainMenu->addItemWithTitle("File").setSubmenu(std::make_shared<Menu>());
    mainMenu->itemAtIndex(1)->submenu()->addItemWithTitle("Quit", [] { Application::shared().setMainMenu(nullptr); });
    // The fixture gives up its own pointer, so Quit drops the application's hold on the main menu
    // while an item of that very menu is running its command.
    mainMenu.reset();
    user.settle();
    EXPECT_THAT(menuBarItems(), ElementsAre("Edit", "File"));

    chooseFromMenuBar({"Edit", "Recent", "a.png"});
    EXPECT_THAT(commands, ElementsAre("a.png"));
    chooseFromMenuBar({"File", "Quit"});
    user.settle();
    EXPECT_THAT(menuBarItems(), IsEmpty());
}

TEST_F(MenuTest, AHostsOwnWindowGetsTheBarAndTheKeys)
{
    QMainWindow host;
    // The main window takes ownership of its central widget, so nothing here deletes it.
    host.setCentralWidget(new QWidget);
    // The bar is installed before there is a main menu, and has to pick up the one set afterwards.
    const Handle bar = showMainMenuIn(host);
    host.show();
    Application::shared().setMainMenu(mainMenu);
    validator->forbidden = "";

    chooseFromMenuBar({"Edit", "Cut & Paste"});
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(host.centralWidget(), &key);
    EXPECT_THAT(commands, ElementsAre("Cut & Paste", "Undo"));
}

TEST_F(MenuTest, APopUpButtonSelectsByPositionAndActsOnlyOnAChoice)
{
    const auto popUp = add<PopUpButton>({10, 10, 120, 24});
    // Keeps the menu from deciding for itself which items are enabled, so that the first one stays
    // disabled as set below.
    popUp->setAutoenablesItems(false);
    for (const char* title : {"Same", "", "Same", "Last"})
        popUp->itemMenu()->addItemWithTitle(title);
    popUp->itemMenu()->itemAtIndex(0)->setEnabled(false);
    // An index past the end clears the selection instead of keeping the old one.
    popUp->selectItemAtIndex(9);
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    popUp->selectItemAtIndex(3);

    user.meanwhile([] {
        EXPECT_THAT(openMenuItems(), ElementsAre("(Same)", "", "Same", "*Last"));
        // Two items bear this title. The first is disabled, so the choice falls on position 2, and
        // the selection must not be mistaken for position 0.
        chooseFromMenu({"Same"});
    });
    user.click(popUp);
    user.meanwhile(dismissMenu);
    user.click(popUp);
    user.meanwhile([&] {
        // The menu is taken away while it is open. Choosing from it afterwards must not act, so
        // the only action counted is that of the first choice.
        popUp->setItemMenu(nullptr);
        EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
        chooseFromMenu({"Last"});
    });
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
    user.click(popUp);
    EXPECT_EQ(actions, 1);
}

TEST_F(MenuTest, AnAlertShowsPlainTextAndAnswersThePressedButton)
{
    const Alert alert("<b>Title</b>", "Save", "Don't && Won't", "", "<i>text</i>");
    user.meanwhile([] {
        // The message is the title, which the text below does not repeat.
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle().toStdString(), "<b>Title</b>");
        EXPECT_EQ(alertText(), "<i>text</i>\n");
        for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // The alternate button stands before the default one, and the doubled ampersand is shown
        // as it was given.
        EXPECT_THAT(alertButtons(), ElementsAre("Don't && Won't", "Save"));
        answerAlert("Don't && Won't");
    });
    EXPECT_EQ(alert.runModal(), AlertResponse::Alternate);
}

TEST_F(MenuTest, EscapeCancelsAnAlertButNeverAgrees)
{
    user.meanwhile([this] { user.pressKey(KeyCharacter::Escape); });
    EXPECT_EQ(Alert("", "Yes", "No", "Cancel", "").runModal(), AlertResponse::Other);

    user.meanwhile([this] {
        user.pressKey(KeyCharacter::Escape);
        // Escape leaves this alert open because it offers no way to cancel, only a Yes in that
        // place. Return then answers with the default button; had Escape chosen Yes, the answer
        // would have been Other.
        user.pressKey(KeyCharacter::Return);
    });
    EXPECT_EQ(Alert("", "No", "", "Yes", "").runModal(), AlertResponse::Default);
}

} // namespace

} // namespace Tavon::Ardenix::Platform
