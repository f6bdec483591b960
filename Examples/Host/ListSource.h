/*
 * Keeps a list's entries in a vector and its selected index as the value of the base source.
 * Changes to entries pass through listChanged(), which announces them or, during a batch, notes
 * them for its end. Changes of the selection pass through setValue() and are announced at once,
 * even during a batch. Subscribers are registered with the one event for both.
 */
#pragma once

#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ListDataSource.h"

#include <utility>
#include <vector>

namespace Tavon::Ardenix::Example {

/// A list in a vector. Its value as a source is the selected index, kNoSelection to begin with. Items that are pointers
/// are borrowed.
template <class T>
class ListSource : public DataBinding::ListDataSource<T> {
public:
    using DataBinding::IListDataSource::kNoSelection;

    // Built from a value and a text alone, an entry is visible.
    struct Item {
        T value;
        std::wstring text{};
        bool visible = true;
    };

    explicit ListSource(const std::string& name, std::vector<Item> items = {})
        : DataBinding::ListDataSource<T>(name, kNoSelection)
        , mItems(std::move(items))
    {
    }

    using DataBinding::ListDataSource<T>::operator=;

    /// Replaces the items in one change. The selected index stays.
    void setItems(std::vector<Item> items)
    {
        // A selected index that is now past the end is not corrected here; itemAt() answers it
        // with an empty value.
        mItems = std::move(items);
        listChanged();
    }

    /// The selection stays with its item, or ends with it.
    void removeItem(std::size_t index)
    {
        // The index must be below count(). With 3 selected, removing 1 selects 2, removing 3
        // selects nothing, and removing 4 changes nothing.
        const std::size_t selected = getSelectedIndex();
        mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(index));
        listChanged();
        if (selected != kNoSelection && selected >= index)
            setSelectedIndex(selected == index ? kNoSelection : selected - 1);
    }

    void setCommand(std::string command) { mCommand = std::move(command); }

    void addItem(const T& value, const std::wstring& text) override
    {
        mItems.push_back({value, text});
        listChanged();
    }

    void clear() override
    {
        setItems({});
        setSelectedIndex(kNoSelection);
    }

    std::size_t count() const override { return mItems.size(); }
    T itemAt(const std::size_t& index) const override { return index < count() ? mItems[index].value : T(); }
    std::wstring itemText(const std::size_t& index) const override
    {
        return index < count() ? mItems[index].text : L"";
    }
    bool isItemVisible(const std::size_t& index) const override { return index < count() && mItems[index].visible; }
    std::string command() const override { return mCommand; }

    void setItemVisible(const std::size_t& index, bool visible) override
    {
        // Only a real change is announced; an index past the end is ignored.
        if (index < count() && std::exchange(mItems[index].visible, visible) != visible)
            listChanged();
    }

    std::size_t getSelectedIndex() const override { return this->getValue(); }
    void setSelectedIndex(const std::size_t& index) override { setValue(index, nullptr); }

    void setValue(const unsigned long& index, const DataBinding::IDataListener* origin) override
    {
        // Setting the same index again is silent, so a listener that sets back what it was told
        // starts no new round.
        if (index == this->getValue())
            return;
        DataBinding::ListDataSource<T>::setValue(index, origin);
        this->notifyPropertyChanged(DataBinding::PropertyNames::kSelection);
    }

    /// The changes of a batch are announced as one, at its end.
    void setUpdating(bool updating) override
    {
        // Cleared before listChanged() is called, which would otherwise only note the change
        // again. This is a flag and not a count, so the first false ends nested batches too.
        mUpdating = updating;
        if (!updating && std::exchange(mChangedWhileUpdating, false))
            listChanged();
    }

    DataBinding::IEvent* propertyChangedEvent() override { return &mPropertyChanged; }

    void subscribe(Framework::Object*, DataBinding::EventResponder* handler, bool notifyNow) override
    {
        mPropertyChanged.registerForEvent(handler);
        if (notifyNow) {
            const DataBinding::PropertyChangedEventArgs arguments(DataBinding::PropertyNames::kList);
            // Only the new handler is told, so that it can read the list as it stands.
            handler->onEvent(&mPropertyChanged, this, &arguments);
        }
    }

    void unsubscribe(Framework::Object*, DataBinding::EventResponder* handler) override
    {
        mPropertyChanged.unregisterForEvent(handler, true);
    }

private:
    // Three items added during a batch make one announcement.
    void listChanged()
    {
        if (mUpdating)
            mChangedWhileUpdating = true;
        else
            this->notifyPropertyChanged(DataBinding::PropertyNames::kList);
    }

    std::vector<Item> mItems;
    std::string mCommand;
    DataBinding::Event mPropertyChanged;
    bool mUpdating = false;
    // Set by listChanged() during a batch, and spent when the batch ends.
    bool mChangedWhileUpdating = false;
};

} // namespace Tavon::Ardenix::Example
