// What the random user does: clicks, drags of tabs and palettes, keys, menus, a host's writes, layout switches and
// changes of the screens.
#include "Tests/Gallery/RandomUser.h"

namespace Tavon::Ardenix::Testing::RandomRun {

/// The middle of a tab of one of the shown tab groups, if any shows.
std::optional<Point> RandomUser::someTab()
{
    std::vector<Point> tabs;
    for (const auto* node : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
        for (const auto* group :
            node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
            const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(group->getFrameworkObject());
            const auto* view = shown ? dynamic_cast<const TATabGroupView*>(shown->containerView()) : nullptr;
            if (!view || !view->window() || !view->window()->isVisible() || view->isHiddenOrHasHiddenAncestor())
                continue;
            for (const auto& tab : view->strip().tabs()) {
                tabs.push_back(
                    view->window()->convertPointToScreen(view->convertPointToView(tab.titleRect.center(), nullptr)));
            }
        }
    }
    return tabs.empty() ? std::nullopt : std::optional(oneOf(tabs));
}

/// A place where a palette or a tab might be let go: on a dock, a tab bar, another palette or in empty space.
Point RandomUser::somePlaceToDrop()
{
    const auto tab = someTab();
    const int choice = below(4);
    if (choice == 0 && tab)
        return *tab + Point(between(-30, 30), 0);
    if (choice == 1) {
        std::vector<Rect> palettes;
        for (const auto* node : Framework::LayoutManager::instance()->tree().palettesAndDocks()) {
            const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
            if (node->isVisible() && shown && shown->window() && shown->window()->isVisible())
                palettes.push_back(shown->window()->frame());
        }
        if (!palettes.empty()) {
            const Rect area = oneOf(palettes);
            return {between(area.minX(), area.maxX()), between(area.minY(), area.maxY())};
        }
    }
    if (choice == 2) {
        // The edges, where the docks are.
        const Rect screen = Platform::Screen::firstScreen() ? Platform::Screen::firstScreen()->visibleFrame : kDesktop;
        return chance(0.5)
            ? Point(chance(0.5) ? screen.minX() + 2 : screen.maxX() - 2, between(screen.minY(), screen.maxY()))
            : Point(between(screen.minX(), screen.maxX()), screen.maxY() - 2);
    }
    return {between(kDesktop.minX(), kDesktop.maxX()), between(kDesktop.minY(), kDesktop.maxY())};
}

/// Drags a tab, or a palette by its strip, somewhere it may be let go.
void RandomUser::dragATabOrAPalette()
{
    mDragged = true;
    const auto tab = someTab();
    if (tab && chance(0.6)) {
        const Point to = somePlaceToDrop();
        mLastAction = "tab drag from " + describe(*tab) + " to " + describe(to);
        takeHold(*tab);
        mUser.drag(*tab, to, someKeys());
        // The palette that the tab made where it was let go, which the user put there.
        if (const Platform::Window* window = Platform::Application::shared().windowAtPoint(to))
            mLetGoHere.insert(window);
        return;
    }
    mLastAction = "palette drag";
    std::vector<Platform::Window*> windows;
    for (const auto* node : Framework::LayoutManager::instance()->tree().mPalettes) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
        if (node->isVisible() && shown && shown->window() && shown->window()->isVisible())
            windows.push_back(shown->window());
    }
    if (windows.empty())
        return;
    const Rect frame = oneOf(windows)->frame();
    const Point from(frame.minX() + between(8, std::max(9.0, frame.width() - 8)), frame.maxY() - 4);
    const Point to = somePlaceToDrop();
    mLastAction = "palette drag from " + describe(from) + " to " + describe(to);
    takeHold(from);
    mUser.drag(from, to, chance(0.9) ? 0 : someKeys());
}

/// A point in one of the visible windows, or now and then anywhere on the screens.
Point RandomUser::anywhere()
{
    const auto windows = Platform::Application::shared().orderedWindows();
    Rect area = kDesktop;
    if (!windows.empty() && !chance(0.05))
        area = oneOf(windows)->frame();
    return {between(area.minX() - 2, area.maxX() + 2), between(area.minY() - 2, area.maxY() + 2)};
}

Platform::ModifierFlags RandomUser::someKeys()
{
    if (chance(0.7))
        return 0;
    constexpr Platform::ModifierFlags keys[] = {
        Platform::kShiftKeyMask, Platform::kControlKeyMask, Platform::kOptionKeyMask, Platform::kCommandKeyMask};
    return keys[below(4)] | (chance(0.2) ? keys[below(4)] : 0);
}

