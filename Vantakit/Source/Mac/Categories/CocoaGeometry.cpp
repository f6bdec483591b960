#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

#include "Platform/Views/View.h"
#include "Platform/Views/Window.h"
#include "Vantakit/Public/MathUtils.h"

#include <cmath>

namespace Tavon::Ardenix {

using Platform::Screen;
using Platform::View;
using Platform::Window;
using Utility::Math::truncateToInt;

namespace {

/// The visible frame, made as high as its top is above the origin of all screens.
Platform::Rect frameUpToVisibleTop(const Screen& screen)
{
    Platform::Rect frame = screen.visibleFrame;
    frame.size.height = frame.maxY();
    return frame;
}

} // namespace

Platform::Point TavonMakeNSPoint(int x, int y, const Platform::Rect& frame)
{
    return Platform::Point(x, frame.height() - y);
}

Platform::Rect TavonMakeNSRect(int x, int y, int width, int height, const Platform::Rect& frame)
{
    return Platform::Rect(x, frame.height() - y - height, width, height);
}

Utility::Point TavonPointFromNSPoint(Platform::Point point, const Platform::Rect& frame)
{
    return {truncateToInt(point.x), truncateToInt(frame.height() - point.y)};
}

Utility::Rect TavonRectFromNSRect(const Platform::Rect& rect, const Platform::Rect& frame)
{
    return {truncateToInt(rect.x()), truncateToInt(frame.height() - rect.height() - rect.y()),
        truncateToInt(rect.width()), truncateToInt(rect.height())};
}

Utility::Point TavonPointFromNSPoint(Platform::Point point)
{
    for (const Screen& screen : Screen::screens()) {
        if (frameUpToVisibleTop(screen).contains(point))
            return translatedPointRelativeToFrame(screen, point);
    }
    return TavonPointFromNSPoint(point, Platform::Rect());
}

Platform::Point translatedPointWithX(const Screen& screen, int x, int y)
{
    return TavonMakeNSPoint(x, y, screen.visibleFrame);
}

Utility::Point translatedPoint(const Screen& screen, Platform::Point point)
{
    return TavonPointFromNSPoint(point, screen.visibleFrame);
}

Utility::Point translatedPointRelativeToFrame(const Screen& screen, Platform::Point point)
{
    return TavonPointFromNSPoint(point, frameUpToVisibleTop(screen));
}

Platform::Rect translatedRectWithX(const Screen& screen, int x, int y, int width, int height)
{
    return TavonMakeNSRect(x, y, width, height, screen.visibleFrame);
}

Utility::Rect translatedRect(const Screen& screen, const Platform::Rect& rect)
{
    return TavonRectFromNSRect(rect, screen.frame);
}

Platform::Rect translatedRectFromTavonRect(const Screen& screen, const Utility::Rect& rect)
{
    return translatedRectWithX(screen, rect.x, rect.y, rect.width, rect.height);
}

Platform::Point translatedPointRelativeToPrimaryScreenWithX(double x, double y)
{
    const Platform::Rect frame = Screen::firstScreen().value_or(Screen()).frame;
    return {std::round(x), std::round(frame.height() - y)};
}

Platform::Point translatedPointWithX(const View& view, int x, int y)
{
    return TavonMakeNSPoint(x, y, view.frame());
}

Utility::Point translatedPoint(const View& view, Platform::Point point)
{
    return TavonPointFromNSPoint(point, view.frame());
}

Platform::Rect translatedRectWithX(const View& view, int x, int y, int width, int height)
{
    return TavonMakeNSRect(x, y, width, height, view.frame());
}

Utility::Rect translatedRect(const View& view, const Platform::Rect& rect)
{
    return TavonRectFromNSRect(rect, view.frame());
}

Platform::Rect translatedRectFromTavonRect(const View& view, const Utility::Rect& rect)
{
    return translatedRectWithX(view, rect.x, rect.y, rect.width, rect.height);
}

std::optional<Screen> _screen_safe(const Window& window)
{
    const std::optional<Screen> screen = window.screen();
    return screen ? screen : Screen::firstScreen();
}

Platform::Point translatedPointWithX(const Window& window, int x, int y)
{
    const std::optional<Screen> screen = _screen_safe(window);
    return screen ? translatedPointWithX(*screen, x, y) : Platform::Point();
}

Utility::Point translatedPoint(const Window& window, Platform::Point point)
{
    const std::optional<Screen> screen = _screen_safe(window);
    return screen ? translatedPoint(*screen, point) : Utility::Point();
}

Utility::Point translatedPointRelativeToFrame(const Window& window, Platform::Point point)
{
    const std::optional<Screen> screen = _screen_safe(window);
    return screen ? translatedPointRelativeToFrame(*screen, point) : Utility::Point();
}

Platform::Rect translatedRectWithX(const Window& window, int x, int y, int width, int height)
{
    const std::optional<Screen> screen = _screen_safe(window);
    return screen ? translatedRectWithX(*screen, x, y, width, height) : Platform::Rect();
}

Utility::Rect translatedRect(const Window& window, const Platform::Rect& rect)
{
    const std::optional<Screen> screen = _screen_safe(window);
    return screen ? translatedRect(*screen, rect) : Utility::Rect();
}

Platform::Rect translatedRectFromTavonRect(const Window& window, const Utility::Rect& rect)
{
    return translatedRectWithX(window, rect.x, rect.y, rect.width, rect.height);
}

Platform::Point TavonMakeNSPoint(int x, int y, std::nullptr_t)
{
    const std::optional<Screen> screen = Screen::firstScreen();
    return screen ? translatedPointWithX(*screen, x, y) : Platform::Point();
}

Platform::Rect TavonMakeNSRect(int x, int y, int width, int height, std::nullptr_t)
{
    const std::optional<Screen> screen = Screen::firstScreen();
    return screen ? translatedRectWithX(*screen, x, y, width, height) : Platform::Rect();
}

} // namespace Tavon::Ardenix
