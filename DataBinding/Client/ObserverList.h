#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Tavon::Ardenix::DataBinding {

/// The observers of a source or an event, in the order they were added.
///
/// A call to an observer may add and remove observers, start another pass or destroy the list. Passes allocate nothing:
/// an entry removed during one is only marked, and is swept out when the outermost pass ends. A pass gives no turn to
/// an entry that was marked already when it began, so that observers which leave and come back within passes that nest
/// are told once a pass, and not once for each time they came back.
///
/// A list that many observers share, such as a source that every label of a large file listens to, finds an observer
/// through an index and sweeps its marked entries only once they are as many as the others, so that adding and removing
/// each of them costs the same however many there are.
template <class Observer>
class ObserverList {
public:
    /// Whether a pass also visits the observers that are added while it runs.
    enum class Latecomers { Skip, Visit };

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    ~ObserverList()
    {
        for (Pass* pass = mInnermostPass; pass; pass = pass->outer)
            pass->list = nullptr;
    }

    void add(Observer* observer)
    {
        mEntries.push_back({observer, false, 0});
        if (mIndex)
            mIndex->emplace(observer, mEntries.size() - 1);
        else if (mEntries.size() > kIndexedFrom)
            buildIndex();
    }

    bool contains(const Observer* observer) const
    {
        if (mIndex)
            return mIndex->contains(observer);
        return std::any_of(mEntries.begin(), mEntries.end(),
            [observer](const Entry& entry) { return !entry.removed && entry.observer == observer; });
    }

    /// The first observer, or null when there is none. Taking the first and removing it until none is left costs the
    /// same for each, however many there are: the marked entries at the front are not looked through again.
    Observer* first() const
    {
        for (; mMarkedAtFront < mEntries.size(); ++mMarkedAtFront) {
            if (!mEntries[mMarkedAtFront].removed)
                return mEntries[mMarkedAtFront].observer;
        }
        return nullptr;
    }

    /// Removes every entry of the observer, and answers whether there was one.
    bool remove(const Observer* observer)
    {
        bool found = false;
        const auto mark = [&](Entry& entry) {
            found = entry.removed = true;
            entry.removedAfterPass = mPassesBegun;
            ++mRemovedCount;
        };
        if (mIndex) {
            const auto [begin, end] = mIndex->equal_range(observer);
            for (auto it = begin; it != end; ++it)
                mark(mEntries[it->second]);
            mIndex->erase(begin, end);
        } else {
            for (Entry& entry : mEntries) {
                if (!entry.removed && entry.observer == observer)
                    mark(entry);
            }
        }
        if (found)
            sweep();
        return found;
    }

    /// Visits each observer that is still in the list at its turn. Answers false when a visit destroyed the list: its
    /// owner is then gone too, and must not be touched.
    template <class Visitor>
    bool forEach(Latecomers latecomers, Visitor&& visit)
    {
        const bool visitsLatecomers = latecomers == Latecomers::Visit;
        const std::size_t initialCount = mEntries.size();
        Pass pass(*this);
        for (std::size_t i = 0; i < (visitsLatecomers ? mEntries.size() : initialCount); ++i) {
            const Entry entry = mEntries[i];
            // An observer that has left and come back keeps its turn, unless it gets a new one at the end.
            if (entry.removed
                && (visitsLatecomers || entry.removedAfterPass < pass.number || !contains(entry.observer)))
                continue;
            visit(*entry.observer);
            if (!pass.list)
                return false;
        }
        return true;
    }

private:
    /// Up to this many entries, a look through them all is quicker than an index, and takes no room.
    static constexpr std::size_t kIndexedFrom = 64;

    struct Entry {
        Observer* observer;
        bool removed;
        /// How many passes had begun when the entry was marked.
        std::size_t removedAfterPass;
    };

    struct Pass {
        explicit Pass(ObserverList& visited)
            : list(&visited)
            , outer(visited.mInnermostPass)
            , number(++visited.mPassesBegun)
        {
            visited.mInnermostPass = this;
        }

        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

        ~Pass()
        {
            if (!list)
                return;
            list->mInnermostPass = outer;
            list->sweep();
        }

        ObserverList* list;
        Pass* outer;
        std::size_t number;
    };

    /// Where each entry that is not marked stands, by its observer.
    using Index = std::unordered_multimap<const Observer*, std::size_t>;

    void buildIndex()
    {
        auto index = std::make_unique<Index>(mEntries.size());
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            if (!mEntries[i].removed)
                index->emplace(mEntries[i].observer, i);
        }
        mIndex = std::move(index);
    }

    /// Between passes, since a pass holds positions in the list. An indexed list waits until half of it is marked.
    void sweep()
    {
        if (mRemovedCount == 0 || mInnermostPass)
            return;
        if (mIndex && 2 * mRemovedCount < mEntries.size())
            return;
        std::erase_if(mEntries, [](const Entry& entry) { return entry.removed; });
        mRemovedCount = 0;
        mMarkedAtFront = 0;
        if (mEntries.size() > kIndexedFrom)
            buildIndex();
        else
            mIndex.reset();
    }

    std::vector<Entry> mEntries;
    std::unique_ptr<Index> mIndex;
    Pass* mInnermostPass = nullptr;
    std::size_t mPassesBegun = 0;
    std::size_t mRemovedCount = 0;
    /// How many entries at the front are marked, at least: an entry is never unmarked, and only a sweep moves them.
    mutable std::size_t mMarkedAtFront = 0;
};

} // namespace Tavon::Ardenix::DataBinding
