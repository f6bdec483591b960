// Works a drop-down slider. A press on the button opens the panel, and a drag moves the value from where it was. A
// release over the button leaves the panel open to be used directly; however it closes, its value is committed.
#pragma once

#include "Platform/Views/Controls/Box.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TAModernSliderViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TADropDownSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAPopupPanel.h"
#include "Vantaframe/Source/Objects/Utility/EscapeWatch.h"

namespace Tavon::Ardenix {

class TADropDownSliderController : public Platform::ViewController,
                                   public ControllerOf<Framework::Slider>,
                                   public TADropDownSliderDelegate,
                                   public TAModernSliderViewControllerDelegate,
                                   public Platform::WindowDelegate {
public:
    using ControllerOf::ControllerOf;

    TADropDownSlider& button() const { return *mButton; }
    Platform::Box& backgroundBox() const { return *mBackgroundBox; }
    TAModernSliderViewController& modernSliderViewController() const { return *mSliderController; }
    TAModernSliderView& modernSlider() const { return mSliderController->modernSliderView(); }

    /// This may delete the control.
    void closePopup();
    /// Closes the panel without committing.
    void detach() override;

    void dropDownSliderDidReceiveMouseDown(TADropDownSlider& button, const Platform::Event& event) override;
    void dropDownSliderDidReceiveMouseDrag(TADropDownSlider& button, const Platform::Event& event) override;
    void dropDownSliderDidReceiveMouseUp(TADropDownSlider& button, const Platform::Event& event) override;
    void dropDownSliderRemovedFromSuperview(TADropDownSlider&) override { closePopup(); }
    bool isPopupWindowOpen() const override { return mPopup && mPopup->isVisible(); }

    void sliderDidChange(TAModernSliderViewController&) override { commit(); }
    void updatePreviewValue(double value) override;

    void windowWillClose(Platform::Window&) override;
    void windowDidResignKey(Platform::Window&) override { closePopup(); }

private:
    void loadView() override;
    void commit();
    void closeIfOutside(const Platform::Event& click);

    std::shared_ptr<TADropDownSlider> mButton = std::make_shared<TADropDownSlider>();
    std::shared_ptr<Platform::Box> mBackgroundBox = std::make_shared<Platform::Box>();
    std::shared_ptr<TAModernSliderViewController> mSliderController =
        std::make_shared<TAModernSliderViewController>(nullptr);
    /// Null while closed.
    std::shared_ptr<TAPopupPanel> mPopup;
    Platform::Handle mClickMonitor;
    /// While the panel is open, Escape closes it as a click elsewhere does.
    std::unique_ptr<Framework::EscapeWatch> mEscapeWatch;
    double mOriginalValue = 0;
    Platform::Point mOriginalPoint;
    bool mPrecisionStarted = false;
};

} // namespace Tavon::Ardenix
