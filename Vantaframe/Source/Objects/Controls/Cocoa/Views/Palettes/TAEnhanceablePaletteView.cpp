/*
 * Gives a palette an enhanced header: a title view that is put in or taken out, with the close
 * button and an optional context menu button lying over it. The framework palette holds the
 * enhanced and collapsed states and the header height, and is asked anew each time; without one,
 * the view acts as a plain, expanded palette. Changes of frame, header or menu button all end in
 * adjustHeaderControlsPosition().
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAEnhanceablePaletteView.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

namespace Tavon::Ardenix {

using Platform::Rect;

namespace {

constexpr double kGearButtonMargin = 2;

} // namespace

TAEnhanceablePaletteView::TAEnhanceablePaletteView(const Rect& frame)
    : TAPaletteView(frame)
    , mTitleViewController(std::make_shared<TAEnhanceablePaletteTitleViewController>())
{
}

bool TAEnhanceablePaletteView::isEnhanced() const
{
    const auto* palette = frameworkPaletteObject();
    return palette && palette->isEnhanced();
}

bool TAEnhanceablePaletteView::isCollapsed() const
{
    const auto* palette = frameworkPaletteObject();
    return palette && palette->isCollapsed();
}

double TAEnhanceablePaletteView::enhancedHeaderHeight() const
{
    const auto* palette = frameworkPaletteObject();
    return palette ? palette->getHeaderHeight() : TAPaletteView::titleBarHeight();
}

double TAEnhanceablePaletteView::titleBarHeight() const
{
    return isEnhanced() ? enhancedHeaderHeight() : TAPaletteView::titleBarHeight();
}

Platform::Point TAEnhanceablePaletteView::paletteViewOrigin() const
{
    return {kBorder, enhancedHeaderHeight() + kBorder};
}

// The height leaves out both borders when collapsed: with a header of 20 and a border of 1, say,
// it is 22 expanded and 20 collapsed.
Platform::Size TAEnhanceablePaletteView::paletteViewPadding() const
{
    return {2 * kBorder, enhancedHeaderHeight() + (isCollapsed() ? 0 : 2 * kBorder)};
}

// Goes by whether the title view is in place, not by isEnhanced(), so a repeated call does
// nothing. The palette's own flag is not set here, though titleBarHeight() depends on it.
void TAEnhanceablePaletteView::setEnhanced(bool enhanced)
{
    const auto& titleView = mTitleViewController->view();
    if (enhanced == (titleView->superview() == this))
        return;

    if (enhanced) {
        mTitleViewController->setDelegate(Platform::retain(this));
        if (const auto* palette = frameworkPaletteObject())
            mTitleViewController->setPaletteTitle(palette->getTitle());
        // The width has to be right before the view is added, since autoresizing only follows
        // later changes of the palette's size.
        titleView->setFrameSize({bounds().width(), titleView->frame().height()});
        titleView->setAutoresizingMask(WidthSizable | MaxYMargin);
        // Below all other subviews, so that it does not cover the buttons in the header.
        addSubview(titleView, Platform::Ordering::Below, nullptr);
    } else {
        titleView->removeFromSuperview();
    }
    // The frame is the same, but the header is not, so the layout is run by hand.
    frameDidChange();
    setNeedsDisplay();
}

void TAEnhanceablePaletteView::setContextMenuButtonView(std::shared_ptr<View> button, Platform::Size size)
{
    // For the button already shown, a new size is ignored too.
    if (button == mContextMenuButtonView)
        return;
    if (mContextMenuButtonView)
        mContextMenuButtonView->removeFromSuperview();
    // The old button had to leave the view first, as its pointer is lost here. A null button just
    // takes it away.
    mContextMenuButtonView = std::move(button);
    if (!mContextMenuButtonView)
        return;
    mContextMenuButtonView->setFrameSize(size);
    addSubview(mContextMenuButtonView);
    adjustHeaderControlsPosition();
}

void TAEnhanceablePaletteView::frameDidChange()
{
    TAPaletteView::frameDidChange();
    adjustHeaderControlsPosition();
}

void TAEnhanceablePaletteView::adjustHeaderControlsPosition()
{
    // Centres a control vertically in the header: one 14 high in a header of 20 has 3 points above
    // and below. The close button keeps its x.
    const auto place = [header = headerRect()](View& control, double x) {
        control.setFrameOrigin({x, header.centered(control.frame().size).y()});
    };
    if (View* close = paletteWindow() ? paletteWindow()->closeButton() : nullptr)
        place(*close, close->frame().x());
    // Set from the right edge, so it has to be placed again whenever the width changes: at a width
    // of 200, a button 16 wide goes to x = 182.
    if (View* gear = contextMenuButtonView())
        place(*gear, bounds().width() - gear->frame().width() - kGearButtonMargin);
}

void TAEnhanceablePaletteView::mouseUp(const Platform::Event& event)
{
    TAPaletteView::mouseUp(event);
    // Exactly 2, so a third quick click does not notify the palette again.
    if (isEnhanced() && event.clickCount == 2)
        mouseDoubleClick(event);
}

void TAEnhanceablePaletteView::mouseDoubleClick(const Platform::Event& event)
{
    if (auto* palette = frameworkPaletteObject(); palette && headerRect().contains(locationOf(event)))
        palette->notifyHeaderDoubleClick();
}

// Carries a title from the title view to the palette; setEnhanced() copies it the other way.
void TAEnhanceablePaletteView::paletteTitleDidChanged(const Platform::String& title)
{
    if (auto* palette = frameworkPaletteObject())
        palette->notifyPaletteTitleChanged(title.wide());
}

} // namespace Tavon::Ardenix
