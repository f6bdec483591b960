#pragma once

#include "DataBinding/Client/DataSourceBase.h"
#include "DataBinding/Client/HeldValue.h"
#include "DataBinding/Client/IDataListener.h"
#include "Vantakit/Public/TextAlignment.h"

#include <type_traits>

namespace Tavon::Ardenix::DataBinding {

/// Whether writing `b` over `a` changes nothing. Values of a type without an equality always count as a change.
template <class T>
bool isSameValue(const T& a, const T& b)
{
    // A long text given to many holders is held once: most writes give a holder the text that it holds already.
    if constexpr (requires {
                      a.data() == b.data();
                      a.size();
                  })
        if (a.data() == b.data() && a.size() == b.size())
            return true;
    if constexpr (requires { a == b; })
        return a == b;
    else
        return false;
}

/// The value that a new source of T made with `value` holds. A text alignment starts from its default and merges the
/// value in, as every later write does, so that a group the value leaves empty keeps the default's.
template <class T>
T initialSourceValue(const T& value)
{
    if constexpr (std::is_same_v<T, Utility::TextAlignment>) {
        Utility::TextAlignment merged;
        merged = value;
        return merged;
    } else {
        return value;
    }
}

/// An observable value.
template <class T>
class TypedDataSource : public DataSourceBase {
public:
    explicit TypedDataSource(const T& initial)
        : mValue(initialSourceValue(initial))
    {
    }

    TypedDataSource(const TypedDataSource&) = delete;
    ~TypedDataSource() override { removeNotify(); }

    virtual TypedDataSource& operator=(const T& value)
    {
        setValue(value, nullptr);
        return *this;
    }

    /// Copies the value, never the listeners.
    virtual TypedDataSource& operator=(const TypedDataSource& other)
    {
        setValue(other.getValue(), nullptr);
        return *this;
    }

    /// Stores a value that differs from the present one, and tells every listener but `origin`, which may be null.
    virtual void setValue(const T& value, const IDataListener* origin)
    {
        if (isSameValue(mValue.get(), value))
            return;
        mValue.set(value);
        notify(origin);
    }

    virtual const T& getValue() const { return mValue.get(); }

    /// A change made through this reference notifies nobody.
    virtual T& getValueDirect() { return mValue.edit(); }

    bool operator==(const T& value) const { return isSameValue(getValue(), value); }

private:
    HeldValue<T> mValue;
};

/// The source as a source of T; null when it is null or holds another type.
template <class T>
TypedDataSource<T>* typedSource(IDataSource* source)
{
    return dynamic_cast<TypedDataSource<T>*>(source);
}

template <class T>
const TypedDataSource<T>* typedSource(const IDataSource* source)
{
    return dynamic_cast<const TypedDataSource<T>*>(source);
}

/// The host's source of that name; null when there is none or it holds another type.
template <class T>
TypedDataSource<T>* findTypedSource(const std::string& name)
{
    return typedSource<T>(findDataSource(name));
}

} // namespace Tavon::Ardenix::DataBinding
