// The "image-button" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Images/TAImageButtonController.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ImageButton : public CallAdapter<Framework::ImageButton, TAImageButton, TAImageButtonController> {
public:
    using CallAdapter::CallAdapter;
    ~ImageButton() override;

    /// Where the picture, which may be null, is drawn in the view.
    virtual Platform::Rect drawingRect(const Utility::ImageBuffer* image) const;
    Utility::Rect getGlobalRect() const override;

protected:
    void initializeControl() override;
    void stateChanged() override { invalidate(); }
    void startHoldTimer() override;
    void stopHoldTimer() override { mHoldTimer = {}; }

private:
    Platform::Handle mHoldTimer;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
