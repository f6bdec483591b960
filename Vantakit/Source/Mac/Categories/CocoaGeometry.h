// Flips between the models' coordinates (whole numbers, y down from the top) and the platform's (doubles, y up).
// On the way to the models every value is truncated toward zero.
#pragma once

#include "Platform/Graphics/Geometry.h"
#include "Platform/Views/Screen.h"
#include "Vantakit/Public/Rect.h"

#include <cstddef>
#include <optional>

namespace Tavon::Ardenix::Platform {
class View;
class Window;
} // namespace Tavon::Ardenix::Platform

namespace Tavon::Ardenix {

// Within a frame, of which only the height counts.

Platform::Point TavonMakeNSPoint(int x, int y, const Platform::Rect& frame);
Platform::Rect TavonMakeNSRect(int x, int y, int width, int height, const Platform::Rect& frame);
Utility::Point TavonPointFromNSPoint(Platform::Point point, const Platform::Rect& frame);
Utility::Rect TavonRectFromNSRect(const Platform::Rect& rect, const Platform::Rect& frame);

/// Measured from the top of the visible frame of the screen that holds the point; (x, -y) on none.
Utility::Point TavonPointFromNSPoint(Platform::Point point);

// On a screen: against its visible frame, except that translatedRect() uses the full frame. The two rectangle flips
// are therefore not each other's inverse on a screen with a task bar.

Platform::Point translatedPointWithX(const Platform::Screen& screen, int x, int y);
Utility::Point translatedPoint(const Platform::Screen& screen, Platform::Point point);
/// Measured from the top of the visible frame, wherever its bottom is.
Utility::Point translatedPointRelativeToFrame(const Platform::Screen& screen, Platform::Point point);
Platform::Rect translatedRectWithX(const Platform::Screen& screen, int x, int y, int width, int height);
Utility::Rect translatedRect(const Platform::Screen& screen, const Platform::Rect& rect);
Platform::Rect translatedRectFromTavonRect(const Platform::Screen& screen, const Utility::Rect& rect);

/// Against the first screen's full frame, rounded to whole points. It works in both directions.
Platform::Point translatedPointRelativeToPrimaryScreenWithX(double x, double y);

// In a view: against its frame.

Platform::Point translatedPointWithX(const Platform::View& view, int x, int y);
Utility::Point translatedPoint(const Platform::View& view, Platform::Point point);
Platform::Rect translatedRectWithX(const Platform::View& view, int x, int y, int width, int height);
Utility::Rect translatedRect(const Platform::View& view, const Platform::Rect& rect);
Platform::Rect translatedRectFromTavonRect(const Platform::View& view, const Utility::Rect& rect);

// For a window: on its screen or else the first. Without any screen the results are zero.

std::optional<Platform::Screen> _screen_safe(const Platform::Window& window);
Platform::Point translatedPointWithX(const Platform::Window& window, int x, int y);
Utility::Point translatedPoint(const Platform::Window& window, Platform::Point point);
Utility::Point translatedPointRelativeToFrame(const Platform::Window& window, Platform::Point point);
Platform::Rect translatedRectWithX(const Platform::Window& window, int x, int y, int width, int height);
Utility::Rect translatedRect(const Platform::Window& window, const Platform::Rect& rect);
Platform::Rect translatedRectFromTavonRect(const Platform::Window& window, const Utility::Rect& rect);

// For a target that may be missing: a screen, view or window, for which the first screen stands in.

Platform::Point TavonMakeNSPoint(int x, int y, std::nullptr_t);
Platform::Rect TavonMakeNSRect(int x, int y, int width, int height, std::nullptr_t);

template <typename Target>
Platform::Point TavonMakeNSPoint(int x, int y, const Target* target)
{
    return target ? translatedPointWithX(*target, x, y) : TavonMakeNSPoint(x, y, nullptr);
}

template <typename Target>
Platform::Rect TavonMakeNSRect(int x, int y, int width, int height, const Target* target)
{
    return target ? translatedRectWithX(*target, x, y, width, height) : TavonMakeNSRect(x, y, width, height, nullptr);
}

} // namespace Tavon::Ardenix
