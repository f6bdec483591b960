// A typeface at a size in points. A value, by default the regular system font. The faces behind it are cached.
#pragma once

#include <compare>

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

    static double systemFontSizeForControlSize(ControlSize size);
    static Font systemFontForControlSize(ControlSize size);

    Font withSize(double size) const;

    double pointSize() const { return mSize; }
    bool isBold() const { return mIsBold; }

    /// From one line of text to the next, in whole points.
    double lineHeight() const;

    // The check takes the 0 that the defaulted comparison is measured against for a null pointer.
    auto operator<=>(const Font&) const = default; // NOLINT(modernize-use-nullptr)

private:
    double mSize = kSystemFontSize;
    bool mIsBold = false;
};

} // namespace Tavon::Ardenix::Platform
