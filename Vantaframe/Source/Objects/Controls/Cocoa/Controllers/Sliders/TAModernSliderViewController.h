// Builds a modern slider's view and caption, and hands the view's reports to the model. Inside a drop-down slider it
// has no model, and reports to its delegate instead.
#pragma once

#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderTextField.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAModernSliderView.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_ModernSlider.h"

namespace Tavon::Ardenix {

class TAModernSliderViewController;

class TAModernSliderViewControllerDelegate {
public:
    virtual ~TAModernSliderViewControllerDelegate() = default;

    virtual void sliderDidChange(TAModernSliderViewController& controller) = 0;
    virtual void updatePreviewValue(double value) = 0;
};

class TAModernSliderViewController : public Platform::ViewController,
                                     public ControllerOf<Framework::ModernSlider>,
                                     public TAModernSliderViewDelegate,
                                     public Platform::HasDelegate<TAModernSliderViewControllerDelegate> {
public:
    using ControllerOf::ControllerOf;

    TAModernSliderView& modernSliderView() const { return *mSlider; }
    TAModernSliderTextField& labelTextField() const { return *mLabel; }

    /// Gives the view the range, the colours and the "live" of a model.
    void configureFor(const Framework::ModernSlider& model) const;
    void setBackgroundColors(const Framework::ModernSlider::Colors& colors) const;

    void modernSliderValueDidChangedTo(double value) override;
    void updatePreviewValue(double value) override;
    void setModernSliderTitle(const Platform::String& title) override { mLabel->setStringValue(title); }
    void setModernSliderEnabled(bool enabled) override { mLabel->setEnabled(enabled); }
    void setModernSliderDragging(bool dragging) override;

private:
    void loadView() override;

    std::shared_ptr<TAModernSliderView> mSlider = std::make_shared<TAModernSliderView>();
    std::shared_ptr<TAModernSliderTextField> mLabel = std::make_shared<TAModernSliderTextField>();
};

} // namespace Tavon::Ardenix
