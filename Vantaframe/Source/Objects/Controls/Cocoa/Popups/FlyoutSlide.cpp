/*
 * Follows the rest of a press through a local event monitor, from the opening of a flyout to the
 * release of the button. Each drag looks up the tool under the pointer and moves the highlight to
 * it, and the release sends that tool a mouse down and a mouse up, as a click would. The monitor
 * lets every event through, so the control that was pressed first still sees its drags and its
 * release. Tools are looked up afresh for each event, and the lit one is remembered with a
 * liveness token.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/FlyoutSlide.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::EventType;

namespace {

/// The tools of the window, in the order of its tree.
void collectTools(IFrameworkObject& object, std::vector<ImageButton*>& tools)
{
    // A tool is added before its children, and the search goes on below it, so tools may be
    // nested.
    if (auto* tool = dynamic_cast<ImageButton*>(&object))
        tools.push_back(tool);
    for (IFrameworkObject* child : object.getChildren())
        collectTools(*child, tools);
}

bool lies(const ImageButton& tool, Platform::Point onScreen)
{
    const auto* adapted = dynamic_cast<const ICocoaObject*>(&tool);
    const Platform::View* view = adapted ? adapted->view() : nullptr;
    const Platform::Window* shown = view ? view->window() : nullptr;
    // A tool in a closed window or under a hidden parent still has a rectangle, but must not be
    // hit.
    if (!shown || !shown->isVisible() || view->isHiddenOrHasHiddenAncestor())
        return false;
    // Only the visible part counts, so a tool that is scrolled out of view cannot be picked
    // through what covers it.
    return shown->convertRectToScreen(view->convertRectToView(view->visibleRect(), nullptr)).contains(onScreen);
}

} // namespace

FlyoutSlide::FlyoutSlide(IFrameworkObject& window)
    : mWindow(window)
{
    const auto mask =
        Platform::eventMask(EventType::LeftMouseDown, EventType::LeftMouseDragged, EventType::LeftMouseUp);
    mMonitor = Platform::Application::shared().addLocalMonitor(
        mask, [this](const Platform::Event& event) { return follow(event); });
}

FlyoutSlide::~FlyoutSlide()
{
    // A slide cut short must not leave its tool looking as if the pointer were still on it.
    light(nullptr);
}

bool FlyoutSlide::isButtonHeld()
{
    // Goes by the current event and not by the state of the button, so a flyout opened from a key
    // press or a release starts no slide.
    const EventType type = Platform::Application::shared().currentEvent().type;
    return type == EventType::LeftMouseDown || type == EventType::LeftMouseDragged;
}

ImageButton* FlyoutSlide::toolAt(const Platform::Event& event) const
{
    if (!mWindow.isVisible())
        return nullptr;
    std::vector<ImageButton*> tools;
    collectTools(mWindow, tools);
    for (ImageButton* tool : tools) {
        // Disabled tools are passed over: they neither light up nor get picked. Where two tools
        // overlap, the first in the tree wins.
        if (tool->isEnabled() && lies(*tool, event.locationOnScreen))
            return tool;
    }
    return nullptr;
}

void FlyoutSlide::light(ImageButton* tool)
{
    // The tool may have been destroyed since the last event, so mLit is used only while its token
    // holds.
    ImageButton* lit = mLitLife ? mLit : nullptr;
    // Drags within one tool end here, so it gets one mouseEntered() and not one for every
    // movement.
    if (tool == lit)
        return;
    if (lit)
        lit->mouseExited();
    mLit = tool;
    mLitLife = tool ? tool->livenessToken() : Platform::Liveness::Token();
    if (tool)
        tool->mouseEntered();
}

bool FlyoutSlide::follow(const Platform::Event& event)
{
    // A press starts a gesture of its own, which clicks take care of.
    if (event.type == EventType::LeftMouseDown) {
        light(nullptr);
        mMonitor.cancel();
        return true;
    }
    // The release is looked up as well, so the tool picked is the one under the pointer at that
    // moment, even if no drag came before it.
    ImageButton* tool = toolAt(event);
    light(tool);
    if (event.type != EventType::LeftMouseUp)
        return true;

    mMonitor.cancel();
    // mouseDown() may destroy the tool, and mouseUp() is then left out.
    const auto alive = tool ? tool->livenessToken() : Platform::Liveness::Token();
    if (tool) {
        tool->mouseDown();
        if (alive)
            tool->mouseUp();
    }
    light(nullptr);
    // The press that opened the window ends as it would have without the slide.
    return true;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
