#pragma once

// The settings that UI and layout files give by keyword. Their texts are in common/include/TavPref/Keywords.cpp.

#include <cstdint>

namespace Tavon::Ardenix::Framework {

enum class SimpleButtonStyle : std::uint8_t { Normal, Bevel, Square };

enum class ThumbOrientation : std::uint8_t { Flat, Top, Bottom, Left, Right };

enum class FlowDirection : std::uint8_t {
    None,
    LeftToRight,
    TopToBottom,
    CounterClockwise,
    Clockwise,
    Auto,
    EqualVertical,
    EqualHorizontal,
    Fill,
    RightToLeft,
    Grid,
};

enum class ControlSizes : std::uint8_t { Mini, Small, Normal, SizeToFit, Toolbox };

enum class ImageAlignOptions : std::uint8_t {
    Center,
    Top,
    TopLeft,
    TopRight,
    Left,
    Bottom,
    BottomLeft,
    BottomRight,
    Right,
};

enum class ImageScaleOptions : std::uint8_t { None, Proportionally, Independently };

/// Also known as IDialog::ButtonType.
enum class ButtonType : std::uint8_t { Cancel, Ok };

// Sets of flags. Mind that Right and Bottom have opposite values in AnchorStyle and DockStyle.

enum class AnchorStyle : std::uint8_t {
    None = 0,
    Top = 1,
    Left = 2,
    Bottom = 4,
    Right = 8,
    HCenter = 16,
    VCenter = 32
};

enum class DockStyle : std::uint8_t { None = 0, Top = 1, Left = 2, Right = 4, Bottom = 8, Fill = 15 };

/// The "visible" of a layout file's entries: "true", "false" and "hidden".
enum class ObjectVisibility : std::uint8_t { Visible = 0, Invisible = 1, Hidden = 2 };

template <class T>
inline constexpr bool kIsFlagSet = false;
template <>
inline constexpr bool kIsFlagSet<AnchorStyle> = true;
template <>
inline constexpr bool kIsFlagSet<DockStyle> = true;
template <>
inline constexpr bool kIsFlagSet<ObjectVisibility> = true;

template <class T>
concept FlagSet = kIsFlagSet<T>;

template <FlagSet T>
constexpr T operator|(T a, T b)
{
    return static_cast<T>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

template <FlagSet T>
constexpr T operator&(T a, T b)
{
    return static_cast<T>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

/// Whether `set` holds any of `flags`.
template <FlagSet T>
constexpr bool hasFlag(T set, T flags)
{
    return (set & flags) != T{};
}

/// The frame and manners of a palette's window. Also known as Palette::WindowStyle.
class WindowStyle {
public:
    enum Flag : std::uint32_t {
        ThinBorder = 0x1,
        ThickBorder = 0x2,
        TopBorder = 0x4,
        LeftBorder = 0x8,
        BottomBorder = 0x10,
        RightBorder = 0x20,
        Caption = 0x40,
        ForceChild = 0x80,
        Close = 0x100,
        Resize = 0x200,
        Tool = 0x400,
        AutoHide = 0x800,
        Moveable = 0x1000,
        Inertia = 0x2000,
        TouchSmartBorder = 0x4000,
        Chromeless = 0x8000,
        Horizontal = 0x10000,
        Bar = 0x20000,
    };

    constexpr WindowStyle(std::uint32_t bits = 0)
        : mBits(bits)
    {
    }

    constexpr std::uint32_t bits() const { return mBits; }

    /// Whether any of `flags` is set.
    constexpr bool has(std::uint32_t flags) const { return (mBits & flags) != 0; }

    /// The Close flag, inverted when the application default "palettes-have-close-button" is false. The host is asked
    /// once in the life of the process.
    bool isClose() const;

    bool operator==(const WindowStyle&) const = default;

private:
    std::uint32_t mBits;
};

} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix::DataBinding::LibraryDisplayMode {

enum Mode : std::uint16_t { SmallIcons = 1, MediumIcons, LargeIcons, List, Stroke, Unspecified };

/// How a library view shows its items, and the size of the icons in each mode.
struct DisplayParams {
    std::uint16_t mode = Unspecified;
    std::int32_t smallIconSize = 16;
    std::int32_t mediumIconSize = 32;
    std::int32_t largeIconSize = 64;
    std::int32_t listIconSize = 20;
    std::int32_t strokeIconSize = 189;

    /// The size of stroke icons takes no part.
    bool operator==(const DisplayParams& other) const
    {
        return mode == other.mode && smallIconSize == other.smallIconSize && mediumIconSize == other.mediumIconSize
            && largeIconSize == other.largeIconSize && listIconSize == other.listIconSize;
    }
};

} // namespace Tavon::Ardenix::DataBinding::LibraryDisplayMode
