// Hands a selector's click, drop and focus to its model.
#pragma once

#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Selectors/TASelectorView.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix {

// Asks for the model anew at each event, so an event that finds no selector behind the controller
// is dropped.
class TASelectorController final : public TAObjectController, public TASelectorDelegate {
public:
    using TAObjectController::TAObjectController;

    void didDropSelector(TASelectorView&, Platform::Point location) override
    {
        // The view reports a Cocoa point; the model takes the framework's own kind, so the
        // conversion has to come before drop().
        const Utility::Point point = TavonPointFromNSPoint(location);
        if (Framework::Selector* model = selector())
            model->drop(point.x, point.y);
    }

    void gotFocus() override
    {
        if (Framework::Selector* model = selector())
            model->gotFocus();
    }

    void lostFocus() override
    {
        if (Framework::Selector* model = selector())
            model->lostFocus();
    }

private:
    // Null both when there is no object and when the object is not a selector, so each caller
    // tests the result.
    Framework::Selector* selector() const { return dynamic_cast<Framework::Selector*>(frameworkObject()); }
};

} // namespace Tavon::Ardenix
