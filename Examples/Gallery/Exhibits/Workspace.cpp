#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/OwnPalettes.h"
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Tables/ViewPlace.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Public/IMessageBox.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <cwctype>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Tavon::Ardenix::Example {

namespace {

using Framework::ILayoutManager;

/// Room above the main window for a title bar that the window manager has not measured yet.
constexpr double kTitleBarAllowance = 30;
/// The tools of the Tools bar, by their index.
constexpr short kToolCount = 7;

/// The base name of the file of the painter's own layout, whatever the painter names it.
const std::wstring kMyLayout = L"Mine";
/// OK 1, Cancel 2.
constexpr unsigned short kOKCancel = 2;

/// The items of the Window menu that show or hide what has that tag, and have a mark while it shows.
constexpr std::pair<const char*, const char*> kWindowItems[] = {
    {"Workspace|Tools", "tools-bar"},
    {"Workspace|Options", "options-bar"},
    {"Palettes|WorkspaceBar", "workspace-bar"},
    {"Palettes|Quick", "quick-palette"},
    {"Canvas|Title", "canvas-panel"},
    {"Editors|Title", "editors-panel"},
    {"Layers|Title", "layers-panel"},
    {"Popups|Title", "popups-panel"},
    {"Colour|Title", "colour-panel"},
    {"Collection|Title", "collection-panel"},
    {"Sliders|Title", "sliders-panel"},
    {"Lists|Title", "lists-panel"},
    {"Libraries|Title", "libraries-panel"},
    {"Buttons|Title", "buttons-panel"},
    {"Groups|Title", "groups-panel"},
    {"Selectors|Title", "selectors-panel"},
    {"Workspace|Title", "workspace-panel"},
};

/// Gives the main window what the docks leave of the first screen, also when the screens change. As long as they stay,
/// so does the user's own choice. The window manager measures the title bar only once it has framed the window: until
/// then the room leaves an allowance for one and is worked out again a little later, and a window that is never framed
/// has none.
class MainWindowFitter {
public:
    explicit MainWindowFitter(Gallery& gallery)
        : mGallery(gallery)
        // Observed before any palette is made, so that the palettes that the change moves keep clear of the window's
        // new place.
        , mScreensObservation(Platform::NotificationCenter::defaultCenter().addObserver(
              Platform::kScreensDidChangeNotification, nullptr, [this](const Platform::Notification&) { fit(); }))
    {
    }

    void fit()
    {
        const auto screen = Platform::Screen::firstScreen();
        if (!screen)
            return;

        Platform::Window& window = mGallery.mainWindow();
        const std::optional<double> titleBar = window.titleBarHeight();
        mRetry = {};
        if (!titleBar && window.isVisible() && mRetries < kRetries) {
            ++mRetries;
            mRetry = Platform::callAfter(kRetryDelay, [this] { fit(); });
        }

        int top = 0, left = 0, bottom = 0, right = 0;
        mGallery.framework().ItemFactory()->calculateDockingBounds(top, left, bottom, right);
        // The window manager keeps its frame's border below the window on the screen, and moves a window whose border
        // lies off it up as soon as the screens change.
        const double border = window.bottomBorderHeight().value_or(0);
        const Platform::Rect all = screen->visibleFrame;
        const Platform::Rect room{all.minX() + left, all.minY() + bottom + border, all.width() - left - right,
            all.height() - top - bottom - border - titleBar.value_or(mRetries < kRetries ? kTitleBarAllowance : 0)};
        if (std::exchange(mRoom, room) != room)
            window.setFrame(room);
    }

private:
    static constexpr int kRetries = 50;
    static constexpr Platform::TimeInterval kRetryDelay = 0.1;

    Gallery& mGallery;
    Platform::Rect mRoom;
    Platform::Handle mScreensObservation;
    Platform::Handle mRetry;
    int mRetries = 0;
};

/// Past the end when the list lacks the layout, which the manager takes for "the usual one".
std::size_t indexIn(const ILayoutManager::LayoutList& list, const std::wstring& baseName)
{
    return std::distance(list.begin(), list.find(baseName));
}

/// The palettes hidden all at once take the keyboard with them, as far as the main window, and give it back when they
/// come back: to the palette that had it, and the view in it, so that typing goes on there.
class KeyboardAcrossToggles {
public:
    void toggle(const std::function<void()>& toggling)
    {
        Platform::Window* key = Platform::Application::shared().keyWindow();
        auto* holder = key ? dynamic_cast<Platform::View*>(key->firstResponder()) : nullptr;
        // Noted before the palettes go, which ends an edit, and the list that shows what was edited may then make its
        // rows anew.
        Platform::ViewPlace place = holder ? Platform::ViewPlace(*holder) : Platform::ViewPlace();
        toggling();
        if (key && !key->isVisible()) {
            mWindow = Platform::retain(key);
            mHolder = std::move(place);
            return;
        }
        const auto window = std::exchange(mWindow, {}).lock();
        const Platform::ViewPlace holderPlace = std::exchange(mHolder, {});
        if (!window || !window->isVisible() || window.get() == key)
            return;
        window->makeKeyWindow();
        // The panel that held it may have gone behind another tab while the rest was away, and the name being renamed
        // in a list may be shown by another row's field now.
        Platform::View* view = holderPlace.view();
        if (view && view->window() == window.get() && !view->isHiddenOrHasHiddenAncestor())
            window->makeFirstResponder(view);
    }

private:
    std::weak_ptr<Platform::Window> mWindow;
    Platform::ViewPlace mHolder;
};

KeyboardAcrossToggles& keyboardAcrossToggles()
{
    static KeyboardAcrossToggles sKeeper;
    return sKeeper;
}

/// The text of the string table with "%s" replaced by the name.
std::wstring sayingWithName(Host& host, const wchar_t* key, const std::wstring& name)
{
    std::wstring text = host.stringTable()->getString(L"Workspace", key);
    if (const auto at = text.find(L"%s"); at != std::wstring::npos)
        text.replace(at, 2, name);
    return text;
}

/// The painter keeps one layout of their own, under the name that they give it, which Window > Layouts shows. Neither
/// saving over it nor deleting it happens without asking.
void addLayoutCommands(Host& host, Framework::IVantaframe& framework)
{
    ILayoutManager& layouts = *framework.LayoutManager();
    Framework::IMessageBox& ask = *framework.MessageBox();
    const auto loadStock = [&layouts](const wchar_t* name) {
        return [&layouts, name] { layouts.loadDefaultLayout(indexIn(layouts.getStockLayoutList(), name)); };
    };
    host.addCommand("load-studio-layout", loadStock(L"Studio"));
    host.addCommand("load-compact-layout", loadStock(L"Compact"));

    // Under Window > Layouts, once it has been saved.
    // The painter's other layouts are not read: each name may be as long as a value of a layout.
    Command& loadMine = host.addCommand("Workspace|Mine", [&layouts] {
        if (const auto mine = layouts.findLayout(kMyLayout))
            layouts.loadLayout(mine->index);
    });
    const auto savedName = [&layouts]() -> std::optional<std::wstring> {
        const auto mine = layouts.findLayout(kMyLayout);
        return mine ? std::optional(mine->displayName) : std::nullopt;
    };
    // The panel's Load and Delete follow the item, each by a source of its own, which a modal dialog disables too.
    auto& canLoad = host.addSource("workspace-can-load-mine", false);
    auto& canDelete = host.addSource("workspace-can-delete-mine", false);
    const auto offerMine = [&loadMine, &canLoad, &canDelete, savedName] {
        const auto name = savedName();
        loadMine.enabled = name.has_value();
        loadMine.caption = name.value_or(L"");
        canLoad = name.has_value();
        canDelete = name.has_value();
    };
    offerMine();
    // The list reads the start of every named layout, of which a painter may keep thousands.
    loadMine.learnState = [offerMine](Command&) { offerMine(); };
    host.addCommand("save-my-layout", [&host, &layouts, &ask, savedName, offerMine] {
        const auto saved = savedName();
        const std::wstring offered = saved ? *saved : host.stringTable()->getString(L"Workspace", L"Mine");
        const std::wstring name = ask.ShowInputBox("Workspace|NameLayout", "Workspace|SaveLayout", offered);
        // A name of spaces alone would be listed as a blank item.
        if (std::ranges::all_of(name, [](wchar_t character) { return std::iswspace(character) != 0; }))
            return;
        if (saved && ask.Show(sayingWithName(host, L"ReplaceLayout", *saved), kOKCancel) != 1)
            return;
        // Where nothing may be saved, as in a user's folder that another program uses, the save writes nothing without
        // a word, and the painter who asked for it would see nothing happen.
        const std::string path =
            TVXStringUTF8(Framework::LayoutManager::instance()->getUserFolderPath() + kMyLayout + L".xml").GetFSPath();
        if (const std::string refusal = Platform::savesRefusal(path); !refusal.empty()) {
            Platform::log("The layout \"" + w_to_utf8(name) + "\" is not saved: " + refusal + ".");
            return;
        }
        layouts.saveLayout(kMyLayout + L".xml", name);
        offerMine();
    });
    host.addCommand("load-my-layout", loadMine.action);
    host.addCommand("delete-my-layout", [&host, &layouts, &ask, savedName, offerMine] {
        const auto saved = savedName();
        if (!saved || ask.Show(sayingWithName(host, L"DeleteLayout", *saved), kOKCancel) != 1)
            return;
        layouts.deleteLayout(kMyLayout);
        offerMine();
    });

    host.addCommand("toggle-all", [&] { keyboardAcrossToggles().toggle([&] { layouts.toggleAllObjects(); }); });
    host.addCommand("toggle-all-panels", [&] { keyboardAcrossToggles().toggle([&] { layouts.toggleAllPanels(); }); });
}

void addWindowCommands(Gallery& gallery)
{
    auto& host = gallery.host();
    ILayoutManager& layouts = *gallery.framework().LayoutManager();
    for (const auto& [item, tag] : kWindowItems) {
        host.addCommand(item, [&gallery, tag = tag] { gallery.framework().ItemFactory()->handleCommand(tag); })
            .isChecked = [&layouts, tag = tag] { return layouts.getVisibleStatus(tag); };
    }
    for (const auto& [item, id] :
        {std::pair("Selectors|MyPalette", kMyToolsId), {"Selectors|DroppedPalette", kDroppedPaletteId}}) {
        host.addCommand(item, [&layouts, id = id] { layouts.toggleCustomPalette(ownPalette(layouts, id)); }).isChecked =
            [&layouts, id = id] { return isOwnPaletteShown(layouts, id); };
    }
    // Offered once the painter has dropped something out, which makes the palette (a start makes it anew).
    host.command("Selectors|DroppedPalette").enabled = false;
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    // What the painter sets is kept from one run to the next, as the sizes of the palettes are.
    host.addCheckedSource<short>("workspace-tool", 0, [](const short& tool) {
        return tool >= -1 && tool < kToolCount ? nullptr : "is not one of the tools of the Tools bar";
    });
    host.addSource("custom-palette-icon-size", 32);
    for (const char* name : {"use-pressure", "use-smoothing", "show-rulers", "use-symmetry", "mirror-vertically"})
        host.addSource(name, true, true);
    for (const char* name : {"use-tilt", "mirror-horizontally"})
        host.addSource(name, false, true);
    host.addSource("pinned-temporal-palette", false);

    addLayoutCommands(host, gallery.framework());
    addWindowCommands(gallery);
    // A command that is named after a tag of the layout toggles what has that tag.
    for (const char* tag : {"tools-bar", "options-bar", "canvas-panel", "buttons-panel", "quick-palette"})
        host.addCommand(tag, [&gallery, tag] { gallery.framework().ItemFactory()->handleCommand(tag); });

    // The layout tells once its docks are built, before its palettes are placed, which then keep clear of the main
    // window's menu bar: the first layout too, which is loaded before the exhibits start.
    auto& fitter = gallery.keep<MainWindowFitter>(gallery);
    host.onLayoutChanged = [&fitter] { fitter.fit(); };
    host.onLayoutLoaded = [&fitter, filled = std::move(host.onLayoutLoaded)] {
        if (filled)
            filled();
        fitter.fit();
    };
}

/// The layouts of the painter's own are known once the framework has started: the panel offers them from then on.
void start(Gallery& gallery)
{
    Command& mine = gallery.host().command("Workspace|Mine");
    mine.learnState(mine);
}

const Exhibit sExhibit{"Workspace", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
