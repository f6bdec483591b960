#pragma once

#include "Platform/Foundation/String.h"

#include <optional>
#include <string>

// Conversions between wide text (one unit a character), narrow text and the platform's strings. The system encoding
// is UTF-8. Narrow texts end at their first zero byte, and one character that cannot be converted empties the result.

namespace Tavon::Ardenix {

std::wstring mb_to_w(const std::string& text);
std::string w_to_mb(const std::wstring& text);
std::wstring utf8_to_w(const std::string& text);
std::string w_to_utf8(const std::wstring& text);

/// All units, zero ones included; nothing if one of them is no Unicode scalar value.
std::optional<Platform::String> CFStringCreateWithWideString(const std::wstring& text);

/// The text up to its first U+0000, with '?' for a surrogate that lacks its partner.
std::wstring CFStringGetWideString(const Platform::String& text);

namespace Utility {

/// Debug output, which is switched off: both do nothing.
void dbg_printf(const char* format, ...);
void dbg_wprintf(const wchar_t* format, ...);

} // namespace Utility

} // namespace Tavon::Ardenix
