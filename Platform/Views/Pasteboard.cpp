/*
 * Keeps drag data as a list of name and value pairs, searched from the front. Entries are added
 * through setData() alone, so a name occurs once and keeps its place when its data is replaced.
 */
#include "Platform/Views/Pasteboard.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

auto findType(auto& items, std::string_view type)
{
    return std::ranges::find_if(items, [type](const auto& item) { return item.first == type; });
}

template <typename T>
std::optional<T> valueOf(const std::any& data)
{
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so a Color stored
    // under some type reads as no string.
    const T* value = std::any_cast<T>(&data);
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

void Pasteboard::declareTypes(const std::vector<std::string>& types)
{
    mItems.clear();
    // Going through setData() folds repeated names: "a", "b", "a" leaves "a", "b".
    for (const auto& type : types)
        setData({}, type);
}

std::vector<std::string> Pasteboard::types() const
{
    std::vector<std::string> names;
    for (const auto& item : mItems)
        names.push_back(item.first);
    return names;
}

bool Pasteboard::hasType(std::string_view type) const
{
    return findType(mItems, type) != mItems.end();
}

void Pasteboard::setData(std::any data, std::string_view type)
{
    if (const auto item = findType(mItems, type); item != mItems.end())
        item->second = std::move(data);
    else
        mItems.emplace_back(type, std::move(data));
}

std::any Pasteboard::dataForType(std::string_view type) const
{
    const auto item = findType(mItems, type);
    return item != mItems.end() ? item->second : std::any();
}

std::optional<String> Pasteboard::stringForType(std::string_view type) const
{
    return valueOf<String>(dataForType(type));
}

std::optional<Color> Pasteboard::color() const
{
    return valueOf<Color>(dataForType(kColorPasteboardType));
}

} // namespace Tavon::Ardenix::Platform
