// The objects behind a list view: all of them, those that pass a filter, and the selection among the latter. It never
// selects an object by itself.
#pragma once

#include "Platform/Foundation/Signal.h"
#include "Platform/Views/Tables/CollectionView.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Tavon::Ardenix::Platform {

template <class T>
class ArrayController {
public:
    using Objects = std::vector<std::shared_ptr<T>>;
    using Filter = std::function<bool(const T&)>;

    // An object that is still arranged after any of these stays selected.
    const Objects& content() const { return mContent; }
    void setContent(Objects content)
    {
        mContent = std::move(content);
        rearrangeObjects();
    }
    /// Null lets every object through.
    void setFilter(Filter filter)
    {
        mFilter = std::move(filter);
        rearrangeObjects();
    }
    /// Into the content before the object now arranged at `index`, or at its end.
    void insertObjectAtArrangedObjectIndex(std::shared_ptr<T> object, int index)
    {
        const auto before = objectAtIndex(index);
        mContent.insert(before ? std::ranges::find(mContent, before) : mContent.end(), std::move(object));
        rearrangeObjects();
    }
    /// Nothing for an index out of range.
    void removeObjectAtArrangedObjectIndex(int index)
    {
        if (const auto object = objectAtIndex(index)) {
            mContent.erase(std::ranges::find(mContent, object));
            rearrangeObjects();
        }
    }
    /// Filters the content again, as after a change that the controller cannot see.
    void rearrangeObjects()
    {
        const std::set<int> selectedBefore = selectionIndexes();
        mArranged = mContent;
        if (mFilter)
            std::erase_if(mArranged, [this](const auto& object) { return !object || !mFilter(*object); });
        std::erase_if(
            mSelected, [this](const auto& object) { return std::ranges::find(mArranged, object) == mArranged.end(); });
        mArrangedChanged.send();
        if (selectionIndexes() != selectedBefore)
            mSelectionChanged.send();
    }

    const Objects& arrangedObjects() const { return mArranged; }
    /// Null for an index out of range.
    std::shared_ptr<T> objectAtIndex(int index) const
    {
        return index >= 0 && index < std::ssize(mArranged) ? mArranged[static_cast<std::size_t>(index)] : nullptr;
    }

    // In the order in which they are arranged.
    std::set<int> selectionIndexes() const
    {
        std::set<int> indexes;
        for (const auto& object : mSelected)
            indexes.insert(static_cast<int>(std::ranges::find(mArranged, object) - mArranged.begin()));
        return indexes;
    }
    /// Indexes out of range are left out.
    void setSelectionIndexes(const std::set<int>& indexes)
    {
        Objects selected;
        for (const int index : indexes) {
            if (auto object = objectAtIndex(index))
                selected.push_back(std::move(object));
        }
        if (selected == mSelected)
            return;
        mSelected = std::move(selected);
        mSelectionChanged.send();
    }

    // The first of the selection. Null and -1 while nothing is selected; an index out of range clears the selection.
    int selectionIndex() const
    {
        const std::set<int> indexes = selectionIndexes();
        return indexes.empty() ? -1 : *indexes.begin();
    }
    void setSelectionIndex(int index) { setSelectionIndexes(objectAtIndex(index) ? std::set{index} : std::set<int>()); }
    std::shared_ptr<T> selectedObject() const { return objectAtIndex(selectionIndex()); }

    /// Calls `observer` after every real change of the selection.
    Handle observeSelection(std::function<void()> observer) { return mSelectionChanged.connect(std::move(observer)); }
    /// Calls `observer` whenever the objects have been arranged anew.
    Handle observeArrangedObjects(std::function<void()> observer)
    {
        return mArrangedChanged.connect(std::move(observer));
    }

    /// A controller that is not editable takes no insertions. It is editable to begin with.
    bool isEditable() const { return mEditable; }
    void setEditable(bool editable) { mEditable = editable; }
    bool canInsert() const { return mEditable; }

private:
    Objects mContent;
    Objects mArranged;
    /// In the order in which they were selected.
    Objects mSelected;
    Filter mFilter;
    Signal<> mSelectionChanged;
    Signal<> mArrangedChanged;
    bool mEditable = true;
};

/// Shows the arranged objects in the collection view, each as a shared_ptr<T>, and makes the two selections one, until
/// the handle goes. The owner of the handle keeps both alive.
template <class T>
Handle bindContent(CollectionView& view, ArrayController<T>& controller)
{
    struct Binding {
        std::array<Handle, 3> observers;
        bool isShowing = false;
    };
    auto binding = std::make_shared<Binding>();
    const auto show = [&view, &controller, state = binding.get()] {
        state->isShowing = true;
        const auto& objects = controller.arrangedObjects();
        view.setContent(std::vector<std::any>(objects.begin(), objects.end()));
        view.setSelectionIndexes(controller.selectionIndexes());
        state->isShowing = false;
    };
    show();
    binding->observers = {
        controller.observeArrangedObjects(show),
        controller.observeSelection([&view, &controller] { view.setSelectionIndexes(controller.selectionIndexes()); }),
        view.observeSelection([&view, &controller, state = binding.get()] {
            if (!state->isShowing)
                controller.setSelectionIndexes(view.selectionIndexes());
        }),
    };
    return Handle([binding]() mutable { binding.reset(); });
}

} // namespace Tavon::Ardenix::Platform
