#pragma once

// A setting of a UI object that a UI file can give a value, or bind to a host source with "data-source:name". The
// object declares it as a member, with its name and default:
//
//     Attribute<float> mLevel{"level", 0.0f, this};
//     Attribute<bool, Slider> mVertical{"vertical", false, this, this, &Slider::onOrientationChanged};
//
// Controls have dozens of these and few are ever bound, so an attribute keeps its value in place, and makes its private
// source only when somebody needs to see one. The value types are listed in DataBinding/Source/AttributeValueTypes.h.

#include "DataBinding/Client/Attributable.h"
#include "DataBinding/Client/Enumerations.h"
#include "DataBinding/Client/TypedDataSource.h"

#include <memory>
#include <type_traits>

namespace Tavon::Ardenix::Framework {
class IFrameworkObject;
class Object;
} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix::DataBinding {

/// An attribute's tie to its source, which is the same for every value type.
class AttributeBase : public IAttribute {
public:
    ~AttributeBase() override;

    static bool isTaggedDataSource(const std::wstring& text);
    static bool isTaggedProxy(const std::wstring& text);

protected:
    AttributeBase(const char* name, IAttributable* registry);

    virtual bool hasHandler() const;
    virtual void onSourceChanged(const IDataSource* source);

    /// Whether a '!' before a source's name inverts the value.
    virtual bool supportsNegation() const;

    class Link;

    /// Null while the value is held in place.
    mutable std::unique_ptr<Link> mLink;
};

template <class T, class Owner = Framework::IFrameworkObject>
class Attribute;

/// An attribute without a change handler: its object reads it when needed.
///
/// A binding that fails, or whose source goes away or holds another type, leaves it without a source: it then reads
/// as T() and drops what is written to it.
template <class T>
class Attribute<T, Framework::IFrameworkObject> : public AttributeBase {
public:
    using ReadResult = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    /// The name is not copied: pass a literal. The registry may be null.
    Attribute(const char* name, const T& defaultValue, IAttributable* registry);
    ~Attribute() override;

    ReadResult getValue() const;
    bool operator==(const T& value) const;

    /// Writes the source, so every listener is told of a change, the attribute's own handler included.
    Attribute& operator=(const T& value);

    /// Copies the value only.
    Attribute& operator=(const Attribute& other);

    /// The host's source when bound, else the private one, which this call creates: to read, use getValue().
    TypedDataSource<T>* getDataSource() const;
    void enumDataSources(IDataSourceCollection* collection) const;

    /// Gives up the present source for the one that a "data-source:" text names, and returns it. No handler runs.
    TypedDataSource<T>* bind(const std::wstring& text);

    using IAttribute::fromString;
    void fromString(const std::wstring& text) override;
    const IAttributeType* getType() const override;

private:
    HeldValue<T> mValue;
};

/// An attribute that calls a member function of its owner whenever its source changes, even a source of another type.
/// The bool attributes of Framework::Object can also be bound inverted, with "data-source:!name".
template <class T, class Owner>
class Attribute final : public Attribute<T> {
public:
    using NotifyProc = void (Owner::*)(const IDataSource*);

    Attribute(const char* name, const T& defaultValue, IAttributable* registry, Owner* owner = nullptr,
        NotifyProc handler = nullptr)
        : Attribute<T>(name, defaultValue, registry)
        , mOwner(owner)
        , mHandler(handler)
    {
    }

    using Attribute<T>::operator=;

    // Copies only the value, which is sound against itself.
    Attribute& operator=(const Attribute& other) // NOLINT(bugprone-unhandled-self-assignment)
    {
        Attribute<T>::operator=(other);
        return *this;
    }

private:
    bool hasHandler() const override { return mOwner && mHandler; }

    void onSourceChanged(const IDataSource* source) override
    {
        if (hasHandler())
            (mOwner->*mHandler)(source);
    }

    bool supportsNegation() const override
    {
        return std::is_same_v<T, bool> && std::is_same_v<Owner, Framework::Object>;
    }

    Owner* mOwner;
    NotifyProc mHandler;
};

} // namespace Tavon::Ardenix::DataBinding
