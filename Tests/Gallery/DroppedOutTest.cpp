// What a painter drags out of the gallery's panels with Shift held lands where it is let go, on the palette of dropped
// items, which shows and lies whole on the screen.
#include "Examples/Gallery/OwnPalettes.h"
#include "Examples/Host/LibraryContent.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace Tavon::Ardenix::Testing {

class GalleryDroppedOutTest : public GalleryTest {
protected:
    void loadStockLayout(const std::wstring& name)
    {
        const auto list = Framework::LayoutManager::instance()->getStockLayoutList();
        Framework::LayoutManager::instance()->loadDefaultLayout(std::distance(list.begin(), list.find(name)));
        user.settle();
    }

    /// The panel of the command shown with its tab in front, as a click on the tab leaves it.
    void bringToFront(const std::string& command, const std::string& title)
    {
        showPanel(command);
        if (!layouts().isSelectedTab(command) || !gallery.host().isCommandChecked(title, {}))
            gallery.host().executeCommand(title, {});
        user.settle();
    }

    /// The brush chosen in the Choices, dragged out by its selector; answers its id.
    std::string dragTheBrushOut(const Spot& to)
    {
        bringToFront("selectors-panel", "Selectors|Title");
        auto* brush = Framework::ItemFactory::instance()->findObjectById("selectors-brush");
        if (!brush)
            throw std::runtime_error("The Choices have no brush selector");
        user.drag(*brush, to, Platform::kShiftKeyMask);
        user.settle();
        const auto* chosen =
            DataBinding::typedSource<std::wstring>(gallery.host().getDataSource(std::string("selectors-brush"), false));
        return w_to_utf8(chosen->getValue());
    }

    /// The first paper of the Libraries, dragged out; answers its id.
    std::string dragAPaperOut(const Spot& to)
    {
        bringToFront("libraries-panel", "Libraries|Title");
        const auto* panel = dynamic_cast<Framework::Cocoa::ICocoaObject*>(
            Framework::ItemFactory::instance()->findObjectById("Libraries"));
        if (!panel || !panel->view())
            throw std::runtime_error("The gallery has no Libraries panel");
        auto shown = subviewsWhere<TALibraryView>(
            *panel->view(), [](const TALibraryView& view) { return !view.isHiddenOrHasHiddenAncestor(); });
        if (shown.empty() || !shown.front()->viewAtIndex(0))
            throw std::runtime_error("The Libraries show no paper");
        shown.front()->layoutSubtreeIfNeeded();
        const auto paper = shown.front()->representedObjectAtIndex(0);
        if (!paper)
            throw std::runtime_error("The Libraries' first paper has no item");
        const std::string id = paper->UUID().utf8();
        user.drag(Spot(*shown.front()->viewAtIndex(0), {18, 18}), to, Platform::kShiftKeyMask);
        user.settle();
        return id;
    }

    /// The window of the palette of dropped items, when it shows.
    const Platform::Window* droppedPalette()
    {
        const auto* shown = dynamic_cast<const Framework::Cocoa::ICocoaObject*>(palette());
        return shown && shown->window() && shown->window()->isVisible() ? shown->window() : nullptr;
    }

    bool holds(const std::string& item)
    {
        Framework::IFrameworkObject* dropped = palette();
        return dropped && std::ranges::any_of(dropped->getChildren(), [&](const Framework::IFrameworkObject* child) {
            const auto* button = dynamic_cast<const Framework::CustomPaletteButton*>(child);
            return button && button->getItemID() == item;
        });
    }

    /// As if nothing had been dropped yet.
    void forgetTheDroppedPalette()
    {
        if (Framework::IFrameworkObject* dropped = palette())
            layouts().removeCustomPalette(dropped);
        *DataBinding::typedSource<std::string>(gallery.host().getDataSource("dropped-palette-buttons", false)) = "";
        user.settle();
    }

    Framework::ILayoutManager& layouts() { return *gallery.framework().LayoutManager(); }
    Framework::IFrameworkObject* palette() { return Example::ownPalette(layouts(), Example::kDroppedPaletteId); }

    User user;
};

// "Shift-drag it out", as the Choices panel says, wherever the panel is, and whether the palette of dropped items is
// new, shows, was closed by the painter or was left hidden by a switch of layouts: the item shows on it.
TEST_F(GalleryDroppedOutTest, AChoiceShiftDraggedOutShowsOnThePaletteOfDroppedItems)
{
    const Spot out(Platform::Point(500, 300));
    const struct {
        const char* before;
        std::function<void()> prepare;
    } cases[] = {
        {"nothing dropped yet", [&] { forgetTheDroppedPalette(); }},
        {"the palette shows", [] {}},
        {"the palette closed",
            [&] {
                gallery.host().executeCommand("Selectors|DroppedPalette", {});
                user.settle();
                ASSERT_EQ(droppedPalette(), nullptr);
            }},
        {"the other layout loaded", [&] { loadStockLayout(L"Compact"); }},
        {"a layout loaded again", [&] { loadStockLayout(L"Studio"); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before);
        each.prepare();
        const std::string brush = dragTheBrushOut(out);
        ASSERT_NE(droppedPalette(), nullptr);
        EXPECT_TRUE(holds(brush)) << brush;
        const std::string paper = dragAPaperOut(out);
        EXPECT_TRUE(holds(paper)) << paper;
        EXPECT_TRUE(holds(brush)) << "what it held before";
    }
}

// Let go near any edge of the screen, by either way out, the palette made for the item lies whole on the screen, its
// lower edge and its corner in reach.
TEST_F(GalleryDroppedOutTest, ThePaletteMadeForADroppedItemLiesOnTheScreenWhereverItIsLetGo)
{
    const Platform::Rect visible = Platform::Screen::firstScreen()->visibleFrame;
    const struct {
        const char* where;
        Platform::Point at;
    } edges[] = {
        {"low", {500, 80}},
        {"at the bottom", {500, 3}},
        {"in the lower left corner", {3, 3}},
        {"in the lower right corner, beside the dock", {1650, 3}},
        {"at the right, beside the dock", {1650, 540}},
        {"at the left", {3, 540}},
        {"at the top, under the menu bar", {700, 1030}},
        {"at the very top, over the menu bar", {700, 1077}},
    };
    const struct {
        const char* way;
        std::function<std::string(const Spot&)> drag;
    } ways[] = {
        {"the brush of the Choices", [&](const Spot& to) { return dragTheBrushOut(to); }},
        {"a paper of the Libraries", [&](const Spot& to) { return dragAPaperOut(to); }},
    };
    for (const auto& way : ways) {
        for (const auto& edge : edges) {
            SCOPED_TRACE(std::string(way.way) + " " + edge.where);
            forgetTheDroppedPalette();
            const std::string item = way.drag(Spot(edge.at));
            const Platform::Window* dropped = droppedPalette();
            ASSERT_NE(dropped, nullptr);
            EXPECT_TRUE(holds(item));
            const Platform::Rect frame = dropped->frame();
            EXPECT_TRUE(visible.contains(frame))
                << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height()
                << " on a screen of " << visible.width() << " x " << visible.height();
        }
    }
    // Closed by the painter, it comes back for the next item let go low, whole, though that item is on it already.
    gallery.host().executeCommand("Selectors|DroppedPalette", {});
    user.settle();
    ASSERT_EQ(droppedPalette(), nullptr);
    dragAPaperOut(Spot(Platform::Point(500, 3)));
    ASSERT_NE(droppedPalette(), nullptr);
    EXPECT_TRUE(visible.contains(droppedPalette()->frame()));
}

} // namespace Tavon::Ardenix::Testing
