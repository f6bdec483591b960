// Builds the meter of a level indicator, inside a plain view that takes whatever size the control is given.
#pragma once

#include "Platform/Views/Controls/LevelIndicator.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"

namespace Tavon::Ardenix {

class TALevelIndicatorViewController : public Platform::ViewController, public ControllerOf<Framework::Object> {
public:
    explicit TALevelIndicatorViewController(Framework::Object* object);

    /// From 0 to 1.
    void updateLevel(double level);
    void updateWidth(double width);

private:
    void loadView() override;

    std::shared_ptr<Platform::LevelIndicator> mIndicator;
};

} // namespace Tavon::Ardenix
