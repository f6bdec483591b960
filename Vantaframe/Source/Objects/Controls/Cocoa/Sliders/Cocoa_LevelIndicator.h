// The "levelindicator" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TALevelIndicatorViewController.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_LevelIndicator.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class LevelIndicator final
    : public CallAdapter<Framework::LevelIndicator, Platform::View, TALevelIndicatorViewController> {
public:
    using CallAdapter::CallAdapter;

    // A level that comes while there is no controller is dropped, not kept for later.
    void updateLevelIndicator(float level) override
    {
        if (mController)
            mController->updateLevel(level);
    }

    using CallAdapter::moveAndSize;
    // The using-declaration keeps the base's overloads visible, which this override would
    // otherwise hide. The controller hears of the new width only after the base has moved the
    // view, and only if the object has outlived that. The height is not passed on.
    void moveAndSize(int x, int y, int width, int height) override
    {
        if (survives([&] { CallAdapter::moveAndSize(x, y, width, height); }) && mController)
            mController->updateWidth(orZero(width));
    }
};

} // namespace Tavon::Ardenix::Framework::Cocoa
