/*
 * Paints a two-colour gradient with a caption centred vertically over it. The setters only store
 * their value and ask for a redraw; drawRect() works everything out afresh from the stored values.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryHeaderView.h"

#include "Platform/Graphics/Gradient.h"
#include "Platform/Graphics/Text.h"
#include "Vantaframe/Source/Categories/Gradient+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using namespace Platform;

TALibraryHeaderView::TALibraryHeaderView(const Rect& frame, double fontSize)
    : View(frame)
    , mFontSize(fontSize)
{
}

void TALibraryHeaderView::setBackgroundColorStart(unsigned int pixel)
{
    mBackgroundColorStart = pixel;
    setNeedsDisplay();
}

void TALibraryHeaderView::setBackgroundColorEnd(unsigned int pixel)
{
    mBackgroundColorEnd = pixel;
    setNeedsDisplay();
}

void TALibraryHeaderView::setCaption(const String& caption)
{
    mCaption = caption;
    setNeedsDisplay();
}

void TALibraryHeaderView::drawRect(const Rect&)
{
    // At 270 degrees the gradient runs downwards, with the start colour at the top.
    gradientWithStartingPixel(mBackgroundColorStart, mBackgroundColorEnd).drawInRect(bounds(), 270);
    const TextAttributes attributes{.font = Font::boldSystemFontOfSize(mFontSize),
        .foregroundColor = Color::whiteColor(),
        .lineBreakMode = LineBreakMode::TruncatingTail};
    // In a strip 18 high, text 14 high starts at y = 2. The 12 taken from the width leaves 6
    // points free on each side.
    const double height = sizeWithAttributes(mCaption, attributes).height;
    drawInRect(mCaption, {6, (bounds().height() - height) / 2, bounds().width() - 12, height}, attributes);
}

} // namespace Tavon::Ardenix
