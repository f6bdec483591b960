#include "Platform/Foundation/SharedText.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace Tavon::Ardenix::Platform {

namespace {

/// A wide buffer that is handed out holds the units it was converted into, which then last as long as it does. They
/// are held here too, so that a holder of the units never changes them in place.
struct Converted {
    std::wstring text;
    std::shared_ptr<std::u16string> units;
    /// The UTF-8 text that it was made from by sharedWideOf(), if it was.
    std::string utf8;
};

/// The long texts held, by their hash. A buffer changed by its only holder stays under its old hash, where the
/// comparison of the characters keeps it from being given for another text.
template <class Character>
struct Table {
    using Text = std::basic_string<Character>;

    std::mutex mutex;
    std::unordered_multimap<std::size_t, std::weak_ptr<Text>> texts;
    std::size_t sweepAt = 64;

    /// The wide buffers handed out, by their address, each with the units that it was converted into. A buffer
    /// changed in place leaves this; an entry whose buffer is gone is taken for none, whatever lies at its address now.
    std::unordered_map<const Text*, std::weak_ptr<Converted>> conversions;
    /// The wide buffers made from UTF-8 texts, by the hash of those.
    std::unordered_multimap<std::size_t, std::weak_ptr<Converted>> fromUTF8;

    /// The buffer at `text`'s address while it lives, or null.
    std::shared_ptr<Converted> conversionAt(const Text& text)
    {
        const auto entry = conversions.find(&text);
        if (entry == conversions.end())
            return nullptr;
        auto converted = entry->second.lock();
        if (!converted || &converted->text != &text) {
            conversions.erase(entry);
            return nullptr;
        }
        return converted;
    }

    /// Drops the entries that nobody holds any longer whenever the table has doubled, so that it stays as large as
    /// what is held, in time linear in the texts made.
    void sweep()
    {
        if (texts.size() < sweepAt)
            return;
        std::erase_if(texts, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(conversions, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(fromUTF8, [](const auto& entry) { return entry.second.expired(); });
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
    std::shared_ptr<Text> held;
    if constexpr (std::is_same_v<Character, wchar_t>) {
        auto converted = std::make_shared<Converted>();
        converted->text = owned ? std::move(*owned) : Text(text);
        held = std::shared_ptr<Text>(converted, &converted->text);
        shared.conversions[held.get()] = converted;
    } else {
        held = owned ? std::make_shared<Text>(std::move(*owned)) : std::make_shared<Text>(text);
    }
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
    if constexpr (std::is_same_v<Character, wchar_t>) {
        // Most often a buffer handed out already, given to another holder.
        auto& shared = table<wchar_t>();
        const std::lock_guard lock(shared.mutex);
        if (auto converted = shared.conversionAt(text))
            return {converted, &converted->text};
    }
    return share<Character>(text, nullptr);
}

template std::shared_ptr<std::string> sharedText(std::string&&);
template std::shared_ptr<std::wstring> sharedText(std::wstring&&);
template std::shared_ptr<std::u16string> sharedText(std::u16string&&);
template std::shared_ptr<std::string> sharedText(const std::string&);
template std::shared_ptr<std::wstring> sharedText(const std::wstring&);
template std::shared_ptr<std::u16string> sharedText(const std::u16string&);

std::shared_ptr<std::wstring> sharedWideOf(const std::string& text, std::wstring (*widen)(const std::string&))
{
    auto& shared = table<wchar_t>();
    // The same few texts come again and again, one after the other, which a comparison finds sooner than a hash.
    static std::array<std::weak_ptr<Converted>, 8> sRecent;
    static std::size_t sNextRecent = 0;
    const auto remembered = [&](const std::shared_ptr<Converted>& converted) -> std::shared_ptr<std::wstring> {
        sRecent[sNextRecent++ % sRecent.size()] = converted;
        return {converted, &converted->text};
    };
    std::size_t hash = 0;
    {
        const std::lock_guard lock(shared.mutex);
        for (const auto& recent : sRecent) {
            if (auto converted = recent.lock(); converted && converted->utf8 == text)
                return {converted, &converted->text};
        }
        hash = std::hash<std::string_view>()(text);
        for (auto [entry, end] = shared.fromUTF8.equal_range(hash); entry != end; ++entry) {
            if (auto converted = entry->second.lock(); converted && converted->utf8 == text)
                return remembered(converted);
        }
    }
    std::shared_ptr<std::wstring> wide = sharedText(widen(text));
    if (!wide || wide->size() < kSharedTextLength)
        return wide;
    const std::lock_guard lock(shared.mutex);
    if (auto converted = shared.conversionAt(*wide); converted && converted->utf8.empty()) {
        converted->utf8 = text;
        shared.fromUTF8.emplace(hash, converted);
        remembered(converted);
    }
    return wide;
}

std::shared_ptr<std::u16string> conversionOf(const std::wstring& text)
{
    auto& shared = table<wchar_t>();
    const std::lock_guard lock(shared.mutex);
    const auto converted = shared.conversionAt(text);
    return converted ? converted->units : nullptr;
}

void rememberConversion(const std::wstring& text, const std::shared_ptr<std::u16string>& units)
{
    auto& shared = table<wchar_t>();
    const std::lock_guard lock(shared.mutex);
    if (const auto converted = shared.conversionAt(text))
        converted->units = units;
}

void forgetConversions(const std::wstring& text)
{
    auto& shared = table<wchar_t>();
    const std::lock_guard lock(shared.mutex);
    if (const auto converted = shared.conversionAt(text))
        converted->units.reset();
    shared.conversions.erase(&text);
}

std::size_t sharedTextsHeld()
{
    return table<char>().held() + table<wchar_t>().held() + table<char16_t>().held();
}

} // namespace Tavon::Ardenix::Platform
