// What the user can drag to a dock: a palette, a tab group, a panel or a group box.
#pragma once

#include "DataBinding/Client/Enumerations.h"

namespace Tavon::Ardenix::Framework {

class LayoutObject;

class IDockableObject {
public:
    virtual ~IDockableObject() = default;

    virtual bool isValidDockPosition(const DockStyle& side) const = 0;
    /// The object's node in the layout tree. It is borrowed, and null for an object that the layout did not build.
    virtual LayoutObject* getLayoutObject() const = 0;
    virtual void setLayoutObject(LayoutObject* node) = 0;
};

} // namespace Tavon::Ardenix::Framework
