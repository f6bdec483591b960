// The "brushdabpreview" element.
#pragma once

#include "Platform/Graphics/Bitmap.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Editors/TABrushDabPreviewController.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_BrushDabPreview.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class BrushDabPreviewControl final
    : public CallAdapter<BrushDabPreview, TABrushDabPreviewView, TABrushDabPreviewController> {
public:
    using CallAdapter::CallAdapter;

    /// The first call makes the bitmap and fires "onLoad". The result outlives a control that is deleted meanwhile.
    std::shared_ptr<const Platform::Bitmap> getPreviewBitmap();

    void RenderBrushDabPreview(const Utility::ImageBuffer* dab) const override;
    Utility::Rect getGlobalRect() const override;

private:
    void initializeControl() override;

    std::shared_ptr<Platform::Bitmap> mBitmap;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
