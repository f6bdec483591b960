// The fixture of the tests that drag tabs, groups and bars between palettes, docks and thin air: two palettes of a
// user's file, the drag manager's indicator, and the spots of a tab, its halves, an empty strip and a body.
#pragma once

#include "Tests/Palettes/PalettesTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPanelDragManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PlacementCosts.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TADockingAreaView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATabGroupView.h"

#include <filesystem>

namespace Tavon::Ardenix::Testing {

using Platform::Point;

inline constexpr Point kThinAir{1300, 500};
inline constexpr Point kLeftEdge{1, 500};
inline constexpr Point kTopEdge{900, 1078};

class PanelDraggingTest : public PalettesTest {
protected:
    void startTwoPalettes(const std::string& secondAttributes = {})
    {
        start(palette(300, 200, group(panel("A") + panel("B") + panel("C")))
            + palette(700, 200, group(panel("D")), secondAttributes));
    }

    static TATabGroupView& viewOf(const std::string& tag)
    {
        return dynamic_cast<TATabGroupView&>(
            *dynamic_cast<Framework::Cocoa::ICocoaObject&>(tabsOf(tag)).containerView());
    }

    static const TabStrip::Tab& tabOf(const std::string& tag)
    {
        const auto& tabs = tabsOf(tag).getTabs();
        return viewOf(tag).strip().tabs().at(std::ranges::find(tabs, &panelOf(tag)) - tabs.begin());
    }

    static Spot tab(const std::string& tag) { return {viewOf(tag), tabOf(tag).titleRect.center()}; }
    static Spot leftHalf(const std::string& tag) { return {viewOf(tag), tabOf(tag).rect.center() - Point(4, 0)}; }
    static Spot rightHalf(const std::string& tag) { return {viewOf(tag), tabOf(tag).rect.center() + Point(4, 0)}; }
    static Spot emptyStrip(const std::string& tag)
    {
        return {viewOf(tag), {165, viewOf(tag).strip().headerArea().midY()}};
    }
    static Spot body(const std::string& tag, double heightAboveBottom)
    {
        return {viewOf(tag), {100, heightAboveBottom}};
    }
    static const Platform::Window& indicator() { return TAPanelDragManager::sharedManager().dockWindow(); }
    static bool indicatorIsValid()
    {
        return dynamic_cast<TADockingAreaView&>(*indicator().contentView()).validDockRegion();
    }

    /// The drag begins a little below the press, and the button stays down.
    void carry(const Spot& from, const Spot& to)
    {
        user.press(from);
        user.dragTo(from.movedBy(0, -16));
        user.dragTo(to);
    }

    /// Frame and all, on the visible frame of the screen.
    static bool liesWhollyOnScreen(const std::string& tag)
    {
        const auto* palette = dynamic_cast<Framework::Cocoa::ICocoaObject*>(paletteNodeOf(tag).getPalette());
        const Platform::Window* window = palette ? palette->window() : nullptr;
        return window && window->isVisible() && Platform::Screen::firstScreen()->visibleFrame.contains(window->frame());
    }

    std::string drop(const Spot& from, const Spot& to)
    {
        carry(from, to);
        user.release();
        EXPECT_EQ(TAPanelDragManager::sharedManager().draggingClient(), nullptr);
        EXPECT_FALSE(indicator().isVisible());
        return outline();
    }
};

} // namespace Tavon::Ardenix::Testing
