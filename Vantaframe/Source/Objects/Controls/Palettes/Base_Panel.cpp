/*
 * Ties a panel to the two trees it lives in. Questions about docking, closing and collapsing go
 * through the layout node to a palette, and resizing goes to the parent object instead, which may
 * be a tab group or a palette. The node pointer is shared by all the layout lookups, which give
 * null, false or 0 while it is unset. Width and height carry their own limits, which decide
 * whether the panel can be resized and which automatic height recomputes from the children.
 */
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/Objects/Utility/ScreenLimits.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/MathUtils.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace Tavon::Ardenix::Framework {

using Utility::kNotSet;
using Utility::UnitValue;

namespace {

// The tab group's background pairs the same trait with this same number, so changing only one of
// them makes the two differ wherever the fallback applies.
constexpr unsigned int kFallbackBackground = 0xFFC7C8CA;

bool canChange(const UnitValue<int>& length)
{
    // The minimum is tested first because two unset limits would compare equal and make an
    // unlimited length look fixed. Limits of 200 and 200 fix the length; 200 with no maximum does
    // not.
    return !isSet(length.minimum()) || length.minimum() != length.maximum();
}

int changedBy(int length, double delta)
{
    return Utility::Math::truncateToInt(orZero(length) + delta);
}

} // namespace

Panel::Panel(IFrameworkObject* parent)
    : Object(parent)
{
    mRespectModalState = false;
}

Panel::~Panel()
{
    unlink();
}

void Panel::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);

    const auto connect = [&](const char* name, DataBinding::Event& event) {
        // An attribute that is missing or empty connects nothing. The address handed over is that
        // of a member, so it is valid only as long as this panel.
        if (const std::string& responder = valueOf(attributes, name); !responder.empty())
            _AppServices()->connectEvent(responder, &event);
    };
    connect("onModifierChanged", mOnModifierChanged);
    connect("onPanelLoaded", mOnPanelLoaded);
}

void Panel::preCreate()
{
    Object::preCreate();
    keepWithinScreens(mWidth, ScreenAxis::Horizontal);
    keepWithinScreens(mHeight, ScreenAxis::Vertical);
}

bool Panel::isValidDockPosition(const DockStyle& side) const
{
    return hasFlag(side, DockStyle::Left | DockStyle::Right);
}

LayoutObject* Panel::getLayoutObject() const
{
    return mPanelLayout;
}

void Panel::setLayoutObject(LayoutObject* node)
{
    unlink();
    mPanelLayout = dynamic_cast<PanelLayout*>(node);
}

void Panel::unlink()
{
    // The pointer is cleared before the node is told, so a call back into the panel from panelGone
    // already finds it unlinked, and a second unlink does nothing.
    if (PanelLayout* node = std::exchange(mPanelLayout, nullptr))
        node->panelGone(this);
}

Palette* Panel::linkedPalette() const
{
    const PaletteLayout* node = mPanelLayout ? mPanelLayout->getPaletteLayout() : nullptr;
    return node ? node->getPalette() : nullptr;
}

TabGroupControl* Panel::linkedTabGroup() const
{
    // This follows the layout tree, whereas parentTabGroup follows the object tree.
    const TabGroupLayout* node = mPanelLayout ? mPanelLayout->getTabGroup() : nullptr;
    return node ? node->getTabGroupControl() : nullptr;
}

TabGroupControl* Panel::parentTabGroup() const
{
    return dynamic_cast<TabGroupControl*>(mParent);
}

DockLayout* Panel::getDockLayout() const
{
    const Palette* palette = linkedPalette();
    return palette ? dynamic_cast<DockLayout*>(palette->getLayoutObject()) : nullptr;
}

bool Panel::isCloseable() const
{
    const Palette* palette = linkedPalette();
    return palette && palette->hasCloseButton();
}

bool Panel::isDocked() const
{
    const Palette* palette = linkedPalette();
    return palette && palette->isDocked();
}

