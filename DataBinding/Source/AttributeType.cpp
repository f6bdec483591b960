/*
 * Describes each attribute value type in XML Schema terms: a type name and, for types that
 * restrict another, the definition node to go with it. AttributeType reads both from the kSchema
 * row of its type and falls back on BaseAttributeType, which answers as a plain string. A type
 * without a row, such as short, is thus named xs:string and gets no definition.
 */
#include "DataBinding/Client/AttributeType.h"

#include "DataBinding/Source/AttributeValueTypes.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <initializer_list>

namespace Tavon::Ardenix::DataBinding {

using Utility::XML::Node;

namespace {

constexpr char kString[] = "xs:string";
constexpr char kToken[] = "xs:token";

/// What the schema says of a value type. A type of our own restricts `base` by keywords, or by a number and a unit.
struct SchemaType {
    const char* name = nullptr;
    // Null for a type that is used by name alone; anything else makes getCustomType build a
    // definition.
    const char* base = nullptr;
    // Enumerators in the order in which they are written out. One that is left out is missing from
    // the schema too.
    std::initializer_list<int> keywordValues = {};
    // Needed by a type that has a base and is not an enum, since getUnitNodePattern appends the
    // unit to it without a null test.
    const char* numberPattern = nullptr;
};

using namespace Framework;

// clang-format off
template <class T> const SchemaType kSchema{};
template <> const SchemaType kSchema<bool>{"xs:boolean"};
template <> const SchemaType kSchema<int>{"xs:int"};
template <> const SchemaType kSchema<unsigned int>{"xs:unsignedInt"};
template <> const SchemaType kSchema<float>{"xs:float"};
template <> const SchemaType kSchema<double>{"xs:double"};
template <> const SchemaType kSchema<Utility::Color>{"xs:color"};
template <> const SchemaType kSchema<Utility::UnitValue<int>>{
    "Object.attributeType.UnitValueLong", kString, {}, "([0-9])*([ ])*"};
template <> const SchemaType kSchema<Utility::UnitValue<float>>{
    "Object.attributeType.UnitValueFloat", kString, {}, R"(([0-9])*(\.[0-9]*)?([ ])*)"};
template <> const SchemaType kSchema<SimpleButtonStyle>{"Object.attributeType.SimpleButtonStyle", kToken, {0, 1, 2}};
template <> const SchemaType kSchema<ThumbOrientation>{
    "Object.attributeType.ThumbOrientation", kString, {0, 1, 2, 3, 4}};
template <> const SchemaType kSchema<ImageAlignOptions>{
    "Object.attributeType.ImageAlignOptions", kString, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
template <> const SchemaType kSchema<ImageScaleOptions>{"Object.attributeType.ImageScaleOptions", kString, {0, 1, 2}};
template <> const SchemaType kSchema<AnchorStyle>{"AnchorStyle", kToken, {0, 1, 2, 8, 4, 16, 32}};
template <> const SchemaType kSchema<FlowDirection>{"FlowDirection", kToken, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
template <> const SchemaType kSchema<ControlSizes>{"ControlSizes", kToken, {0, 1, 2, 3, 4}};
template <> const SchemaType kSchema<DockStyle>{"DockStyle", kToken, {0, 1, 2, 4, 8, 15}};
template <> const SchemaType kSchema<ButtonType>{"ButtonType", kToken, {0, 1}};
// clang-format on

template <class T>
void addEnumeration(Node& restriction, T value)
{
    // The schema lists the text that TavPref::ToString gives for the value, not its number.
    restriction.mChildren.create("xs:enumeration")->mAttributes.set("value", w_to_mb(TavPref::ToString(value)));
}

template <class T>
std::unique_ptr<Node> getUnitNodePattern(const std::string& unit)
{
    auto pattern = std::make_unique<Node>("xs:pattern");
    // For UnitValue<int> and "cm" this gives "([0-9])*([ ])*cm", which accepts "12 cm".
    pattern->mAttributes.set("value", kSchema<T>.numberPattern + unit);
    return pattern;
}

} // namespace

template <class T>
std::string BaseAttributeType<T>::getTypeName() const
{
    return kString;
}

template <class T>
bool BaseAttributeType<T>::isBaseType() const
{
    return true;
}

template <class T>
std::unique_ptr<Node> BaseAttributeType<T>::getCustomType() const
{
    return nullptr;
}

template <class T>
std::string AttributeType<T>::getTypeName() const
{
    if (const char* name = kSchema<T>.name)
        return name;
    return BaseAttributeType<T>::getTypeName();
}

template <class T>
bool AttributeType<T>::isBaseType() const
{
    // Also true for a type without a row, whose base is null by default.
    return kSchema<T>.base == nullptr;
}

template <class T>
std::unique_ptr<Node> AttributeType<T>::getCustomType() const
{
    const char* base = kSchema<T>.base;
    if (!base)
        return nullptr;

    auto definition = std::make_unique<Node>("xs:simpleType");
    definition->mAttributes.set("name", getTypeName());
    Node& restriction = *definition->mChildren.create("xs:restriction");
    restriction.mAttributes.set("base", base);
    // Decided at compile time, as the cast from int and the keyword text are meant for enums only.
    // The other branch is compiled for types such as bool as well, but those have left at the null
    // base above.
    if constexpr (std::is_enum_v<T>) {
        for (const int value : kSchema<T>.keywordValues)
            addEnumeration(restriction, static_cast<T>(value));
    } else {
        // Several patterns in one restriction are alternatives, so a text needs to match just one.
        // The empty unit admits a bare number such as "12".
        for (const char* unit : {"cm", "mm", "in", "u", "%w", "%h", ""})
            restriction.mChildren.insert(getUnitNodePattern<T>(unit));
    }
    return definition;
}

// The member definitions stand in this source file, so both class templates are instantiated here
// for users elsewhere to link against.
#define INSTANTIATE(Type)                                                                                              \
    template class BaseAttributeType<Type>;                                                                            \
    template class AttributeType<Type>;
// Rows of kSchema have to stand above this line: a specialization must be declared before its
// first use.
VANTAFRAME_FOR_EACH_ATTRIBUTE_VALUE_TYPE(INSTANTIATE)
#undef INSTANTIATE

} // namespace Tavon::Ardenix::DataBinding
