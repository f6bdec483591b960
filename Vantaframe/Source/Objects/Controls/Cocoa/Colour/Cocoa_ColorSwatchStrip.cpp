/*
 * Turns the model's swatches into records for a collection view and hides those that do not fit.
 * Feeding replaces the whole content and then filters it; a change of width only filters again,
 * from the list kept in mSwatches.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorSwatchStrip.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <set>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ColorSwatchStrip> sCreator{"color-swatch-strip"};
} // namespace

void ColorSwatchStrip::feedSwatches(const std::vector<ColorSwatchParams>& swatches)
{
    // A caller may pass the strip's own list, which then needs no copying.
    if (&swatches != &mSwatches)
        mSwatches = swatches;
    TAColorSwatchStripController::Swatches records;
    records.reserve(mSwatches.size());
    for (const ColorSwatchParams& swatch : mSwatches)
        records.push_back(std::make_shared<TAColorSwatchData>(
            TAColorSwatchData{colorWithPixel(swatch.color), swatch.index, Platform::String(swatch.text)}));
    if (!mController || !mView)
        return;
    // As many columns as swatches, so that the column limit never forces a second row. The count
    // is read here because the records are moved away just below.
    if (auto* container = dynamic_cast<TAColorSwatchView*>(mView.get()))
        container->setMaxNumberOfColumns(static_cast<int>(records.size()));
    // The content goes in before the filter, which is worked out for the new list.
    mController->setColorSwatchContent(std::move(records));
    layoutSwatches();
}

void ColorSwatchStrip::layoutSwatches()
{
    const int width = orZero(static_cast<int>(Width()));
    const int height = orZero(static_cast<int>(Height()));
    // Also keeps the division below from a height of 0.
    if (!mView || !mController || width < 1 || height < 1 || mSwatches.empty())
        return;
    // Swatches are squares as high as the strip, so the whole quotient is the number that fit: 200
    // by 24 gives 8.
    const std::vector<int> shown = filterSwatches(width / height);
    // The predicate owns its set, so it stays valid after this method returns. It matches the
    // index that a swatch carries, not its position in the list.
    mController->filterWithPredicate([indexes = std::set<int>(shown.begin(), shown.end())](
                                         const TAColorSwatchData& swatch) { return indexes.contains(swatch.index); });
}

void ColorSwatchStrip::moveAndSize(int x, int y, int width, int height)
{
    // The width on the screen, which starts at 0 whatever the markup asks for.
    const auto shownWidth = [this] { return mView ? mView->frame().width() : 0.0; };
    const double oldWidth = shownWidth();
    // Resizing can destroy this object, so survives() must be asked before shownWidth() touches
    // mView again.
    if (!survives([&] { CallAdapter::moveAndSize(x, y, width, height); }) || shownWidth() == oldWidth)
        return;
    if (auto* container = dynamic_cast<TAColorSwatchView*>(mView.get()))
        container->setMinItemSize({static_cast<double>(orZero(height)), static_cast<double>(orZero(height))});
    layoutSwatches();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
