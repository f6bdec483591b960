// A controller is what a control's view talks to: the target of its actions, its delegate and its data source. It leads
// back to the framework object, which owns it and which it only borrows.
//
// An event in progress holds the controller, so the controller can outlive its object. It is detached then, and every
// call that still reaches it must do nothing.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix {

/// A controller is constructed from a Framework::Object*. It gets its view's action if it has a performAction(), and
/// its double action if it has a performDoubleAction().
class IObjectController {
public:
    virtual ~IObjectController() = default;

    /// Null once detached.
    virtual Framework::Object* frameworkObject() const = 0;
    /// The framework object is being destroyed.
    virtual void detach() = 0;
};

/// The usual way to be a controller. The header of the subclass need only declare `Adapter`.
///
///     void TAListBoxController::performDoubleAction()
///     {
///         if (auto* list = adapter())
///             list->onDoubleClick();
///     }
template <class Adapter>
class ControllerOf : public IObjectController {
public:
    explicit ControllerOf(Framework::Object* object)
        : mObject(object)
        , mAdapter(dynamic_cast<Adapter*>(object))
    {
    }

    Framework::Object* frameworkObject() const final { return mObject; }
    /// Null once detached, which any call on the adapter may bring about: ask again after each.
    Adapter* adapter() const { return mAdapter; }

    /// A controller with timers, monitors or windows of its own ends them in an override.
    void detach() override
    {
        mObject = nullptr;
        mAdapter = nullptr;
    }

private:
    Framework::Object* mObject;
    Adapter* mAdapter;
};

} // namespace Tavon::Ardenix
