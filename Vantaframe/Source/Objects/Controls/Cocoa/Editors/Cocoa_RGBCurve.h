// The "rgbcurve" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TARGBCurveController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's curve editor to its view and controller, and lets the element's own size
// win over the one offered by the layout.
class RGBCurve final : public CallAdapter<Framework::RGBCurve, TACurveView, TARGBCurveController> {
public:
    using CallAdapter::CallAdapter;

    void onSourceChanged(const DataBinding::IDataSource* source) override;

    /// Keeps the size that the element gives.
    using CallAdapter::moveAndSize;
    // This declaration alone would hide inherited overloads of the same name.
    void moveAndSize(int x, int y, int width, int height) override;

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
