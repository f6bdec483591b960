// The Window menu's checks say what is on the screen: each item is checked just while its palette, panel or bar shows,
// however it came or went.

#include "Examples/Gallery/Gallery.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/LoadLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;

/// Each item of the Window menu, with the tag of what it shows; the host's own palettes have none but their ids.
const std::vector<std::pair<std::string, std::string>> kItems = {{"Workspace|Tools", "tools-bar"},
    {"Workspace|Options", "options-bar"}, {"Palettes|WorkspaceBar", "workspace-bar"},
    {"Palettes|Quick", "quick-palette"}, {"Selectors|MyPalette", "1"}, {"Selectors|DroppedPalette", "2"},
    {"Canvas|Title", "canvas-panel"}, {"Editors|Title", "editors-panel"}, {"Layers|Title", "layers-panel"},
    {"Popups|Title", "popups-panel"}, {"Colour|Title", "colour-panel"}, {"Collection|Title", "collection-panel"},
    {"Sliders|Title", "sliders-panel"}, {"Lists|Title", "lists-panel"}, {"Libraries|Title", "libraries-panel"},
    {"Buttons|Title", "buttons-panel"}, {"Groups|Title", "groups-panel"}, {"Selectors|Title", "selectors-panel"},
    {"Workspace|Title", "workspace-panel"}};

const Platform::View* viewOf(const Framework::IFrameworkObject* object)
{
    const auto* shown = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(object);
    return shown ? shown->containerView() : nullptr;
}

bool showsOnScreen(const Platform::View* view)
{
    return view && view->window() && view->window()->isVisible() && !view->isHiddenOrHasHiddenAncestor();
}

/// The panel's tab shows in its group, in front or behind another.
bool tabShows(const Framework::PanelLayout& node)
{
    const Framework::TabGroupLayout* group = node.getTabGroup();
    const auto* control =
        group ? dynamic_cast<const Framework::TabGroupControl*>(group->getFrameworkObject()) : nullptr;
    return control && showsOnScreen(viewOf(control)) && std::ranges::count(control->getTabs(), node.getPanel()) == 1;
}

/// The host's own palette with that id.
Framework::PanelLayout* ownPaletteNode(int id)
{
    const auto& palettes = LayoutManager::instance()->tree().mCustomPalettes;
    const auto found = palettes.find(id);
    return found == palettes.end() || !found->second->getPanel() ? nullptr : found->second;
}

/// What the painter sees of the item's palette, panel or bar, from the views alone.
bool seen(const std::string& tag)
{
    auto& layouts = *LayoutManager::instance();
    if (std::isdigit(tag.front())) {
        const Framework::PanelLayout* node = ownPaletteNode(std::stoi(tag));
        return node && tabShows(*node);
    }
    if (const auto* panel = dynamic_cast<const Framework::PanelLayout*>(layouts.getLayoutObjectByGuid(tag)))
        return tabShows(*panel);
    if (Framework::LayoutObject* node = layouts.getLayoutObjectByGuid(tag))
        return showsOnScreen(viewOf(node->getFrameworkObject()));
    for (const Framework::LoadLayout* external : layouts.tree().mExternals) {
        if (external->getTag() == tag)
            return showsOnScreen(viewOf(external->getFrameworkObject()));
    }
    return false;
}

} // namespace

class WindowMenuTest : public ::testing::Test {
protected:
    WindowMenuTest() { start(); }

    void start()
    {
        gallery.emplace(userFiles.path());
        // The quick palette comes up around the pointer.
        user.hover(Spot(kScreen.center()));
        user.settle();
    }

    void restart()
    {
        gallery.reset();
        start();
    }

    /// Every item whose check differs from what the screen shows.
    std::vector<std::string> wrongChecks()
    {
        user.settle();
        std::vector<std::string> wrong;
        for (const auto& [item, tag] : kItems) {
            const bool checked = gallery->host().isCommandChecked(item, {});
            if (checked != seen(tag))
                wrong.push_back(item + (checked ? " checked, not shown" : " shown, not checked"));
            // What the painter can no longer bring back is not offered.
            if (std::isdigit(tag.front())
                && gallery->host().isCommandEnabled(item, {}) != (ownPaletteNode(std::stoi(tag)) != nullptr))
                wrong.push_back(item + (ownPaletteNode(std::stoi(tag)) ? " not offered" : " offered for nothing"));
        }
        return wrong;
    }

