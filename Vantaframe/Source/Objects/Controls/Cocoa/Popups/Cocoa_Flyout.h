// The "flyout" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/FlyoutSlide.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Popups/TAFlyout.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class Flyout final : public CallAdapter<Framework::Flyout, TAFlyout, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    /// All four fields are 0 without a view.
    Utility::Rect getGlobalRect() const override;
    /// Opened by a hold, the window follows the rest of the press as a menu does.
    void showFlyout() override;

private:
    std::unique_ptr<FlyoutSlide> mSlide;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
