// The stock layouts as a painter meets them: a switch keeps what the palettes show, and whatever a layout puts on a
// 1920 x 1080 screen lies on it, in every tab.

#include "Examples/Host/LayerTree.h"
#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/BarLayout.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/LayerViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"

#include "Vantakit/Public/StringUtility.h"

#include <cmath>
#include <optional>
#include <set>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

using Framework::LayoutManager;

std::optional<Platform::Rect> frameOnScreen(Framework::IFrameworkObject* object)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
    const Platform::View* view = shown ? shown->containerView() : nullptr;
    if (!view || !view->window())
        return std::nullopt;
    return view->window()->convertRectToScreen(view->convertRectToView(view->bounds(), nullptr));
}

std::string describe(const Platform::Rect& rect)
{
    std::ostringstream text;
    text << rect.x() << " " << rect.y() << " " << rect.width() << " x " << rect.height();
    return text.str();
}

/// What a painter would see change in the palettes.
struct Seen {
    /// The names in the layer list, in their order.
    std::vector<std::wstring> layers;
    /// The colour in the middle of the dab preview, as 0xRRGGBB; none where the layout has no preview on the screen.
    std::optional<unsigned int> dab;
    /// The tags of the panels and bars that show, and "my tools" for the host's own palette.
    std::set<std::string> shown;
    std::size_t myToolsButtons = 0;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.layers.size() << " layers, dab " << std::hex << seen.dab.value_or(0) << std::dec << ", "
         << seen.myToolsButtons << " buttons of my tools, shown:";
    for (const std::string& tag : seen.shown)
        *out << " " << tag;
}

} // namespace

class GalleryLayoutSwitchTest : public GalleryTest {
protected:
    Seen seen()
    {
        user.settle();
        Seen seen;
        auto& factory = *Framework::ItemFactory::instance();
        if (auto* list = dynamic_cast<Framework::Cocoa::LayerView*>(factory.findObjectById("layers-list"))) {
            const TAOutlineView& outline = list->controller()->layerOutlineView();
            for (int row = 0; row < outline.numberOfRows(); ++row) {
                const auto wrapper = LayerViewController::wrapperOf(outline.itemAtRow(row));
                seen.layers.push_back(wrapper ? wrapper->name().wide() : L"?");
            }
        }
        if (auto* dab = factory.findObjectById("editors-dab"); dab && dab->isVisible()) {
            const Platform::Color color = user.pixel(Spot(*dab, {64, 64}));
            const auto byte = [](double part) { return static_cast<unsigned int>(std::lround(part * 255)); };
            seen.dab = byte(color.red()) << 16 | byte(color.green()) << 8 | byte(color.blue());
        }

        auto& layouts = *LayoutManager::instance();
        for (const auto* palette : layouts.tree().palettesAndDocks()) {
            for (const auto* group : palette->getTabGroups()) {
                for (const auto* panel : group->getPanels()) {
                    if (!panel->getTag().empty() && layouts.getVisibleStatus(panel->getTag()))
                        seen.shown.insert(panel->getTag());
                }
            }
            for (const auto* bar : palette->getBars()) {
                if (layouts.getVisibleStatus(bar->getTag()))
                    seen.shown.insert(bar->getTag());
            }
        }
        if (layouts.isCustomPaletteVisible(0))
            seen.shown.insert("my tools");
        if (const auto& custom = layouts.getCustomPaletteAccess()->getCustomPalettes(); !custom.empty())
            seen.myToolsButtons = custom.front()->getChildren().size();
        return seen;
    }

    std::size_t stockLayout(const std::wstring& name)
    {
        const auto list = LayoutManager::instance()->getStockLayoutList();
        return std::distance(list.begin(), list.find(name));
    }

    User user;
};

