// The "pressurecurve" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAPressureCurveController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's pressure curve to its view and controller; it adds no state, and a change
// of data only marks the view for redrawing.
class PressureCurve final
    : public CallAdapter<Framework::PressureCurve, TAPressureCurveView, TAPressureCurveController> {
public:
    using CallAdapter::CallAdapter;

    void onDataChanged(const DataBinding::IDataSource* source) override;
    Utility::Rect getGlobalRect() const;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
