/*
 * Keeps a single view that draws all the tabs in step with the tab model. Changes to the tabs go
 * to the model first; invalidate() then makes the view drop what it had cached and read the model
 * again. The children's own views are put in and taken out separately, around that refresh.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TabGroupControl.h"

#include "Vantaframe/Source/Categories/Gradient+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Panel.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<TabGroupControl> sCreator{"tab-group"};

Platform::Color colorOf(const ColorAttribute& attribute)
{
    return colorWithPixelUsingRealAlpha(attribute.getValue());
}

Platform::Gradient gradientOf(const ColorAttribute& start, const ColorAttribute& end)
{
    return gradientWithStartingPixel(start.getValue(), end.getValue());
}

} // namespace

void TabGroupControl::initializeControl()
{
    mView->setTheme({
        .cornerRadius = appCornerRadius(),
        .backgroundColor = colorWithPixel(mBackground.getValue()),
        .tabBarBackground = gradientOf(mBackgroundStart, mBackgroundEnd),
        .activeTabBackground = gradientOf(mActiveStart, mActiveEnd),
        .inactiveTabBackground = gradientOf(mInactiveStart, mInactiveEnd),
        .tabItemTitleBorderColor = colorOf(mTabItemTitleBorderColor),
        .closeButtonNormalColor = colorOf(mCloseButtonNormal),
        .closeButtonOnHoverColor = colorOf(mCloseButtonOnHover),
        .closeButtonPressedColor = colorOf(mCloseButtonPressed),
        .activeTabTextColor = colorOf(mActiveTabTextColor),
        .inactiveTabTextColor = colorOf(mInactiveTabTextColor),
    });

    // An unset pad counts as 0. The view takes the sides in the order left, right, top, bottom.
    const auto pad = [this](Pad side) { return static_cast<double>(orZero(getPad(side))); };
    mView->setPadding({pad(kPadLeft), pad(kPadRight), pad(kPadTop), pad(kPadBottom)});
}

void TabGroupControl::addContextButton()
{
    // The cast gives null both for a missing button and for one that is no Cocoa object, and the
    // view is then left as it is.
    if (const auto* button = dynamic_cast<ICocoaObject*>(contextButton()); button && mView)
        mView->setContextButton(Platform::retain(button->containerView()));
}

void TabGroupControl::invalidate()
{
    // The cache is refreshed before the adapter invalidates, so that a redraw finds the new tabs.
    // The model may be invalidated while there is no view yet.
    if (mView)
        mView->refreshCache();
    CallAdapter::invalidate();
}

void TabGroupControl::addChild(IFrameworkObject* child, std::size_t index)
{
    if (!child)
        return;
    // At its place, unlike the adapter's own addChild, which appends.
    Object::addChild(child, index); // NOLINT(bugprone-parent-virtual-call)
    // Hidden before its views go in, so that it never shows over the selected tab's panel. A child
    // that has no view yet only notes this in its model, and Panel::create() applies it later.
    child->hide();
    addViewsOf(child, view());
}

void TabGroupControl::removeChild(IFrameworkObject* child)
{
    // The adapter's removeChild, with the tabs redrawn from the model before the child's views go.
    Framework::TabGroupControl::removeChild(child); // NOLINT(bugprone-parent-virtual-call)
    // The model has already dropped the child, so the view no longer finds a tab for it. The child
    // itself must still be alive, since its views are taken out last.
    invalidate();
    removeViewsOf(child);
}

bool TabGroupControl::moveTab(std::size_t from, std::size_t to)
{
    const bool moved = CallAdapter::moveTab(from, to);
    // Also done after a refused move, so that the view always ends up with the model's order.
    invalidate();
    return moved;
}

Panel* TabGroupControl::_panelAtIndex(std::size_t index) const
{
    // Null also for a tab that is not a Cocoa panel.
    return index < getNumTabs() ? dynamic_cast<Panel*>(getTabs()[index]) : nullptr;
}

std::vector<Panel*> TabGroupControl::_childPanels() const
{
    // Holds one entry per tab, nulls included, so that a position here is also the tab's index.
    std::vector<Panel*> panels;
    for (std::size_t i = 0; i < getNumTabs(); ++i)
        panels.push_back(_panelAtIndex(i));
    return panels;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
