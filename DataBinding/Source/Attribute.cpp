#include "DataBinding/Client/Attribute.h"

#include "DataBinding/Client/AttributeType.h"
#include "DataBinding/Client/BindingText.h"
#include "DataBinding/Source/AttributeValueTypes.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringTable.h"

#include <string_view>

namespace Tavon::Ardenix::DataBinding {

namespace {

struct SourceReference {
    std::wstring name;
    bool negated = false;
};

/// Reads "data-source: !name;". The name is empty when the text does not begin with the tag.
SourceReference parseSourceReference(std::wstring_view text)
{
    constexpr std::wstring_view kTag = L"data-source:";
    if (!text.starts_with(kTag))
        return {};
    text.remove_prefix(kTag.size());
    if (const auto start = text.find_first_not_of(L' '); start != text.npos)
        text.remove_prefix(start);
    // The name of a proxy is the host's to take apart.
    if (!text.starts_with(L"proxy:"))
        text = text.substr(0, text.rfind(L';'));
    const bool negated = text.starts_with(L'!');
    return {std::wstring(text.substr(negated ? 1 : 0)), negated};
}

/// The value that a text gives, written into `value`: a text that names a string-table entry ("category|key") gives
/// the entry's text, and any other is taken as it is, without a copy, since one long text may go to many attributes.
template <class T>
void takeValueOf(const std::wstring& text, Attribute<T>& value)
{
    if constexpr (std::is_same_v<T, std::wstring>) {
        Utility::String::Table* table = _AppServices()->stringTable();
        if (table && text.find(L'|') != std::wstring::npos)
            value = table->getString(text, '|');
        else
            value = text;
    } else {
        value = AttributeType<T>().fromString(text);
    }
}

} // namespace

/// Listens to the attribute's source, private or the host's.
class AttributeBase::Link final : public IDataListener {
public:
    Link(const AttributeBase& attribute, bool negates)
        : mAttribute(const_cast<AttributeBase&>(attribute))
        , mNegates(negates)
    {
    }

    /// Takes over the private source.
    void adopt(std::unique_ptr<DataSourceBase> source)
    {
        mPrivateSource = std::move(source);
        follow(mPrivateSource.get(), mPrivateSource.get());
    }

    /// `typed` is the source when it holds the attribute's value type, and null otherwise.
    void follow(IDataSource* source, DataSourceBase* typed)
    {
        listenTo(source, false);
        mTypedSource = typed;
    }

    template <class T>
    TypedDataSource<T>* source() const
    {
        return static_cast<TypedDataSource<T>*>(mTypedSource);
    }

    /// Turns the attribute's value into the source's, and the other way round.
    template <class T>
    typename Attribute<T>::ReadResult translate(const T& value) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return value != mNegates;
        else
            return value;
    }

    void setDataSource(IDataSource* source) override
    {
        IDataListener::setDataSource(source);
        mTypedSource = nullptr;
    }

    void onSourceChanged(const IDataSource* source) override { mAttribute.onSourceChanged(source); }

private:
    AttributeBase& mAttribute;
    DataSourceBase* mTypedSource = nullptr;
    bool mNegates;
    std::unique_ptr<DataSourceBase> mPrivateSource;
};

AttributeBase::AttributeBase(const char* name, IAttributable* registry)
{
    if (registry)
        registry->addAttribute(name, this);
}

AttributeBase::~AttributeBase() = default;

bool AttributeBase::isTaggedDataSource(const std::wstring& text)
{
    return hasDataSourceTag(text);
}

bool AttributeBase::isTaggedProxy(const std::wstring& text)
{
    return hasProxyDispatcherTag(text);
}

bool AttributeBase::hasHandler() const
{
    return false;
}

void AttributeBase::onSourceChanged(const IDataSource*) {}

bool AttributeBase::supportsNegation() const
{
    return false;
}

template <class T>
Attribute<T>::Attribute(const char* name, const T& defaultValue, IAttributable* registry)
    : AttributeBase(name, registry)
    , mValue(initialSourceValue(defaultValue))
{
}

template <class T>
Attribute<T>::~Attribute() = default;

template <class T>
auto Attribute<T>::getValue() const -> ReadResult
{
    if (!mLink)
        return mValue.get();
    if (const TypedDataSource<T>* source = mLink->source<T>())
        return mLink->translate(source->getValue());
    static const T kValueWithoutSource{};
    return kValueWithoutSource;
}

template <class T>
bool Attribute<T>::operator==(const T& value) const
{
    return isSameValue<T>(getValue(), value);
}

template <class T>
Attribute<T>& Attribute<T>::operator=(const T& value)
{
    if (!mLink && isSameValue(mValue.get(), value))
        return *this;
    // A handler is told which source changed, so it needs one.
    if (!mLink && !hasHandler())
        mValue.set(value);
    else if (TypedDataSource<T>* source = getDataSource())
        source->setValue(mLink->translate(value), nullptr);
    return *this;
}

template <class T>
Attribute<T>& Attribute<T>::operator=(const Attribute& other)
{
    return *this = other.getValue();
}

template <class T>
TypedDataSource<T>* Attribute<T>::getDataSource() const
{
    if (!mLink) {
        mLink = std::make_unique<Link>(*this, false);
        mLink->adopt(std::make_unique<TypedDataSource<T>>(mValue.get()));
    }
    return mLink->source<T>();
}

template <class T>
void Attribute<T>::enumDataSources(IDataSourceCollection* collection) const
{
    if (collection)
        collection->processDataSource(getDataSource());
}

template <class T>
TypedDataSource<T>* Attribute<T>::bind(const std::wstring& text)
{
    const SourceReference reference = parseSourceReference(text);
    mLink = std::make_unique<Link>(*this, reference.negated && supportsNegation());
    if (!reference.name.empty()) {
        IDataSource* source = _AppServices()->getDataSource(reference.name, false);
        mLink->follow(source, typedSource<T>(source));
    }
    return mLink->source<T>();
}

template <class T>
void Attribute<T>::fromString(const std::wstring& text)
{
    if (isTaggedDataSource(text))
        bind(text);
    else if (!isTaggedProxy(text))
        takeValueOf(text, *this);
}

template <class T>
const IAttributeType* Attribute<T>::getType() const
{
    static const AttributeType<T> kType;
    return &kType;
}

#define INSTANTIATE(Type) template class Attribute<Type>;
VANTAFRAME_FOR_EACH_ATTRIBUTE_VALUE_TYPE(INSTANTIATE)
#undef INSTANTIATE

} // namespace Tavon::Ardenix::DataBinding
