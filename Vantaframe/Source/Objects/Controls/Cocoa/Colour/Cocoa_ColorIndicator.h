// The "color-indicator" element: the indicator's model on its view. The adapter gives the view the model's shape,
// borders and switch picture once, and each colour whenever the model reports one.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorIndicatorController.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorIndicator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ColorIndicator final
    : public CallAdapter<Framework::ColorIndicator, TAColorIndicator, TAColorIndicatorController> {
public:
    using CallAdapter::CallAdapter;

    void setPrimaryColor(const unsigned int& color) override;
    void setSecondaryColor(const unsigned int& color) override;
    void setPreviousColor(const unsigned int& color) override;
    void rebuildColors(bool withPrevious) override;
    void notify_TargetedColorChanged() override;

    virtual void resetControlPrimaryColor();
    virtual void resetControlSecondaryColor();
    virtual void resetControlPreviousColor();

private:
    void initializeControl() override;
    /// A pattern of 20 by 20 pixels.
    Platform::Color variabilityPattern();
};

} // namespace Tavon::Ardenix::Framework::Cocoa
