/*
 * Builds an XML Schema document in memory and saves it on request. generate() creates the root and
 * a shared group, and hands the group's choice to the item factory. createSchema() adds to
 * mDocument, so it does nothing until generate() has created one. Attribute types gather in
 * mCustomTypes and join the root after the elements.
 */
#include "Vantaframe/Source/Schema.h"

#include "DataBinding/Client/Attributable.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Public/XmlDocument.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

using Utility::XML::Node;

constexpr char kNamespace[] = "Tavon::Ardenix::Framework";
/// The group of all elements, any of which may stand in any other.
constexpr char kChildrenGroup[] = "Object.children";

Node* append(Node* parent, const std::string& name, AttributeMap attributes = {})
{
    auto* node = parent->mChildren.create(name);
    node->mAttributes.merge(attributes.toMap());
    return node;
}

} // namespace

Schema::Schema() = default;
Schema::~Schema() = default;

Schema* Schema::instance()
{
    // Never deleted, so the pointer stays valid even while other statics are destroyed.
    static auto* const sInstance = new Schema;
    return sInstance;
}

bool Schema::write(const TVXStringUTF8& path)
{
    if (!mDocument)
        generate();
    return mDocument->save(path);
}

Utility::XML::Document* Schema::generate()
{
    mDocument = std::make_unique<Utility::XML::Document>();
    auto* root = mDocument->create("xs:schema");
    root->mAttributes.insert({
        {"xmlns:xs", "http://www.w3.org/2001/XMLSchema"},
        {"targetNamespace", kNamespace},
        {"elementFormDefault", "qualified"},
        {"xmlns", kNamespace},
    });

    auto* group = append(root, "xs:group", {{"name", kChildrenGroup}});
    ItemFactory::instance()->createSchema(append(group, "xs:choice"));
    // The exchange empties the map as the root takes ownership of the nodes, so the next
    // generate() starts without pointers into an old document.
    for (const auto& [name, definition] : std::exchange(mCustomTypes, {}))
        root->mChildren.insert(std::unique_ptr<Node>(definition));
    defineRoot();
    return mDocument.get();
}

void Schema::createSchema(Node* choice, const std::string& name, const IObjectAllocator* allocator)
{
    if (!choice || !mDocument)
        return;
    append(choice, "xs:element", {{"ref", name}, {"minOccurs", "0"}});
    auto* type = defineElement(name);

    // The sample lives only for this call. Without an allocator, or when the sample is not
    // attributable, the element is defined with no attributes.
    const std::unique_ptr<IFrameworkObject> sample(allocator ? allocator->allocate(nullptr) : nullptr);
    if (auto* attributable = dynamic_cast<DataBinding::IAttributable*>(sample.get()))
        attributable->createSchema(type, &mCustomTypes);
}

/// Answers the element's type, which takes its attributes.
Node* Schema::defineElement(const std::string& name)
{
    auto* type = append(append(mDocument->root(), "xs:element", {{"name", name}}), "xs:complexType");
    // Goes in before any attributes, since XML Schema requires a type's content ahead of them.
    append(type, "xs:group", {{"ref", kChildrenGroup}, {"maxOccurs", "unbounded"}});
    return type;
}

void Schema::defineRoot()
{
    // Defined without a reference in the choice, so this function does not make it a child of
    // other elements.
    defineElement("ardenix-ui");
}

} // namespace Tavon::Ardenix::Framework
