#include "Examples/Host/PlainWindow.h"

#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

#include <algorithm>

namespace Tavon::Ardenix::Example {

using Framework::Object;

namespace {

constexpr Utility::Size kControlSize{200, 24};

int firstPositive(int own, int preferred, int fallback)
{
    return own > 0 ? own : (preferred > 0 ? preferred : fallback);
}

/// Whether flowing the object has placed and flowed everything in it for good. An equal flow of a container that keeps
/// its size hands each child its place and then flows it; a child without children, or another such container, is
/// then where it belongs, and flowing it again would only repeat that.
bool settlesItsContent(Object& object)
{
    auto* container = dynamic_cast<Framework::Container*>(&object);
    const Framework::FlowDirection direction = object.getFlowDirection();
    if (!container || container->sizesToChildren()
        || (direction != Framework::FlowDirection::EqualVertical
            && direction != Framework::FlowDirection::EqualHorizontal))
        return false;
    return std::ranges::all_of(container->getChildren(), [](Framework::IFrameworkObject* child) {
        Object* object = child->asObject();
        return object && (object->getChildren().empty() || settlesItsContent(*object));
    });
}

/// Whether asking for the object's preferred size may go unasked when the object has a size of its own. Asking fits
/// the captions that it reaches to the sizes it tries; the object's own fit would stay, and so would that of content
/// which takes no part in flows. An equal flow of a container gives every other child a place and fits it anew.
bool refitsWhatPreferringReaches(Object& object, bool isOutermost)
{
    if (isOutermost && object.needsRectValidation())
        return false;
    const Framework::FlowDirection direction = object.getFlowDirection();
    const bool isEqual =
        direction == Framework::FlowDirection::EqualVertical || direction == Framework::FlowDirection::EqualHorizontal;
    if (object.getChildren().empty()
        || (!isEqual && direction != Framework::FlowDirection::Fill && direction != Framework::FlowDirection::Auto))
        return true;
    if (!isEqual || !dynamic_cast<Framework::Container*>(&object))
        return false;
    return std::ranges::all_of(object.getChildren(), [](Framework::IFrameworkObject* child) {
        Object* content = child->asObject();
        return !content || (content->isFlowable() && refitsWhatPreferringReaches(*content, false));
    });
}

void layOutContentOf(Object& parent);

/// The flow of a parent that settles its content has left out only the children that do not take part in flows.
void finishSettledContentOf(Object& parent)
{
    Object::forEachSurvivingChild(parent, [](Framework::IFrameworkObject& child) {
        Object& object = *child.asObject();
        if (object.isFlowable()) {
            finishSettledContentOf(object);
        } else {
            object.updateBounds();
            layOutContentOf(object);
        }
    });
}

void layOutContentOf(Object& parent)
{
    parent.flow();
    if (Framework::LayoutManager::instance()->isFlowEnabled() && settlesItsContent(parent)) {
        finishSettledContentOf(parent);
        return;
    }
    Object::forEachSurvivingChild(parent, [](Framework::IFrameworkObject& child) {
        child.asObject()->updateBounds();
        layOutContentOf(*child.asObject());
    });
}

} // namespace

PlainWindow::PlainWindow(Platform::Size size)
    : Object(nullptr)
    , mWindow(std::make_shared<Platform::Window>(
          Platform::Rect{kFrame.origin, size}, Platform::Window::Titled | Platform::Window::Closable))
{
    moveAndSize(0, 0, static_cast<int>(size.width), static_cast<int>(size.height));
    Framework::ItemFactory::instance()->registerForNotifications(this);
}

PlainWindow::~PlainWindow()
{
    Framework::ItemFactory::instance()->unregisterForNotifications(this);
    mWindow->close();
}

void PlainWindow::open()
{
    int top = 0;
    for (IFrameworkObject* child : mChildren) {
        Utility::Rect rect = child->getObjectRect();
        const bool ownSizeSuffices = rect.width > 0 && rect.height > 0
            && Framework::LayoutManager::instance()->isFlowEnabled()
            && refitsWhatPreferringReaches(*child->asObject(), true);
        const Utility::Size preferred = ownSizeSuffices ? Utility::Size{} : child->asObject()->getPreferredSize();
        const Utility::Size fallback = child->getChildren().empty() ? kControlSize : getActualSize();
        rect.width = firstPositive(rect.width, preferred.width, fallback.width);
        rect.height = firstPositive(rect.height, preferred.height, fallback.height);
        if (Framework::orZero(rect.x) == 0 && Framework::orZero(rect.y) == 0)
            rect = {0, top, rect.width, rect.height};
        child->moveAndSize(rect);
        top = rect.y + rect.height;
    }
    layOutContentOf(*this);
    mWindow->makeKeyAndOrderFront();
}

void PlainWindow::adopt(IFrameworkObject& object)
{
    Framework::ItemFactory::instance()->removeContainer(&object);
    addChild(&object, kAppend);
    Framework::Cocoa::addViewsOf(&object, view());
}

void PlainWindow::removeChild(IFrameworkObject* child)
{
    Object::removeChild(child);
    Framework::Cocoa::removeViewsOf(child);
}

} // namespace Tavon::Ardenix::Example
