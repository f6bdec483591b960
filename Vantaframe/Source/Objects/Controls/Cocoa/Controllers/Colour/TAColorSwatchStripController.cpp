/*
 * Connects the collection of swatches to an array controller when the view is loaded. New swatches
 * and filters are written to the array controller alone, and the binding made in loadView() links
 * it to the collection. A pressed swatch goes to the model as its index.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorSwatchStripController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorSwatchStrip.h"

namespace Tavon::Ardenix {

TAColorSwatchStripController::TAColorSwatchStripController(Framework::Object* object)
    : ControllerOf(object)
{
}

void TAColorSwatchStripController::loadView()
{
    auto container = std::make_shared<TAColorSwatchView>();
    Platform::CollectionView& collection = *container->collectionView();
    collection.setItemFactory([] { return std::make_shared<TAColorSwatchItem>(); });
    // shared_from_this() needs a controller that a shared pointer already owns, so the view cannot
    // be loaded from the constructor.
    collection.setDelegate(std::static_pointer_cast<TAColorSwatchStripController>(shared_from_this()));
    mContentBinding = Platform::bindContent(collection, mArrayController);
    setView(std::move(container));
}

void TAColorSwatchStripController::setColorSwatchContent(Swatches swatches)
{
    mArrayController.setContent(std::move(swatches));
}

void TAColorSwatchStripController::filterWithPredicate(Platform::ArrayController<TAColorSwatchData>::Filter filter)
{
    mArrayController.setFilter(std::move(filter));
}

void TAColorSwatchStripController::colorSwatchHit(TAColorSwatch& swatch, bool commandDown)
{
    if (auto* strip = adapter())
        strip->onSwatchMouseDown(swatch.index(), commandDown);
}

} // namespace Tavon::Ardenix
