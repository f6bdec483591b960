#pragma once

#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Host/RecentCalls.h"
#include "Vantaframe/Public/Host/IColorMixerContext.h"
#include "Vantakit/Public/Rect.h"

#include <cstdint>
#include <vector>

namespace Tavon::Ardenix::Example {

/// A mixer pad that paints strokes of round dabs of one colour where the mouse goes, on a transparent pad that takes
/// the size the control asks for and keeps what is painted, also where a smaller size hides it for a while. After each
/// press and move it sets the source it announces to, which the control is bound to.
class Mixer : public IColorMixerContext {
public:
    Mixer();

    /// 0xAARRGGBB.
    void setPaint(std::uint32_t color) { mPaint = color; }
    /// In points of the screen.
    void setBrushRadius(int radius) { mRadius = radius; }
    /// The pad's pixels a point of the screen it is shown on, which the control gives it as many of. A pad that has
    /// not been asked for a size yet starts again at that resolution.
    void setPixelsPerPoint(double pixels);
    void setBackgroundColor(int color) { mBackground = color; }
    void setToolCursor(int cursor) { mCursor = cursor; }
    /// The source is borrowed, and may be null.
    void announceTo(DataBinding::TypedDataSource<bool>* changed) { mChanged = changed; }

    /// A pixel of the pad; transparent outside it.
    std::uint32_t pixel(int x, int y) const;
    /// Changes a pixel without telling anybody.
    void setPixel(int x, int y, std::uint32_t color);
    /// The latest regions asked for by renderCanvas(), the oldest first.
    const std::vector<Utility::Rect>& renderedRegions() const { return mRendered.calls(); }
    /// The latest points of the mouse, "down 3 4", "drag 5 6", "up 5 6" and "enter".
    const std::vector<std::string>& mouse() const { return mMouse.calls(); }

    /// Whether preparing the canvas makes it ready at once; a canvas that is still loading is not.
    void setPreparable(bool preparable) { mPreparable = preparable; }

    void prepare() override { mReady = mPreparable; }
    bool isCanvasReady() override { return mReady; }
    int backgroundColor() override { return mBackground; }
    int currentToolCursor() override { return mCursor; }

    void mouseDown(int x, int y, int extra) override;
    void mouseDrag(int x, int y, int extra) override;
    void mouseUp(int x, int y, int extra) override;
    void mouseEnter() override { mMouse.add("enter"); }

    void getUpdateRect(Utility::Rect* rect) override;
    void renderCanvas(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::int16_t canvasWidth,
        std::int16_t canvasHeight) override;
    const std::uint32_t* canvasRow(std::int16_t row) override;

private:
    /// Before the control has asked for a size.
    static constexpr int kFirstSize = 256;

    /// Paints without telling anybody.
    void dab(int x, int y);
    void announce();
    void resize(int width, int height);
    /// Of a pixel within the paint kept.
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * mKeptWidth + x; }

    std::uint32_t mPaint = 0xFF2060C0;
    int mRadius = 6;
    double mPixelsPerPoint = 1;
    int mBackground = static_cast<int>(0xFFF4F0E8);
    int mCursor = 0;
    DataBinding::TypedDataSource<bool>* mChanged = nullptr;
    bool mReady = false;
    bool mPreparable = true;

    int mWidth = 0;
    int mHeight = 0;
    /// The largest the pad has been, whose paint it keeps.
    int mKeptWidth = 0;
    int mKeptHeight = 0;
    std::vector<std::uint32_t> mPixels;
    Utility::Rect mDirty{0, 0, 0, 0};
    /// Where the mouse was last pressed or dragged to.
    Utility::Point mLast{0, 0};
    Utility::Rect mRegion{0, 0, 0, 0};
    RecentCalls<Utility::Rect> mRendered;
    RecentCalls<std::string> mMouse;
};

} // namespace Tavon::Ardenix::Example
