// The colour mixer pad. The host owns the pad's pixels and does the mixing, through the mixer context that it hands
// out; the model passes the mouse on, and when the host says that the pad has changed, fetches the area to repaint
// and the background colour for its adapter. Its parent owns it; the context is borrowed.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Public/Host/IColorMixerContext.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class ColorMixerControl : public Object {
public:
    explicit ColorMixerControl(IFrameworkObject* parent);

    /// The source is the host's flag that the pad has changed.
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void create() override;

    // In pixels of the pad, y down. The third number is passed on as it is.
    virtual void MouseDown(int x, int y, int extra);
    virtual void MouseDrag(int x, int y, int extra);
    virtual void MouseUp(int x, int y, int extra);
    virtual void MouseEnter();
    /// Repaints that part of the pad, which lies inside it.
    virtual void RenderCanvas(const Utility::Rect& rect) = 0;
    virtual void BackgroundColorChanged() {}
    virtual void onMixerToolChanged(const DataBinding::IDataSource*) {}

    void UpdateBackgroundColor();

protected:
    IColorMixerContext* context() const { return mContext; }

    /// -1 until the adapter has made its picture of the pad.
    int mCanvasWidth = -1;
    int mCanvasHeight = -1;
    int mBackgroundColor = 0;

private:
    IColorMixerContext* mContext = nullptr;
    DataBinding::ReflectBinding<ColorMixerControl> mMixerTool;
};

} // namespace Tavon::Ardenix::Framework
