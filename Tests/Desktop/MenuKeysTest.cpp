// The gallery's main menu from the keyboard, on a real X server with openbox and real keys: F10 and Alt with a title's
// letter open the bar's menus from every window that can have the keyboard, whichever view in it has the keyboard, and
// the menu's Escape gives the keyboard back to that view. A modal window keeps the bar shut; a palette's own keys stay
// the palette's. The brush search's results, like the menus, give the keyboard back to the field once they close.

#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Tests/Desktop/DesktopTest.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/Script.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"
#include "Vantakit/Public/StringUtility.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Platform::Point;
using Platform::Window;

/// The title of the open menu, without its mark.
std::string openMenu()
{
    const auto* open = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
    return open ? open->title().remove('&').toStdString() : std::string();
}

QMenuBar& bar()
{
    return *qobject_cast<QMenuBar*>(shownMenuBar());
}

/// The keys that open each title's menu, as xdotool names them: "alt+f" for "&File".
std::vector<std::pair<std::string, std::string>> titleKeys()
{
    std::vector<std::pair<std::string, std::string>> keys;
    for (const QAction* title : bar().actions()) {
        const QString text = title->text();
        const auto mark = text.indexOf('&');
        if (title->menu() && mark >= 0 && mark + 1 < text.size())
            keys.emplace_back(
                "alt+" + text.mid(mark + 1, 1).toLower().toStdString(), QString(text).remove('&').toStdString());
    }
    return keys;
}

QWindow* handleOf(Window& window)
{
    return Platform::widgetOf(window)->windowHandle();
}

/// A point of the view that shows on the screen, within its window and not under another one.
std::optional<Point> seenPointOf(const Platform::View& view)
{
    const Platform::Rect shown = view.convertRectToView(view.visibleRect(), nullptr);
    for (const Point inWindow : {shown.center(), Point(shown.minX() + 4, shown.center().y),
             Point(shown.center().x, shown.minY() + 4), Point(shown.maxX() - 4, shown.center().y)}) {
        const Point onScreen = view.window()->convertPointToScreen(inWindow);
        if (!shown.isEmpty() && Platform::Application::shared().windowAtPoint(onScreen) == view.window())
            return onScreen;
    }
    return std::nullopt;
}

/// The tags of the panels of every dock and floating palette, group by group.
std::vector<std::string> tagsOfEveryTabGroup()
{
    std::vector<std::string> tags;
    for (const auto* palette : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
        for (const auto* group : palette->getTabGroups()) {
            for (const auto* panel : group->getPanels()) {
                if (!panel->getTag().empty())
                    tags.push_back(panel->getTag());
            }
        }
    }
    return tags;
}

/// The panel's tab shows, in a group that is not folded, in a window that is on the screen.
bool isOnScreen(const Framework::PanelLayout& panel)
{
    const Framework::TabGroupLayout* group = panel.getTabGroup();
    const auto* shown =
        group ? dynamic_cast<const Framework::Cocoa::ICocoaObject*>(group->getFrameworkObject()) : nullptr;
    const Platform::View* view = shown ? shown->containerView() : nullptr;
    return view && view->window() && view->window()->isVisible() && !view->isHiddenOrHasHiddenAncestor()
        && !group->isCollapsed() && panel.isVisible() && seenPointOf(*view).has_value();
}

/// Counts the keys and the mouse buttons let go on the application's windows, as the X server tells them: what
/// xdotool sends has come once they are, however long a loaded machine takes.
class InputsLetGo : public QAbstractNativeEventFilter {
public:
    InputsLetGo() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~InputsLetGo() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    InputsLetGo(const InputsLetGo&) = delete;
    InputsLetGo& operator=(const InputsLetGo&) = delete;

    int count() const { return mCount; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" && isALetGo(static_cast<const unsigned char*>(message)))
            ++mCount;
        return false;
    }

private:
    /// An X event's first byte is its kind, with the top bit set for one that another client sent. The pointer's
    /// buttons may come through the input extension, whose event tells its own kind at its eighth byte.
    static bool isALetGo(const unsigned char* event)
    {
        constexpr unsigned char kKeyRelease = 3;
        constexpr unsigned char kButtonRelease = 5;
        constexpr unsigned char kExtensionEvent = 35;
        constexpr std::uint16_t kInputButtonRelease = 5;
        constexpr std::uint16_t kInputKeyRelease = 3;
        const unsigned char kind = event[0] & 0x7f;
        if (kind == kKeyRelease || kind == kButtonRelease)
            return true;
        if (kind != kExtensionEvent)
            return false;
        std::uint16_t extensionKind = 0;
        std::memcpy(&extensionKind, event + 8, sizeof extensionKind);
        return extensionKind == kInputButtonRelease || extensionKind == kInputKeyRelease;
    }

