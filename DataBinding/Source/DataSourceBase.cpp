/*
 * Keeps two lists of listeners for a data source and tells them when it changes. attach records a
 * registration on both sides, in the source's list and in the listener's mRegistrations, and
 * detach undoes both, so that either side can be destroyed first. notify goes through the change
 * listeners and then the has-changed listeners, leaving out the one that caused the change.
 */
#include "DataBinding/Client/DataSourceBase.h"

#include "DataBinding/Client/IDataListener.h"

namespace Tavon::Ardenix::DataBinding {

namespace {

std::uint64_t sChangesTold = 0;

} // namespace

std::uint64_t DataSourceBase::changesTold()
{
    return sChangesTold;
}

DataSourceBase::DataSourceBase() = default;

DataSourceBase::~DataSourceBase()
{
    removeNotify();
}

void DataSourceBase::registerForChangeNotifications(IDataListener* listener, bool notifyNow)
{
    if (listener)
        attach(mChangeListeners, *listener, notifyNow);
}

void DataSourceBase::registerForHasChangedNotifications(IDataListener* listener, bool notifyNow)
{
    if (listener)
        attach(mHasChangedListeners, *listener, notifyNow);
}

void DataSourceBase::unregisterForChangeNotifications(IDataListener* listener)
{
    if (listener)
        detach(*listener);
}

void DataSourceBase::notify(const IDataListener* origin) const
{
    // Counts calls of notify, even when no listener is registered.
    ++sChangesTold;
    const auto tell = [this, origin](IDataListener& listener) {
        if (&listener != origin)
            listener.onSourceChanged(this);
    };
    // After a false result no member is used any more, so the second list is not visited.
    const bool survived = mChangeListeners.forEach(Listeners::Latecomers::Skip, tell);
    if (survived)
        mHasChangedListeners.forEach(Listeners::Latecomers::Visit, tell);
}

void DataSourceBase::removeNotify()
{
    for (Listeners* listeners : {&mChangeListeners, &mHasChangedListeners}) {
        // detach takes the listener off both lists, so the loop ends and the second pass does not
        // meet it again.
        while (IDataListener* listener = listeners->first())
            detach(*listener);
    }
}

void DataSourceBase::attach(Listeners& listeners, IDataListener& listener, bool notifyNow)
{
    // Set before the immediate call below, in which the listener may already ask for its source.
    listener.setDataSource(this);
    listener.mRegistrations.push_back(this);
    listeners.add(&listener);
    if (notifyNow)
        listener.onSourceChanged(this);
}

// Ends both kinds of registration at once, whichever of the two lists the listener was in.
void DataSourceBase::detach(IDataListener& listener)
{
    mChangeListeners.remove(&listener);
    mHasChangedListeners.remove(&listener);
    std::erase(listener.mRegistrations, this);
    // Not getDataSource(): subclasses answer that with other sources than the remembered one.
    if (listener.mSource == this)
        listener.setDataSource(nullptr);
}

} // namespace Tavon::Ardenix::DataBinding
