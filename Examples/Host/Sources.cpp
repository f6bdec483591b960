#include "Examples/Host/Sources.h"

#include "DataBinding/Client/IDataFormatter.h"
#include "Platform/Foundation/Log.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>

namespace Tavon::Ardenix::Example {

using DataBinding::DataSource;
using DataBinding::IDataSource;

Sources::Sources() = default;
Sources::~Sources() = default;

DataSource<std::string>& Sources::addSource(const std::string& name, const char* initial, bool persistent)
{
    return addSource(name, std::string(initial), persistent);
}

DataSource<std::wstring>& Sources::addSource(const std::string& name, const wchar_t* initial, bool persistent)
{
    return addSource(name, std::wstring(initial), persistent);
}

ListSource<int>& Sources::addTextList(const std::string& name, const std::vector<std::wstring>& texts)
{
    ListSource<int>& list = addList<int>(name);
    for (const std::wstring& text : texts)
        list.addItem(static_cast<int>(list.count()), text);
    return list;
}

void Sources::removeSource(const std::string& name)
{
    const auto owned =
        std::ranges::find(mOwnedSources, getDataSource(name, true), [](const auto& source) { return source.get(); });
    if (owned == mOwnedSources.end())
        return;
    // Off the list before it dies, as its listeners may come back here.
    const auto source = std::move(*owned);
    mOwnedSources.erase(owned);
}

void Sources::removeAllSources()
{
    while (!mOwnedSources.empty()) {
        const auto source = std::move(mOwnedSources.back());
        mOwnedSources.pop_back();
    }
    mFormatters.clear();
}

IDataSource* Sources::getDataSource(const std::string& name, bool)
{
    return mSourcesByName.find(name);
}

IDataSource* Sources::getDataSource(const std::wstring& name, bool optional)
{
    return getDataSource(w_to_utf8(name), optional);
}

void Sources::registerDataSource(DataBinding::INamedDataSource* source)
{
    mSourcesByName.add(source->getName(), source);
}

void Sources::unregisterDataSource(DataBinding::INamedDataSource* source)
{
    mSourcesByName.remove(source->getName(), source);
}

IDataSource* Sources::createDataSource(const std::string& name, const TVXStringUTF8& initial, bool persistent)
{
    return &addSource(name, initial, persistent);
}

IDataSource* Sources::createSizeDataSource(const std::string& name, const Utility::Size& initial, bool persistent)
{
    return &addSource(name, initial, persistent);
}

std::unique_ptr<IDataSource> Sources::createPopupDataSource(const std::string& name, bool initial, bool persistent)
{
    return makeSource(name, initial, persistent);
}

template <class T>
std::shared_ptr<IDataSource> Sources::sharedSource(const std::string& name, const T& initial, bool persistent)
{
    std::shared_ptr<IDataSource> source = mSharedSources[name].lock();
    if (!source) {
        source = makeSource(name, initial, persistent);
        mSharedSources[name] = source;
    }
    return source;
}

std::shared_ptr<IDataSource> Sources::createTextDataSource(
    const std::string& name, const std::wstring& initial, bool persistent)
{
    return sharedSource(name, initial, persistent);
}

std::shared_ptr<IDataSource> Sources::createListDataSource(
    const std::string& name, const std::vector<std::wstring>& initial, bool persistent)
{
    return sharedSource(name, std::vector<DataBinding::WString>(initial.begin(), initial.end()), persistent);
}

void Sources::attachFormatSource(const std::string& name, std::unique_ptr<Framework::IDataFormatter> formatter)
{
    Framework::IDataFormatter* const attached = mFormatters.emplace_back(std::move(formatter)).get();
    if (auto* source = DataBinding::typedSource<Framework::IDataFormatter*>(getDataSource(name, true)))
        *source = attached;
    else
        addSource(name, attached);
}

void Sources::restoreSavedValue(DataBinding::IDataSourceSerializable& source)
{
    const DataBinding::DataSourceSerializer* settings = settingsDocument();
    const std::string file = settings && !settings->fileName().empty() ? settings->fileName() : "the settings";
    try {
        source.initialize();
    } catch (const TavPref::Detail::BadStoredValue& refused) {
        constexpr std::size_t kLongest = 60;
        const std::wstring& text = refused.text();
        const std::string shown = w_to_utf8(text.substr(0, kLongest)) + (text.size() > kLongest ? "..." : "");
        tellIgnoredValue(file,
            file + ": the saved value \"" + shown + "\" of '" + source.getName() + "' " + refused.reason()
                + ", and is ignored.");
    } catch (const TavPref::Detail::BadConversion&) {
        tellIgnoredValue(
            file, file + ": the saved value of '" + source.getName() + "' is not of its type, and is ignored.");
    }
}

void Sources::tellIgnoredValue(const std::string& file, const std::string& sentence)
{
    mIgnoredValuesFile = file;
    if (!mIsHoldingIgnoredValues || mIgnoredValuesTold < Platform::LogReading::kMostLines) {
        ++mIgnoredValuesTold;
        Platform::log(sentence);
    } else {
        ++mIgnoredValuesLeftOut;
    }
}

void Sources::tellIgnoredValuesLeftOut()
{
    if (mIgnoredValuesLeftOut > 0) {
        Platform::log(mIgnoredValuesFile + ": " + std::to_string(mIgnoredValuesLeftOut) + " more saved "
            + (mIgnoredValuesLeftOut == 1 ? "value" : "values") + " like the "
            + std::to_string(Platform::LogReading::kMostLines) + " above cannot be read, and "
            + (mIgnoredValuesLeftOut == 1 ? "is" : "are") + " ignored.");
    }
    mIsHoldingIgnoredValues = false;
    mIgnoredValuesTold = 0;
    mIgnoredValuesLeftOut = 0;
}

} // namespace Tavon::Ardenix::Example
