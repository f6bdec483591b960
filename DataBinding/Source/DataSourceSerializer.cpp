/*
 * Stores the values of data sources as named child nodes of a settings node, as one text or as a
 * list of texts. Reads and writes both go through entry, which finds the node by way of an index
 * from name to node. The index is brought up to date on each lookup, because the children can
 * change outside this class. Without settings or a name, reads give nothing and writes do nothing.
 */
#include "DataBinding/Client/DataSourceSerializer.h"

#include "common/include/TavPref/XmlValues.h"

#include <cstddef>

namespace Tavon::Ardenix::DataBinding {

using Utility::XML::Node;

namespace {
constexpr char kListElement[] = "listElement";
constexpr char kEntry[] = "datasource";
constexpr char kName[] = "name";
} // namespace

void DataSourceSerializer::indexEntries() const
{
    const auto& children = mSettings->mChildren;
    // A removal may leave dangling pointers in the index, so it is rebuilt from the start.
    // Otherwise only appended children are looked at: with 5 indexed and 7 present, those at
    // positions 5 and 6.
    if (children.removals() != mIndexedRemovals || children.size() < mIndexedChildren) {
        mEntries.clear();
        mIndexedChildren = 0;
        mIndexedRemovals = children.removals();
    }
    for (auto child = children.begin() + static_cast<std::ptrdiff_t>(mIndexedChildren); child != children.end();
         ++child) {
        // try_emplace keeps the first of several entries with the same name.
        if ((*child)->mNodeName == kEntry)
            mEntries.try_emplace((*child)->mAttributes[kName], child->get());
    }
    mIndexedChildren = children.size();
}

Node* DataSourceSerializer::entry(const wchar_t* name, bool create) const
{
    if (!mSettings || !name)
        return nullptr;
    indexEntries();
    const std::string key = w_to_utf8(name);
    if (const auto found = mEntries.find(key); found != mEntries.end()) {
        // The host may have renamed an entry since.
        const Node* node = found->second;
        if (node->mNodeName == kEntry && node->mAttributes[kName] == key)
            return found->second;
        // The indexed node no longer carries this name, so the children themselves are searched.
        return mSettings->mChildren.get(kEntry, kName, key, create);
    }
    if (!create)
        return nullptr;
    Node* made = mSettings->mChildren.create(kEntry);
    // The name must be set before indexEntries runs, which files the node under the name it has
    // then.
    made->mAttributes.set(kName, key);
    indexEntries();
    return made;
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
