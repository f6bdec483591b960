#include "DataBinding/Client/SharedLists.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace Tavon::Ardenix::DataBinding {

namespace {

/// The first place of each text of a list.
using Index = std::unordered_map<std::wstring_view, std::size_t>;

/// Below this many texts, a list is read through rather than indexed.
constexpr std::size_t kIndexedLength = 64;

struct HeldAt {
    std::weak_ptr<const TextList> list;
    /// Made when it is first asked for.
    std::shared_ptr<const Index> index;
};

struct Held {
    std::unordered_multimap<std::size_t, std::weak_ptr<const TextList>> byHash;
    /// A list that is passed on as it is held is found without reading its texts again.
    std::unordered_map<const TextList*, HeldAt> byAddress;
};

std::size_t sTextsRead = 0;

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
    if (auto list = found->second.list.lock())
        return list;
    byAddress.erase(found);
    return nullptr;
}

} // namespace

std::size_t hashOfList(const TextList& texts)
{
    noteTextsRead(texts.size());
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
        noteTextsRead(texts.size());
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
        std::erase_if(byAddress, [](const auto& entry) { return entry.second.list.expired(); });
        sweepAt = std::max<std::size_t>(64, 2 * byHash.size());
    }
    byHash.emplace(hash, list);
    // A new list may lie where one that is gone lay.
    byAddress.insert_or_assign(list.get(), HeldAt{list, nullptr});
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

std::ptrdiff_t positionIn(const TextList& list, const std::wstring& text)
{
    const auto readThrough = [&] {
        const auto found = std::ranges::find(list, text);
        noteTextsRead(found == list.end() ? list.size() : static_cast<std::size_t>(found - list.begin()) + 1);
        return found == list.end() ? std::ptrdiff_t{-1} : found - list.begin();
    };
    if (list.size() < kIndexedLength || !heldAt(list))
        return readThrough();
    // A held list is never changed, so its index lasts as long as it.
    HeldAt& entry = held().byAddress.at(&list);
    if (!entry.index) {
        noteTextsRead(list.size());
        auto index = std::make_shared<Index>();
        for (std::size_t position = 0; position < list.size(); ++position)
            index->try_emplace(list[position], position);
        entry.index = std::move(index);
    }
    const auto found = entry.index->find(text);
    return found == entry.index->end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

std::size_t textsRead()
{
    return sTextsRead;
}

void noteTextsRead(std::size_t count)
{
    sTextsRead += count;
}

} // namespace Tavon::Ardenix::DataBinding
