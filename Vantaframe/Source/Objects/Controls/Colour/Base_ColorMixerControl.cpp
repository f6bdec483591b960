/*
 * Passes the mouse to the host's mixer context and, when the host's flag reports a change, brings
 * the background colour up to date, has the adapter render the changed area and then invalidates
 * the control. Without a context the mouse and the updates are ignored.
 */
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorMixerControl.h"

#include "DataBinding/Client/DataSourceNames.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/Rect.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

ColorMixerControl::ColorMixerControl(IFrameworkObject* parent)
    : Object(parent)
{
    if (IAppServices* services = _AppServices())
        mContext = services->mixerContext();
}

void ColorMixerControl::create()
{
    Object::create();
    if (mContext)
        mContext->prepare();
    mMixerTool.bind(
        DataBinding::DataSourceNames::kCurrentMixerTool, this, &ColorMixerControl::onMixerToolChanged, true);
}

void ColorMixerControl::MouseDown(int x, int y, int extra)
{
    if (mContext)
        mContext->mouseDown(x, y, extra);
}

void ColorMixerControl::MouseDrag(int x, int y, int extra)
{
    if (mContext)
        mContext->mouseDrag(x, y, extra);
}

void ColorMixerControl::MouseUp(int x, int y, int extra)
{
    if (mContext)
        mContext->mouseUp(x, y, extra);
}

void ColorMixerControl::MouseEnter()
{
    if (mContext)
        mContext->mouseEnter();
}

void ColorMixerControl::UpdateBackgroundColor()
{
    if (!mContext)
        return;
    // The adapter is told only of a real change. The stored colour starts at 0, so a first answer
    // of 0 calls nothing.
    if (const int color = mContext->backgroundColor(); color != mBackgroundColor) {
        mBackgroundColor = color;
        BackgroundColorChanged();
    }
}

void ColorMixerControl::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* changed = DataBinding::typedSource<bool>(source);
    if (!changed || !changed->getValue() || !mContext)
        return;

    Utility::Rect rect(0, 0, 0, 0);
    mContext->getUpdateRect(&rect);
    // Moved onto the pad from the left and the top, and cut at its right and bottom edges.
    rect.x = std::max(rect.x, 0);
    rect.y = std::max(rect.y, 0);
    // On a pad 100 wide, an area at x 90 and 20 wide is cut to 10, while one at -5 has been moved
    // to 0 and keeps its 20.
    if (rect.x + rect.width > mCanvasWidth)
        rect.width = mCanvasWidth - rect.x;
    if (rect.y + rect.height > mCanvasHeight)
        rect.height = mCanvasHeight - rect.y;

    // BackgroundColorChanged() and RenderCanvas() are the adapter's code and may delete the
    // control, so the token is tested after each.
    const auto alive = livenessToken();
    UpdateBackgroundColor();
    if (!alive)
        return;
    RenderCanvas(rect);
    if (alive)
        invalidate();
}

} // namespace Tavon::Ardenix::Framework
