// The "editgradient" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAEditGradientViewController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's gradient editor to its view and controller, which gets the map as text.
class EditGradient final
    : public CallAdapter<Framework::EditGradient, TAEditGradientView, TAEditGradientViewController> {
public:
    using CallAdapter::CallAdapter;

    void gradientMapUpdated(const DataBinding::IDataSource* source) override;

private:
    // A map that is bound already may not change again, so its present value is shown here.
    void initializeControl() override { gradientMapUpdated(mGradientMap.getDataSource()); }
};

} // namespace Tavon::Ardenix::Framework::Cocoa
