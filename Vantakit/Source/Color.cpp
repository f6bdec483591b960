#include "Vantakit/Public/Color.h"

#include "Vantakit/Source/HexNumber.h"

#include <cwchar>
#include <iterator>

namespace Tavon::Ardenix::Utility {

Color Color::FromString(const std::wstring& text)
{
    return FromValue(scanHexNumber(text).value_or(0));
}

Color Color::FromString(const std::string& text)
{
    // Only ASCII can be part of the number, so the encoding of the rest does not matter.
    return FromString(std::wstring(text.begin(), text.end()));
}

std::wstring Color::ToString() const
{
    wchar_t text[std::size(L"0xaarrggbb")];
    std::swprintf(text, std::size(text), L"0x%08x", ToValue());
    return text;
}

} // namespace Tavon::Ardenix::Utility
