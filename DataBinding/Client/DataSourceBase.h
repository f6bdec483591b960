#pragma once

#include "DataBinding/Client/IDataSource.h"
#include "DataBinding/Client/ObserverList.h"

#include <cstdint>

namespace Tavon::Ardenix::DataBinding {

/// The listener lists of a data source, without a value. TypedDataSource builds on it, and so can a host source that
/// has no single value, such as a tree of layers.
///
/// A listener may write the source, register and unregister listeners, or destroy the source while it is being called.
class DataSourceBase : public virtual IDataSource {
public:
    ~DataSourceBase() override;

    void registerForChangeNotifications(IDataListener* listener, bool notifyNow) override;
    void unregisterForChangeNotifications(IDataListener* listener) override;
    void registerForHasChangedNotifications(IDataListener* listener, bool notifyNow) override;
    void notify(const IDataListener* origin) const override;

    /// Drops every listener without a change notification.
    void removeNotify();

    /// How many changes all the sources together have told of, which a layout compares to learn whether what it
    /// read has changed since.
    static std::uint64_t changesTold();

protected:
    DataSourceBase();

private:
    friend class IDataListener;
    using Listeners = ObserverList<IDataListener>;

    void attach(Listeners& listeners, IDataListener& listener, bool notifyNow);
    void detach(IDataListener& listener);

    mutable Listeners mChangeListeners;
    mutable Listeners mHasChangedListeners;
};

} // namespace Tavon::Ardenix::DataBinding
