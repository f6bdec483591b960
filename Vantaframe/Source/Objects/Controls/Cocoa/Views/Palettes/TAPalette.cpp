#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix {

using Platform::Rect;
using Platform::Screen;

namespace {

constexpr Rect kCloseButtonFrame{2, 2, 8, 8};
constexpr double kPullBackShare = 0.25;

float rectarea(const Rect& rect)
{
    return static_cast<float>(rect.width() * rect.height());
}

std::optional<Screen> screenUnderTitleBar(const Rect& frame)
{
    const auto left = screenAtPoint({frame.minX(), frame.maxY() - 1});
    return left ? left : screenAtPoint({frame.maxX(), frame.maxY() - 1});
}

/// A frame that is too tall keeps its title bar in reach.
Rect centeredIn(const Rect& area, Platform::Size size)
{
    Rect frame = area.centered(size);
    frame.origin.y = std::min(frame.y(), area.maxY() - size.height);
    return frame;
}

Rect pulledInto(const Rect& area, Rect frame, double share)
{
    frame.origin.y -= std::max(frame.maxY() - area.maxY(), 0.0) * share;
    frame.origin.y += std::max(area.minY() - frame.minY(), 0.0) * share;
    frame.origin.x -= std::max(frame.maxX() - area.maxX(), 0.0) * share;
    frame.origin.x += std::max(area.minX() - frame.minX(), 0.0) * share;
    return frame;
}

} // namespace

TAPalette::TAPalette(std::shared_ptr<TAPaletteView> frameView)
    : Panel(frameView->frame(), Utility)
    , mNonClientView(std::move(frameView))
{
    setFloatingPanel(true);
    setBackgroundColor(Platform::Color::clearColor());
    setOpaque(false);
    setHasShadow(true);
    setBecomesKeyOnlyIfNeeded(true);
    setContentView(mNonClientView);
}

Platform::View* TAPalette::clientView() const
{
    return mNonClientView->clientView();
}

void TAPalette::setDelegate(std::weak_ptr<Platform::WindowDelegate> delegate)
{
    mNonClientView->setDelegate(std::dynamic_pointer_cast<TAPaletteDelegate>(delegate.lock()));
    Panel::setDelegate(std::move(delegate));
}

void TAPalette::setHasCloseButton(bool hasButton)
{
    if (const auto former = std::exchange(mCloseButton, nullptr))
        former->removeFromSuperview();
    if (!hasButton)
        return;

    mCloseButton = std::make_shared<TACloseButton>(kCloseButtonFrame);
    mCloseButton->setAction({Platform::retain(this), &TAPalette::close});
    mNonClientView->addSubview(mCloseButton);
}

void TAPalette::setAutohides(bool autohides)
{
    mAutohides = autohides;
    setLevel(autohides ? Platform::WindowLevel::PopUpMenu : Platform::WindowLevel::Floating);
}

Rect TAPalette::constrainFrameRect(const Rect& frame, const std::optional<Screen>& screen) const
{
    return constrainFrameRect(frame, screen, kVisibleShare, mNameForLog);
}

Rect TAPalette::constrainFrameRect(Rect frame, std::optional<Screen> screen, double tolerance, const std::string& name)
{
    if (!screen)
        screen = screenUnderTitleBar(frame);
    const Rect visible = (screen ? *screen : Screen::firstScreen().value_or(Screen())).visibleFrame;

    if (!screen || !frame.intersects(visible)) {
        Platform::log("constrainFrameRect frameRect totally off screen: " + (name.empty() ? "a palette" : name)
            + " is put in the middle of the screen.");
        frame = centeredIn(visible, frame.size);
    }
    if (tolerance > rectarea(frame.intersected(visible)) / rectarea(frame))
        return pulledInto(visible, frame, tolerance == 1 ? 1 : kPullBackShare);
    return frame;
}

Platform::Responder* TAPalette::defaultNextResponder() const
{
    return &Platform::Application::shared();
}

} // namespace Tavon::Ardenix
