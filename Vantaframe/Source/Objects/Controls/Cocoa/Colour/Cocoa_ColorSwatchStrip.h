// The "color-swatch-strip" element: the strip's model on a collection of square swatches, filtered down to those
// that the model says fit.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorSwatchStripController.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSwatchStrip.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ColorSwatchStrip final
    : public CallAdapter<Framework::ColorSwatchStrip, TAColorSwatchView, TAColorSwatchStripController> {
public:
    using CallAdapter::CallAdapter;

    void feedSwatches(const std::vector<ColorSwatchParams>& swatches) override;
    using CallAdapter::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;

    virtual void layoutSwatches();

private:
    void initializeControl() override { layoutSwatches(); }

    std::vector<ColorSwatchParams> mSwatches;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
