#pragma once

// The attributes of an XML element, or the arguments of a message, by name. Names and values are UTF-8.
//
// Reading an element gives its map an empty entry for every attribute of the element's class that the element leaves
// out, and for every name that the reading looks for. Those entries are many and hardly ever looked at, so the map
// keeps them as bare names until they are: a look-up by name answers as if they were there, and whatever walks,
// counts, compares or changes the whole map turns them into entries first. What the map holds is the same either way.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavon::Ardenix::DataBinding {

class AttributeMap {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    using key_type = Entries::key_type;
    using mapped_type = Entries::mapped_type;
    using value_type = Entries::value_type;
    using size_type = Entries::size_type;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;
    using node_type = Entries::node_type;
    /// Names in name order without namesakes, each of them a literal.
    using Names = std::vector<std::string_view>;

    AttributeMap() = default;
    AttributeMap(std::initializer_list<value_type> entries);
    /// A host's map.
    AttributeMap(const std::map<std::string, std::string>& entries);
    AttributeMap(const AttributeMap& other) = default;
    AttributeMap(AttributeMap&& other) noexcept;
    AttributeMap& operator=(const AttributeMap& other) = default;
    AttributeMap& operator=(AttributeMap&& other) noexcept;
    ~AttributeMap() = default;

    // Look-ups by name, which find the entries kept as names without making them.

    /// Adds an empty entry when there is none.
    std::string& operator[](std::string_view name);
    /// Throws std::out_of_range when there is no entry.
    std::string& at(std::string_view name);
    const std::string& at(std::string_view name) const;
    bool contains(std::string_view name) const;
    size_type count(std::string_view name) const { return contains(name) ? 1 : 0; }
    /// The entry's text, or the empty text when there is no entry. Unlike operator[] it adds none.
    const std::string& valueOf(std::string_view name) const;
    /// The entry's text. A missing entry is added empty, as operator[] would add it, and kept as a name: pass a
    /// literal.
    const std::string& lookFor(const char* name);
    /// Looks each name up as lookFor() does, in one walk: pass literals in name order. The texts are in the same order.
    template <std::size_t Count>
    std::array<const std::string*, Count> lookFor(const std::array<std::string_view, Count>& names)
    {
        std::array<const std::string*, Count> texts;
        lookFor(names.data(), texts.data(), Count);
        return texts;
    }

    /// Adds an empty entry for each of the first `count` names that the map lacks, kept as names.
    void addEmpty(std::shared_ptr<const Names> names, std::size_t count);
    /// The entries that are not kept as names, which are all that may hold a text.
    const Entries& entriesMade() const { return mEntries; }

    // The whole map, which makes every entry first.

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    size_type size() const;
    bool empty() const;
    iterator find(std::string_view name);
    const_iterator find(std::string_view name) const;
    iterator lower_bound(std::string_view name);
    std::pair<iterator, bool> insert(const value_type& entry);
    std::pair<iterator, bool> insert(value_type&& entry);
    iterator insert(const_iterator hint, node_type&& entry);
    void insert(std::initializer_list<value_type> entries);
    template <class Iterator>
    void insert(Iterator first, Iterator last)
    {
        makeAll();
        mEntries.insert(first, last);
    }
    template <class... Arguments>
    std::pair<iterator, bool> emplace(Arguments&&... arguments)
    {
        makeAll();
        return mEntries.emplace(std::forward<Arguments>(arguments)...);
    }
    template <class... Arguments>
    iterator emplace_hint(const_iterator hint, Arguments&&... arguments)
    {
        makeAll();
        return mEntries.emplace_hint(hint, std::forward<Arguments>(arguments)...);
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(std::string_view name, Value&& value)
    {
        makeAll();
        return mEntries.insert_or_assign(std::string(name), std::forward<Value>(value));
    }
    size_type erase(std::string_view name);
    iterator erase(const_iterator entry);
    node_type extract(const_iterator entry);
    /// Takes over the entries of `other` whose names this map lacks, as std::map::merge does.
    void merge(AttributeMap& other);
    void merge(AttributeMap&& other) { merge(other); }
    void clear();
    void swap(AttributeMap& other) noexcept;
    /// Every entry, as a host's map.
    std::map<std::string, std::string> toMap() const;

    friend bool operator==(const AttributeMap& a, const AttributeMap& b);
    friend bool operator<(const AttributeMap& a, const AttributeMap& b);

private:
    static constexpr std::size_t kMostLookedFor = 32;

    void lookFor(const std::string_view* names, const std::string** texts, std::size_t count);
    /// Keeps a name the map lacks.
    const std::string& keep(const_iterator hint, std::string_view name);
    bool isKeptName(std::string_view name) const;
    /// Makes the entries that are kept as names.
    void makeAll() const;
    void makeDeclared() const;
    void makeLookedFor() const;
    std::string& make(const_iterator hint, std::string_view name) const;

    mutable Entries mEntries;
    /// Names of the registry read last, of which the first mDeclaredCount are kept.
    mutable std::shared_ptr<const Names> mDeclared;
    mutable std::size_t mDeclaredCount = 0;
    mutable std::uint8_t mLookedForCount = 0;
    mutable std::array<std::string_view, kMostLookedFor> mLookedFor;
};

/// Runs operation(AttributeMap&) on a map made from a host's own, and then gives the host's map every entry the map
/// holds, names that were only looked for included. Should the operation throw, the host's map stays as it was.
template <class Operation>
decltype(auto) withHostMap(std::map<std::string, std::string>& host, Operation&& operation)
{
    AttributeMap map(host);
    if constexpr (std::is_void_v<std::invoke_result_t<Operation&, AttributeMap&>>) {
        operation(map);
        host = map.toMap();
    } else {
        auto result = operation(map);
        host = map.toMap();
        return result;
    }
}

} // namespace Tavon::Ardenix::DataBinding
