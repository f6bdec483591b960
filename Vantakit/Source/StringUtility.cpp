#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix {

namespace {

template <typename Text>
Text upToFirstZero(Text text)
{
    text.resize(Text::traits_type::length(text.c_str()));
    return text;
}

} // namespace

std::wstring mb_to_w(const std::string& text)
{
    return utf8_to_w(text);
}

std::string w_to_mb(const std::wstring& text)
{
    return w_to_utf8(text);
}

std::wstring utf8_to_w(const std::string& text)
{
    // Most texts are ASCII, which reads character for character; the text ends at its first zero either way.
    const char* const first = text.c_str();
    const char* last = first;
    while (*last != 0 && static_cast<unsigned char>(*last) < 0x80)
        ++last;
    if (*last == 0)
        return std::wstring(first, last);
    return CFStringGetWideString(first);
}

std::string w_to_utf8(const std::wstring& text)
{
    return upToFirstZero(Platform::String(text).utf8());
}

std::optional<Platform::String> CFStringCreateWithWideString(const std::wstring& text)
{
    return Platform::String::fromWide(text);
}

std::wstring CFStringGetWideString(const Platform::String& text)
{
    return upToFirstZero(text.wide(L'?'));
}

} // namespace Tavon::Ardenix
