/*
 * Gives a palette a frame view of its own, without a close button, and places it by the name of
 * its bool data source. create() needs the window that the base class makes before it can colour
 * the frame. For placing, getDesiredWindowLocation() names a centre, or an unset point where the
 * palette is to stay put, and moveAndSizeObject() turns that centre into the corner that
 * moveAndSize() takes.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TemporalPalette.h"

#include "Platform/Views/Application.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATemporalPaletteView.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Framework::Cocoa {

using Utility::kNotSet;

namespace {

const ObjectCreator<TemporalPalette> sCreator{"temporal-palette"};

constexpr char kAtPointer[] = "pinned-temporal-palette";
constexpr char kCentered[] = "centered-temporal-palette";

constexpr Utility::Color kDefaultFill{0, 0, 0};
constexpr Utility::Color kDefaultStroke{0xE1, 0xE1, 0xE1};

} // namespace

std::shared_ptr<TAPaletteView> TemporalPalette::paletteViewClass() const
{
    return std::make_shared<TATemporalPaletteView>(Platform::Rect(0, 0, 1, 1));
}

TATemporalPaletteView& TemporalPalette::frameView() const
{
    // The unchecked cast relies on paletteViewClass() making this very type, so the two must
    // change together. There must be a window, so it cannot be called before create().
    return static_cast<TATemporalPaletteView&>(mWindow->nonClientView());
}

void TemporalPalette::create()
{
    Framework::TemporalPalette::create();

    // Cut down to a whole step of 255: an alpha of 0.5 gives 127, so about 0.498. Only the fill
    // takes this opacity, not the stroke.
    const double opacity = Utility::Math::truncateToInt(mAlpha.getValue() * 255) / 255.0;
    const Platform::Color fill = colorWithTavonArdenixColor(getColor(Trait::BackgroundColor, kDefaultFill));
    frameView().setFillColor(fill.withAlpha(opacity));
    frameView().setStrokeColor(colorWithTavonArdenixColor(getColor(Trait::ForegroundColor, kDefaultStroke)));
    mWindow->setHasCloseButton(false);
}

void TemporalPalette::postCreate()
{
    // The base call may get the palette deleted, so the token is tested before any member is read.
    const auto alive = livenessToken();
    Framework::TemporalPalette::postCreate();
    if (!alive || !mWindow)
        return;
    if (const std::string name = placementSourceName(); name == kAtPointer || name == kCentered)
        frameView().setMenuIconFilePath(Platform::String(getMenuIconPath()).utf8());
}

std::string TemporalPalette::placementSourceName() const
{
    // A missing source, one of another type and one without a name all come out as the empty name,
    // which matches neither placement.
    const auto* source = dynamic_cast<DataBinding::INamedDataSource*>(DataBinding::typedSource<bool>(getDataSource()));
    return source ? source->getName() : std::string();
}

Utility::Point TemporalPalette::getDesiredWindowLocation() const
{
    const std::string name = placementSourceName();
    // The name can only match if the source is a bool, so the second lookup is not null. While its
    // value is false, the point stays unset and the palette is not moved.
    if (name == kCentered && DataBinding::typedSource<bool>(getDataSource())->getValue()) {
        const Utility::Rect screen = Utility::Rect::getActiveScreenRect();
        return {screen.x + screen.width / 2, screen.y + screen.height / 2};
    }
    // Palettes count from the top of the first screen's visible frame, whichever screen they are on.
    if (const auto screen = Platform::Screen::firstScreen(); screen && name == kAtPointer)
        return translatedPointRelativeToFrame(*screen, Platform::Application::shared().mouseLocation());
    return {kNotSet, kNotSet};
}

// Around the pointer, as near as the screen under it lets: like a menu, it is never cut by the edge of the screen.
void TemporalPalette::moveAndSizeObject()
{
    Utility::Point centre = getDesiredWindowLocation();
    if (!isSet(centre.x) || !isSet(centre.y))
        return;
    const Platform::Point pointer = Platform::Application::shared().mouseLocation();
    const auto screen = Platform::Screen::screenOfRect(Platform::Rect(pointer, Platform::Size(1, 1)));
    if (mWindow && screen && placementSourceName() == kAtPointer) {
        const Platform::Rect around = Platform::Rect(pointer, {}).centered(mWindow->frame().size);
        const Platform::Rect& area = screen->visibleFrame;
        // The shift that brings the window back between the sides. On an area from 0 to 1440, a
        // window 300 wide around a pointer at 1400 starts at 1250, may start at 1140 at most, and
        // so gets -110. The inner max keeps the bounds in order for a window wider than the area,
        // whose left edge then wins.
        const double dx =
            std::clamp(around.x(), area.minX(), std::max(area.minX(), area.maxX() - around.width())) - around.x();
        // Here y counts upwards. With an area from 0 to 800, a window 200 high around a pointer at
        // 50 starts at -50 and gets +50. One 900 high has both bounds at -100, so its top stays at
        // the area's top and its bottom hangs out.
        const double dy =
            std::clamp(around.y(), std::min(area.minY(), area.maxY() - around.height()), area.maxY() - around.height())
            - around.y();
        // The palette's own place counts downwards.
        centre.x += static_cast<int>(std::lround(dx));
        // Subtracted, so the +50 that lifts the window makes the model's y smaller by 50.
        centre.y -= static_cast<int>(std::lround(dy));
    }
    // Half the size leads from the centre to the top left corner, an unset size counting as 0.
    // Only a place is passed on, no new size.
    moveAndSize(centre.x - orZero(mWidth) / 2, centre.y - orZero(mHeight) / 2, kNotSet, kNotSet);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