bool Panel::isCollapsed() const
{
    const Palette* palette = linkedPalette();
    return palette && palette->isCollapsed();
}

UnitValue<int> Panel::getTabGroupWidth() const
{
    const TabGroupControl* group = linkedTabGroup();
    return group ? group->Width() : UnitValue<int>(0);
}

UnitValue<int> Panel::getTabGroupHeight() const
{
    const TabGroupControl* group = linkedTabGroup();
    return group ? group->Height() : UnitValue<int>(0);
}

bool Panel::isWidthResizable() const
{
    return canChange(mWidth);
}

bool Panel::isHeightResizable() const
{
    return canChange(mHeight);
}

void Panel::resize(const Utility::Size& size)
{
    if (!mParent)
        return;

    // The size asked for is that of the parent, not of the panel, so a side left unset keeps the
    // parent's present length.
    Utility::Rect rect = mParent->getObjectRect();
    if (isSet(size.width))
        rect.width = size.width;
    if (isSet(size.height))
        rect.height = size.height;

    if (TabGroupControl* group = parentTabGroup()) {
        // The group hands its active panel the new room itself, then lets its palette react. A
        // parent that is neither a group nor a palette is left as it is.
        group->moveAndSize(rect);
        group->notifyParentPalette(Palette::LayoutChangeType::Expanded);
    } else if (auto* palette = dynamic_cast<Palette*>(mParent)) {
        palette->moveAndSize(rect);
        palette->flow(true);
    }
}

void Panel::resizeWidth(double delta)
{
    // A parent 300 wide and a delta of 20 ask for 320, with the height untouched.
    if (mParent)
        resize({changedBy(mParent->getObjectRect().width, delta), kNotSet});
}

void Panel::resizeHeight(double delta)
{
    if (mParent)
        resize({kNotSet, changedBy(mParent->getObjectRect().height, delta)});
}

void Panel::updateAutoHeight()
{
    if (!mAutoHeight.getValue())
        return;

    // Summed wider than an int, since each child may be as tall as a file says.
    std::int64_t value = getInitialOffsetY();
    std::int64_t minimum = value;
    // Empty means no upper limit: one visible child without a maximum removes it for the whole
    // panel, and later children cannot bring it back.
    std::optional<std::int64_t> maximum = value;
    int gap = 0;
    for (IFrameworkObject* child : mChildren) {
        const Object* object = child->asObject();
        if (!object || !object->isVisible())
            continue;

        const UnitValue<int>& height = object->Height();
        // The gap is 0 before the first visible child, and hidden children add neither height nor
        // gap. With an offset of 4, a spacing of 2 and children of 20 and 30, the sum is 4 + 20 +
        // 2 + 30 = 56.
        value += gap + orZero(isSet(height.value()) ? height.value() : height.minimum());
        minimum += gap + orZero(height.minimum());
        maximum = maximum && isSet(height.maximum()) ? std::optional(*maximum + gap + height.maximum()) : std::nullopt;
        gap = getControlSpacingY();
    }
    const std::int64_t largest = largestShownLength(ScreenAxis::Vertical);
    const auto shown = [largest](std::int64_t length) { return static_cast<int>(std::min(length, largest)); };
    // This replaces the height together with its limits, so the cap from preCreate has to be
    // applied anew, before the sums are narrowed to int.
    mHeight = UnitValue<int>(shown(std::max(value, minimum)), shown(minimum), maximum ? shown(*maximum) : kNotSet);
}

void Panel::setHeightLimits(int minimum, int maximum)
{
    // Only the limits change here, not the current height, and the next updateAutoHeight
    // overwrites them if automatic height is on.
    mHeight.setMinimum(minimum);
    mHeight.setMaximum(maximum);
}

unsigned int Panel::getBackgroundColor() const
{
    return traitColor(*this, Trait::PanelBackgroundColor, kFallbackBackground);
}

} // namespace Tavon::Ardenix::Framework
