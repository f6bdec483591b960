// The objects behind a list view: all of them, those that pass a filter, and the selection among the latter. It never
// selects an object by itself.
#pragma once

#include "Platform/Foundation/Signal.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::Platform {

template <class T>
class ArrayController {
public:
    using Objects = std::vector<std::shared_ptr<T>>;
    using Filter = std::function<bool(const T&)>;

    // An object that is still arranged after either setter stays selected.
    const Objects& content() const { return mContent; }
    void setContent(Objects content)
    {
        mContent = std::move(content);
        rearrangeObjects();
    }
    void setFilter(Filter filter)
    {
        mFilter = std::move(filter);
        rearrangeObjects();
    }

    const Objects& arrangedObjects() const { return mArranged; }
    /// Null for an index out of range.
    std::shared_ptr<T> objectAtIndex(int index) const
    {
        return index >= 0 && index < std::ssize(mArranged) ? mArranged[static_cast<std::size_t>(index)] : nullptr;
    }

    // Null and -1 while nothing is selected.
    std::shared_ptr<T> selectedObject() const { return mSelected; }
    int selectionIndex() const
    {
        const auto found = std::ranges::find(mArranged, mSelected);
        return found == mArranged.end() ? -1 : static_cast<int>(found - mArranged.begin());
    }
    /// An index out of range clears the selection.
    void setSelectionIndex(int index)
    {
        const auto object = objectAtIndex(index);
        if (std::exchange(mSelected, object) != object)
            mSelectionChanged.send();
    }
    Handle observeSelection(std::function<void()> observer) { return mSelectionChanged.connect(std::move(observer)); }

private:
    void rearrangeObjects()
    {
        mArranged = mContent;
        if (mFilter)
            std::erase_if(mArranged, [this](const auto& object) { return !mFilter(*object); });
        setSelectionIndex(selectionIndex());
    }

    Objects mContent;
    Objects mArranged;
    Filter mFilter;
    std::shared_ptr<T> mSelected;
    Signal<> mSelectionChanged;
};

} // namespace Tavon::Ardenix::Platform
