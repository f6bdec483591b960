// A persistent source of the host's whose saved value must make sense to the host, beyond being of its type: a list of
// points of a curve, of stops of a gradient, the index of an item that is chosen.
#pragma once

#include "DataBinding/Client/DataSource.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Says in a few words what is wrong with a value ("is not five whole numbers from 0 to 256"), or answers null.
template <class T>
using SavedValueCheck = std::function<const char*(const T&)>;

/// The whole numbers of a text such as "0;80;150", or none when any part of it is not one. An empty text holds none.
inline std::optional<std::vector<long long>> wholeNumbersIn(std::string_view text)
{
    std::vector<long long> numbers;
    if (text.empty())
        return numbers;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        long long number = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc() || last != part.data() + part.size())
            return std::nullopt;
        numbers.push_back(number);
        if (end == text.size())
            return numbers;
        start = end + 1;
    }
}

/// A setting that keeps the index of one of `count` items, or -1 for none.
inline SavedValueCheck<int> indexAmong(int count)
{
    return [count](const int& index) { return index >= -1 && index < count ? nullptr : "is not one of the items"; };
}

/// A setting that keeps a number from `low` to `high`, as the control that shows it takes.
template <class T>
SavedValueCheck<T> within(T low, T high, const char* reason)
{
    return [low, high, reason](const T& value) { return value >= low && value <= high ? nullptr : reason; };
}

/// A setting that keeps a colour as 0xRRGGBB.
inline const char* rgbColour(const unsigned int& value)
{
    return value <= 0xFFFFFF ? nullptr : "is not a colour of 24 bits (0xRRGGBB)";
}

/// A setting that keeps one of these values.
template <class T>
SavedValueCheck<T> oneOf(std::vector<T> values, const char* reason)
{
    return [values = std::move(values), reason](
               const T& value) { return std::ranges::find(values, value) != values.end() ? nullptr : reason; };
}

template <class T>
class CheckedSource final : public DataBinding::DataSource<T> {
public:
    CheckedSource(const std::string& name, const T& initial, SavedValueCheck<T> check)
        : DataBinding::DataSource<T>(name, initial, true)
        , mCheck(std::move(check))
    {
    }

private:
    /// A saved value that the check refuses is thrown as one that is not of the type: the source keeps what it had,
    /// and the settings the text, which the user may mend.
    const char* refusalOfSaved(const T& value) const override { return mCheck(value); }

    SavedValueCheck<T> mCheck;
};

} // namespace Tavon::Ardenix::Example
