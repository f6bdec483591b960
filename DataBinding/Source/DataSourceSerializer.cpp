#include "DataBinding/Client/DataSourceSerializer.h"

#include "common/include/TavPref/XmlValues.h"

namespace Tavon::Ardenix::DataBinding {

using Utility::XML::Node;

namespace {
constexpr char kListElement[] = "listElement";
}

Node* DataSourceSerializer::entry(const wchar_t* name, bool create) const
{
    if (!mSettings || !name)
        return nullptr;
    return mSettings->mChildren.get("datasource", "name", w_to_utf8(name), create);
}

std::optional<std::wstring> DataSourceSerializer::readText(const wchar_t* name) const
{
    if (Node* node = entry(name, false))
        return node->getValue<std::wstring>();
    return std::nullopt;
}

std::optional<std::vector<std::wstring>> DataSourceSerializer::readList(const wchar_t* name) const
{
    if (Node* node = entry(name, false))
        return node->mChildren.getAll<std::wstring>(kListElement);
    return std::nullopt;
}

void DataSourceSerializer::writeText(const wchar_t* name, const std::wstring& text)
{
    if (Node* node = entry(name, true))
        node->setValue(text);
}

void DataSourceSerializer::writeList(const wchar_t* name, const std::vector<std::wstring>& texts)
{
    if (Node* node = entry(name, true))
        node->mChildren.setAll(kListElement, texts);
}

} // namespace Tavon::Ardenix::DataBinding
