#pragma once

namespace Tavon::Ardenix {

/// The pointer's shape, which belongs to the host.
class ICursorServices {
public:
    // The cursors that the framework asks for of its own accord.
    static constexpr int kNoCursor = -1;
    static constexpr int kHorizontalResizeCursor = 149;
    static constexpr int kVerticalResizeCursor = 150;
    static constexpr int kCornerResizeCursor = 400;

    virtual ~ICursorServices() = default;

    /// `cursorId` is one of the above, or a number that the host gave to an active image.
    virtual void setCursor(int cursorId) = 0;
    /// Back to the arrow: a dialog is about to run, or the pointer has entered one.
    virtual void resetCursor() = 0;
};

} // namespace Tavon::Ardenix
