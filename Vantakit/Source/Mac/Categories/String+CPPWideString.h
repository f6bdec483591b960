#pragma once

#include "Platform/Foundation/String.h"

#include <string>

// The road between the wide texts of models and the strings of views. Zero characters are kept, and a text that is
// not valid Unicode becomes the empty one.

namespace Tavon::Ardenix {

inline Platform::String stringWithWString(const std::wstring& text)
{
    return text;
}

inline std::wstring wstring(const Platform::String& text)
{
    return text.wide();
}

} // namespace Tavon::Ardenix
