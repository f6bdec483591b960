/*
 * Paints the background of a panel's view and turns modifier changes and the space bar, pressed or
 * released, into one call on the borrowed panel. With no panel assigned that call is skipped.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPanel.h"

#include "Platform/Graphics/Context.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

namespace Tavon::Ardenix {

void TAPanel::setBackgroundColor(const Platform::Color& color)
{
    mBackgroundColor = color;
    setNeedsDisplay();
}

std::shared_ptr<Platform::Menu> TAPanel::menuForEvent(const Platform::Event& event)
{
    // With no panel assigned the view behaves as if enabled and offers its usual menu.
    return mPanel && !mPanel->isEnabled() ? DisabledLook::noMenu() : View::menuForEvent(event);
}

void TAPanel::drawRect(const Platform::Rect& dirtyRect)
{
    if (mBackgroundColor)
        Platform::rectFill(dirtyRect, mBackgroundColor);
}

void TAPanel::resizeSubviewsWithOldSize(Platform::Size oldSize)
{
    keepSubviewsAtTop(*this, oldSize);
}

// Keys other than Tab do not reach View::keyDown(), so they end here, whether reported or not.
void TAPanel::keyDown(const Platform::Event& event)
{
    if (event.keyCode == Platform::KeyCode::Tab)
        View::keyDown(event);
    else
        reportSpaceBar(event);
}

void TAPanel::reportSpaceBar(const Platform::Event& event) const
{
    if (event.keyCode == Platform::KeyCode::Space)
        reportModifierChange();
}

void TAPanel::reportModifierChange() const
{
    if (mPanel)
        mPanel->onModifierChanged();
}

} // namespace Tavon::Ardenix
