/*
 * Places a round palette on the screen, tells whether a size or a pointer position suits it, and
 * ties its auto-hiding to a bool source of the host. The source's name is settled while the
 * attributes are read, and create() then looks the source up once and binds it. Showing moves the
 * palette first, through a hook that the subclass supplies, so it appears in its final place.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/TemporalPalette.h"

#include "DataBinding/Client/BindingText.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <cmath>

namespace Tavon::Ardenix::Framework {

namespace {

bool isWithinLimits(float length, const Utility::UnitValue<int>& limits)
{
    // An unset limit lets every length through, and both ends belong to the range: with limits of
    // 100 and 300, 300 passes and 300.5 does not.
    return !(isSet(limits.minimum()) && length < static_cast<float>(limits.minimum()))
        && !(isSet(limits.maximum()) && length > static_cast<float>(limits.maximum()));
}

} // namespace

void TemporalPalette::initializeAttributes(AttributeMap& attributes)
{
    Cocoa::Palette::initializeAttributes(attributes);
    // A tagged text has bound the attribute, and writing it would overwrite the host's source.
    const std::string& name = attributes["auto-hide-data-source"];
    if (!name.empty() && !DataBinding::hasDataSourceTag(name))
        mAutoHideSourceName = name;
}

void TemporalPalette::create()
{
    Cocoa::Palette::create();
    // Without a name nothing is bound, and onToggleAutoHideChanged() gets no calls from here.
    const std::string name = mAutoHideSourceName.getValue();
    if (name.empty())
        return;
    if (auto* pinned = DataBinding::typedSource<bool>(_AppServices()->getDataSource(name, false)))
        mAutoHideBinding.bind(pinned, this, &TemporalPalette::onToggleAutoHideChanged, true);
}

void TemporalPalette::postCreate()
{
    // The base call can end with this palette destroyed, so the token is asked before any member
    // is touched.
    const auto alive = livenessToken();
    Cocoa::Palette::postCreate();
    if (!alive)
        return;
    const Utility::Rect screen = Utility::Rect::getActiveScreenRect();
    move(screen.x + centeringOffset(screen.width, mWidth), screen.y + centeringOffset(screen.height, mHeight));
}

void TemporalPalette::show()
{
    moveAndSizeObject();
    Cocoa::Palette::show();
}

Utility::Rect TemporalPalette::getClientRect() const
{
    return {kClientInset, kClientInset, grownBy(mWidth, -2 * kClientInset), grownBy(mHeight, -2 * kClientInset)};
}

bool TemporalPalette::isValidSize(float width, float height) const
{
    return isWithinLimits(width, mWidth) && isWithinLimits(height, mHeight);
}

bool TemporalPalette::isCursorInResizeArea(int x, int y) const
{
    // A width or height that is not set counts as 0.
    const int centreX = orZero(mWidth) / 2;
    const int centreY = orZero(mHeight) / 2;
    const auto dx = static_cast<float>(x - centreX);
    const auto dy = static_cast<float>(y - centreY);
    const float distance = std::sqrt(dx * dx + dy * dy);
    // At a width of 200 the radius is (200 - 38) / 2 = 81, so the ring runs from 81 to 87 about
    // the centre, both included. With no width it would run from -19 to -13, which no distance
    // meets.
    const float radius = static_cast<float>(orZero(mWidth) - 2 * kClientInset) / 2;
    return distance >= radius && distance <= radius + kRimWidth;
}

void TemporalPalette::showMenu()
{
    MenuFactory::instance()->showMenuWithGUID("ColorWheelContextMenu");
}

std::wstring TemporalPalette::getMenuIconPath() const
{
    return _AppServices()->resolveResourcePath(L"Images/Common/PaletteFlyout_Temp_Wheel_Menu.png");
}

} // namespace Tavon::Ardenix::Framework
