// The geometry, the pixels and the picking of a colour wheel: a ring of hues around an equilateral triangle of
// saturation and lightness, in whole pixels of a square of `size` with y down. Shared with the host, which may draw a
// wheel of its own: `T` is the sink that receives the pixels, with the hooks of Framework::VirtualRender.
//
// Colours are HSL pixels 0xHHSSLL00. The host converts them for display.
#pragma once

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/CPixel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Tavon::Ardenix {

template <class T>
class ColorWheelRenderer : public T {
public:
    ColorWheelRenderer()
        : mSin(std::sin(mAngle))
        , mCos(std::cos(mAngle))
        , mTan(std::tan(mAngle))
    {
    }

    virtual std::uint32_t GetRingRGBAtPosition(double a, double b) { return toRGB(ringHue(a, b) << 24 | kPureHue); }
    virtual std::uint32_t GetTriangleRGBAtPosition(double x, double y) { return toRGB(GetTriangleHSVAtPosition(x, y)); }

    /// The grey of the same luma, in the low three bytes.
    virtual CPixel RGB2Grayscale(CPixel pixel)
    {
        const unsigned int value = pixel.Get();
        const double luma = 0.299 * (value >> 16 & 0xFF) + 0.587 * (value >> 8 & 0xFF) + 0.114 * (value & 0xFF);
        const unsigned int gray = static_cast<unsigned int>(static_cast<int>(luma) & 0xFF);
        return CPixel(gray << 16 | gray << 8 | gray);
    }

    virtual void ClampToTriangle(float& x, float& y)
    {
        ClampToTriangle(x, y, mB[0], mB[1], mA[0], mA[1], mC[0], mC[1]);
    }

    /// Moves a point outside onto the nearest edge, or onto the vertex p1 beyond it. p0 and p1 end the edge that
    /// falls to the right, p1 and p2 the one that rises.
    virtual void ClampToTriangle(float& x, float& y, float p0x, float p0y, float p1x, float p1y, float p2x, float p2y)
    {
        const float beyondFirst = (p1x - p0x) * (y - p0y) - (p1y - p0y) * (x - p0x);
        const float beyondSecond = (p2x - p1x) * (y - p1y) - (p2y - p1y) * (x - p1x);
        if (x < p0x)
            x = p0x;
        if (x > p1x)
            x = p1x;
        if (y < p2y)
            y = p2y;
        if (y > p0y)
            y = p0y;

        const bool outsideFirst = beyondFirst >= -mEpsilon;
        const bool outsideSecond = beyondSecond >= -mEpsilon;
        if (outsideFirst && outsideSecond) {
            x = p1x;
            y = p1y;
        } else if (outsideFirst) {
            y = static_cast<float>(mCentre + (p1x - x) * mTan);
        } else if (outsideSecond) {
            y = static_cast<float>(mCentre - (p1x - x) * mTan);
        }
    }

    virtual std::uint32_t currentPixel() = 0;
    virtual float border() = 0;

    void RenderRing(int size, double thickness, double alphaWidth, bool colour)
    {
        const double t = std::max(thickness, 1.0);
        mOuterRadius = std::max(size * 0.5 - 2, 0.0);
        mInnerRadius = std::max(mOuterRadius - t, 0.0);
        mInnerSquared = mInnerRadius * mInnerRadius;
        mOuterSquared = mOuterRadius * mOuterRadius;
        mCentreX = mCentreY = static_cast<int>(std::lround(size * 0.5));

        this->BeginRingRender(colour);
        const double middle = mInnerRadius + (mOuterRadius - mInnerRadius) * 0.5;
        const double width = std::max(alphaWidth, 1.0);
        const bool soft = border() < mEpsilon;
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                const double a = mCentreX - x;
                const double b = y - mCentreY;
                const double squared = a * a + b * b;
                if (!(mInnerSquared < squared && squared < mOuterSquared))
                    continue;
                CPixel rgb(GetRingRGBAtPosition(a, b));
                if (!colour)
                    rgb = RGB2Grayscale(rgb);
                int alpha = 255;
                if (const double e = t * 0.5 - std::abs(std::sqrt(squared) - middle); soft && e < width)
                    alpha = static_cast<int>(e / width * 255);
                output(rgb, [&](int red, int green, int blue) {
                    this->OutputRingPixel(x, y, alpha, red, green, blue, colour);
                });
            }
        }
        this->EndRingRender(colour);
    }

    void UpdateTrianglePoints(int size, double thickness)
    {
        mCentre = size * 0.5;
        mRadius = std::max(mCentre - thickness - 4, 0.0);
        mHalfSide = mRadius * mCos;
        mHalfRadius = mRadius * mSin;
        mA[0] = static_cast<float>(mCentre + mRadius);
        mA[1] = static_cast<float>(mCentre);
        mB[0] = static_cast<float>(mCentre - mHalfRadius);
        mB[1] = static_cast<float>(mCentre + mHalfSide);
        mC[0] = static_cast<float>(mCentre - mHalfRadius);
        mC[1] = static_cast<float>(mCentre - mHalfSide);
    }

    /// On the edges too. A triangle that has not been laid out, or has no room, holds no point.
    bool IsInTriangle(float x, float y) const
    {
        if (mRadius <= 0)
            return false;
        const float toB = (mB[0] - mA[0]) * (y - mA[1]) - (mB[1] - mA[1]) * (x - mA[0]);
        const float toC = (y - mB[1]) * (mC[0] - mB[0]) - (x - mB[0]) * (mC[1] - mB[1]);
        const float toA = (y - mC[1]) * (mA[0] - mC[0]) - (mA[1] - mC[1]) * (x - mC[0]);
        return toB >= -mEpsilon && toC >= -mEpsilon && toA >= -mEpsilon;
    }

    /// The current hue, with the saturation and lightness of the point, each kept within a byte.
    std::uint32_t GetTriangleHSVAtPosition(double x, double y)
    {
        const double width = (mHalfSide - std::abs(mCentre - y)) / mTan;
        const int saturation =
            width > 0 ? static_cast<int>(std::lround((x - (mCentre - mHalfRadius)) / width * 255)) : 0;
        const int lightness = mHalfSide > 0
            ? static_cast<int>(std::lround(255 - (y - (mCentre - mHalfSide)) / (2 * mHalfSide) * 255))
            : 0;
        return (currentPixel() & 0xFF000000) | byteOf(saturation) << 16 | byteOf(lightness) << 8;
    }

