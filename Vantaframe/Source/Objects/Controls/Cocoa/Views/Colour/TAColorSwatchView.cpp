/*
 * Draws a strip's swatches and passes their presses to the collection view's delegate. An item
 * copies the colour, index and tooltip of its represented object into its swatch, whether the
 * object or the view comes first. The swatch gets its delegate while the item loads its view, so
 * the collection view needs its own delegate by then.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorSwatchView.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

using Platform::Rect;

namespace {

constexpr double kCornerRadius = 3;

/// The swatches draw nothing to say that the strip has the keyboard: its window rings it.
class RingedStrip final : public Platform::CollectionView {
public:
    Rect focusRingMaskBounds() const override { return visibleRect(); }
};

} // namespace

void TAColorSwatch::setColor(const Platform::Color& color)
{
    mColor = color;
    setNeedsDisplay();
}

void TAColorSwatch::drawRect(const Rect&)
{
    const Rect area = bounds();
    // In an area of 40 by 20 the side is 18 and the square runs from x = 11 to 29, leaving 11
    // points on either side.
    const double side = area.height() - 2;
    Platform::SavedGraphicsState saved;
    const auto square = Platform::BezierPath::withRoundedRect(
        {area.x() + 1 + (area.width() - area.height()) / 2, area.y() + 1, side, side}, kCornerRadius, kCornerRadius);
    square.fill(mColor);
    square.stroke(Platform::Color::blackColor());
}

void TAColorSwatch::mouseDown(const Platform::Event& event)
{
    if (const auto receiver = delegate())
        receiver->colorSwatchHit(*this, event.hasModifier(Platform::kCommandKeyMask));
}

void TAColorSwatchItem::setRepresentedObject(std::any object)
{
    CollectionViewItem::setRepresentedObject(std::move(object));
    if (isViewLoaded())
        showRepresentedObject();
}

void TAColorSwatchItem::loadView()
{
    auto swatch = std::make_shared<TAColorSwatch>();
    if (collectionView())
        swatch->setDelegate(std::dynamic_pointer_cast<TAColorSwatchStripDelegate>(collectionView()->delegate()));
    // The view must be in place first, since showRepresentedObject() finds the swatch through
    // view().
    setView(std::move(swatch));
    showRepresentedObject();
}

void TAColorSwatchItem::showRepresentedObject()
{
    // The pointer form of any_cast gives null for an object of another type instead of throwing.
    const auto* data = std::any_cast<std::shared_ptr<TAColorSwatchData>>(&representedObject());
    auto* swatch = dynamic_cast<TAColorSwatch*>(view().get());
    if (!data || !*data || !swatch)
        return;
    swatch->setColor((*data)->color);
    swatch->setIndex((*data)->index);
    swatch->setToolTip((*data)->tooltip);
}

TAColorSwatchView::TAColorSwatchView()
    : mCollectionView(std::make_shared<RingedStrip>())
{
    mCollectionView->setAutoresizingMask(WidthSizable | HeightSizable);
    addSubview(mCollectionView);
}

} // namespace Tavon::Ardenix
