#include "DataBinding/Client/Attributable.h"

#include "DataBinding/Client/AttributeType.h"
#include "DataBinding/Client/BindingText.h"
#include "Platform/Foundation/SharedText.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

namespace Tavon::Ardenix::DataBinding {

namespace {

bool isLong(const std::string& text)
{
    return text.size() >= Platform::kSharedTextLength;
}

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

/// The registries of one class hold the same names in the same order, so each such sequence is put into name order
/// once. Names are literals: the same pointers are the same names.
class NameOrders {
public:
    struct Order {
        /// The positions in the sequence of the names in name order, without the later namesakes.
        std::vector<std::uint16_t> positions;
        /// Those names.
        std::shared_ptr<const AttributeMap::Names> names;
    };

    static const Order& of(std::span<const char* const> names)
    {
        thread_local NameOrders orders;
        return orders.find(names);
    }

private:
    // Each class adds a sequence or two, so the limit is only there for registries that keep changing.
    static constexpr std::size_t kMostSequences = 4096;

    struct Sequence {
        std::vector<const char*> names;
        Order order;
    };

    const Order& find(std::span<const char* const> names)
    {
        std::size_t hash = names.size();
        for (const char* name : names)
            hash = hash * 31 + std::hash<const void*>{}(name);
        const auto found = mSequences.find(hash);
        if (found != mSequences.end() && std::ranges::equal(found->second.names, names))
            return found->second.order;

        if (mSequences.size() >= kMostSequences)
            mSequences.clear();
        Sequence& sequence = mSequences[hash];
        sequence.names.assign(names.begin(), names.end());
        sequence.order.positions = sorted(names);
        auto inNameOrder = std::make_shared<AttributeMap::Names>();
        inNameOrder->reserve(sequence.order.positions.size());
        for (const std::uint16_t position : sequence.order.positions)
            inNameOrder->emplace_back(names[position]);
        sequence.order.names = std::move(inNameOrder);
        return sequence.order;
    }

    static std::vector<std::uint16_t> sorted(std::span<const char* const> names)
    {
        std::vector<std::uint16_t> positions(names.size());
        for (std::size_t position = 0; position < positions.size(); ++position)
            positions[position] = static_cast<std::uint16_t>(position);
        // Among namesakes the one in front stays in front, and so is the one that is kept.
        const auto nameAt = [&names](std::uint16_t position) { return std::string_view(names[position]); };
        std::ranges::stable_sort(positions, {}, nameAt);
        // std::unique, since clang 14 cannot compile the subrange that std::ranges::unique returns.
        const auto hidden = std::unique(positions.begin(), positions.end(),
            [&](std::uint16_t a, std::uint16_t b) { return nameAt(a) == nameAt(b); });
        positions.erase(hidden, positions.end());
        return positions;
    }

    std::unordered_map<std::size_t, Sequence> mSequences;
};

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

/// The attributes of a registry newest first, so that of namesakes the newest is kept, and their names. Most
/// registries fit in the buffers, so that reading an element allocates nothing for them.
class Attributable::Registry {
public:
    void add(IAttribute* attribute, const char* name)
    {
        if (mCount < kInline) {
            mInlineAttributes[mCount] = attribute;
            mInlineNames[mCount] = name;
        } else {
            if (mCount == kInline) {
                mSpilledAttributes.assign(mInlineAttributes.begin(), mInlineAttributes.end());
                mSpilledNames.assign(mInlineNames.begin(), mInlineNames.end());
            }
            mSpilledAttributes.push_back(attribute);
            mSpilledNames.push_back(name);
        }
        ++mCount;
    }

    IAttribute* attribute(std::size_t position) const
    {
        return mCount > kInline ? mSpilledAttributes[position] : mInlineAttributes[position];
    }

    std::span<const char* const> names() const
    {
        return mCount > kInline ? std::span<const char* const>(mSpilledNames)
                                : std::span<const char* const>(mInlineNames.data(), mCount);
    }

private:
    static constexpr std::size_t kInline = 128;

    std::size_t mCount = 0;
    std::array<IAttribute*, kInline> mInlineAttributes;
    std::array<const char*, kInline> mInlineNames;
    std::vector<IAttribute*> mSpilledAttributes;
    std::vector<const char*> mSpilledNames;
};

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

void Attributable::initAttributes(AttributeMap& attributes)
{
    Registry registry;
    collect(registry);
    const NameOrders::Order& order = NameOrders::of(registry.names());
    const AttributeMap::Names& inNameOrder = *order.names;

    // Only the entries made so far can hold a text, and they are in name order too, so one walk over the names finds
    // them all. A value that does not convert ends the pass with the entries of the names before it added.
    auto name = inNameOrder.begin();
    for (const auto& [given, text] : attributes.entriesMade()) {
        name = std::lower_bound(name, inNameOrder.end(), std::string_view(given));
        if (name == inNameOrder.end())
            break;
        if (*name != given || text.empty())
            continue;
        IAttribute& attribute = *registry.attribute(order.positions[name - inNameOrder.begin()]);
        if (isHeldBack(attribute, text))
            continue;
        try {
            // A long value is often given to many elements, by a theme or a file that repeats one: it is converted
            // once, and its attributes share the buffer.
            if (const auto shared = isLong(text) ? Platform::sharedWideOf(text, utf8_to_w) : nullptr)
                attribute.fromString(*shared);
            else
                attribute.fromString(utf8_to_w(text));
        } catch (...) {
            attributes.addEmpty(order.names, static_cast<std::size_t>(name - inNameOrder.begin()));
            throw;
        }
    }
    attributes.addEmpty(order.names, inNameOrder.size());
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

void Attributable::collect(Registry& registry) const
{
    for (IAttribute* attribute = mNewest; attribute; attribute = attribute->mNext)
        registry.add(attribute, attribute->mName);
}

std::vector<Attributable::NamedAttribute> Attributable::attributesInNameOrder() const
{
    Registry registry;
    collect(registry);

    std::vector<NamedAttribute> inNameOrder;
    const std::vector<std::uint16_t>& positions = NameOrders::of(registry.names()).positions;
    inNameOrder.reserve(positions.size());
    for (const std::uint16_t position : positions)
        inNameOrder.push_back({registry.names()[position], registry.attribute(position)});
    return inNameOrder;
}

} // namespace Tavon::Ardenix::DataBinding