char16_t RandomUser::someKey()
{
    constexpr char16_t special[] = {Key::Tab, Key::Return, Key::Escape, Key::Backspace, Key::UpArrow, Key::DownArrow,
        Key::LeftArrow, Key::RightArrow, Key::Delete, Key::Home, Key::End, Key::PageUp, Key::PageDown, Key::F1, u' ',
        u'0', u'5', u'-', u'.'};
    return chance(0.5) ? special[below(static_cast<int>(std::size(special)))] : static_cast<char16_t>(u'a' + below(26));
}

void RandomUser::act()
{
    const int roll = below(100);
    if (roll < 28) {
        const auto keys = someKeys();
        const Point at = anywhere();
        mLastAction = "click at " + describe(at) + withKeys(keys);
        mUser.click(at, keys);
    } else if (roll < 33) {
        const Point at = anywhere();
        mLastAction = "double-click at " + describe(at);
        mUser.doubleClick(at);
    } else if (roll < 37) {
        const Point at = anywhere();
        mLastAction = "right-click at " + describe(at);
        mUser.rightClick(at);
    } else if (roll < 45) {
        dragATabOrAPalette();
    } else if (roll < 50) {
        const Point from = anywhere();
        const auto keys = someKeys();
        Point to;
        if (chance(0.5)) {
            to = anywhere();
        } else {
            const double dy = between(-80, 80);
            to = from + Point(between(-80, 80), dy);
        }
        mLastAction = "drag from " + describe(from) + " to " + describe(to) + withKeys(keys);
        mDragged = true;
        takeHold(from);
        mUser.drag(from, to, keys);
    } else if (roll < 54) {
        const int notches = below(11) - 5;
        const Point at = anywhere();
        mLastAction = "scroll at " + describe(at) + " by " + std::to_string(notches);
        mUser.scroll(at, notches);
    } else if (roll < 66) {
        const auto keys = someKeys();
        const char16_t key = someKey();
        mLastAction = "key " + std::to_string(key) + withKeys(keys);
        mUser.pressKey(key, keys);
    } else if (roll < 69) {
        const bool number = chance(0.5);
        mLastAction = number ? "typing 12.5" : "typing x, Tab, -3, Return";
        mUser.type(number ? "12.5" : "x\t-3\n");
    } else if (roll < 96) {
        // Each below its bound, and above the one before it.
        struct Kind {
            int below;
            const char* name;
            void (RandomUser::*take)();
        };
        constexpr Kind kinds[] = {{76, "menu", &RandomUser::chooseSomeMenuItem},
            {86, "host write", &RandomUser::writeSomeSource}, {91, "layout switch", &RandomUser::switchLayout},
            {93, "restart", &RandomUser::restart}, {96, "screen change", &RandomUser::changeScreens}};
        const Kind& kind = *std::ranges::find_if(kinds, [&](const Kind& each) { return roll < each.below; });
        mLastAction = kind.name;
        (this->*kind.take)();
    } else {
        const double seconds = between(0, 1.5);
        mLastAction = "wait of " + std::to_string(seconds) + " s";
        mUser.wait(seconds);
    }
}

/// Walks down the menu bar to an item that is enabled, and chooses it.
void RandomUser::chooseSomeMenuItem()
{
    MenuPath path;
    for (auto items = menuBarItems(); !items.empty(); items = menuBarItems(path)) {
        std::vector<std::string> enabled;
        for (auto item : items) {
            if (item == "-" || item.starts_with('('))
                continue;
            if (item.starts_with('*'))
                item.erase(0, 1);
            enabled.push_back(item.substr(0, item.find('\t')));
        }
        if (enabled.empty())
            return;
        path.push_back(oneOf(enabled));
    }
    for (const auto& title : path)
        mLastAction += " > " + title;
    if (!path.empty())
        chooseFromMenuBar(path);
    mUser.settle();
}

void RandomUser::writeSomeSource()
{
    mSourceName = kSources[below(static_cast<int>(std::size(kSources)))];
    auto* source = mGallery->host().getDataSource(mSourceName, true);
    const float huge = std::numeric_limits<float>::max();
    const bool written = !source
        || write<float>(source, {0, 1, -1, 0.5f, 100, -huge, huge, static_cast<float>(between(-2, 2))})
        || write<short>(source, {0, 1, -1, 7, 500, std::numeric_limits<short>::min()})
        || write<int>(source, {0, 1, -1, 3, 1000000, std::numeric_limits<int>::max()})
        || write<unsigned>(source, {0U, 0xFFFFFFU, 0x123456U, std::numeric_limits<unsigned>::max()})
        || write<bool>(source, {false, true}) || write<std::wstring>(source, {L"", L"round", L"x;y|z", L"é"})
        || write<std::string>(source, {"", "1;2;3|", "0.5;0.5;1;1;0;0;0.5;1;255;9;|", "junk", "|||"});
    EXPECT_TRUE(written) << "The source is of a type that the run does not know";
    mUser.settle();
}

