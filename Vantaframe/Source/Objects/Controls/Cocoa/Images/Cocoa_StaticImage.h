// The "static-image" element.
#pragma once

#include "Platform/Views/Controls/ImageView.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_StaticImage.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Ties the framework's static image to a plain platform image view; frame and scaling are set once
// at the start, while the picture can be replaced at any later time.
class StaticImage final : public CallAdapter<Framework::StaticImage, Platform::ImageView, TAObjectController> {
public:
    using CallAdapter::CallAdapter;

    void imageUpdated() override;

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
