/*
 * Stands in for a view that the container lacks: questions about window and view go up to the
 * parent, and removal goes down to the views of the descendants.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_Container.h"

#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<Container> sCreator{"container"};
}

void Container::removeChild(IFrameworkObject* child)
{
    // Done first, while the child is still attached.
    removeViewsOf(child);
    Object::removeChild(child);
}

Platform::Window* Container::window() const
{
    return windowOfParent(*this);
}

Platform::View* Container::superview() const
{
    return viewOfParent(*this);
}

void Container::removeSelf()
{
    forEachSurvivingChild(*this, [](IFrameworkObject& child) { removeViewsOf(&child); });
}

} // namespace Tavon::Ardenix::Framework::Cocoa
