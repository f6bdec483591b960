#pragma once

// The registry of a UI object's attributes. The attributes are members of the object and chain themselves into the
// registry, which so owns and allocates nothing.

#include "DataBinding/Client/AttributeMap.h"

#include <map>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Utility::XML {
class Node;
}

namespace Tavon::Ardenix::DataBinding {

class IAttributeType;

/// An attribute as its registry sees it.
class IAttribute {
public:
    IAttribute(const IAttribute&) = delete;
    IAttribute& operator=(const IAttribute&) = delete;
    virtual ~IAttribute();

    /// Applies an attribute text: binds by a "data-source:" text, ignores a "proxy-dispatcher:" text and stores any
    /// other as the value. Throws TavPref::Detail::BadConversion, and keeps the value, when the text does not convert.
    virtual void fromString(const std::wstring& text) = 0;

    /// The same for a text in the system encoding.
    virtual void fromString(const std::string& text);

    virtual const IAttributeType* getType() const = 0;

protected:
    IAttribute() = default;

private:
    friend class Attributable;

    void leaveRegistry();

    const char* mName = nullptr;
    IAttribute* mNext = nullptr;
    IAttribute** mPointerToThis = nullptr;
};

class IAttributable {
public:
    virtual ~IAttributable() = default;

    /// The name is not copied: pass a literal. The attribute hides an earlier one of the same name.
    virtual void addAttribute(const char* name, IAttribute* attribute) = 0;

    /// Appends an "xs:attribute" element for each attribute to `parent`, in name order. `customTypes`, unless null,
    /// gains the definitions of the type names that it still lacks; the caller owns them.
    virtual void createSchema(Utility::XML::Node* parent, std::map<std::string, Utility::XML::Node*>* customTypes) = 0;
};

class Attributable : public IAttributable {
public:
    Attributable() = default;
    Attributable(const Attributable&) = delete;
    Attributable& operator=(const Attributable&) = delete;
    ~Attributable() override;

    void addAttribute(const char* name, IAttribute* attribute) override;
    void createSchema(Utility::XML::Node* parent, std::map<std::string, Utility::XML::Node*>* customTypes) override;

    /// Applies an element's UTF-8 texts in name order; an empty or missing text leaves its attribute alone. The map
    /// gains an empty entry for each attribute it lacks. A TavPref::Detail::BadConversion ends the pass.
    void initAttributes(AttributeMap& attributes);

    bool containsAttribute(const std::string& name) const;

    /// Null when there is none.
    IAttribute* getAttributeByName(const std::string& name) const;

private:
    struct NamedAttribute;
    std::vector<NamedAttribute> attributesInNameOrder() const;
    class Registry;
    void collect(Registry& registry) const;

    IAttribute* mNewest = nullptr;
};

} // namespace Tavon::Ardenix::DataBinding
