#pragma once

#include "DataBinding/Client/DataSource.h"
#include "Examples/Host/CheckedSource.h"
#include "Examples/Host/LayerTree.h"
#include "Examples/Host/ListSource.h"
#include "Examples/Host/NameTable.h"
#include "Vantaframe/Public/Host/IDataSourceRegistry.h"

#include <map>
#include <type_traits>

namespace Tavon::Ardenix::Example {

/// The registry of named data sources, and the owner of those that are added to it or created by it.
class Sources : public virtual IDataSourceRegistry {
public:
    Sources();
    ~Sources() override;

    /// A persistent source starts from its saved value, if there is one.
    template <class T>
    DataBinding::DataSource<T>& addSource(const std::string& name, const T& initial, bool persistent = false)
    {
        return adoptSource(makeSource(name, initial, persistent));
    }

    /// A persistent source whose saved value must also pass the check. A value that it refuses is told as one that
    /// cannot be read is, and the source starts from `initial`.
    template <class T>
    DataBinding::DataSource<T>& addCheckedSource(
        const std::string& name, const T& initial, std::type_identity_t<SavedValueCheck<T>> check)
    {
        auto source = std::make_unique<CheckedSource<T>>(name, initial, std::move(check));
        restoreSavedValue(*source);
        return adoptSource(std::move(source));
    }

    // A literal makes a source of the string type that goes with it.
    DataBinding::DataSource<std::string>& addSource(
        const std::string& name, const char* initial, bool persistent = false);
    DataBinding::DataSource<std::wstring>& addSource(
        const std::string& name, const wchar_t* initial, bool persistent = false);

    template <class T>
    ListSource<T>& addList(const std::string& name, std::vector<typename ListSource<T>::Item> items = {})
    {
        return adoptSource(std::make_unique<ListSource<T>>(name, std::move(items)));
    }

    /// A document's layers, empty to begin with.
    LayerTree& addLayerTree(const std::string& name) { return adoptSource(std::make_unique<LayerTree>(name, *this)); }

    /// A list whose items are the indices of the texts.
    ListSource<int>& addTextList(const std::string& name, const std::vector<std::wstring>& texts);

    /// Takes over a source of any class.
    template <class Source>
    Source& adoptSource(std::unique_ptr<Source> source)
    {
        Source& adopted = *source;
        mOwnedSources.push_back(std::move(source));
        return adopted;
    }

    /// Destroys the source of that name, if the host owns it.
    void removeSource(const std::string& name);

    DataBinding::IDataSource* getDataSource(const std::string& name, bool optional) override;
    DataBinding::IDataSource* getDataSource(const std::wstring& name, bool optional) override;
    void registerDataSource(DataBinding::INamedDataSource* source) override;
    void unregisterDataSource(DataBinding::INamedDataSource* source) override;
    DataBinding::IDataSource* createDataSource(
        const std::string& name, const TVXStringUTF8& initial, bool persistent) override;
    DataBinding::IDataSource* createSizeDataSource(
        const std::string& name, const Utility::Size& initial, bool persistent) override;
    std::unique_ptr<DataBinding::IDataSource> createPopupDataSource(
        const std::string& name, bool initial, bool persistent) override;
    std::shared_ptr<DataBinding::IDataSource> createTextDataSource(
        const std::string& name, const std::wstring& initial, bool persistent) override;
    std::shared_ptr<DataBinding::IDataSource> createListDataSource(
        const std::string& name, const std::vector<std::wstring>& initial, bool persistent) override;
    void attachFormatSource(const std::string& name, std::unique_ptr<Framework::IDataFormatter> formatter) override;

    /// The settings may hold a value that cannot be read for every source that the host makes, as its start makes
    /// them all. From this call on, a few of those are told, and the rest only counted, until the next call tells in
    /// one line how many more there were.
    void holdIgnoredValues() { mIsHoldingIgnoredValues = true; }
    void tellIgnoredValuesLeftOut();

protected:
    /// Destroys the host's sources, the newest first. They call back into the host, which must still be whole.
    void removeAllSources();

private:
    template <class T>
    std::unique_ptr<DataBinding::DataSource<T>> makeSource(const std::string& name, const T& initial, bool persistent)
    {
        auto source = std::make_unique<DataBinding::DataSource<T>>(name, initial, persistent);
        restoreSavedValue(*source);
        return source;
    }

    template <class T>
    std::shared_ptr<DataBinding::IDataSource> sharedSource(const std::string& name, const T& initial, bool persistent);

    /// Tells of a saved value that cannot be read, which the source then ignores.
    void restoreSavedValue(DataBinding::IDataSourceSerializable& source);
    void tellIgnoredValue(const std::string& file, const std::string& sentence);

    bool mIsHoldingIgnoredValues = false;
    std::size_t mIgnoredValuesTold = 0;
    std::size_t mIgnoredValuesLeftOut = 0;
    std::string mIgnoredValuesFile;

    NameTable<DataBinding::INamedDataSource> mSourcesByName;
    std::vector<std::unique_ptr<DataBinding::IDataSource>> mOwnedSources;
    std::map<std::string, std::weak_ptr<DataBinding::IDataSource>> mSharedSources;
    std::vector<std::unique_ptr<Framework::IDataFormatter>> mFormatters;
};

} // namespace Tavon::Ardenix::Example
