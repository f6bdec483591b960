// The window system's side of a Window, which owns it and tells it what to show.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tavon::Ardenix::Platform {

class Window;

class NativeWindow {
public:
    static std::unique_ptr<NativeWindow> create(Window& window);
    virtual ~NativeWindow() = default;

    /// Takes over the title, the style, the level, the size limits and the like.
    virtual void updateLooks() = 0;
    virtual void updateFrame() = 0;
    /// Takes over whether the window is key, and with that the keyboard.
    virtual void updateKeyStatus() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void raise() = 0;
    /// A modal session with the window begins or ends. The window system's own modal windows that were open before let
    /// it have the input meanwhile.
    virtual void modalSessionDidBegin() = 0;
    virtual void modalSessionDidEnd() = 0;
    /// What the window manager, or the caption that stands in for its frame, puts above the frame; nothing while that
    /// is not known.
    virtual std::optional<double> titleBarHeight() const = 0;
    /// What the window manager puts below the frame; nothing while that is not known.
    virtual std::optional<double> bottomBorderHeight() const = 0;

    /// Has displayIfNeeded() called in the next turn of the run loop.
    virtual void scheduleDisplay() = 0;
    /// Has the window draw the rectangles now, and puts them on the screen.
    virtual void repaint(std::span<const Rect> rects) = 0;

protected:
    /// For a frame that the user gave the window through the window manager.
    static void adoptFrame(Window& window, const Rect& frame);
};

} // namespace Tavon::Ardenix::Platform
