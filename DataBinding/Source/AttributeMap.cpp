/*
 * Keeps texts by name in an ordered map and puts off making empty entries until something needs
 * them. Names arrive through addEmpty as a shared sorted list, or through lookFor one by one or in
 * batches, and wait in mDeclared and mLookedFor while const reads of them give kAbsent. Writing
 * access makes the one entry it needs, whereas calls that hand out iterators or compare whole maps
 * run makeAll first, so that a waiting name counts as an entry with an empty text.
 */
#include "DataBinding/Client/AttributeMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tavon::Ardenix::DataBinding {

namespace {

// Callers keep references and pointers to this text, so it must outlast them. An entry made later
// does not show through them: the name has to be looked up again.
const std::string kAbsent;

} // namespace

AttributeMap::AttributeMap(std::initializer_list<value_type> entries)
    : mEntries(entries)
{
}

AttributeMap::AttributeMap(const std::map<std::string, std::string>& entries)
    : mEntries(entries.begin(), entries.end())
{
}

AttributeMap::AttributeMap(AttributeMap&& other) noexcept
    : mEntries(std::move(other.mEntries))
    , mDeclared(std::move(other.mDeclared))
    , mDeclaredCount(std::exchange(other.mDeclaredCount, 0))
    , mLookedForCount(std::exchange(other.mLookedForCount, 0))
    , mLookedFor(other.mLookedFor)
{
    // A moved-from map is valid but its content is unspecified; clearing it leaves `other` empty,
    // in step with its zeroed counts.
    other.mEntries.clear();
}

AttributeMap& AttributeMap::operator=(AttributeMap&& other) noexcept
{
    // Without this test, a map assigned to itself would clear its own entries.
    if (this != &other) {
        mEntries = std::move(other.mEntries);
        other.mEntries.clear();
        mDeclared = std::move(other.mDeclared);
        mDeclaredCount = std::exchange(other.mDeclaredCount, 0);
        mLookedForCount = std::exchange(other.mLookedForCount, 0);
        mLookedFor = other.mLookedFor;
    }
    return *this;
}

std::string& AttributeMap::operator[](std::string_view name)
{
    const auto found = mEntries.lower_bound(name);
    if (found != mEntries.end() && found->first == name)
        return found->second;
    // The name may still be waiting in a list. That does no harm, since makeDeclared and
    // makeLookedFor pass over names that have an entry.
    return make(found, name);
}

std::string& AttributeMap::at(std::string_view name)
{
    const auto found = mEntries.lower_bound(name);
    if (found != mEntries.end() && found->first == name)
        return found->second;
    if (!isKeptName(name))
        throw std::out_of_range("The attribute map has no entry of that name.");
    // The caller may write through the reference, so a waiting name gets a real entry here, while
    // the const overload can answer with kAbsent.
    return make(found, name);
}

const std::string& AttributeMap::at(std::string_view name) const
{
    if (const auto found = mEntries.find(name); found != mEntries.end())
        return found->second;
    if (!isKeptName(name))
        throw std::out_of_range("The attribute map has no entry of that name.");
    return kAbsent;
}

bool AttributeMap::contains(std::string_view name) const
{
    return mEntries.contains(name) || isKeptName(name);
}

// Leaves no trace of an absent name, unlike lookFor, after which the name counts as an entry.
const std::string& AttributeMap::valueOf(std::string_view name) const
{
    const auto found = mEntries.find(name);
    return found == mEntries.end() ? kAbsent : found->second;
}

const std::string& AttributeMap::lookFor(const char* name)
{
    const std::string_view view(name);
    const auto found = mEntries.lower_bound(view);
    if (found != mEntries.end() && found->first == view)
        return found->second;
    return keep(found, view);
}

// Expects `names` in ascending order, because the walk through the entries never turns back. With
// entries a and c and names a, b, c, the walk stops at c for b, which is kept, and c is then found
// where the walk stands.
void AttributeMap::lookFor(const std::string_view* names, const std::string** texts, std::size_t count)
{
    auto entry = mEntries.begin();
    for (std::size_t index = 0; index < count; ++index) {
        const std::string_view name = names[index];
        while (entry != mEntries.end() && std::string_view(entry->first) < name)
            ++entry;
        texts[index] = entry != mEntries.end() && entry->first == name ? &entry->second : &keep(entry, name);
    }
}

const std::string& AttributeMap::keep(const_iterator hint, std::string_view name)
{
    // A name that is kept already may be kept twice: it is made once.
    if (mLookedForCount == kMostLookedFor)
        return make(hint, name);
    // Only the view is stored, so the characters of the name must stay alive until makeLookedFor
    // or clear drops it, even if the map is moved meanwhile.
    mLookedFor[mLookedForCount++] = name;
    return kAbsent;
}

void AttributeMap::addEmpty(std::shared_ptr<const Names> names, std::size_t count)
{
    // There is room for one declared list, so the names of an earlier one become entries before it
    // is replaced.
    makeDeclared();
    mDeclared = std::move(names);
    // A null list counts as no names, and a count beyond the list's end is cut to its size.
    mDeclaredCount = mDeclared ? std::min(count, mDeclared->size()) : 0;
}

bool AttributeMap::isKeptName(std::string_view name) const
{
    // The binary search relies on the declared names being sorted; looked-for names stand in order
    // of arrival and are searched one by one.
    if (mDeclaredCount > 0) {
        const auto first = mDeclared->begin();
        const auto last = first + static_cast<std::ptrdiff_t>(mDeclaredCount);
        if (std::binary_search(first, last, name))
            return true;
    }
    return std::find(mLookedFor.begin(), mLookedFor.begin() + mLookedForCount, name)
        != mLookedFor.begin() + mLookedForCount;
}

