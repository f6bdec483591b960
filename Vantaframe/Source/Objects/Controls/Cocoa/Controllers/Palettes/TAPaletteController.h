// The delegate of a palette's window and of its frame view. It reports moves and resizes to the palette, which owns it,
// snaps a moving window to other palettes and to the screen, and offers the palette to the dock where a move ends.
#pragma once

#include "Platform/Views/Window.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PanelDragSource.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteDelegate.h"

namespace Tavon::Ardenix::Framework {
class DockLayout;
}

namespace Tavon::Ardenix::Framework::Cocoa {
class Palette;
}

namespace Tavon::Ardenix {

class TAPaletteView;

class TAPaletteController final : public ControllerOf<Framework::Cocoa::Palette>,
                                  public TAPaletteDelegate,
                                  public SupportsDragging,
                                  public SupportsDocking,
                                  public Platform::WindowDelegate {
public:
    explicit TAPaletteController(Framework::Object* palette);

    std::vector<Framework::Object*> draggingObjects() const override { return {}; }
    IObjectController* objectController() override { return this; }
    /// The palette, unless it does not support docking.
    Framework::IDockableObject* dockableObject() const override;
    /// As much as the palette is high, which is what it asks of a dock when it docks itself.
    int heightToDock() const override;
    /// As its move decides when it is complete: over a dock, whether that dock takes it; at a side, the first side
    /// that takes it, where its dock has room.
    bool docksAt(Framework::DockStyle side, Framework::DockStyle touched) const override;
    /// A palette docks itself when its move is complete.
    void dockObjectsOnScreen(const Platform::Screen&, ScreenEdge) override {}

    void paletteShouldAutoHide() override;
    bool paletteSizeIsValid(Platform::Size size) const override;
    double paletteMinWidth() const override { return minSize().width; }
    double paletteMinHeight() const override { return minSize().height; }
    double paletteMaxWidth() const override { return maxSize().width; }
    double paletteMaxHeight() const override { return maxSize().height; }
    bool isSnapping() const override { return mSnapping; }
    void setSnapping(bool snapping) override { mSnapping = snapping; }
    bool supportsSnapping() const override;
    Platform::Point magneticWindowSnap(const Platform::Window& window, Platform::Point topLeft) const override;
    bool palettePositionIsValid(Platform::Point&, Platform::Size, double) const override { return true; }
    bool paletteShouldForwardKeyEvents() const override;
    void paletteWindowDragBegin() override;
    void paletteWindowDragUpdate() override;
    bool paletteWindowDragComplete(Platform::Point mouseLocation) override;
    void paletteWindowDragCancelled() override;

    void windowWillClose(Platform::Window&) override;
    void windowDidResignKey(Platform::Window&) override { paletteShouldAutoHide(); }
    void windowDidMove(Platform::Window&) override;
    void windowDidResize(Platform::Window&) override;
    void windowDidEndLiveResize(Platform::Window& window) override;

private:
    struct DockUnderPointer {
        Framework::DockLayout* node;
        std::shared_ptr<TAPaletteView> view;
    };

    Platform::Size minSize() const;
    Platform::Size maxSize() const;
    /// The dock that would take the palette if it were let go at that point of the screen.
    std::optional<DockUnderPointer> dockTakingThePaletteAt(Platform::Point point) const;
    /// Shows where the palette would join the dock under the pointer, and lets the dock show through the palette
    /// meanwhile; without such a dock, or with `ended`, everything looks as before the move.
    void showWhereTheDockTakesThePalette(bool ended);
    /// Let go over a dock that does not take it, the palette moves beside the dock, which it would cover.
    void moveBesideTheDockAt(Platform::Point point);

    bool mSnapping = false;
    std::weak_ptr<TAPaletteView> mDockShowingTheLine;
    std::optional<double> mAlphaBeforeTheDock;
};

} // namespace Tavon::Ardenix