    int mCount = 0;
};

std::string describe(const Window& window, const Platform::Responder* holder)
{
    const auto* view = dynamic_cast<const Platform::View*>(holder);
    const Platform::Rect frame = window.frame();
    std::string text = "window at " + std::to_string(int(frame.minX())) + ", " + std::to_string(int(frame.minY()))
        + " (" + window.title().utf8() + "), keyboard with ";
    if (!view)
        return text + "the window";
    const Platform::Rect place = view->convertRectToView(view->bounds(), nullptr);
    return text + typeid(*view).name() + " at " + std::to_string(int(place.minX())) + ", "
        + std::to_string(int(place.minY()));
}

} // namespace

class MenuKeysTest : public DesktopTest {
protected:
    MenuKeysTest()
    {
        gallery.emplace(userFiles.path());
        show(gallery->mainWindow());
    }

    ~MenuKeysTest() override { gallery.reset(); }

    static void settle() { Script::settle(10); }

    /// Presses the keys, "alt+f" for Alt with F, and waits until the application has had each of them let go.
    void press(const std::string& keys)
    {
        const int before = inputs.count();
        xdotool("key " + keys);
        const auto letGo = 1 + std::ranges::count(keys, '+');
        EXPECT_TRUE(eventually([&] { return inputs.count() >= before + letGo; })) << keys << " never came";
    }

    /// Clicks at the point, and waits until the application has had the button let go.
    void clickAt(Point point)
    {
        const int before = inputs.count();
        xdotool(moveTo(point) + "click 1");
        EXPECT_TRUE(eventually([&] { return inputs.count() > before; })) << "the click never came";
    }

    /// Waits until the condition holds and still holds once what it set off has settled.
    static ::testing::AssertionResult lastingly(const std::function<bool()>& condition)
    {
        return eventually([&] {
            if (!condition())
                return false;
            settle();
            return condition();
        });
    }

    /// Gives the keyboard to the view by a click on it, or to the window itself, which becomes the key window with
    /// none of its views the first responder. Answers false where the view is under another window, or where the
    /// window does not take the keyboard.
    bool giveTheKeyboard(Window& window, Platform::View* view)
    {
        if (view) {
            const auto point = seenPointOf(*view);
            if (!point)
                return false;
            clickAt(*point);
        } else {
            if (!window.canBecomeKeyWindow())
                return false;
            window.makeKeyWindow();
        }
        EXPECT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == handleOf(window); }))
            << describe(window, view);
        settle();
        if (!view)
            window.makeFirstResponder(nullptr);
        return true;
    }

    /// Opens a menu by the keys, and shuts it by Escape: the keyboard is where it was.
    void expectTheKeysToOpenAMenuAndEscapeToGiveTheKeyboardBack(
        Window& window, const std::string& keys, const std::string& title)
    {
        const Window* key = Platform::Application::shared().keyWindow();
        const Platform::Responder* holder = key ? key->firstResponder() : nullptr;
        SCOPED_TRACE(keys + " in the " + describe(window, holder));
        press(keys);
        EXPECT_TRUE(eventually([&] { return openMenu() == title; })) << "it opened \"" << openMenu() << "\"";
        press("Escape");
        ASSERT_TRUE(eventually([] { return !QApplication::activePopupWidget(); }));
        // The keyboard comes back through the window manager, and the bar lets it go a turn after the menu has shut.
        EXPECT_TRUE(lastingly([&] {
            return QGuiApplication::focusWindow() == handleOf(window)
                && Platform::Application::shared().keyWindow() == key
                && (key ? key->firstResponder() : nullptr) == holder && !bar().activeAction() && !bar().hasFocus();
        }));
        EXPECT_EQ(QGuiApplication::focusWindow(), handleOf(window))
            << "the keyboard went to the "
            << (Platform::windowOf(QGuiApplication::focusWindow())
                       ? describe(*Platform::windowOf(QGuiApplication::focusWindow()), nullptr)
                       : "no window");
        EXPECT_EQ(Platform::Application::shared().keyWindow(), key);
        EXPECT_EQ(key ? key->firstResponder() : nullptr, holder);
        // Nor is the bar left lit, as though it had the keyboard.
        EXPECT_FALSE(bar().activeAction());
        EXPECT_FALSE(bar().hasFocus());
    }

    InputsLetGo inputs;
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

