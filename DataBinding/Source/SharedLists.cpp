#include "DataBinding/Client/SharedLists.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace Tavon::Ardenix::DataBinding {

namespace {

struct Held {
    std::unordered_multimap<std::size_t, std::weak_ptr<const TextList>> byHash;
    /// A list that is passed on as it is held is found without reading its texts again.
    std::unordered_map<const TextList*, std::weak_ptr<const TextList>> byAddress;
};

Held& held()
{
    static Held lists;
    return lists;
}

std::shared_ptr<const TextList> heldAt(const TextList& texts)
{
    auto& byAddress = held().byAddress;
    const auto found = byAddress.find(&texts);
    if (found == byAddress.end())
        return nullptr;
    if (auto list = found->second.lock())
        return list;
    byAddress.erase(found);
    return nullptr;
}

} // namespace

std::size_t hashOfList(const TextList& texts)
{
    std::size_t hash = texts.size();
    for (const auto& text : texts)
        hash = hash * 31 + std::hash<std::wstring_view>()(text);
    return hash;
}

std::shared_ptr<const TextList> findHeldList(std::size_t hash, const TextList& texts)
{
    if (auto list = heldAt(texts))
        return list;
    auto& lists = held().byHash;
    for (auto [entry, end] = lists.equal_range(hash); entry != end;) {
        auto list = entry->second.lock();
        if (!list) {
            entry = lists.erase(entry);
            continue;
        }
        if (*list == texts)
            return list;
        ++entry;
    }
    return nullptr;
}

std::shared_ptr<const TextList> keepHeldList(std::size_t hash, std::shared_ptr<const TextList> list)
{
    auto& [byHash, byAddress] = held();
    // Lists that nobody holds any longer are dropped whenever the table has doubled, so it stays as large as what is
    // held, in time linear in the lists made.
    static std::size_t sweepAt = 64;
    if (byHash.size() >= sweepAt) {
        std::erase_if(byHash, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(byAddress, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, 2 * byHash.size());
    }
    byHash.emplace(hash, list);
    // A new list may lie where one that is gone lay.
    byAddress.insert_or_assign(list.get(), list);
    return list;
}

std::shared_ptr<const TextList> sharedList(const TextList& texts)
{
    if (auto list = heldAt(texts))
        return list;
    const std::size_t hash = hashOfList(texts);
    if (auto list = findHeldList(hash, texts))
        return list;
    return keepHeldList(hash, std::make_shared<const TextList>(texts));
}

std::shared_ptr<const TextList> sharedList(TextList&& texts)
{
    const std::size_t hash = hashOfList(texts);
    if (auto list = findHeldList(hash, texts))
        return list;
    return keepHeldList(hash, std::make_shared<const TextList>(std::move(texts)));
}

} // namespace Tavon::Ardenix::DataBinding
