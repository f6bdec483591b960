#pragma once

// Listeners that call a member function of their owner, which holds them as members.

#include "DataBinding/Client/TypedDataSource.h"

#include <memory>

namespace Tavon::Ardenix::DataBinding {

/// Calls the owner's handler with the source that changed.
template <class Owner>
class ReflectBinding : public IDataListener {
public:
    using NotifyProc = void (Owner::*)(const IDataSource*);

    ReflectBinding() = default;

    ReflectBinding(Owner* owner, NotifyProc handler)
        : mOwner(owner)
        , mHandler(handler)
    {
    }

    /// Follows the host's source of that name in place of any earlier one. Answers false when there is none.
    bool bind(const std::string& name, Owner* owner, NotifyProc handler, bool notifyNow)
    {
        return bind(findDataSource(name), owner, handler, notifyNow);
    }

    bool bind(IDataSource* source, Owner* owner, NotifyProc handler, bool notifyNow)
    {
        mOwner = owner;
        mHandler = handler;
        return listenTo(source, notifyNow);
    }

    void onSourceChanged(const IDataSource* source) override
    {
        if (mOwner && mHandler)
            (mOwner->*mHandler)(source);
    }

private:
    Owner* mOwner = nullptr;
    NotifyProc mHandler = nullptr;
};

/// Follows the host's source of a given name, and calls the owner's handler, if any, with each new value.
template <class T, class Owner>
class DataListener : public IDataListener {
public:
    using ValueProc = void (Owner::*)(const T&);

    /// Stays unbound when the host has no source of that name.
    explicit DataListener(const std::string& name, Owner* owner = nullptr, ValueProc handler = nullptr)
        : mOwner(owner)
        , mHandler(handler)
    {
        listenTo(findDataSource(name), false);
    }

    /// Null when unbound, or when the source holds another type.
    TypedDataSource<T>* getTypedSource() const { return mTypedSource; }

    void setDataSource(IDataSource* source) override
    {
        IDataListener::setDataSource(source);
        mTypedSource = typedSource<T>(source);
    }

    void onSourceChanged(const IDataSource*) override
    {
        if (mOwner && mHandler && mTypedSource)
            (mOwner->*mHandler)(mTypedSource->getValue());
    }

private:
    Owner* mOwner;
    TypedDataSource<T>* mTypedSource = nullptr;
    ValueProc mHandler;
};

/// Lets one owner hear any number of sources, until it is cleared or destroyed.
class VirtualReflectManyBindings {
public:
    VirtualReflectManyBindings();
    virtual ~VirtualReflectManyBindings();

    /// Answers false, and keeps nothing, for a null source.
    template <class Owner>
    bool bind(IDataSource* source, Owner* owner, typename ReflectBinding<Owner>::NotifyProc handler, bool notifyNow)
    {
        return source && keep(std::make_unique<ReflectBinding<Owner>>(owner, handler)).listenTo(source, notifyNow);
    }

    void clear();
    bool empty() const { return mBindings.empty(); }

private:
    IDataListener& keep(std::unique_ptr<IDataListener> binding);

    std::vector<std::unique_ptr<IDataListener>> mBindings;
};

} // namespace Tavon::Ardenix::DataBinding
