// The "applylighting" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TAApplyLightingViewController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ApplyLighting final
    : public CallAdapter<Framework::ApplyLighting, TAApplyLightingView, TAApplyLightingViewController> {
public:
    using CallAdapter::CallAdapter;

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    // Ignores the source it is given and reads the picture from the editor's own image property,
    // so any caller may use it to refresh.
    void imageUpdated(const DataBinding::IDataSource* source) override;
    void selectControl(int id) override;

private:
    void initializeControl() override;
    // Sets up the markers from the current list of lights; does nothing without a controller.
    void showLights();
};

} // namespace Tavon::Ardenix::Framework::Cocoa
