#pragma once

#include <cstdint>

namespace Tavon::Ardenix {

/// The type of a stored resource or of a file: four characters, the first in the most significant byte.
using FourCharCode = std::uint32_t;

constexpr FourCharCode fourCharCode(const char (&text)[5])
{
    FourCharCode code = 0;
    for (int i = 0; i < 4; ++i)
        code = code << 8 | static_cast<unsigned char>(text[i]);
    return code;
}

} // namespace Tavon::Ardenix
