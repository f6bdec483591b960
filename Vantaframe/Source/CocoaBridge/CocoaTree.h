// The view side of the object tree: what an object's parent offers it, for every class that implements ICocoaObject.
#pragma once

#include "Vantaframe/Public/Cocoa/ICocoaObject.h"

namespace Tavon::Ardenix::Framework {
class IFrameworkObject;
}

namespace Tavon::Ardenix::Framework::Cocoa {

/// Both are null without a parent, and under one that is a model alone.
Platform::Window* windowOfParent(const IFrameworkObject& object);
Platform::View* viewOfParent(const IFrameworkObject& object);

/// Puts the views of a new child into `parentView`, which may be null. A container brings those of its descendants.
void addViewsOf(IFrameworkObject* child, Platform::View* parentView);
/// Takes the object's views out of their superview. Null and a model alone are ignored.
void removeViewsOf(IFrameworkObject* object);

} // namespace Tavon::Ardenix::Framework::Cocoa