TEST_F(GalleryLayoutSwitchTest, ASwitchToEachStockLayoutAndBackKeepsWhatThePalettesShow)
{
    auto& layouts = *LayoutManager::instance();
    const Seen first = seen();
    ASSERT_EQ(first.layers, (std::vector<std::wstring>{L"Notes", L"Glaze", L"Sketch", L"Lines", L"Shading", L"Paper"}));
    ASSERT_EQ(first.dab, 0x2060C0U);
    ASSERT_TRUE(first.shown.contains("my tools"));
    ASSERT_GT(first.myToolsButtons, 0U);

    for (const auto& [name, title] : layouts.getStockLayoutList()) {
        SCOPED_TRACE(w_to_utf8(name));
        layouts.loadDefaultLayout(stockLayout(name));
        const Seen there = seen();
        EXPECT_EQ(there.layers, first.layers);
        if (there.dab) {
            EXPECT_EQ(there.dab, first.dab);
        }
        EXPECT_TRUE(there.shown.contains("my tools"));
        EXPECT_EQ(there.myToolsButtons, first.myToolsButtons);

        layouts.loadDefaultLayout(stockLayout(L"Studio"));
        EXPECT_EQ(seen(), first);
    }

    // A restart reads what the last switch left.
    gallery.host().executeCommand("Menus|CompactLayout", {});
    layouts.save();
    layouts.loadLayout(layouts.getNumberOfLayouts());
    EXPECT_TRUE(seen().shown.contains("my tools"));
}

// A palette or a tab that lies off the screen cannot be used, nor can one that is hidden by its neighbour.
TEST_F(GalleryLayoutSwitchTest, EveryPaletteAndPanelOfEachStockLayoutLiesOnTheScreenInEveryTab)
{
    auto& layouts = *LayoutManager::instance();
    for (const auto& [name, title] : layouts.getStockLayoutList()) {
        layouts.loadDefaultLayout(stockLayout(name));
        for (const auto* palette : layouts.tree().palettesAndDocks()) {
            if (!palette->isVisible() || !palette->getPalette())
                continue;
            for (const auto* group : palette->getTabGroups()) {
                auto* control = dynamic_cast<Framework::TabGroupControl*>(group->getFrameworkObject());
                if (!control || !group->isVisible())
                    continue;
                Framework::Panel* active = control->activeTab();
                for (const auto* panel : group->getVisibleTabs()) {
                    control->selectTab(panel->getPanel(), true);
                    user.settle();
                    std::ostringstream trace;
                    trace << w_to_utf8(name) << ", with " << panel->getTag() << " selected";
                    SCOPED_TRACE(trace.str());

                    // Every group of the palette, this one grown to the panel and the others pushed aside.
                    std::vector<Platform::Rect> frames;
                    for (const auto* each : palette->getTabGroups()) {
                        const auto frame = each->isVisible() ? frameOnScreen(each->getFrameworkObject()) : std::nullopt;
                        if (!frame)
                            continue;
                        EXPECT_TRUE(kScreen.contains(*frame)) << describe(*frame);
                        for (const Platform::Rect& other : frames)
                            EXPECT_FALSE(frame->intersects(other)) << describe(*frame) << " and " << describe(other);
                        frames.push_back(*frame);
                    }
                }
                control->selectTab(active, false);
            }
        }
        for (const auto& window : Platform::Application::shared().orderedWindows()) {
            if (window->isVisible() && window.get() != &gallery.mainWindow()) {
                EXPECT_TRUE(kScreen.contains(window->frame())) << w_to_utf8(name) << ": " << describe(window->frame());
            }
        }
    }
}

