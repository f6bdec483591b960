#include "Vantakit/Source/HexNumber.h"

#include <algorithm>

namespace Tavon::Ardenix::Utility {

namespace {

std::optional<int> digitValue(wchar_t character)
{
    if (character >= L'0' && character <= L'9')
        return character - L'0';
    if (character >= L'a' && character <= L'f')
        return character - L'a' + 10;
    if (character >= L'A' && character <= L'F')
        return character - L'A' + 10;
    return std::nullopt;
}

} // namespace

std::optional<std::uint32_t> scanHexNumber(std::wstring_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\n\v\f\r"), text.size()));

    std::optional<std::uint32_t> number;
    if (text.starts_with(L"0x") || text.starts_with(L"0X")) {
        text.remove_prefix(2);
        number = 0;
    }
    for (const wchar_t character : text) {
        const std::optional<int> digit = digitValue(character);
        if (!digit)
            break;
        number = std::min<std::uint64_t>(std::uint64_t{number.value_or(0)} * 16 + *digit, UINT32_MAX);
    }
    return number;
}

} // namespace Tavon::Ardenix::Utility
