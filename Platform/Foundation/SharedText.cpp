#include "Platform/Foundation/SharedText.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace Tavon::Ardenix::Platform {

namespace {

/// The long texts held, by their hash. A buffer changed by its only holder stays under its old hash, where the
/// comparison of the characters keeps it from being given for another text.
template <class Character>
struct Table {
    using Text = std::basic_string<Character>;

    std::mutex mutex;
    std::unordered_multimap<std::size_t, std::weak_ptr<Text>> texts;
    std::size_t sweepAt = 64;

    /// Drops the entries that nobody holds any longer whenever the table has doubled, so that it stays as large as
    /// what is held, in time linear in the texts made.
    void sweep()
    {
        if (texts.size() < sweepAt)
            return;
        std::erase_if(texts, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, 2 * texts.size());
    }

    std::size_t held()
    {
        const std::lock_guard lock(mutex);
        return static_cast<std::size_t>(
            std::ranges::count_if(texts, [](const auto& entry) { return !entry.second.expired(); }));
    }
};

/// Never destroyed, so that a text made or dropped while the process ends still finds it.
template <class Character>
Table<Character>& table()
{
    static auto* texts = new Table<Character>;
    return *texts;
}

/// The buffer of a long text held already with these characters, else a new one: moved from `owned` when there is
/// one, else copied from `text`.
template <class Character>
std::shared_ptr<std::basic_string<Character>> share(
    std::basic_string_view<Character> text, std::basic_string<Character>* owned)
{
    using Text = std::basic_string<Character>;
    auto& shared = table<Character>();
    const std::size_t hash = std::hash<std::basic_string_view<Character>>()(text);
    const std::lock_guard lock(shared.mutex);
    for (auto [entry, end] = shared.texts.equal_range(hash); entry != end; ++entry) {
        if (auto held = entry->second.lock(); held && *held == text)
            return held;
    }
    shared.sweep();
    auto held = owned ? std::make_shared<Text>(std::move(*owned)) : std::make_shared<Text>(text);
    shared.texts.emplace(hash, held);
    return held;
}

} // namespace

template <class Character>
std::shared_ptr<std::basic_string<Character>> sharedText(std::basic_string<Character>&& text)
{
    if (text.empty())
        return nullptr;
    if (text.size() < kSharedTextLength)
        return std::make_shared<std::basic_string<Character>>(std::move(text));
    return share<Character>(text, &text);
}

template <class Character>
std::shared_ptr<std::basic_string<Character>> sharedText(const std::basic_string<Character>& text)
{
    if (text.empty())
        return nullptr;
    if (text.size() < kSharedTextLength)
        return std::make_shared<std::basic_string<Character>>(text);
    return share<Character>(text, nullptr);
}

template std::shared_ptr<std::string> sharedText(std::string&&);
template std::shared_ptr<std::wstring> sharedText(std::wstring&&);
template std::shared_ptr<std::u16string> sharedText(std::u16string&&);
template std::shared_ptr<std::string> sharedText(const std::string&);
template std::shared_ptr<std::wstring> sharedText(const std::wstring&);
template std::shared_ptr<std::u16string> sharedText(const std::u16string&);

std::size_t sharedTextsHeld()
{
    return table<char>().held() + table<wchar_t>().held() + table<char16_t>().held();
}

} // namespace Tavon::Ardenix::Platform
