// The "brushtracker" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TABrushTrackerController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's brush tracker to its view and controller; it keeps no point itself, as each
// change of the source goes straight to the view.
class BrushTracker final : public CallAdapter<Framework::BrushTracker, TABrushTrackerView, TABrushTrackerController> {
public:
    using CallAdapter::CallAdapter;

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    Utility::Rect getGlobalRect() const override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
