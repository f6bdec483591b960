// The text forms of strings, lists, colours, geometry and unit values.

#include "common/include/TavPref/Conversion.h"

#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/Units.h"

#include <optional>
#include <string_view>

namespace Tavon::Ardenix::TavPref::Detail {

using Utility::Color;
using Utility::kNotSet;
using Utility::Rect;
using Utility::Size;
using Utility::UnitValue;

namespace {

/// Reads the "<N>" at the front of a list text, and removes it.
unsigned long EatSize(std::wstring_view& text)
{
    const std::size_t end = text.find(L'>');
    if (!text.starts_with(L'<') || end == text.npos)
        throw BadConversion();
    const auto size = FromString<unsigned long>(std::wstring(text.substr(1, end - 1)));
    text.remove_prefix(end + 1);
    return size;
}

/// Each element follows its length, as in "<2>ab<3>x<y", so it may hold any character.
template <class T>
std::vector<T> readList(std::wstring_view text)
{
    std::vector<T> elements;
    while (!text.empty()) {
        const unsigned long size = EatSize(text);
        const std::wstring element(text.substr(0, size));
        elements.push_back(FromString<T>(element));
        text.remove_prefix(element.size());
    }
    return elements;
}

template <class T>
std::wstring writeList(const std::vector<T>& elements)
{
    std::wstring text;
    for (const T& element : elements) {
        const std::wstring elementText = ToString(element);
        text += L'<' + std::to_wstring(elementText.size()) + L'>' + elementText;
    }
    return text;
}

/// The pixels between the key and the next ';', or the end of the text.
std::optional<int> readField(const std::wstring& text, std::wstring_view key)
{
    const std::size_t keyStart = text.find(key);
    if (keyStart == text.npos)
        return std::nullopt;
    const std::wstring rest = text.substr(keyStart + key.size());
    return Utility::Units<int>::toPixels(rest.substr(0, rest.find(L';')));
}

/// The value starts at 0 rather than unset, so a text that gives only bounds reads as 0 within them.
template <class T>
UnitValue<T> readUnitValue(const std::wstring& text)
{
    return text.empty() ? UnitValue<T>(T(0)) : UnitValue<T>::parse(text, T(0));
}

} // namespace

std::string ConversionPolicy<std::string>::FromString(const std::wstring& text)
{
    return w_to_utf8(text);
}

std::wstring ConversionPolicy<std::string>::ToString(const std::string& value)
{
    return utf8_to_w(value);
}

std::wstring ConversionPolicy<std::wstring>::FromString(const std::wstring& text)
{
    return text;
}

std::wstring ConversionPolicy<std::wstring>::ToString(const std::wstring& value)
{
    return value;
}

Color ConversionPolicy<Color>::FromString(const std::wstring& text)
{
    return Color::FromString(text);
}

std::wstring ConversionPolicy<Color>::ToString(const Color& value)
{
    return value.ToString();
}

std::vector<std::wstring> ConversionPolicy<std::vector<std::wstring>>::FromString(const std::wstring& text)
{
    return readList<std::wstring>(text);
}

std::wstring ConversionPolicy<std::vector<std::wstring>>::ToString(const std::vector<std::wstring>& value)
{
    return writeList(value);
}

std::vector<Color> ConversionPolicy<std::vector<Color>>::FromString(const std::wstring& text)
{
    return readList<Color>(text);
}

std::wstring ConversionPolicy<std::vector<Color>>::ToString(const std::vector<Color>& value)
{
    return writeList(value);
}

Size ConversionPolicy<Size>::FromString(const std::wstring& text)
{
    const auto width = readField(text, L"x:");
    const auto height = readField(text, L"y:");
    if (width || height)
        return {width.value_or(kNotSet), height.value_or(kNotSet)};
    const int side = Utility::Units<int>::toPixels(text);
    return {side, side};
}

std::wstring ConversionPolicy<Size>::ToString(const Size& value)
{
    if (value.width == value.height)
        return std::to_wstring(value.width);
    std::wstring text;
    if (value.width != kNotSet)
        text += L"x: " + std::to_wstring(value.width) + L"px; ";
    if (value.height != kNotSet)
        text += L"y: " + std::to_wstring(value.height) + L"px;";
    return text;
}

Rect ConversionPolicy<Rect>::FromString(const std::wstring& text)
{
    return {readField(text, L"x:").value_or(0), readField(text, L"y:").value_or(0),
        readField(text, L"width:").value_or(kNotSet), readField(text, L"height:").value_or(kNotSet)};
}

std::wstring ConversionPolicy<Rect>::ToString(const Rect& value)
{
    return L"x: " + std::to_wstring(value.x) + L"; y: " + std::to_wstring(value.y) + L"; width: "
        + std::to_wstring(value.width) + L"; height:" + std::to_wstring(value.height) + L";";
}

// Unit values are only ever read: they are written as the empty text.

UnitValue<int> ConversionPolicy<UnitValue<int>>::FromString(const std::wstring& text)
{
    return readUnitValue<int>(text);
}

std::wstring ConversionPolicy<UnitValue<int>>::ToString(const UnitValue<int>&)
{
    return {};
}

UnitValue<float> ConversionPolicy<UnitValue<float>>::FromString(const std::wstring& text)
{
    return readUnitValue<float>(text);
}

std::wstring ConversionPolicy<UnitValue<float>>::ToString(const UnitValue<float>&)
{
    return {};
}

} // namespace Tavon::Ardenix::TavPref::Detail
