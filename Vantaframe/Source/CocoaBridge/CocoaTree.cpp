#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"

#include "Vantaframe/Public/IFrameworkObject.h"

namespace Tavon::Ardenix::Framework::Cocoa {

Platform::Window* windowOfParent(const IFrameworkObject& object)
{
    const auto* parent = dynamic_cast<const ICocoaObject*>(object.getParentPtr());
    return parent ? parent->window() : nullptr;
}

Platform::View* viewOfParent(const IFrameworkObject& object)
{
    const auto* parent = dynamic_cast<const ICocoaObject*>(object.getParentPtr());
    return parent ? parent->view() : nullptr;
}

void removeViewsOf(IFrameworkObject* object)
{
    if (auto* shown = dynamic_cast<ICocoaObject*>(object))
        shown->removeSelf();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
