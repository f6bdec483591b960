// The node of a palette that lies along one side of a screen. There is at most one for each side.
#pragma once

#include "Vantaframe/Source/Layout/PaletteLayout.h"

namespace Tavon::Ardenix::Framework {

class DockLayout final : public PaletteLayout {
public:
    /// Takes the screen and the side from the attributes, and adds the style and the thickness that suit the side.
    void applyDockAttributes();
    /// Does that and builds the dock.
    void constructDock();
    /// A dock with something to show is always shown, and any other taken away.
    void constructPalette(bool hidden, bool allTabGroups) override;

    std::size_t getDisplayIndex() const { return mDisplayIndex; }
    void setDisplayIndex(std::size_t screen);
    DockStyle getDockPosition() const { return mDockPosition; }
    void setDockPosition(DockStyle side);

    /// Whether the side is the left or the right one.
    bool isVertical() const { return mDockPosition == DockStyle::Left || mDockPosition == DockStyle::Right; }
    /// Whether the host asks for one of the two tall kinds of bar.
    bool isTallerDockLayout() const;

    /// Has the docks make room for each other after a number of objects were docked.
    void completeBatchDock();

private:
    std::size_t mDisplayIndex = 0;
    DockStyle mDockPosition = DockStyle::None;
    /// The dock was built hidden, so the next build that is not hidden shows it.
    bool mShowPending = false;
};

/// While one lives, what docks now comes of something that the painter did: a drop, a click on a tab or its close
/// button, a command of the Window menu. A dock that it makes, shows or widens moves the floating palettes that it
/// comes to lie over out of its way. A dock that comes back with the rest, is built at a start, or follows its screen,
/// does not, since the palettes are placed then as a whole, and where the painter left them over a dock they stay.
class ChangedByThePainter {
public:
    ChangedByThePainter() { ++sDepth; }
    /// The last one to end tells the host once of a dock that the change made thicker or thinner, so that the host fits
    /// its own windows between the docks again.
    ~ChangedByThePainter();
    ChangedByThePainter(const ChangedByThePainter&) = delete;
    ChangedByThePainter& operator=(const ChangedByThePainter&) = delete;

    static bool isUnderWay() { return sDepth > 0; }
    static void noteDockResized() { sDockResized = sDockResized || isUnderWay(); }

private:
    static inline int sDepth = 0;
    static inline bool sDockResized = false;
};

} // namespace Tavon::Ardenix::Framework
