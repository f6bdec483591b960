/*
 * Obtains window and screen rectangles from the host, streams points as text and narrows
 * rectangles to 16-bit Mac form. Without host services the queries return a default Rect.
 */
#include "Vantakit/Public/Rect.h"

#include "Vantaframe/Public/IAppServices.h"

#include <sstream>

namespace Tavon::Ardenix::Utility {

namespace {

Rect fromHostRect(const HostRect& rect)
{
    // Edges become origin and size: left 10 and right 110 give a width of 100.
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::int16_t low16Bits(std::int64_t value)
{
    // Values beyond 16 bits wrap and do not saturate: 40000 becomes -25536.
    return static_cast<std::int16_t>(value);
}

} // namespace

std::wstringstream& operator<<(std::wstringstream& stream, const RealPoint& point)
{
    stream << point.x << point.y;
    return stream;
}

std::wstringstream& operator>>(std::wstringstream& stream, RealPoint& point)
{
    stream >> std::ws >> point.x >> std::ws >> point.y;
    return stream;
}

Rect Rect::getMainWindowRect()
{
    Rect rect = getApplicationRect();
    if (IAppServices* services = _AppServices())
        services->adjustMainWindowRect(rect);
    return rect;
}

Rect Rect::getApplicationRect()
{
    IAppServices* services = _AppServices();
    return services ? fromHostRect(services->mainWindowBounds(0)) : Rect();
}

Rect Rect::getScreenRect()
{
    return getApplicationRect();
}

Rect Rect::getActiveScreenRect()
{
    IAppServices* services = _AppServices();
    return services ? fromHostRect(services->activeScreenBounds(0)) : Rect();
}

MacRect Rect::getMacRect() const
{
    // Right and bottom are summed in 64 bits, since the int sum could overflow before it is
    // narrowed.
    return {low16Bits(x), low16Bits(y), low16Bits(std::int64_t{x} + width), low16Bits(std::int64_t{y} + height)};
}

} // namespace Tavon::Ardenix::Utility
