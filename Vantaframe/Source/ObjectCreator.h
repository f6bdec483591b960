// How a class becomes an element of the UI language. One line in its source file registers it as the library loads:
//
//     const ObjectCreator<CheckBox> sCreator{"checkbox"};
#pragma once

namespace Tavon::Ardenix::Framework {

class IFrameworkObject;

class IObjectAllocator {
public:
    virtual ~IObjectAllocator() = default;

    /// Builds an object, which its parent owns, or else the caller.
    virtual IFrameworkObject* allocate(IFrameworkObject* parent) const = 0;

protected:
    /// ItemFactory::registerObject(), without every control having to include the factory.
    void registerAs(const char* element) const;
};

template <class T>
class ObjectCreator final : public IObjectAllocator {
public:
    ObjectCreator() = default;
    /// The registry borrows the creator for the life of the process.
    explicit ObjectCreator(const char* element) { registerAs(element); }

    IFrameworkObject* allocate(IFrameworkObject* parent) const override { return new T(parent); }
};

} // namespace Tavon::Ardenix::Framework
