// Keys and pointer gestures that a painter uses on palettes, through a real window system, keyboard and pointer.
#include "Platform/Qt/Views/QtWindow.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/Alert.h"
#include "Platform/Views/Controls/Slider.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Panel.h"
#include "Tests/Desktop/DesktopTest.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace Tavon::Ardenix::Testing {

using namespace Platform;

namespace {

/// Writes down each edit that ends, with its text.
class EndsOfEdits : public TextFieldDelegate {
public:
    void controlTextDidEndEditing(TextField& field, Responder*) override { ended.push_back(field.stringValue()); }

    std::vector<String> ended;
};

class KeyboardTest : public DesktopTest {
protected:
    void SetUp() override
    {
        show(*mainWindow);
        mainWindow->makeKeyWindow();
        ASSERT_TRUE(eventually([&] { return widgetOf(*mainWindow)->isActiveWindow(); }));

        palette->setFloatingPanel(true);
        palette->setBecomesKeyOnlyIfNeeded(true);
        show(*palette);
    }

    /// Makes `menu` the main menu, shown by a bar along the top of the main window, and answers where the bar shows
    /// its first title on the screen.
    Point addMenuBar(const std::shared_ptr<Menu>& menu)
    {
        Application::shared().setMainMenu(menu);
        const Rect room = mainWindow->contentView()->bounds();
        const double height = MenuBar::preferredHeight();
        mainWindow->contentView()->addSubview(
            std::make_shared<MenuBar>(Rect(0, room.height() - height, room.width(), height)));
        return mainWindow->convertPointToScreen({16, room.height() - height / 2});
    }

    /// The same for a main menu that holds `file` alone, as its File menu.
    Point addMenuBarWith(const std::shared_ptr<Menu>& file)
    {
        const auto menu = std::make_shared<Menu>();
        menu->addItemWithTitle("File").setSubmenu(file);
        return addMenuBar(menu);
    }

    std::shared_ptr<TextField> addField(const Rect& frame)
    {
        auto field = std::make_shared<TextField>(frame);
        field->setDelegate(edits);
        palette->contentView()->addSubview(field);
        return field;
    }

    std::shared_ptr<Window> mainWindow =
        std::make_shared<Window>(Rect(50, 50, 900, 600), Window::Titled | Window::Miniaturizable | Window::Resizable);
    std::shared_ptr<Panel> palette = std::make_shared<Panel>(Rect(300, 300, 260, 120), Window::Utility);
    std::shared_ptr<EndsOfEdits> edits = std::make_shared<EndsOfEdits>();
};

} // namespace

// As in a palette of stroke settings: a name, then a slider with its field on each row.
TEST_F(KeyboardTest, TabCommitsTheFieldAndTypingGoesOnInTheNextFieldByPosition)
{
    const auto lowerPercent = addField({190, 10, 60, 22});
    const auto name = addField({10, 88, 240, 22});
    const auto slider = std::make_shared<Slider>(Rect(10, 50, 170, 22));
    palette->contentView()->addSubview(slider);
    const auto percent = addField({190, 50, 60, 22});

    xdotool(moveTo(*name) + "click 1");
    ASSERT_TRUE(eventually([&] { return palette->isKeyWindow() && name->currentEditor(); }));
    xdotool("type Hard");
    xdotool("key Tab");
    xdotool("type 50");
    xdotool("key Tab");
    xdotool("type 7");
    EXPECT_TRUE(eventually([&] { return lowerPercent->stringValue() == "7"; })) << lowerPercent->stringValue();
    EXPECT_EQ(name->stringValue(), "Hard");
    EXPECT_EQ(percent->stringValue(), "50");
    EXPECT_EQ(edits->ended, (std::vector<String>{"Hard", "50"}));

    // Round the loop, and back.
    xdotool("key Tab");
    EXPECT_TRUE(eventually([&] { return name->currentEditor() != nullptr; }));
    xdotool("key shift+Tab");
    EXPECT_TRUE(eventually([&] { return lowerPercent->currentEditor() != nullptr; }));
    xdotool("key shift+Tab");
    EXPECT_TRUE(eventually([&] { return percent->currentEditor() != nullptr; }));
}

