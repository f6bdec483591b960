// Passes the picks and drags of a curve view to its model.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TACurveView.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_RGBCurve.h"

namespace Tavon::Ardenix {

// Holds no state of its own; with no adapter, a pick or a drag is dropped.
class TARGBCurveController : public ControllerOf<Framework::RGBCurve>, public TARGBCurveDelegate {
public:
    using ControllerOf::ControllerOf;

    // The last argument is left unnamed because the model's call takes the position alone. The
    // same holds for drags.
    void pickCurveLine(TACurveView&, int x, int y, int) override
    {
        if (auto* curve = adapter())
            curve->PickCurveLine(x, y);
    }

    void onMouseDrag(TACurveView&, int x, int y, int) override
    {
        if (auto* curve = adapter())
            curve->OnMouseDrag(x, y);
    }
};

} // namespace Tavon::Ardenix
