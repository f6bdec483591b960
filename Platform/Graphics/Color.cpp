/*
 * Makes colours from RGB, white, HSB or an image and sets them on the current context. The RGB
 * components are what other code reads, whichever way the colour was made. HSB values are kept
 * beside them when given, and otherwise worked out on demand.
 */
#include "Platform/Graphics/Color.h"

#include "Platform/Graphics/Context.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr int kHueSectors = 6;

/// Unlike std::clamp, this turns NaN into 0.
double clampToUnit(double value)
{
    return value > 0 ? std::min(value, 1.0) : 0;
}

} // namespace

Color Color::fromRGB(double red, double green, double blue, double alpha)
{
    Color color;
    color.mRed = clampToUnit(red);
    color.mGreen = clampToUnit(green);
    color.mBlue = clampToUnit(blue);
    color.mAlpha = clampToUnit(alpha);
    color.mIsNull = false;
    return color;
}

Color Color::fromWhite(double white, double alpha)
{
    return fromRGB(white, white, white, alpha);
}

Color Color::fromHSB(double hue, double saturation, double brightness, double alpha)
{
    const HSB given{clampToUnit(hue), clampToUnit(saturation), clampToUnit(brightness)};
    // The circle is cut into six sectors, within which one component changes while the others stay
    // high or low. Hue 0.25 gives position 1.5, so sector 1 and fraction 0.5; at full saturation
    // and brightness that is (0.5, 1, 0).
    const double position = given.hue * kHueSectors;
    const int sector = static_cast<int>(position);
    const double fraction = position - sector;

    const double high = given.brightness;
    const double low = high * (1 - given.saturation);
    const double falling = high * (1 - given.saturation * fraction);
    const double rising = high * (1 - given.saturation * (1 - fraction));
    const double sectors[kHueSectors][3] = {{high, rising, low}, {falling, high, low}, {low, high, rising},
        {low, falling, high}, {rising, low, high}, {high, low, falling}};

    // Hue 1 gives sector 6, which wraps to sector 0 and is red again.
    const auto& [red, green, blue] = sectors[sector % kHueSectors];
    Color color = fromRGB(red, green, blue, alpha);
    // RGB cannot hold the hue of a grey or the saturation of black, so the given values are kept.
    color.mGivenHSB = given;
    return color;
}

Color Color::fromPatternImage(Image image)
{
    if (!image)
        return {};
    Color color = blackColor();
    color.mPattern = std::move(image);
    return color;
}

Color::HSB Color::hsb() const
{
    if (mGivenHSB)
        return *mGivenHSB;

    const auto [low, high] = std::minmax({mRed, mGreen, mBlue});
    const double chroma = high - low;
    // Greys, black included, end here, so neither division below can be by zero.
    if (chroma == 0)
        return {0, 0, high};

    double position = 4 + (mRed - mGreen) / chroma;
    // Between blue and red the quotient is negative and needs a full circle added: (1, 0, 0.5)
    // gives -0.5 + 6 = 5.5, a hue of about 0.917.
    if (high == mRed)
        position = (mGreen - mBlue) / chroma + (mGreen < mBlue ? kHueSectors : 0);
    else if (high == mGreen)
        position = 2 + (mBlue - mRed) / chroma;
    return {position / kHueSectors, chroma / high, high};
}

Color Color::withAlpha(double alpha) const
{
    Color color = *this;
    // The null colour stays unchanged. Others keep their pattern and given HSB values, which do
    // not depend on alpha.
    if (!mIsNull)
        color.mAlpha = clampToUnit(alpha);
    return color;
}

void Color::setFill() const
{
    Context::current().setFillColor(*this);
}

void Color::setStroke() const
{
    Context::current().setStrokeColor(*this);
}

void Color::set() const
{
    setFill();
    setStroke();
}

bool Color::operator==(const Color& other) const
{
    // mGivenHSB is left out, so an HSB colour equals an RGB one with identical components.
    return mIsNull == other.mIsNull && mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue
        && mAlpha == other.mAlpha && mPattern == other.mPattern;
}

} // namespace Tavon::Ardenix::Platform
