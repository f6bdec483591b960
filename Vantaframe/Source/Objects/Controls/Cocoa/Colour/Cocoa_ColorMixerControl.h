// The "colormixer" element: the mixer's model on its pad. The adapter keeps a premultiplied copy of the host's pad,
// the size of the control at the pixels a point of its screen, into which it converts only the regions that the host
// reports as changed.
#pragma once

#include "Platform/Graphics/Bitmap.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Colour/TAColorMixerController.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorMixerControl.h"

namespace Tavon::Ardenix::Framework::Cocoa {

class ColorMixerControl final
    : public CallAdapter<Framework::ColorMixerControl, TAColorMixerView, TAColorMixerController> {
public:
    using CallAdapter::CallAdapter;

    void RenderCanvas(const Utility::Rect& rect) override;
    void BackgroundColorChanged() override;
    void onMixerToolChanged(const DataBinding::IDataSource* source) override;

    /// Makes the copy of the pad when the pad is ready and the size is new. Null while there is none.
    virtual const Platform::Bitmap* getMixerBitmap();
    /// What getMixerBitmap() holds, as a picture.
    Platform::Image getMixerImage();
    // In the view's coordinates. The host hears of them in the pad's pixels.
    virtual void mouseButtonDown(Platform::Point point);
    virtual void mouseButtonUp(Platform::Point point);
    virtual void mouseButtonDrag(Platform::Point point);
    virtual void mouseButtonMove(Platform::Point point);
    virtual void mouseEntered(Platform::Point point);
    /// Drops the copy; the next picture renders the whole pad again.
    void cleanup();

private:
    void initializeControl() override { BackgroundColorChanged(); }
    double pixelsPerPoint() const;
    // The pad's pixel under a point of the view, counted from the top left.
    int padX(Platform::Point point) const;
    int padY(Platform::Point point) const;
    void showToolCursor() const;

    std::unique_ptr<Platform::Bitmap> mBitmap;
    Platform::Image mImage;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
