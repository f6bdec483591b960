#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <cstdint>

namespace Tavon::Ardenix {

/// The host's side of the colour mixer: it owns the pad's pixels and does the mixing. Points are in pixels of the pad,
/// from its top left corner.
class IColorMixerContext {
public:
    virtual ~IColorMixerContext() = default;

    /// Called once, when the control is created.
    virtual void prepare() = 0;
    /// Nothing is rendered until this is true.
    virtual bool isCanvasReady() = 0;
    /// As 0xAARRGGBB.
    virtual int backgroundColor() = 0;
    /// The id of the cursor that the current mixer tool shows over the pad.
    virtual int currentToolCursor() = 0;

    // The framework passes 0 as `extra`.
    virtual void mouseDown(int x, int y, int extra) = 0;
    virtual void mouseDrag(int x, int y, int extra) = 0;
    virtual void mouseUp(int x, int y, int extra) = 0;
    virtual void mouseEnter() = 0;

    /// Fills in the area to repaint. Asked when the host sets the control's data source to true.
    virtual void getUpdateRect(Utility::Rect* rect) = 0;
    /// Brings a region of a pad of the given size up to date, for canvasRow() to read.
    virtual void renderCanvas(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
        std::int16_t canvasWidth, std::int16_t canvasHeight) = 0;
    /// A row of the region last rendered, counted from its top: one 0xAARRGGBB a column, not premultiplied.
    virtual const std::uint32_t* canvasRow(std::int16_t row) = 0;
};

using IMixerContext = IColorMixerContext;

} // namespace Tavon::Ardenix
