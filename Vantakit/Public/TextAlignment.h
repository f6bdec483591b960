// How a text is placed and fitted: flags in three groups. A value, by default left-aligned and wrapping.
#pragma once

#include <initializer_list>

namespace Tavon::Ardenix::Utility {

class TextAlignment {
public:
    enum TextAlignmentOptions : unsigned int {
        kNone = 0,

        kLeft = 0x1,
        kRight = 0x2,
        kCenter = 0x4,
        kHorizontalMask = 0x7,

        kTruncate = 0x8,
        kEllipsis = 0x10,
        kWrap = 0x20,
        kFit = 0x40,
        kScale = 0x80,
        kFittingMask = 0xF8,

        kTop = 0x100,
        kBottom = 0x200,
        kVerticalCenter = 0x400,
        kVerticalMask = 0x700,
    };

    constexpr TextAlignment() = default;
    /// Holds exactly the given flags.
    constexpr explicit TextAlignment(unsigned int flags)
        : mFlags(flags)
    {
    }
    constexpr TextAlignment(const TextAlignment&) = default;

    /// Assignment merges: a group in which `other` has no flag keeps its own.
    constexpr TextAlignment& operator=(const TextAlignment& other)
    {
        for (const unsigned int group : {kHorizontalMask, kFittingMask, kVerticalMask}) {
            if (other.mFlags & group)
                mFlags = (mFlags & ~group) | (other.mFlags & group);
        }
        return *this;
    }

    constexpr unsigned int value() const { return mFlags; }
    constexpr TextAlignmentOptions options() const { return masked(~0u); }
    constexpr TextAlignmentOptions horizontal() const { return masked(kHorizontalMask); }
    constexpr TextAlignmentOptions fitting() const { return masked(kFittingMask); }
    constexpr TextAlignmentOptions vertical() const { return masked(kVerticalMask); }
    constexpr bool has(TextAlignmentOptions option) const { return (mFlags & option) != 0; }

    constexpr bool operator==(const TextAlignment&) const = default;

private:
    constexpr TextAlignmentOptions masked(unsigned int mask) const { return TextAlignmentOptions(mFlags & mask); }

    unsigned int mFlags = kLeft | kWrap;
};

} // namespace Tavon::Ardenix::Utility
