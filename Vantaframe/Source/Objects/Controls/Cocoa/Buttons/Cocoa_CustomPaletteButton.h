// The "custom-pal-button" element. It gives the view the model's caption, badge, mode and colours once, and keeps the
// two pictures of the button for the controller to hand out.
#pragma once

#include "Platform/Graphics/Image.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Buttons/TACustomPaletteButtonController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class CustomPaletteButton final
    : public CallAdapter<Framework::CustomPaletteButton, TACustomPaletteButton, TACustomPaletteButtonController> {
public:
    using CallAdapter::CallAdapter;

    void setCaption(const std::wstring& caption) override;
    void setIconMode() override;
    void setWideIconMode() override;
    Utility::Rect getGlobalRect() const override;

    /// Null until the model has made them.
    const Platform::Image& colorImage() const { return mColorImage; }
    const Platform::Image& desaturatedImage() const { return mDesaturatedImage; }

protected:
    void initializeControl() override;
    void updateStyle() override;
    void setColorImage(Utility::ImageBuffer* image) override;
    void setDesaturatedImage(Utility::ImageBuffer* image) override;

private:
    void redrawPalette() const;

    Platform::Image mColorImage;
    Platform::Image mDesaturatedImage;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
