#pragma once

#include <cstdint>
#include <vector>

// Records in which older hosts exchange texts with `TVXStringUTF8`.

namespace Tavon::Ardenix {

/// A file name of at most 255 UTF-16 units.
struct HFSUniStr255 {
    std::uint16_t length = 0;
    char16_t unicode[255] = {};
};

/// Bytes that are tagged with a four-character type code.
struct AEDesc {
    /// 'utxt': UTF-16 units in the machine's byte order.
    static constexpr std::uint32_t kUnicodeText = 0x75747874;

    std::uint32_t descriptorType = 0;
    std::vector<unsigned char> data;
};

} // namespace Tavon::Ardenix