protected:
    /// The hue byte of a point given from the centre, with `a` growing to the left and `b` downwards.
    unsigned int ringHue(double a, double b) const
    {
        double turns = std::atan2(a, b) * mTurn;
        if (turns < 0)
            turns += 1;
        return static_cast<unsigned int>(std::lround(turns * 255)) & 0xFF;
    }

    static std::uint32_t toRGB(std::uint32_t hsl)
    {
        IAppServices* services = _AppServices();
        return services ? services->hslToRgbPixel(hsl) : 0;
    }

    template <class Sink>
    static void output(CPixel rgb, Sink sink)
    {
        const unsigned int value = rgb.Get();
        sink(static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value & 0xFF));
    }

    static std::uint32_t byteOf(int component) { return static_cast<std::uint32_t>(std::clamp(component, 0, 255)); }

    static constexpr std::uint32_t kPureHue = 0xFF8000;

    const double mTurn = 1 / (2 * std::numbers::pi);
    const float mEpsilon = 1e-6f;
    const double mPi = std::numbers::pi;
    double mInnerRadius = 0;
    double mOuterRadius = 0;
    double mInnerSquared = 0;
    double mOuterSquared = 0;
    int mCentreX = 0;
    int mCentreY = 0;
    double mHalfSide = 0;
    float mA[2] = {0, 0};
    float mB[2] = {0, 0};
    float mC[2] = {0, 0};
    double mCentre = 0;
    double mRadius = 0;
    double mHalfRadius = 0;
    const double mAngle = std::numbers::pi / 6;
    const double mSin;
    const double mCos;
    const double mTan;
};

} // namespace Tavon::Ardenix
