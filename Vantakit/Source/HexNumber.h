#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tavon::Ardenix::Utility {

/// The hexadecimal number at the start of the text, after any white space and an optional "0x". One that is too large
/// gives 0xFFFFFFFF.
std::optional<std::uint32_t> scanHexNumber(std::wstring_view text);

} // namespace Tavon::Ardenix::Utility