// The keyboard taken to the main window ends the edit of a palette, whether a click there takes it or the window
// manager gives it, as it does before the click reaches the window: the field keeps what was typed as an ended edit,
// and typing goes elsewhere.
TEST_F(KeyboardTest, TheKeyboardTakenToTheMainWindowEndsTheEditOfAPalette)
{
    const auto percent = addField({190, 50, 60, 22});
    const std::string activateMainWindow = "windowactivate --sync " + std::to_string(widgetOf(*mainWindow)->winId());
    // The window manager alone first, which the reports owed to the start of the main window must not hide.
    for (const std::string& takeTheKeyboard :
        {activateMainWindow, moveTo({800, 150}) + "click 1", activateMainWindow}) {
        edits->ended.clear();
        xdotool(moveTo(*percent) + "click 1");
        ASSERT_TRUE(eventually([&] { return palette->isKeyWindow() && percent->currentEditor(); }));
        xdotool("key ctrl+a");
        xdotool("type 44");
        // Else the window manager's activation would be taken for an echo of the click, and undone.
        ASSERT_TRUE(eventually([] { return !QtWindow::isFocusSettling(); }));

        xdotool(takeTheKeyboard);
        EXPECT_TRUE(eventually([&] { return mainWindow->isKeyWindow() && !percent->currentEditor(); }))
            << takeTheKeyboard;
        EXPECT_EQ(edits->ended, (std::vector<String>{"44"})) << takeTheKeyboard;
        xdotool("type 5");
        EXPECT_EQ(percent->stringValue(), "44") << takeTheKeyboard;
    }
}

// The bar of the main menu is no part of the window beneath it: tapping Option, or leaving one of its menus with
// Escape, leaves the keys where they were, and its menus and keys work while a field is edited.
TEST_F(KeyboardTest, TheMenuBarLeavesTheKeysToTheFieldBeingEdited)
{
    int newDocuments = 0;
    const auto file = std::make_shared<Menu>("File");
    file->addItemWithTitle("New", [&] { ++newDocuments; }, {u'n', kCommandKeyMask});
    const Point fileTitle = addMenuBarWith(file);
    const auto field = std::make_shared<TextField>(Rect(20, 20, 200, 22));
    mainWindow->contentView()->addSubview(field);

    String typed;
    const Handle keys = Application::shared().addLocalMonitor(eventMask(EventType::KeyDown), [&](const Event& key) {
        typed += key.characters;
        return true;
    });

    xdotool("key alt");
    xdotool("type x");
    EXPECT_TRUE(eventually([&] { return typed == "x"; })) << typed;

    xdotool(moveTo(*field) + "click 1");
    ASSERT_TRUE(eventually([&] { return field->currentEditor() != nullptr; }));
    xdotool("type a");
    xdotool("key alt");
    xdotool("type b");
    xdotool(moveTo(fileTitle) + "click 1");
    ASSERT_TRUE(eventually([] { return QApplication::activePopupWidget() != nullptr; }));
    xdotool("key Escape");
    ASSERT_TRUE(eventually([] { return QApplication::activePopupWidget() == nullptr; }));
    xdotool("type c");
    xdotool("key ctrl+n");
    EXPECT_TRUE(eventually([&] { return field->stringValue() == "abc" && newDocuments == 1; }))
        << field->stringValue() << " " << newDocuments;
    EXPECT_NE(field->currentEditor(), nullptr);
    Application::shared().setMainMenu(nullptr);
}

