// The "divider" element. Its view takes the look that the attributes have when it is made, and keeps it.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Containers/TADivider.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class Divider final : public CallAdapter<Framework::Divider, TADivider, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    int getDefaultWidth() const override { return isVertical() ? 4 : 27; }
    int getDefaultHeight() const override { return isVertical() ? 42 : 11; }

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
