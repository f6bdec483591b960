#include "DataBinding/Client/Attributable.h"

#include "DataBinding/Client/AttributeType.h"
#include "DataBinding/Client/BindingText.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <string_view>

namespace Tavon::Ardenix::DataBinding {

namespace {

template <class T>
bool holds(const IAttribute& attribute)
{
    return dynamic_cast<const AttributeType<T>*>(attribute.getType()) != nullptr;
}

/// Texts that name a proxy or an automatic source are not values: they are left to the object, or to a narrow-text
/// attribute that keeps the name. A caption, though, may well say "Save automatically".
bool isHeldBack(const IAttribute& attribute, const std::string& text)
{
    if (!ProxyDataSources::isProxy(text) && !AutomaticDataSources::isAutomatic(text))
        return false;
    if (holds<std::wstring>(attribute))
        return hasDataSourceTag(text) || hasProxyDispatcherTag(text) || text.starts_with("proxy:");
    return !holds<std::string>(attribute);
}

} // namespace

IAttribute::~IAttribute()
{
    leaveRegistry();
}

void IAttribute::fromString(const std::string& text)
{
    fromString(mb_to_w(text));
}

void IAttribute::leaveRegistry()
{
    if (!mPointerToThis)
        return;
    *mPointerToThis = mNext;
    if (mNext)
        mNext->mPointerToThis = mPointerToThis;
    mNext = nullptr;
    mPointerToThis = nullptr;
}

struct Attributable::NamedAttribute {
    std::string_view name;
    IAttribute* attribute;
};

Attributable::~Attributable()
{
    while (mNewest)
        mNewest->leaveRegistry();
}

void Attributable::addAttribute(const char* name, IAttribute* attribute)
{
    attribute->leaveRegistry();
    attribute->mName = name;
    attribute->mNext = mNewest;
    attribute->mPointerToThis = &mNewest;
    if (mNewest)
        mNewest->mPointerToThis = &attribute->mNext;
    mNewest = attribute;
}

bool Attributable::containsAttribute(const std::string& name) const
{
    return getAttributeByName(name) != nullptr;
}

IAttribute* Attributable::getAttributeByName(const std::string& name) const
{
    IAttribute* attribute = mNewest;
    while (attribute && name != attribute->mName)
        attribute = attribute->mNext;
    return attribute;
}

void Attributable::initAttributes(std::map<std::string, std::string>& attributes)
{
    // Both sequences are in name order, so one walk over the map finds every entry.
    auto entry = attributes.begin();
    for (const auto& [name, attribute] : attributesInNameOrder()) {
        while (entry != attributes.end() && entry->first < name)
            ++entry;
        if (entry == attributes.end() || entry->first != name)
            attributes.emplace_hint(entry, name, std::string());
        else if (const std::string& text = entry->second; !text.empty() && !isHeldBack(*attribute, text))
            attribute->fromString(utf8_to_w(text));
    }
}

void Attributable::createSchema(Utility::XML::Node* parent, std::map<std::string, Utility::XML::Node*>* customTypes)
{
    if (!parent)
        return;
    for (const auto& [name, attribute] : attributesInNameOrder()) {
        const IAttributeType& type = *attribute->getType();
        const std::string typeName = type.getTypeName();

        Utility::XML::Node* declaration = parent->mChildren.create("xs:attribute");
        declaration->mAttributes.set("name", std::string(name));
        declaration->mAttributes.set("type", typeName);

        if (customTypes && !type.isBaseType() && !customTypes->contains(typeName))
            (*customTypes)[typeName] = type.getCustomType().release();
    }
}

std::vector<Attributable::NamedAttribute> Attributable::attributesInNameOrder() const
{
    constexpr std::size_t kUsualCount = 64;
    std::vector<NamedAttribute> attributes;
    attributes.reserve(kUsualCount);
    for (IAttribute* attribute = mNewest; attribute; attribute = attribute->mNext)
        attributes.push_back({attribute->mName, attribute});

    // Among namesakes the newest stays in front, and so is the one that is kept.
    std::ranges::stable_sort(attributes, {}, &NamedAttribute::name);
    const auto hidden = std::unique(
        attributes.begin(), attributes.end(), [](const auto& a, const auto& b) { return a.name == b.name; });
    attributes.erase(hidden, attributes.end());
    return attributes;
}

} // namespace Tavon::Ardenix::DataBinding
