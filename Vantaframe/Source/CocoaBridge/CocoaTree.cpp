/*
 * Links the framework's object tree to the Cocoa view hierarchy, asking by dynamic_cast which
 * objects have views. Lookups stop at the direct parent, while adding views can go down several
 * levels.
 */
#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"

#include "Platform/Views/View.h"
#include "Vantaframe/Public/IFrameworkObject.h"

namespace Tavon::Ardenix::Framework {

const Cocoa::ICocoaObject* IFrameworkObject::asCocoaObject() const
{
    return dynamic_cast<const Cocoa::ICocoaObject*>(this);
}

} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ICocoaObject* shownParentOf(const IFrameworkObject& object)
{
    const IFrameworkObject* parent = object.getParentPtr();
    return parent ? parent->asCocoaObject() : nullptr;
}

} // namespace

Platform::Window* windowOfParent(const IFrameworkObject& object)
{
    const auto* parent = shownParentOf(object);
    return parent ? parent->window() : nullptr;
}

Platform::View* viewOfParent(const IFrameworkObject& object)
{
    const auto* parent = shownParentOf(object);
    return parent ? parent->view() : nullptr;
}

void addViewsOf(IFrameworkObject* child, Platform::View* parentView)
{
    // The cast turns a null child into null, so the test below covers it too.
    const auto* shown = dynamic_cast<const ICocoaObject*>(child);
    if (!shown || !parentView)
        return;

    // An object whose container is the parent's own view has nothing to insert, and adding it
    // would make a view its own subview. Its children go into that view instead.
    if (shown->containerView() != parentView) {
        parentView->addSubview(Platform::retain(shown->containerView()));
        return;
    }
    for (IFrameworkObject* descendant : child->getChildren())
        addViewsOf(descendant, parentView);
}

void removeViewsOf(IFrameworkObject* object)
{
    if (auto* shown = dynamic_cast<ICocoaObject*>(object))
        shown->removeSelf();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
