#include "Vantaframe/Source/Objects/Controls/Containers/Base_GroupBox.h"

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

using Utility::Color;

namespace {

constexpr unsigned int kFallbackColor = 0xFF000000;
constexpr Color kFallbackGrabberStart = Color::FromPixel(0xFF8F9194);
constexpr Color kFallbackGrabberEnd = Color::FromPixel(0xFF616265);

} // namespace

GroupBox::GroupBox(IFrameworkObject* parent)
    : ObjectWithCornersFromAppDefaut(parent)
    , mBackgroundColor("background-color", traitColor(*this, Trait::PanelBackgroundColor, kFallbackColor), this)
    , mBorderColor("border-color", mBackgroundColor.getValue(), this)
{
}

void GroupBox::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    setTraitsFromString(mb_to_w(valueOf(attributes, "color")));
}

void GroupBox::create(const Utility::Rect& rect, std::wstring* caption, bool)
{
    mX = rect.x;
    mY = rect.y;
    if (rect.width > 0)
        mWidth = rect.width;
    if (rect.height > 0)
        mHeight = rect.height;
    if (caption)
        mCaption = *caption;
    create();
}

void GroupBox::setParent(IFrameworkObject* parent)
{
    if (parent == mParent)
        return;
    mParent = parent;
    NotifyParentChanged();
    attachHost(dynamic_cast<Utility::IDrawingClient*>(parent));
}

void GroupBox::show()
{
    const auto alive = livenessToken();
    Object::show();
    if (Palette* bar = alive ? barPalette() : nullptr)
        bar->show();
}

void GroupBox::hide()
{
    const auto alive = livenessToken();
    Object::hide();
    Palette* bar = alive ? barPalette() : nullptr;
    if (bar && std::ranges::none_of(bar->getChildren(), &IFrameworkObject::isVisible))
        bar->hide();
}

Utility::IDrawingTraits* GroupBox::getTraits() const
{
    return const_cast<GroupBox*>(this);
}

Palette* GroupBox::parentPalette() const
{
    return dynamic_cast<Palette*>(mParent);
}

Palette* GroupBox::barPalette() const
{
    Palette* palette = parentPalette();
    return palette && palette->getWindowStyle().has(WindowStyle::Bar) ? palette : nullptr;
}

bool GroupBox::IsDocked() const
{
    const Palette* palette = parentPalette();
    return palette && palette->isDocked();
}

bool GroupBox::IsHorizontalOrientation() const
{
    const Palette* palette = parentPalette();
    return palette && palette->getWindowStyle().has(WindowStyle::Horizontal);
}

bool GroupBox::isValidDockPosition(const DockStyle& side) const
{
    if (!parentPalette())
        return false;
    if (hasFlag(side, DockStyle::Left | DockStyle::Right))
        return !IsHorizontalOrientation();
    return hasFlag(side, DockStyle::Top | DockStyle::Bottom) && IsHorizontalOrientation();
}

Color GroupBox::getGrabbersInsideDockedGroupBoxStartColor() const
{
    return getColor(Trait::GrabbersInsideDockedGroupBoxStartColor, kFallbackGrabberStart);
}

Color GroupBox::getGrabbersInsideDockedGroupBoxEndColor() const
{
    return getColor(Trait::GrabbersInsideDockedGroupBoxEndColor, kFallbackGrabberEnd);
}

} // namespace Tavon::Ardenix::Framework
