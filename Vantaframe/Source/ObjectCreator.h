// How a class becomes an element of the UI language. One line in its source file registers it as the library loads:
//
//     const ObjectCreator<CheckBox> sCreator{"checkbox"};
#pragma once

#include <map>
#include <string>
#include <type_traits>

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;
class Object;

class IObjectAllocator {
public:
    virtual ~IObjectAllocator() = default;

    /// Builds an object, which its parent owns, or else the caller.
    virtual IFrameworkObject* allocate(IFrameworkObject* parent) const = 0;
    /// Whether the objects read their attributes from a host's own map, because their class overrides that form of
    /// Object::initializeAttributes().
    virtual bool takesHostMap() const { return false; }

protected:
    /// ItemFactory::registerObject(), without every control having to include the factory.
    void registerAs(const char* element) const;
};

namespace Detail {

template <class Class>
Class* classDeclaringHostForm(void (Class::*)(std::map<std::string, std::string>&));

/// Whether T, or a class between it and Object, declares initializeAttributes() with a host's map.
template <class T>
constexpr bool overridesHostForm()
{
    if constexpr (requires { classDeclaringHostForm(&T::initializeAttributes); })
        return !std::is_same_v<decltype(classDeclaringHostForm(&T::initializeAttributes)), Object*>;
    else
        return false;
}

} // namespace Detail

template <class T>
class ObjectCreator final : public IObjectAllocator {
public:
    ObjectCreator() = default;
    /// The registry borrows the creator for the life of the process.
    explicit ObjectCreator(const char* element) { registerAs(element); }

    IFrameworkObject* allocate(IFrameworkObject* parent) const override { return new T(parent); }
    bool takesHostMap() const override { return Detail::overridesHostForm<T>(); }
};

} // namespace Tavon::Ardenix::Framework
