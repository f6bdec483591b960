#pragma once

#include "DataBinding/Client/BindingText.h"
#include "DataBinding/Client/ReflectBinding.h"

#include <utility>

namespace Tavon::Ardenix::DataBinding {

/// Makes a plain member variable of its owner follow a named host source, and sends the owner's edits back to it.
template <class T, class Owner>
class AttributeBinding : public ReflectBinding<Owner> {
public:
    using NotifyProc = typename ReflectBinding<Owner>::NotifyProc;

    static bool isTaggedDataSource(const std::string& text) { return hasDataSourceTag(text); }
    static bool isTaggedProxy(const std::string& text) { return hasProxyDispatcherTag(text); }

    /// `text` is a source's name, or holds "data-source: name;". The target, which may be null, gets the present value
    /// and the handler runs before this returns. When the host has no such source, an earlier binding stays in force.
    bool bind(const std::string& text, T* target, Owner* owner, NotifyProc handler)
    {
        mTarget = target;
        std::string name = sourceNameIn(text);
        if (!ReflectBinding<Owner>::bind(name, owner, handler, true))
            return false;
        mName = std::move(name);
        return true;
    }

    /// Writes the source, and through it the target; while the binding has no name, only the target.
    void update(const T& value)
    {
        if (mName.empty()) {
            if (mTarget)
                *mTarget = value;
        } else if (TypedDataSource<T>* source = getDataSource()) {
            source->setValue(value, nullptr);
        }
    }

    /// The source's name. Until it binds, an owner may park the text that it will bind by here.
    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }

    /// Asks the host anew at every call.
    TypedDataSource<T>* getDataSource() const override { return findTypedSource<T>(mName); }

    void onSourceChanged(const IDataSource* source) override
    {
        if (const TypedDataSource<T>* typed = typedSource<T>(source); typed && mTarget)
            *mTarget = typed->getValue();
        ReflectBinding<Owner>::onSourceChanged(source);
    }

private:
    T* mTarget = nullptr;
    std::string mName;
};

} // namespace Tavon::Ardenix::DataBinding
