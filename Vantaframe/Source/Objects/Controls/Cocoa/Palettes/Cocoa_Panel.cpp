/*
 * Joins the panel model to its view, and keeps a resize grip inside that view for as long as the
 * height can change. The view must exist before the grip, so create() makes them in that order,
 * and every moveAndSize() then decides anew whether the grip stays.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Panel.h"

#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPanelResize.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <utility>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<Panel> sCreator{"panel"};

/// What the controls leave free at the bottom, grip or no grip.
constexpr int kBottomMargin = 3;
constexpr unsigned int kFallbackDotColor = 0x8A92A1;

} // namespace

Panel::~Panel()
{
    // The grip and the view were both handed `this`, so both are told to let go of it before it
    // dies.
    destroyGrip();
    if (mView)
        mView->assignPanel(nullptr);
}

void Panel::create()
{
    CallAdapter::create();
    mView->assignPanel(this);
    createGrip();

    // A tab group hides its new child before that has a view.
    mBindable.hidden.set(!isVisible());
}

void Panel::createGrip()
{
    // An existing grip is kept, which lets moveAndSize() call this on every layout.
    if (!mView || mGrip || !isHeightResizable())
        return;
    mGrip = std::make_shared<TAPanelResize>(this);
    mGrip->setDotColor(colorWithPixelUsingRealAlpha(traitColor(*this, Trait::GripColor, kFallbackDotColor)));
    mView->addSubview(mGrip);
}

void Panel::destroyGrip()
{
    // mGrip is null before the grip is touched, so a repeated call does nothing, while the local
    // pointer keeps the grip alive through both steps.
    if (const auto grip = std::exchange(mGrip, nullptr)) {
        grip->detach();
        grip->removeFromSuperview();
    }
}

void Panel::moveAndSize(int x, int y, int width, int height)
{
    // The adapter goes first, because the grip below takes its width from mWidth.
    CallAdapter::moveAndSize(x, y, width, height);
    if (isHeightResizable())
        createGrip();
    else
        destroyGrip();
    if (mGrip)
        mGrip->setFrame({0, 0, static_cast<double>(orZero(mWidth)), TAPanelResize::kHeight});
}

Utility::Rect Panel::getClientRect() const
{
    // A height of 200 leaves 197 to the children.
    return {0, 0, mWidth, grownBy(mHeight, -kBottomMargin)};
}

Utility::Rect Panel::getGlobalRect() const
{
    return mView ? realGlobalRect(*mView) : Utility::Rect();
}

void Panel::addChild(IFrameworkObject* child, std::size_t index)
{
    // At its place, unlike the adapter's own addChild, which appends.
    Object::addChild(child, index); // NOLINT(bugprone-parent-virtual-call)
    // Object::addChild() is called past the adapter, so the views are put in here.
    addViewsOf(child, view());
}

void Panel::setCaption(const std::wstring& caption)
{
    // Setting the caption may get the panel deleted, so mParent is read only if it survived. The
    // parent draws the tab's title and has to refresh it.
    if (survives([&] { CallAdapter::setCaption(caption); }) && mParent)
        mParent->invalidate();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
