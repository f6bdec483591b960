// Builds the swatch strip's views, keeps its swatches in an array controller whose filter decides which of them the
// collection shows, and passes a pressed swatch on to the model.
#pragma once

#include "Platform/Views/Tables/ArrayController.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorSwatchView.h"

namespace Tavon::Ardenix::Framework::Cocoa {
class ColorSwatchStrip;
}

namespace Tavon::Ardenix {

class TAColorSwatchStripController : public Platform::ViewController,
                                     public ControllerOf<Framework::Cocoa::ColorSwatchStrip>,
                                     public TAColorSwatchStripDelegate {
public:
    using Swatches = Platform::ArrayController<TAColorSwatchData>::Objects;

    explicit TAColorSwatchStripController(Framework::Object* object);

    const Swatches& colorSwatchContent() const { return mArrayController.content(); }
    void setColorSwatchContent(Swatches swatches);
    /// Shows the swatches that pass.
    void filterWithPredicate(Platform::ArrayController<TAColorSwatchData>::Filter filter);
    const Swatches& arrangedSwatches() const { return mArrayController.arrangedObjects(); }

    void colorSwatchHit(TAColorSwatch& swatch, bool commandDown) override;

private:
    void loadView() override;

    Platform::ArrayController<TAColorSwatchData> mArrayController;
    Platform::Handle mContentBinding;
};

} // namespace Tavon::Ardenix
