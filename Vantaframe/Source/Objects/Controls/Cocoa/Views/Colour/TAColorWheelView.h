// The colour wheel on screen: a ring of hues around a triangle of saturation and brightness, a marker on each, and a
// disc that shows the new colour beside the previous one. The user drags on the ring and in the triangle, drags the
// colour out of the disc, and drops colours on the wheel. The colour is kept as hue, saturation, brightness and alpha,
// each in [0, 1]; what happens to it is reported to the delegate.
//
// The class is defined by concern: TAColorWheelView.cpp (state, drawing, mouse), TAColorWheelGeometry.cpp (layout and
// the mapping between points and colours) and TAColorWheelImages.cpp (the cached pictures of ring and triangle).
#pragma once

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/Dragging.h"
#include "Platform/Views/View.h"

#include <cstdint>

namespace Tavon::Ardenix {

class TAColorWheelView;

class TAColorWheelDelegate {
public:
    virtual ~TAColorWheelDelegate() = default;

    virtual void colorWheelDidChangeColor(TAColorWheelView& view) = 0;
    virtual void colorWheelContinueDrag(TAColorWheelView& view) = 0;
    virtual void colorWheelDragCompleted(TAColorWheelView& view) = 0;
};

/// A line through two points.
struct TALine {
    Platform::Point start;
    Platform::Point end;
};

/// Where the two lines, extended, cross. The largest double in both coordinates when either has no length.
Platform::Point TALineIntersection(const TALine& a, const TALine& b);

class TAColorWheelView : public Platform::View,
                         public Platform::HasDelegate<TAColorWheelDelegate>,
                         public Platform::DraggingDestination {
public:
    explicit TAColorWheelView(const Platform::Rect& frame = {});

    // Settings. Colours are in the pixel form 0xTTRRGGBB.

    double thickness() const { return mThickness; }
    void setThickness(double thickness) { mThickness = thickness; }
    double alphaWidth() const { return mAlphaWidth; }
    void setAlphaWidth(double width) { mAlphaWidth = width; }
    /// Kept for the model's sake; nothing reads it.
    double angleWidth() const { return mAngleWidth; }
    void setAngleWidth(double width) { mAngleWidth = width; }
    double targetRadius() const { return mTargetRadius; }
    void setTargetRadius(double radius) { mTargetRadius = radius; }
    double penWidth() const { return mPenWidth; }
    void setPenWidth(double width) { mPenWidth = width; }
    std::uint32_t penColor() const { return mPenColor; }
    void setPenColor(std::uint32_t color) { mPenColor = color; }
    std::uint32_t altPenColor() const { return mAltPenColor; }
    void setAltPenColor(std::uint32_t color) { mAltPenColor = color; }
    bool leftMode() const { return mLeftMode; }
    void setLeftMode(bool leftMode) { mLeftMode = leftMode; }
    /// No outline unless it is above 0.
    double borderWidth() const { return mBorderWidth; }
    void setBorderWidth(double width) { mBorderWidth = width; }
    std::uint32_t borderColor() const { return mBorderColor; }
    void setBorderColor(std::uint32_t color) { mBorderColor = color; }
    bool previewShowing() const { return mPreviewShowing; }
    void setPreviewShowing(bool showing) { mPreviewShowing = showing; }
    /// The right half of the disc. Null shows the current colour there too.
    const Platform::Color& previous_color() const { return mPreviousColor; }
    void setPrevious_color(const Platform::Color& color) { mPreviousColor = color; }
    bool grayscale() const { return mGrayscale; }
    void setGrayscale(bool grayscale);

    // The colour. None of the four setters redraws.

    double hue() const { return mHue; }
    /// Above 1 stores 0, below 0 stores 1.
    void setHue(double hue);
    double saturation() const { return mSaturation; }
    void setSaturation(double saturation);
    double brightness() const { return mBrightness; }
    void setBrightness(double brightness);
    double alpha() const { return mAlpha; }
    void setAlpha(double alpha);
    Platform::Color color() const;
    /// A null or pattern colour, which has no hue to give, is ignored.
    void setColor(const Platform::Color& color, bool shouldNotifyDelegate = true);

    // Geometry. Ring points have their origin at the centre and v down; triangle points have theirs at the black
    // vertex C and y up.

    void doMath();
    Platform::Point hueRingPointFromLocalPoint(Platform::Point point) const;
    /// In [0, 1).
    double hueAtPoint(Platform::Point ringPoint) const;
    Platform::Point trianglePointFromLocalPoint(Platform::Point point, bool clamp) const;
    double saturationAtPoint(Platform::Point trianglePoint) const;
    double brightnessAtPoint(Platform::Point trianglePoint) const;
    void getSaturation(double* saturation, double* brightness, Platform::Point trianglePoint) const;
    Platform::Point trianglePointFromSaturation(double saturation, double brightness) const;
    /// The square of the preview disc.
    Platform::Rect sampleLocation() const;

    const Platform::Rect& drawingBounds() const { return mDrawingBounds; }
    const Platform::Rect& triangleBounds() const { return mTriangleBounds; }
    Platform::Point centre() const { return {mCenterX, mCenterY}; }
    double outerRadius() const { return mMaxRadius; }
    double innerRadius() const { return mMinRadius; }

    /// The cached pictures; null until they are drawn, and after a change that makes them stale.
    const Platform::Image& ringImage() const { return mRingImage; }
    const Platform::Image& triangleImage() const { return mTriangleImage; }

    void drawRect(const Platform::Rect& dirtyRect) override;
    void setFrame(const Platform::Rect& frame) override;

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    bool canBecomeKeyView() const override { return false; }
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;

    Platform::DragOperation draggingEntered(const Platform::DraggingInfo& info) override;
    bool prepareForDragOperation(const Platform::DraggingInfo& info) override;
    bool performDragOperation(const Platform::DraggingInfo&) override { return true; }

protected:
    void viewDidEndLiveResize() override;

private:
    void drawRing();
    void drawTriangle();
    void drawSampleInRect(const Platform::Rect& rect) const;
    void drawHueSelection() const;
    void drawSaturationValueSelection() const;
    /// A transparent bitmap in the pictures' format; null for an empty size.
    static Platform::Bitmap newContextWithHeight(int height, int width);
    void buildRingImage();
    void buildTriangleImage();
    /// A bitmap pixel of the colour, grey when the wheel is.
    void storePixel(std::uint8_t* pixel, double hue, double saturation, double brightness, double alpha) const;
    /// Whether the triangle holds a point of its own coordinates, edges included.
    bool triangleContains(Platform::Point trianglePoint) const;
    bool ringContains(Platform::Point point) const;

    void notifyDelegate();
    void notifyDragContinue();
    void notifyDragCompleted();

    double mThickness = 20;
    double mAlphaWidth = 2;
    double mAngleWidth = 15;
    double mTargetRadius = 6;
    double mPenWidth = 1.51;
    std::uint32_t mPenColor = 0x000000;
    std::uint32_t mAltPenColor = 0xFFFFFF;
    double mHue = 1;
    double mSaturation = 1;
    double mBrightness = 1;
    double mAlpha = 1;
    bool mGrayscale = false;
    bool mLeftMode = false;
    double mBorderWidth = 1;
    std::uint32_t mBorderColor = 0x000000;
    bool mPreviewShowing = true;
    Platform::Color mPreviousColor;

    // The layout, from doMath().
    double mDiameter = 0;
    double mMaxRadius = 0;
    double mMinRadius = 0;
    double mMaxRadiusSq = 0;
    double mMinRadiusSq = 0;
    Platform::Rect mDrawingBounds;
    double mCenterX = 0;
    double mCenterY = 0;
    double mTriangleRadius = 0;
    double mHalfEdge = 0;
    double mHeightOffset = 0;
    Platform::Point mPtA;
    Platform::Point mPtB;
    Platform::Point mPtC;
    Platform::Rect mTriangleBounds;
    Platform::Point mLocalPtA;
    Platform::Point mLocalPtB;
    Platform::Point mLocalPtC;
    /// In triangle coordinates.
    Platform::BezierPath mTrianglePath;

    Platform::Image mRingImage;
    Platform::Image mTriangleImage;

    bool mRingDown = false;
    bool mTriangleDown = false;
    bool mSampleDown = false;
};

} // namespace Tavon::Ardenix
