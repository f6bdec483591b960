#pragma once

#include <string>
#include <utility>

namespace Tavon::Ardenix::DataBinding {

/// The text of one entry of an item list.
class WString : public std::wstring {
public:
    using std::wstring::wstring;

    WString() = default;

    WString(std::wstring text)
        : std::wstring(std::move(text))
    {
    }
};

} // namespace Tavon::Ardenix::DataBinding
