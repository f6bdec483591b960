/*
 * Connects a listener to a data source and undoes the connection, at the latest when the listener
 * is destroyed. mSource remembers the latest source, while mRegistrations holds the DataSourceBase
 * objects that list this listener.
 */
#include "DataBinding/Client/IDataListener.h"

#include "DataBinding/Client/DataSourceBase.h"

#include <utility>

namespace Tavon::Ardenix::DataBinding {

IDataListener::IDataListener() = default;

IDataListener::~IDataListener()
{
    stopListening();
}

void IDataListener::enumDataSources(IDataSourceCollection* collection)
{
    if (collection)
        collection->processDataSource(getDataSource());
}

IDataSource* IDataListener::getDataSource() const
{
    return mSource;
}

void IDataListener::setDataSource(IDataSource* source)
{
    mSource = source;
}

bool IDataListener::listenTo(IDataSource* source, bool notifyNow)
{
    if (!source)
        return false;
    // A null source returns before this and leaves the current connection alone.
    stopListening();
    source->registerForChangeNotifications(this, notifyNow);
    return true;
}

void IDataListener::stopListening()
{
    // The remembered source may be one that the host implemented from scratch, which leaves no registration here.
    if (mSource) {
        mSource->unregisterForChangeNotifications(this);
        setDataSource(nullptr);
    }
    // Covers sources other than the remembered one. The list is emptied first, because detach
    // erases from mRegistrations, which would upset a loop over it.
    for (DataSourceBase* source : std::exchange(mRegistrations, {}))
        source->detach(*this);
}

} // namespace Tavon::Ardenix::DataBinding