// As on the desktops of Linux, F10 opens the first menu of the bar, and Alt with a letter of a title its menu: the
// first letter that no title before it has taken.
TEST_F(KeyboardTest, TheMenusOfTheBarOpenFromTheKeyboard)
{
    const auto menu = std::make_shared<Menu>();
    for (const char* title : {"File", "Filters", "Window"}) {
        const auto submenu = std::make_shared<Menu>(title);
        submenu->addItemWithTitle(std::string("In ") + title, [] {});
        menu->addItemWithTitle(title).setSubmenu(submenu);
    }
    addMenuBar(menu);
    mainWindow->makeKeyWindow();
    ASSERT_TRUE(eventually([&] { return widgetOf(*mainWindow)->isActiveWindow(); }));

    const auto openMenu = [] {
        const auto* open = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
        return open ? open->title().remove('&').toStdString() : std::string();
    };
    for (const auto& [keys, title] :
        {std::pair("F10", "File"), {"alt+f", "File"}, {"alt+i", "Filters"}, {"alt+w", "Window"}}) {
        xdotool(std::string("key ") + keys);
        EXPECT_TRUE(eventually([&] { return openMenu() == title; })) << keys << " opened " << openMenu();
        xdotool("key Escape");
        ASSERT_TRUE(eventually([] { return QApplication::activePopupWidget() == nullptr; }));
    }
    Application::shared().setMainMenu(nullptr);
}

// A menu of the main window's bar works on the key window, also while that is a palette, which stays key: typing goes
// on into its field afterwards.
TEST_F(KeyboardTest, AMenuOfTheBarLeavesAPaletteTheKeyWindow)
{
    const Window* keyAtTheCommand = nullptr;
    const auto file = std::make_shared<Menu>("File");
    file->addItemWithTitle("New", [&] { keyAtTheCommand = Application::shared().keyWindow(); });
    const Point fileTitle = addMenuBarWith(file);
    const auto name = addField({10, 88, 240, 22});

    xdotool(moveTo(*name) + "click 1");
    ASSERT_TRUE(eventually([&] { return palette->isKeyWindow() && name->currentEditor(); }));
    xdotool("type a");
    for (const char* leaving : {"key Down Return", "key Escape"}) {
        SCOPED_TRACE(leaving);
        xdotool(moveTo(fileTitle) + "click 1");
        ASSERT_TRUE(eventually([] { return QApplication::activePopupWidget() != nullptr; }));
        xdotool(leaving);
        ASSERT_TRUE(eventually([] { return QApplication::activePopupWidget() == nullptr; }));
        xdotool("sleep 0.3 type b");
    }
    EXPECT_EQ(keyAtTheCommand, palette.get());
    EXPECT_TRUE(eventually([&] { return name->stringValue() == "abb"; })) << name->stringValue();
    EXPECT_TRUE(palette->isKeyWindow());

    // A click in the main window itself takes the keys there.
    xdotool(moveTo(mainWindow->convertPointToScreen({600, 100})) + "click 1");
    EXPECT_TRUE(eventually([&] { return mainWindow->isKeyWindow(); }));
    Application::shared().setMainMenu(nullptr);
}

// An alert gives the keyboard back to the field that had it, every time, wherever the window manager puts the focus
// once the alert has gone.
TEST_F(KeyboardTest, AnAlertGivesTheKeyboardBackToTheFieldThatHadIt)
{
    const auto name = addField({10, 88, 240, 22});
    xdotool(moveTo(*name) + "click 1");
    ASSERT_TRUE(eventually([&] { return palette->isKeyWindow() && name->currentEditor(); }));
    xdotool("type a");
    String typed = "a";
    for (int time = 1; time <= 4; ++time) {
        SCOPED_TRACE(time);
        const Handle answer = when(
            [] {
                const QWidget* alert = QApplication::activeModalWidget();
                return alert && alert->isActiveWindow();
            },
            [] { xdotool("key Escape"); });
        Alert("Save the changes?", "Save", "", "Cancel", "").runModal();
        xdotool("sleep 0.5 type b");
        typed = typed + "b";
        EXPECT_TRUE(eventually([&] { return name->stringValue() == typed; })) << name->stringValue();
        EXPECT_TRUE(palette->isKeyWindow());
        typed = name->stringValue();
    }
}

} // namespace Tavon::Ardenix::Testing