    /// Closes the floating palette that holds the panel by its close box.
    void closeByItsBox(const Framework::PanelLayout& node)
    {
        const auto* view = viewOf(node.getTabGroup()->getFrameworkObject());
        auto* palette = view ? dynamic_cast<TAPalette*>(view->window()) : nullptr;
        ASSERT_TRUE(palette && palette->closeButton());
        user.click(*palette->closeButton());
    }

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kScreen, kScreen}});
    static constexpr Platform::Rect kScreen{0, 0, 1920, 1080};
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
    User user;
};

// Through every way that a palette comes or goes, in both stock layouts, with a second palette of the painter's own
// beside the gallery's (an item dropped out of a library).
TEST_F(WindowMenuTest, EachItemIsCheckedJustWhileWhatItShowsIsOnTheScreen)
{
    auto& layouts = *LayoutManager::instance();
    const auto runAll = [&](const std::function<void(const std::string&)>& each) {
        for (const auto& item : kItems)
            each(item.first);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"a palette of the painter's own made", [&] { gallery->host().itemDroppedOutside(L"papers2", 1500, 600); }},
        {"each item chosen",
            [&] { runAll([&](const std::string& item) { gallery->host().executeCommand(item, {}); }); }},
        {"each item chosen again",
            [&] { runAll([&](const std::string& item) { gallery->host().executeCommand(item, {}); }); }},
        {"the painter's own palette closed by its box",
            [&] {
                if (const Framework::PanelLayout* node = ownPaletteNode(2); node && tabShows(*node))
                    closeByItsBox(*node);
            }},
        {"the painter's own palette brought back",
            [&] { gallery->host().executeCommand("Selectors|DroppedPalette", {}); }},
        {"the palettes toggled", [&] { gallery->host().executeCommand("Menus|TogglePalettes", {}); }},
        {"the palettes toggled back", [&] { gallery->host().executeCommand("Menus|TogglePalettes", {}); }},
        {"my tools closed by its box",
            [&] {
                if (const Framework::PanelLayout* node = ownPaletteNode(1); node && tabShows(*node))
                    closeByItsBox(*node);
            }},
        {"a quit and a start", [&] { restart(); }},
        {"the other stock layout", [&] { layouts.loadDefaultLayout(1); }},
        {"each item chosen there",
            [&] { runAll([&](const std::string& item) { gallery->host().executeCommand(item, {}); }); }},
        {"a quit and a start there", [&] { restart(); }},
        {"the first stock layout", [&] { layouts.loadDefaultLayout(0); }},
        {"my tools brought back", [&] { gallery->host().executeCommand("Selectors|MyPalette", {}); }},
        {"a quit and a start after it", [&] { restart(); }},
    };
    EXPECT_THAT(wrongChecks(), ::testing::IsEmpty()) << "at the start";
    for (const auto& [way, act] : ways) {
        act();
        EXPECT_THAT(wrongChecks(), ::testing::IsEmpty()) << "after " << way;
    }
}

// The palette of dropped items comes back from the layout after a quit and a start, with the item dropped on it, where
// it lay and with its item in the Window menu: the workspace is as it was left.
TEST_F(WindowMenuTest, APaletteOfThePaintersOwnComesBackAfterAQuitAndAStart)
{
    gallery->host().itemDroppedOutside(L"papers2", 1500, 600);
    user.settle();
    ASSERT_NE(ownPaletteNode(2), nullptr);
    const auto atTheQuit = WorkspaceInvariants::places();
    restart();
    ASSERT_NE(ownPaletteNode(2), nullptr);
    ASSERT_NE(ownPaletteNode(2)->getPanel(), nullptr);
    EXPECT_EQ(ownPaletteNode(2)->getPanel()->getChildren().size(), 1u);
    EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit), ::testing::IsEmpty());
    EXPECT_TRUE(gallery->host().command("Selectors|DroppedPalette").enabled);
    EXPECT_THAT(wrongChecks(), ::testing::IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