// In both stock layouts, from the main window and from every palette, dock and bar, with the keyboard in each view of
// it that takes typing (a field being edited, a list, a search box) and with the window itself: F10 opens the first
// menu, and Alt with a title's letter that title's menu. Typing goes on into a field afterwards. A panel behind another
// tab shows none of its views, which Tab does not reach either: each tab is brought to the front in turn, as Compact
// starts with every panel that takes typing behind another.
TEST_F(MenuKeysTest, F10AndAltWithATitlesLetterOpenTheMenusFromEveryWindowWhereverItsKeyboardIs)
{
    const std::vector<std::pair<std::string, std::string>> titles = titleKeys();
    ASSERT_GE(titles.size(), 3u);
    auto& layouts = *Framework::LayoutManager::instance();
    const auto stock = layouts.getStockLayoutList();
    ASSERT_EQ(stock.size(), 2u);
    std::size_t cases = 0;
    std::set<const Platform::Responder*> tried;
    const auto tryEveryWindow = [&] {
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (!window->isVisible() || !handleOf(*window)->isExposed())
                continue;
            std::vector<Platform::View*> holders{nullptr};
            for (Platform::View* view : window->keyViewLoop())
                holders.push_back(view);
            for (Platform::View* view : holders) {
                if (!tried.insert(view ? static_cast<const Platform::Responder*>(view) : window.get()).second
                    || !giveTheKeyboard(*window, view))
                    continue;
                const auto& [letter, title] = titles[cases++ % titles.size()];
                expectTheKeysToOpenAMenuAndEscapeToGiveTheKeyboardBack(*window, "F10", titles.front().second);
                expectTheKeysToOpenAMenuAndEscapeToGiveTheKeyboardBack(*window, letter, title);
                auto* field = dynamic_cast<Platform::TextField*>(view);
                if (!field || !field->currentEditor())
                    continue;
                const Platform::String before = field->stringValue();
                xdotool("type 7");
                EXPECT_TRUE(eventually([&] { return field->stringValue() != before; }))
                    << describe(*window, field) << " shows " << field->stringValue();
                press("Escape");
            }
        }
    };
    std::size_t typing = 0;
    for (std::size_t layout = 0; layout < stock.size(); ++layout) {
        SCOPED_TRACE(w_to_utf8(std::next(stock.begin(), static_cast<std::ptrdiff_t>(layout))->first));
        layouts.loadDefaultLayout(layout);
        settle();
        tried.clear();
        tryEveryWindow();
        for (const std::string& tag : tagsOfEveryTabGroup()) {
            const Framework::PanelLayout& panel = panelNode(tag);
            if (panel.getTabGroup()->getActiveTab() == &panel || !isOnScreen(panel))
                continue;
            xdotool(moveTo(tabOf(tag)) + "click 1");
            EXPECT_TRUE(eventually([&] { return panel.getTabGroup()->getActiveTab() == &panel; })) << tag;
            settle();
            tryEveryWindow();
        }
        typing += std::ranges::count_if(
            tried, [](const Platform::Responder* held) { return dynamic_cast<const Platform::TextField*>(held); });
    }
    EXPECT_GE(cases, 30u);
    EXPECT_GE(typing, 10u);
}

// While a modal window runs, neither F10 nor a title's letter opens a menu of the bar; once it has gone, they do again.
// The palettes' own key, F4, still hides and shows them from a palette.
TEST_F(MenuKeysTest, AModalWindowKeepsTheBarShutAndAPalettesOwnKeysStayItsOwn)
{
    const std::vector<std::pair<std::string, std::string>> titles = titleKeys();
    ASSERT_FALSE(titles.empty());
    std::vector<std::string> opened;
    const Platform::Handle keys = when([] { return Platform::Application::shared().isRunningModal(); },
        [&] {
            for (const std::string& key : {std::string("F10"), titles.front().first}) {
                press(key);
                settle();
                if (QApplication::activePopupWidget()) {
                    opened.push_back(key + " opened \"" + openMenu() + "\"");
                    dismissMenu();
                }
            }
            answerAlert("Cancel");
        });
    gallery->host().executeCommand("Effects|MessageBox", {});
    EXPECT_TRUE(opened.empty()) << opened.front();

    Window* palette = nullptr;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (!palette && window.get() != &gallery->mainWindow() && window->isVisible() && !window->keyViewLoop().empty())
            palette = window.get();
    }
    ASSERT_TRUE(palette);
    ASSERT_TRUE(giveTheKeyboard(*palette, palette->keyViewLoop().front()));
    expectTheKeysToOpenAMenuAndEscapeToGiveTheKeyboardBack(*palette, "F10", titles.front().second);
    xdotool("key F4");
    EXPECT_TRUE(eventually([&] { return !palette->isVisible(); }));
    xdotool("key F4");
    EXPECT_TRUE(eventually([&] { return palette->isVisible(); }));
}

