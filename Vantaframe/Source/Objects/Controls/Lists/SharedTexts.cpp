#include "Vantaframe/Source/Objects/Controls/Lists/SharedTexts.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace Tavon::Ardenix::Framework {

namespace {

using Held = std::unordered_multimap<std::size_t, std::weak_ptr<const TextList>>;

Held& held()
{
    static Held lists;
    return lists;
}

std::size_t hashOf(const TextList& texts)
{
    std::size_t hash = texts.size();
    for (const auto& text : texts)
        hash = hash * 31 + std::hash<std::wstring_view>()(text);
    return hash;
}

/// The list held with these texts, or null; drops the lists of that hash that nobody holds any longer.
std::shared_ptr<const TextList> find(std::size_t hash, const TextList& texts)
{
    auto& lists = held();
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

std::shared_ptr<const TextList> keep(std::size_t hash, std::shared_ptr<const TextList> list)
{
    auto& lists = held();
    // Lists that nobody holds any longer are dropped whenever the table has doubled, so it stays as large as what is
    // held, in time linear in the lists made.
    static std::size_t sweepAt = 64;
    if (lists.size() >= sweepAt) {
        std::erase_if(lists, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, 2 * lists.size());
    }
    lists.emplace(hash, list);
    return list;
}

/// The texts of the lists made by sharedTextsOfFile() that are held, for each kind of control.
std::size_t sTextsOfFiles[2] = {};

} // namespace

std::shared_ptr<const TextList> sharedTexts(const TextList& texts)
{
    const std::size_t hash = hashOf(texts);
    if (auto list = find(hash, texts))
        return list;
    return keep(hash, std::make_shared<const TextList>(texts));
}

std::shared_ptr<const TextList> sharedTexts(TextList&& texts)
{
    const std::size_t hash = hashOf(texts);
    if (auto list = find(hash, texts))
        return list;
    return keep(hash, std::make_shared<const TextList>(std::move(texts)));
}

std::shared_ptr<const TextList> sharedTextsOfFile(TextList&& texts, ListingControls controls)
{
    std::size_t& total = sTextsOfFiles[controls == ListingControls::ComboBoxes ? 0 : 1];
    std::size_t hash = hashOf(texts);
    if (auto list = find(hash, texts))
        return list;
    if (const std::size_t room = kMostTextsOfFiles - total; texts.size() > room) {
        texts.resize(room);
        hash = hashOf(texts);
        if (auto list = find(hash, texts))
            return list;
    }
    const std::size_t count = texts.size();
    total += count;
    return keep(
        hash, std::shared_ptr<const TextList>(new TextList(std::move(texts)), [count, &total](const TextList* list) {
            total -= count;
            delete list;
        }));
}

std::string keptOfFileSaying(ListingControls controls, std::size_t kept, std::size_t count)
{
    const bool combo = controls == ListingControls::ComboBoxes;
    const std::string control = combo ? "combo box" : "list box";
    const std::string bound = ": the " + control + "es of the user's files list at most "
        + std::to_string(kMostTextsOfFiles) + " items together";
    // The room can be taken whole by those before it, which list all that they hold.
    if (kept == 0)
        return "the " + control + " lists none of its " + std::to_string(count) + " items" + bound
            + ", which those before it hold already.";
    return "the " + control + " lists only the first " + std::to_string(kept) + " of its " + std::to_string(count)
        + " items" + bound + ".";
}

} // namespace Tavon::Ardenix::Framework
