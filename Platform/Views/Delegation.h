// The slots through which a view reports to its controller, as mix-ins. None of them owns what it refers to.
#pragma once

#include "Platform/Views/Action.h"

#include <memory>
#include <utility>

namespace Tavon::Ardenix::Platform {

template <typename Delegate>
class HasDelegate {
public:
    /// Null when there is none. Holding the result keeps the delegate alive through a call that lets go of it.
    std::shared_ptr<Delegate> delegate() const { return mDelegate.lock(); }
    void setDelegate(std::weak_ptr<Delegate> delegate) { mDelegate = std::move(delegate); }

private:
    std::weak_ptr<Delegate> mDelegate;
};

template <typename DataSource>
class HasDataSource {
public:
    /// Null when there is none.
    std::shared_ptr<DataSource> dataSource() const { return mDataSource.lock(); }
    void setDataSource(std::weak_ptr<DataSource> dataSource) { mDataSource = std::move(dataSource); }

private:
    std::weak_ptr<DataSource> mDataSource;
};

/// For a view that sends an action without being a Control.
template <typename Sender>
class HasAction {
public:
    const Action<Sender>& action() const { return mAction; }
    void setAction(Action<Sender> action) { mAction = std::move(action); }

private:
    Action<Sender> mAction;
};

} // namespace Tavon::Ardenix::Platform