// Whatever closed it, every palette, panel and bar comes back from the Window menu, which marks those that show.
TEST_F(GalleryLayoutSwitchTest, TheWindowMenuBringsBackEveryPaletteAndTheSavedLayout)
{
    auto& host = gallery.host();
    auto& layouts = *LayoutManager::instance();
    const std::vector<std::string> items = {"Workspace|Tools", "Workspace|Options", "Palettes|WorkspaceBar",
        "Palettes|Quick", "Selectors|MyPalette", "Canvas|Title", "Editors|Title", "Layers|Title", "Popups|Title",
        "Colour|Title", "Collection|Title", "Sliders|Title", "Lists|Title", "Libraries|Title", "Buttons|Title",
        "Groups|Title", "Selectors|Title", "Workspace|Title"};
    // The quick palette comes up around the pointer.
    user.hover(Spot(kScreen.center()));
    for (const std::string& item : items) {
        SCOPED_TRACE(item);
        // A tab behind another is brought to the front first.
        for (int times = 0; times < 2 && host.isCommandChecked(item, {}); ++times)
            host.executeCommand(item, {});
        EXPECT_FALSE(host.isCommandChecked(item, {}));
        host.executeCommand(item, {});
        EXPECT_TRUE(host.isCommandChecked(item, {}));
    }

    // Closed by its own button, the Layers palette comes back with its rows.
    host.executeCommand("Layers|Title", {});
    ASSERT_FALSE(layouts.getVisibleStatus("layers-panel"));
    layouts.save();
    layouts.loadLayout(layouts.getNumberOfLayouts());
    host.executeCommand("Layers|Title", {});
    EXPECT_TRUE(layouts.getVisibleStatus("layers-panel"));
    EXPECT_EQ(seen().layers.size(), 6U);
}

// The painter's own layout is saved under the name that the painter gives it, which Window > Layouts shows; nothing is
// saved over it or deleted unless the painter says so.
TEST_F(GalleryLayoutSwitchTest, TheOwnLayoutTakesTheNameItIsGivenAndIsLostOnlyWhenThePainterSaysSo)
{
    auto& host = gallery.host();
    auto& layouts = *LayoutManager::instance();
    const auto saved = [&] {
        const auto list = layouts.getLayoutList();
        const auto mine = list.find(L"Mine");
        return mine == list.end() ? std::string("none") : w_to_utf8(mine->second);
    };
    const auto save = [&](const std::string& typed, const std::optional<std::string>& answer) {
        user.meanwhile([&] {
            EXPECT_EQ(Platform::Application::shared().modalWindow()->title(), "Save Layout");
            if (answer) {
                user.meanwhile([&] {
                    EXPECT_THAT(alertText(), ::testing::HasSubstr("Replace the layout “" + saved() + "”"));
                    answerAlert(*answer);
                });
            }
            user.type(typed);
        });
        host.executeCommand("save-my-layout", {});
    };
    EXPECT_FALSE(host.isCommandEnabled("Workspace|Mine", {}));
    user.meanwhile([&] { user.pressKey(Platform::KeyCharacter::Escape); });
    host.executeCommand("save-my-layout", {});
    EXPECT_EQ(saved(), "none") << "cancelled";

    // A name of nothing but spaces is no name either, which a blank item would show.
    for (const char* blank : {"\n", "   \n"}) {
        user.meanwhile([&] {
            user.pressKey('a', Platform::kCommandKeyMask);
            user.pressKey(Platform::KeyCharacter::Backspace);
            user.type(blank);
        });
        host.executeCommand("save-my-layout", {});
        EXPECT_EQ(saved(), "none") << "named \"" << blank << '"';
    }

    save("Evening\n", std::nullopt);
    EXPECT_EQ(saved(), "Evening");
    EXPECT_TRUE(host.isCommandEnabled("Workspace|Mine", {}));
    EXPECT_EQ(host.command("Workspace|Mine").caption, L"Evening");
    save("Morning\n", "Cancel");
    EXPECT_EQ(saved(), "Evening") << "not replaced";
    save("Morning\n", "OK");
    EXPECT_EQ(saved(), "Morning");

    host.executeCommand("Workspace|Mine", {});
    EXPECT_EQ(host.commandRequests().back().command, "Workspace|Mine");
    for (const auto& [answer, left] : {std::pair("Cancel", "Morning"), {"OK", "none"}}) {
        user.meanwhile([&] {
            EXPECT_THAT(alertText(), ::testing::HasSubstr("Delete the layout “Morning”?"));
            answerAlert(answer);
        });
        host.executeCommand("delete-my-layout", {});
        EXPECT_EQ(saved(), left);
    }
    EXPECT_FALSE(host.isCommandEnabled("Workspace|Mine", {}));
    // Nothing is left to ask about.
    host.executeCommand("delete-my-layout", {});
}

} // namespace Tavon::Ardenix::Testing
