// One monitor, as a value. Screen coordinates have their origin at the bottom left of the first screen, and y up.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Graphics/Geometry.h"

#include <optional>
#include <vector>

namespace Tavon::Ardenix::Platform {

struct Screen {
    Rect frame;
    /// The frame without the desktop's panels and task bars.
    Rect visibleFrame;
    double backingScaleFactor = 1;

    /// The primary screen comes first. There may be none at all.
    static std::vector<Screen> screens();
    static std::optional<Screen> firstScreen();
    /// The screen of the key window, or else the first.
    static std::optional<Screen> mainScreen();
    /// The screen that shows most of the rectangle; none if it lies outside them all.
    static std::optional<Screen> screenOfRect(const Rect& rect);
    /// The widest and the tallest of the visible frames: no palette, panel or bar can show more. None without screens.
    static std::optional<Size> largestVisibleSize();
    /// The size of the smallest rectangle that holds every screen, which no window needs to exceed.
    static std::optional<Size> extent();

    /// Makes `screens` the list for as long as the handle lives.
    static Handle replaceScreens(std::vector<Screen> screens);
    /// What the system says, whatever has replaced it.
    static std::vector<Screen> systemScreens();

    /// The place in the list, or -1 for a screen that has gone.
    int index() const;

    bool operator==(const Screen&) const = default;
};

} // namespace Tavon::Ardenix::Platform