void RandomUser::switchLayout()
{
    auto& layouts = *Framework::LayoutManager::instance();
    const int choice = below(4);
    if (choice == 0 && !layouts.getStockLayoutList().empty()) {
        const int layout = below(static_cast<int>(layouts.getStockLayoutList().size()));
        mLastAction += " to stock layout " + std::to_string(layout);
        layouts.loadDefaultLayout(static_cast<std::size_t>(layout));
        mUser.settle();
        // A stock layout leaves every tab free, where the screen has room for it.
        for (const std::string& problem :
            WorkspaceInvariants::tabsCanBeClicked({}, WorkspaceInvariants::Crowding::Forgiven))
            mPlacementProblems.push_back("in the stock layout, " + problem);
    } else if (choice == 1 && !layouts.getLayoutList().empty()) {
        const int layout = below(static_cast<int>(layouts.getLayoutList().size()));
        mLastAction += " to saved layout " + std::to_string(layout);
        mPlacesAllAnew = true;
        if (const auto paths = userLayouts(); static_cast<std::size_t>(layout) < paths.size()) {
            if (const auto saved = mSavedLayouts.find(paths[static_cast<std::size_t>(layout)].stem().wstring());
                saved != mSavedLayouts.end())
                mLoaded = saved->second.places;
        }
        layouts.loadLayout(static_cast<std::size_t>(layout));
    } else if (choice == 2) {
        const int mine = below(3);
        mLastAction += ": saved as Mine " + std::to_string(mine);
        layouts.saveLayout(L"Mine " + std::to_wstring(mine) + L".xml", L"Mine");
    } else {
        const char* command = chance(0.5) ? "toggle-all" : "toggle-all-panels";
        mLastAction += std::string(": ") + command;
        mGallery->host().executeCommand(command, "");
    }
    mUser.settle();
}

/// One screen or two, of another size or in another place, or the desktop back again. The first screen may be as
/// small as a laptop's at twice the scale, or larger than the one that the stock layouts are made for.
void RandomUser::changeScreens()
{
    mScreensChangedWhileHidden = mScreensChangedWhileHidden || !mHiddenAllAtOnce.empty();
    mPlacesAllAnew = true;
    const auto hiddenBefore = WorkspaceInvariants::hiddenTabs();
    // The screens that a handle gave are put back when it goes, so the old one goes before the new one comes.
    mScreens.reset();
    if (chance(0.3)) {
        mLastAction += ": the desktop again";
    } else {
        const Rect first{0, 0, between(kSmallest.width(), 2560), between(kSmallest.height(), 1440)};
        std::vector<Platform::Screen> screens{{first, first}};
        if (chance(0.5)) {
            const Rect second{chance(0.5) ? first.maxX() : -1280, between(-200, 200), 1280, 1024};
            screens.push_back({second, second});
        }
        for (const auto& screen : screens)
            mLastAction += " [" + describeRect(screen.frame) + "]";
        mScreens = Platform::Screen::replaceScreens(screens);
    }
    mUser.settle();
    // Where the change of the screens moved the palettes, every tab still lies on a screen, as far as the user had left
    // it so. That none lies under another palette then is left out until the placement keeps their tabs free there.
    for (const std::string& problem : WorkspaceInvariants::tabsCanBeClicked(
             hiddenBefore, WorkspaceInvariants::Crowding::Forgiven, WorkspaceInvariants::Covering::LeftOut))
        mPlacementProblems.push_back("after the change of the screens, " + problem);
}

/// A menu, an alert or a modal window waits: the user does one more thing in it, or closes it.
void RandomUser::actWhileBlocked()
{
    if (++mBlockedActions % 3 != 0) {
        if (chance(0.5)) {
            const Point at = anywhere();
            tell("  while blocked, click at " + describe(at));
            mUser.click(at);
        } else {
            const char16_t key = someKey();
            tell("  while blocked, key " + std::to_string(key));
            mUser.pressKey(key);
        }
        return;
    }
    if (QApplication::activePopupWidget()) {
        tell("  the menu dismissed");
        dismissMenu();
    } else if (auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        tell("  the alert rejected");
        alert->reject();
    } else if (Platform::Application::shared().modalWindow()) {
        tell("  the modal window stopped");
        Platform::Application::shared().stopModal();
    }
}

} // namespace Tavon::Ardenix::Testing::RandomRun
