#pragma once

// How the value types of attributes are read from text and described in the XML Schema of the UI language.

#include "common/include/TavPref/Conversion.h"

#include <memory>
#include <string>

namespace Tavon::Ardenix::Utility::XML {
class Node;
}

namespace Tavon::Ardenix::DataBinding {

class IAttributeType {
public:
    virtual ~IAttributeType() = default;

    virtual std::string getTypeName() const = 0;

    /// Whether the type's name needs no definition in the schema.
    virtual bool isBaseType() const = 0;

    /// A new "xs:simpleType" element that defines the type's name; null for a base type.
    virtual std::unique_ptr<Utility::XML::Node> getCustomType() const = 0;
};

/// A type that the schema knows as plain text.
template <class T>
class BaseAttributeType : public IAttributeType {
public:
    std::string getTypeName() const override;
    bool isBaseType() const override;
    std::unique_ptr<Utility::XML::Node> getCustomType() const override;

    T fromString(const std::wstring& text) const { return TavPref::FromString<T>(text); }
};

/// Exists for the types listed in DataBinding/Source/AttributeValueTypes.h.
template <class T>
class AttributeType final : public BaseAttributeType<T> {
public:
    std::string getTypeName() const override;
    bool isBaseType() const override;
    std::unique_ptr<Utility::XML::Node> getCustomType() const override;
};

} // namespace Tavon::Ardenix::DataBinding
