// What holds for every element of the UI language. A new element joins these tests by being registered.

#include "Examples/Host/PlainWindow.h"
#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"

#include <algorithm>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Cocoa::ICocoaObject;

std::vector<std::string> registeredElements()
{
    std::vector<std::string> names;
    for (const auto& [name, allocator] : Framework::ItemFactory::registry())
        names.push_back(name);
    return names;
}

class EveryElementTest : public FrameworkTest, public ::testing::WithParamInterface<std::string> {
protected:
    /// Null for an element that only sets something up and leaves no object.
    Framework::Object* build(Framework::AttributeMap attributes)
    {
        attributes.insert({{"width", "120"}, {"height", "60"}});
        auto* object = factory().construct(GetParam(), &parent, attributes);
        parent.open();
        user.settle();
        return object ? object->asObject() : nullptr;
    }

    /// Null for an element that has no view, or a window of its own.
    Platform::View* viewInParent(Framework::Object& object) const
    {
        const auto* shown = dynamic_cast<ICocoaObject*>(&object);
        Platform::View* view = shown ? shown->containerView() : nullptr;
        return view && view->superview() == parent.view() ? view : nullptr;
    }

    Example::PlainWindow parent;
};

TEST_P(EveryElementTest, TakesTheCommonAttributesBeforeItHasAViewAndLeavesNothingBehind)
{
    auto* object = build({{"visible", "false"}, {"enabled", "false"}, {"caption", "Caption"}, {"tool-tip", "Tip"}});
    if (!object)
        return;

    if (Platform::View* view = viewInParent(*object)) {
        EXPECT_EQ(object->getCaption(), L"Caption");
        EXPECT_TRUE(view->isHidden());
        if (const auto* control = dynamic_cast<Platform::Control*>(view)) {
            EXPECT_FALSE(control->isEnabled());
        }
        object->show();
        object->enable();
        user.settle();
        EXPECT_FALSE(view->isHidden());
    }

    // Some elements build others beside themselves.
    for (auto* child : std::exchange(parent.getChildren(), {}))
        delete child;
    user.settle();
    EXPECT_TRUE(parent.view()->subviews().empty());
}

TEST_P(EveryElementTest, CanBeDeletedWhileThePointerIsOnItsView)
{
    auto* object = build({});
    const auto view = Platform::retain(object ? viewInParent(*object) : nullptr);
    if (!view || view->isHidden() || view->frame().isEmpty())
        return;

    const Spot middle(*view);
    user.hover(middle);
    parent.removeChild(object);
    delete object;

    // As an event or a drag in progress would, this keeps the view, which is then drawn and sent events once more.
    parent.view()->addSubview(view);
    user.hover(middle.movedBy(1, 1));
    view->display();
    view->removeFromSuperview();
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryElementTest, ::testing::ValuesIn(registeredElements()), [](const auto& entry) {
    std::string name = entry.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace Tavon::Ardenix::Testing