// A layer's list takes no keyboard of its own: a click on a row leaves the keyboard where the window puts it, and from
// there F10 and Alt with a title's letter open the menus, as from anywhere else.
TEST_F(MenuKeysTest, AClickOnALayerLeavesTheMenusToTheirKeys)
{
    const std::vector<std::pair<std::string, std::string>> titles = titleKeys();
    ASSERT_FALSE(titles.empty());
    if (!Framework::LayoutManager::instance()->getVisibleStatus("layers-panel"))
        gallery->host().executeCommand("Layers|Title", {});
    auto* list =
        dynamic_cast<Framework::Cocoa::LayerView*>(Framework::ItemFactory::instance()->findObjectById("layers-list"));
    ASSERT_TRUE(list && list->controller());
    const TAOutlineView& outline = list->controller()->layerOutlineView();
    ASSERT_TRUE(eventually([&] { return outline.numberOfRows() > 1 && seenPointOf(outline); }));
    const Platform::Rect row = outline.rectOfRow(1);
    xdotool(
        moveTo(outline.window()->convertPointToScreen(outline.convertPointToView(row.center(), nullptr))) + "click 1");
    settle();
    Window* key = Platform::Application::shared().keyWindow();
    ASSERT_TRUE(key);
    expectTheKeysToOpenAMenuAndEscapeToGiveTheKeyboardBack(*key, "F10", titles.front().second);
    const auto window = std::ranges::find(titles, "Window", [](const auto& title) { return title.second; });
    ASSERT_NE(window, titles.end());
    expectTheKeysToOpenAMenuAndEscapeToGiveTheKeyboardBack(*key, window->first, window->second);
}

// Once Down has taken the keyboard into the brush search's results, Return picks one and Escape closes them: either way
// the keyboard is back in the field, where the typing goes on.
TEST_F(MenuKeysTest, APickOrEscapeInTheSearchResultsGivesTheKeyboardBackToTheField)
{
    if (!Framework::LayoutManager::instance()->isSelectedTab("popups-panel")
        || !gallery->host().isCommandChecked("Popups|Title", {}))
        gallery->host().executeCommand("Popups|Title", {});
    Framework::IFrameworkObject* object = Framework::ItemFactory::instance()->findObjectById("popups-search");
    auto* search = dynamic_cast<Framework::SearchBox*>(object);
    auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
    auto* field = shown ? dynamic_cast<Platform::TextField*>(shown->view()) : nullptr;
    ASSERT_TRUE(search && search->flyout() && field);
    Window* results = dynamic_cast<Framework::Cocoa::ICocoaObject*>(search->flyout())->window();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(eventually([&] { return seenPointOf(*field).has_value(); }));
    xdotool(moveTo(*seenPointOf(*field)) + "click 1");
    ASSERT_TRUE(eventually([&] { return field->currentEditor() != nullptr; }));

    for (const std::string ending : {"Return", "Escape"}) {
        SCOPED_TRACE(ending);
        xdotool("key ctrl+a");
        xdotool("type a");
        ASSERT_TRUE(eventually([&] { return search->flyout()->isVisible(); }));
        settle();
        xdotool("key Down");
        ASSERT_TRUE(eventually([&] { return field->currentEditor() == nullptr; })) << "the results have the keyboard";
        xdotool("key " + ending);
        EXPECT_TRUE(eventually([&] {
            return !search->flyout()->isVisible() && field->currentEditor()
                && QGuiApplication::focusWindow() == handleOf(*field->window());
        }));
        // Nor is their window left on the screen behind the palette.
        EXPECT_FALSE(widgetOf(*results)->isVisible());
        xdotool("type z");
        EXPECT_TRUE(eventually([&] { return field->stringValue() == "az"; })) << field->stringValue().utf8();
    }
}

} // namespace Tavon::Ardenix::Testing
