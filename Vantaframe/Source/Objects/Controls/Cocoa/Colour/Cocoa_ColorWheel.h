// The "colorwheel" element: the wheel's model on its view, which draws and picks by itself. The adapter carries the
// settings and theme colours to the view, keeps the view's colour and previous colour in step with the host, writes
// the user's picks back, and raises and lowers the host's drag flag.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorWheelController.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorWheel.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ColorWheel final : public CallAdapter<Framework::ColorWheel, TAColorWheelView, TAColorWheelController> {
public:
    using CallAdapter::CallAdapter;

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void onEnabledChanged(const DataBinding::IDataSource* source) override;
    void OnPreviousColorChanged(const DataBinding::IDataSource* source) override;
    void onCloneModeChanged(const DataBinding::IDataSource* source) override;
    void onHandModeChanged(const DataBinding::IDataSource* source) override;
    // The view draws the wheel itself.
    void OutputRingPixel(int, int, int, int, int, int, bool) override {}
    void OutputTrianglePixel(int, int, int, int, int, int, bool) override {}

    /// The user has picked the view's colour.
    void colorDidChange();
    void onColorWheelContinueDrag();
    void onColorWheelCompleteDrag();

private:
    void initializeControl() override;
    void showPreviousColor(const DataBinding::IDataSource* source);
    /// Grey in clone-source mode, and while disabled.
    void updateGrayscale();
};

} // namespace Tavon::Ardenix::Framework::Cocoa
