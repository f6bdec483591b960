#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix {

/// The named data sources through which controls see and change the application's state.
///
/// A source that the registry creates is registered under its name and, when `persistent`, starts from the value in
/// the settings document. The type of the result says who owns it: a raw pointer stays the host's.
class IDataSourceRegistry {
public:
    virtual ~IDataSourceRegistry() = default;

    /// The source registered under the name, or null. `optional` says that the caller expects there may be none, so
    /// its absence is not worth a report.
    virtual DataBinding::IDataSource* getDataSource(const std::string& name, bool optional) = 0;
    virtual DataBinding::IDataSource* getDataSource(const std::wstring& name, bool optional) = 0;

    /// Called by a named source while it is constructed, once it has its name. The registry only borrows it.
    virtual void registerDataSource(DataBinding::INamedDataSource* source) = 0;
    /// Called by the same source when it is finalized. The host no longer hands it out.
    virtual void unregisterDataSource(DataBinding::INamedDataSource* source) = 0;

    /// A source of TVXStringUTF8 that names a button's image. The host owns it.
    virtual DataBinding::IDataSource* createDataSource(
        const std::string& name, const TVXStringUTF8& initial, bool persistent) = 0;
    /// A source of Utility::Size that remembers the size of a container, a palette or a flyout. The host owns it.
    virtual DataBinding::IDataSource* createSizeDataSource(
        const std::string& name, const Utility::Size& initial, bool persistent) = 0;
    /// A source of bool for a popup's toggle. The caller owns it.
    virtual std::unique_ptr<DataBinding::IDataSource> createPopupDataSource(
        const std::string& name, bool initial, bool persistent) = 0;
    /// A source of std::wstring. Those who ask for the same name share it, and it ends with its last holder.
    virtual std::shared_ptr<DataBinding::IDataSource> createTextDataSource(
        const std::string& name, const std::wstring& initial, bool persistent) = 0;
    /// A source of std::vector<DataBinding::WString>, shared in the same way.
    virtual std::shared_ptr<DataBinding::IDataSource> createListDataSource(
        const std::string& name, const std::vector<std::wstring>& initial, bool persistent) = 0;
    /// Afterwards `name` is a source of Framework::IDataFormatter* that holds `formatter`, which may be null. The host
    /// owns both.
    virtual void attachFormatSource(const std::string& name, std::unique_ptr<Framework::IDataFormatter> formatter) = 0;

    /// Where persistent sources keep their values. Never null; the host decides when it is loaded and saved.
    virtual DataBinding::DataSourceSerializer* settingsDocument() = 0;
    /// Whether a persistent source that is finalized now writes its value to the settings document.
    virtual bool isPersistenceEnabled() = 0;
};

} // namespace Tavon::Ardenix
