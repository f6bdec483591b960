#pragma once

// The lists behind combo boxes, menus and list views. The host implements and owns them, and the items in them.

#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/EventArguments.h"
#include "DataBinding/Client/WString.h"

#include <cstddef>

namespace Tavon::Ardenix::Framework {
class Object;
}

namespace Tavon::Ardenix::DataBinding {

class EventResponder;

class INotifyPropertyChanged : public IEventSender {
public:
    /// Fired with PropertyChangedEventArgs.
    virtual IEvent* propertyChangedEvent() = 0;

    /// Fires propertyChangedEvent().
    virtual void notifyPropertyChanged(const std::string& propertyName);
};

/// A list as it is seen when the type of its items does not matter.
class IListDataSource : public INotifyPropertyChanged {
public:
    static constexpr std::size_t kNoSelection = static_cast<std::size_t>(-1);

    virtual void clear() = 0;
    virtual std::size_t count() const = 0;

    virtual void setSelectedIndex(const std::size_t& index) = 0;
    virtual std::size_t getSelectedIndex() const = 0;

    virtual std::wstring itemText(const std::size_t& index) const = 0;

    /// Lists skip the items that are not visible; combo boxes and menus show them disabled or unchecked.
    virtual bool isItemVisible(const std::size_t& index) const = 0;
    virtual void setItemVisible(const std::size_t& index, bool visible) = 0;

    /// Called with true before a batch of changes and with false after it.
    virtual void setUpdating(bool updating) = 0;

    /// From now on every property change reaches the handler. What `notifyNow` does is up to the host; the framework
    /// passes false.
    virtual void subscribe(Framework::Object* owner, EventResponder* handler, bool notifyNow) = 0;
    virtual void unsubscribe(Framework::Object* owner, EventResponder* handler) = 0;

    /// The command that enables the list's menu items; empty for none.
    virtual std::string command() const = 0;
};

/// Reads the "item" elements of "<name>.xml" in the host's "data-sources" folder. The keys and values are replaced and
/// the flags appended; when the file cannot be loaded all three stay as they are, and the answer is false.
bool loadListFile(
    const std::string& name, std::vector<WString>& keys, std::vector<WString>& values, std::vector<bool>& enabled);

template <class T>
class ListDataSource : public IListDataSource, public DataSource<unsigned long> {
public:
    using DataSource<unsigned long>::DataSource;
    using DataSource<unsigned long>::operator=;

    virtual void addItem(const T& value, const std::wstring& text) = 0;

    /// `index` must be below count().
    virtual T itemAt(const std::size_t& index) const = 0;

    /// T(), a null item, when nothing is selected.
    T selectedItem() const
    {
        const std::size_t index = getSelectedIndex();
        return index < count() ? itemAt(index) : T();
    }

    static bool loadListFromXML(
        const std::string& name, std::vector<WString>& keys, std::vector<WString>& values, std::vector<bool>& enabled)
    {
        return loadListFile(name, keys, values, enabled);
    }
};

} // namespace Tavon::Ardenix::DataBinding
