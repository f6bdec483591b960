/*
 * Connects data sources to the application's registry: finding them by name, registering and
 * unregistering them, and choosing the settings document they load from or save to. The registry
 * is asked for afresh on each call and never stored, as it may come or go between calls.
 */
#include "DataBinding/Client/DataSource.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringUtility.h"

#include <utility>

namespace Tavon::Ardenix::DataBinding {

// The host's own sources may be made before it has started the framework, and outlive it: hence the null tests.

IDataSource* findDataSource(const std::string& name)
{
    IDataSourceRegistry* registry = _AppServices();
    return registry ? registry->getDataSource(name, false) : nullptr;
}

SourceRegistration::SourceRegistration(const std::string& name, bool persistent)
    : mName(name)
    , mPersistent(persistent)
{
}

std::wstring SourceRegistration::wideName() const
{
    return utf8_to_w(mName);
}

void SourceRegistration::open(IDataSourceSerializable& source)
{
    if (IDataSourceRegistry* registry = _AppServices(); registry && !mName.empty())
        registry->registerDataSource(&source);
}

// Returns true on the first call only, even if there was nothing to unregister; later calls do
// nothing.
bool SourceRegistration::close(IDataSourceSerializable& source)
{
    if (std::exchange(mFinalized, true))
        return false;
    if (IDataSourceRegistry* registry = _AppServices(); registry && !mName.empty())
        registry->unregisterDataSource(&source);
    return true;
}

DataSourceSerializer* SourceRegistration::settingsToLoad() const
{
    IDataSourceRegistry* registry = _AppServices();
    return mPersistent && registry ? registry->settingsDocument() : nullptr;
}

DataSourceSerializer* SourceRegistration::settingsToSave() const
{
    IDataSourceRegistry* registry = _AppServices();
    // Saving also requires persistence to be enabled, whereas settingsToLoad gives the document
    // regardless.
    return mPersistent && registry && registry->isPersistenceEnabled() ? registry->settingsDocument() : nullptr;
}

} // namespace Tavon::Ardenix::DataBinding
