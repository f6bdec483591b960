// A typeface at a size in points. A value, by default the regular system font. The faces behind it are cached.
#pragma once

#include <compare>
#include <string>

namespace Tavon::Ardenix::Platform {

enum class ControlSize { Regular = 0, Small = 1, Mini = 2 };

class Font {
public:
    static constexpr double kSystemFontSize = 13;
    static constexpr double kSmallSystemFontSize = 11;
    static constexpr double kMiniSystemFontSize = 9;
    static constexpr double kLabelFontSize = 10;

    Font() = default;

    /// A size of 0 or less stands for the usual size of the font.
    static Font systemFontOfSize(double size);
    static Font boldSystemFontOfSize(double size);
    static Font labelFontOfSize(double size);
    /// An empty or unknown family gives the system's.
    static Font fontWithName(std::string family, double size);

    static double systemFontSizeForControlSize(ControlSize size);
    static Font systemFontForControlSize(ControlSize size);

    Font withSize(double size) const;

    /// Empty for the system font.
    const std::string& fontName() const { return mFamily; }
    double pointSize() const { return mSize; }
    bool isBold() const { return mIsBold; }

    /// Distances from the baseline, so the descender is negative.
    double ascender() const;
    double descender() const;
    /// From one line of text to the next, in whole points.
    double lineHeight() const;

    auto operator<=>(const Font&) const = default;

private:
    double mSize = kSystemFontSize;
    bool mIsBold = false;
    std::string mFamily;
};

} // namespace Tavon::Ardenix::Platform
