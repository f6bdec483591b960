#pragma once

#include "DataBinding/Client/IDataSource.h"

#include <vector>

namespace Tavon::Ardenix::DataBinding {

class DataSourceBase;

/// Follows data sources, and remembers the last one it was registered with.
///
/// Neither side owns the other, and either may be destroyed first, also from inside a notification.
class IDataListener {
public:
    IDataListener(const IDataListener&) = delete;
    IDataListener& operator=(const IDataListener&) = delete;
    virtual ~IDataListener();

    /// Hands the collection what getDataSource() answers, null included.
    virtual void enumDataSources(IDataSourceCollection* collection);

    virtual IDataSource* getDataSource() const;

    /// Called by sources as they take the listener on and let it go. An override must call this one.
    virtual void setDataSource(IDataSource* source);

    virtual void onSourceChanged(const IDataSource* source) = 0;

    /// Leaves the earlier sources for this one. A null source changes nothing and answers false.
    bool listenTo(IDataSource* source, bool notifyNow);

    /// Unregisters from every source.
    void stopListening();

protected:
    IDataListener();

private:
    friend class DataSourceBase;

    IDataSource* mSource = nullptr;
    std::vector<DataSourceBase*> mRegistrations;
};

} // namespace Tavon::Ardenix::DataBinding
