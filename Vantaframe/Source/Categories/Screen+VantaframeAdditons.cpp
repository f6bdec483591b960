/*
 * Looks a screen up by position, trying the frames in the platform's order, so the earlier of two
 * overlapping screens wins.
 */
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"

namespace Tavon::Ardenix {

std::optional<Platform::Screen> screenAtPoint(Platform::Point point)
{
    for (const Platform::Screen& screen : Platform::Screen::screens()) {
        if (screen.frame.contains(point))
            return screen;
    }
    return std::nullopt;
}

} // namespace Tavon::Ardenix
