// Arithmetic on 32-bit pixels that have three colour bytes below an alpha byte.
#pragma once

#include <cstdint>

namespace Tavon::Ardenix::Utility::PixelMath {

inline constexpr std::uint32_t kOpaque = 0xFF000000;
inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

constexpr int channelOf(std::uint32_t pixel, int index)
{
    return pixel >> 8 * index & 0xFF;
}

constexpr int alphaOf(std::uint32_t pixel)
{
    return channelOf(pixel, 3);
}

constexpr std::uint32_t withAlpha(std::uint32_t pixel, std::uint32_t alpha)
{
    return (pixel & ~kOpaque) | alpha << 24;
}

/// Turns the direct form into the buffer form, and back.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t pixel)
{
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

/// Applies `function` to each pair of colour bytes. The top byte of the result is 0.
template <typename Function>
constexpr std::uint32_t combineChannels(std::uint32_t a, std::uint32_t b, Function function)
{
    std::uint32_t result = 0;
    for (int index = 0; index < 3; ++index)
        result |= static_cast<std::uint32_t>(function(channelOf(a, index), channelOf(b, index))) << 8 * index;
    return result;
}

} // namespace Tavon::Ardenix::Utility::PixelMath