// Const, yet it adds to mEntries and empties both lists. Threads that read one map at the same
// time therefore need a lock around even size() or begin().
void AttributeMap::makeAll() const
{
    makeDeclared();
    makeLookedFor();
}

void AttributeMap::makeDeclared() const
{
    if (mDeclaredCount == 0) {
        mDeclared.reset();
        return;
    }
    // Both are in name order, so one walk finds where each goes.
    auto entry = mEntries.begin();
    // With an entry b and the declared names a, b, c at a count of 2, a is made in front of b, b
    // keeps its text and c is ignored.
    for (std::size_t index = 0; index < mDeclaredCount; ++index) {
        const std::string_view name = (*mDeclared)[index];
        while (entry != mEntries.end() && std::string_view(entry->first) < name)
            ++entry;
        if (entry == mEntries.end() || entry->first != name)
            make(entry, name);
    }
    mDeclared.reset();
    mDeclaredCount = 0;
}

void AttributeMap::makeLookedFor() const
{
    // These names have no order and may repeat, so each is searched for afresh; a repeat finds the
    // entry made for the first.
    for (std::size_t index = 0; index < mLookedForCount; ++index) {
        const std::string_view name = mLookedFor[index];
        const auto found = mEntries.lower_bound(name);
        if (found == mEntries.end() || found->first != name)
            make(found, name);
    }
    mLookedForCount = 0;
}

std::string& AttributeMap::make(const_iterator hint, std::string_view name) const
{
    // If the name has an entry already, emplace_hint returns that one with its text unchanged. A
    // wrong hint costs time only.
    return mEntries.emplace_hint(hint, name, std::string())->second;
}

AttributeMap::iterator AttributeMap::begin()
{
    makeAll();
    return mEntries.begin();
}

AttributeMap::iterator AttributeMap::end()
{
    // Whichever of begin and end runs first makes the entries. The other then finds the lists
    // empty, and inserting into a map leaves iterators valid.
    makeAll();
    return mEntries.end();
}

AttributeMap::const_iterator AttributeMap::begin() const
{
    makeAll();
    return mEntries.begin();
}

AttributeMap::const_iterator AttributeMap::end() const
{
    makeAll();
    return mEntries.end();
}

AttributeMap::size_type AttributeMap::size() const
{
    makeAll();
    return mEntries.size();
}

bool AttributeMap::empty() const
{
    // A waiting name counts as an entry, so the answer needs none to be made.
    return mEntries.empty() && mDeclaredCount == 0 && mLookedForCount == 0;
}

AttributeMap::iterator AttributeMap::find(std::string_view name)
{
    makeAll();
    return mEntries.find(name);
}

AttributeMap::const_iterator AttributeMap::find(std::string_view name) const
{
    makeAll();
    return mEntries.find(name);
}

AttributeMap::iterator AttributeMap::lower_bound(std::string_view name)
{
    makeAll();
    return mEntries.lower_bound(name);
}

std::pair<AttributeMap::iterator, bool> AttributeMap::insert(const value_type& entry)
{
    // A waiting name wins over the insert: if "width" waits, inserting "width" with "5" returns
    // false and its text stays empty. Use operator[] to overwrite.
    makeAll();
    return mEntries.insert(entry);
}

std::pair<AttributeMap::iterator, bool> AttributeMap::insert(value_type&& entry)
{
    makeAll();
    return mEntries.insert(std::move(entry));
}

AttributeMap::iterator AttributeMap::insert(const_iterator hint, node_type&& entry)
{
    makeAll();
    return mEntries.insert(hint, std::move(entry));
}

void AttributeMap::insert(std::initializer_list<value_type> entries)
{
    makeAll();
    mEntries.insert(entries);
}

AttributeMap::size_type AttributeMap::erase(std::string_view name)
{
    // Emptying the lists first keeps the erased name from coming back out of them later.
    makeAll();
    const auto found = mEntries.find(name);
    if (found == mEntries.end())
        return 0;
    mEntries.erase(found);
    return 1;
}

AttributeMap::iterator AttributeMap::erase(const_iterator entry)
{
    makeAll();
    return mEntries.erase(entry);
}

AttributeMap::node_type AttributeMap::extract(const_iterator entry)
{
    makeAll();
    return mEntries.extract(entry);
}

void AttributeMap::merge(AttributeMap& other)
{
    makeAll();
    other.makeAll();
    // Names that both maps have stay behind in `other` with their texts.
    mEntries.merge(other.mEntries);
}

void AttributeMap::clear()
{
    mEntries.clear();
    mDeclared.reset();
    mDeclaredCount = 0;
    mLookedForCount = 0;
}

void AttributeMap::swap(AttributeMap& other) noexcept
{
    std::swap(*this, other);
}

std::map<std::string, std::string> AttributeMap::toMap() const
{
    makeAll();
    return {mEntries.begin(), mEntries.end()};
}

bool operator==(const AttributeMap& a, const AttributeMap& b)
{
    // Otherwise a waiting name and an entry with an empty text would compare as different.
    a.makeAll();
    b.makeAll();
    return a.mEntries == b.mEntries;
}

bool operator<(const AttributeMap& a, const AttributeMap& b)
{
    a.makeAll();
    b.makeAll();
    return a.mEntries < b.mEntries;
}

} // namespace Tavon::Ardenix::DataBinding
