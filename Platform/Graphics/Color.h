// A colour to draw with: four components between 0 and 1, a repeating image, or none. A value. The default is the null
// colour, which draws nothing.
#pragma once

#include "Platform/Graphics/Image.h"

#include <optional>

namespace Tavon::Ardenix::Platform {

class Color {
public:
    Color() = default;

    /// Components are clamped to [0, 1].
    static Color fromRGB(double red, double green, double blue, double alpha = 1);
    static Color fromWhite(double white, double alpha = 1);
    /// Answers with the same hue, saturation and brightness later, also when it is a grey.
    static Color fromHSB(double hue, double saturation, double brightness, double alpha = 1);
    /// Tiles the image. Its components read as opaque black.
    static Color fromPatternImage(Image image);

    static Color clearColor() { return fromWhite(0, 0); }
    static Color blackColor() { return fromWhite(0); }
    static Color grayColor() { return fromWhite(0.5); }
    static Color lightGrayColor() { return fromWhite(2.0 / 3); }
    static Color whiteColor() { return fromWhite(1); }
    static Color redColor() { return fromRGB(1, 0, 0); }
    static Color greenColor() { return fromRGB(0, 1, 0); }
    static Color blueColor() { return fromRGB(0, 0, 1); }

    /// The system colours, as the application's palette has them at the time of the call.
    static Color windowBackgroundColor();
    static Color controlColor();
    static Color controlBackgroundColor();
    static Color controlTextColor();
    static Color disabledControlTextColor();
    static Color selectedControlColor();
    /// The colour of the light that falls on raised edges.
    static Color highlightColor();
    static Color selectedControlTextColor();
    static Color textColor();
    static Color textBackgroundColor();
    static Color keyboardFocusIndicatorColor();

    explicit operator bool() const { return !mIsNull; }
    bool isNull() const { return mIsNull; }

    double red() const { return mRed; }
    double green() const { return mGreen; }
    double blue() const { return mBlue; }
    double alpha() const { return mAlpha; }
    /// A fraction of the circle, starting at red. A grey made from RGB has hue 0.
    double hue() const { return hsb().hue; }
    double saturation() const { return hsb().saturation; }
    double brightness() const { return hsb().brightness; }
    /// Null unless this is a pattern colour.
    const Image& patternImage() const { return mPattern; }

    Color withAlpha(double alpha) const;

    /// Makes this the fill colour, the stroke colour or both of the current context.
    void setFill() const;
    void setStroke() const;
    void set() const;

    /// Compares what the colours look like, not how they were made.
    bool operator==(const Color& other) const;

private:
    struct HSB {
        double hue;
        double saturation;
        double brightness;
    };

    HSB hsb() const;

    double mRed = 0;
    double mGreen = 0;
    double mBlue = 0;
    double mAlpha = 0;
    std::optional<HSB> mGivenHSB;
    Image mPattern;
    bool mIsNull = true;
};

} // namespace Tavon::Ardenix::Platform
