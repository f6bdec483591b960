/*
 * Carries one drag from start to end: a floating window shows the image, the view under the
 * pointer gets the destination calls, and the source is told of moves and of the end. begin()
 * comes first, then handle() turns events into moveTo(), drop() or cancel(). moveTo() keeps the
 * destination and its latest answer, and drop() acts on them. Both ways out finish in end().
 */
#include "Platform/Views/Internal/DraggingSession.h"

#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Internal/ScopedValue.h"
#include "Platform/Views/Window.h"

#include <algorithm>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kImageOpacity = 0.85;

class DragImageView final : public View {
public:
    explicit DragImageView(Image image)
        : mImage(std::move(image))
    {
    }

    void drawRect(const Rect&) override { mImage.drawInRect(bounds()); }

private:
    Image mImage;
};

std::shared_ptr<Window> makeImageWindow(const Image& image)
{
    auto window = std::make_shared<Window>(Rect({}, image.size()));
    window->setOpaque(false);
    window->setBackgroundColor(Color::clearColor());
    window->setAlphaValue(kImageOpacity);
    // The image travels with the pointer and must not take the mouse events itself.
    window->setIgnoresMouseEvents(true);
    window->setLevel(WindowLevel::PopUpMenu);
    window->setContentView(std::make_shared<DragImageView>(image));
    return window;
}

DraggingDestination& asDestination(View& view)
{
    // The cast throws for a view that is no destination; destinationAt() returns only views that
    // have passed the same test.
    return dynamic_cast<DraggingDestination&>(view);
}

bool isEscape(const Event& event)
{
    return event.type == EventType::KeyDown && event.keyCode == KeyCode::Escape;
}

} // namespace

// The source must be in a window, since its location is converted through it. The offset leads
// from the pointer to the image's corner on the screen: a pointer at (100, 100) and a corner at
// (94, 94) give (-6, -6), which is added to each later position. It is computed from mPointer, so
// that member has to be declared first.
DraggingSession::DraggingSession(
    View& source, const Image& image, Point location, const Event& event, Pasteboard pasteboard)
    : mSourceHold(&source)
    , mSource(dynamic_cast<DraggingSource*>(&source))
    , mImageWindow(makeImageWindow(image))
    , mPointer(event.locationOnScreen)
    , mImageOffset(source.window()->convertPointToScreen(source.convertPointToView(location, nullptr)) - mPointer)
{
    mInfo.pasteboard = std::move(pasteboard);
    mInfo.source = retain(&source);
    if (mSource)
        mInfo.sourceOperationMask = mSource->draggingSourceOperationMask();
}

// A drag may get under way far from its press, over a destination, and be let go there before the pointer moves again.
void DraggingSession::begin()
{
    mImageWindow->setFrameOrigin(mPointer + mImageOffset);
    if (!mImageWindow->frame().isEmpty())
        mImageWindow->orderFront();
    if (mSource)
        mSource->draggingSessionWillBegin(mPointer + mImageOffset);
    moveTo(mPointer);
}

// A move without a button means that the release went astray.
bool DraggingSession::isEndedBy(const Event& event)
{
    return event.isMouseUp() || event.type == EventType::MouseMoved || isEscape(event);
}

void DraggingSession::handle(const Event& event)
{
    if (event.isMouseUp()) {
        // A release away from the last position first brings the destination up to date, so the
        // drop goes to the view under it.
        if (event.locationOnScreen != mPointer)
            moveTo(event.locationOnScreen);
        drop();
    } else if (isEndedBy(event)) {
        cancel();
    } else if (event.isDrag()) {
        moveTo(event.locationOnScreen);
    } else if (event.type == EventType::FlagsChanged) {
        // The same point again gives the destination a chance to change its answer for the new
        // modifiers.
        moveTo(mPointer);
    }
}

void DraggingSession::cancel()
{
    leaveDestination();
    end(DragOperation::None, true);
}

void DraggingSession::moveTo(Point pointer)
{
    mPointer = pointer;
    mImageWindow->setFrameOrigin(pointer + mImageOffset);

    const auto destination = destinationAt(pointer);
    const ChainHold hold(destination.get());
    // The old destination hears of the exit before the new one hears of the entry. The window is
    // tested afterwards because that exit handler may have taken the new view out of it.
    if (destination != mDestination)
        leaveDestination();
    if (destination && destination->window()) {
        mInfo.location = destination->window()->convertPointFromScreen(pointer);
        // Entry is reported only on a change, and an update follows at once. If the entry answers
        // Copy and the update gives nothing, Copy stands.
        if (std::exchange(mDestination, destination) != destination)
            mOperation = asDestination(*destination).draggingEntered(mInfo);
        mOperation = asDestination(*destination).draggingUpdated(mInfo).value_or(mOperation);
    }

    if (mSource)
        mSource->draggingSessionMoved(pointer + mImageOffset);
}

void DraggingSession::drop()
{
    mImageWindow->orderOut();
    const ChainHold hold(mDestination.get());
    // An answer of Copy | Move to a source that allows only Copy leaves Copy. leaveDestination()
    // clears the operation along with the destination, so the test for None below also comes
    // before any use of a null destination.
    const DragOperation operation = mOperation & mInfo.sourceOperationMask;
    const bool isPerformed = operation != DragOperation::None && mDestination->window()
        && asDestination(*mDestination).prepareForDragOperation(mInfo)
        && asDestination(*mDestination).performDragOperation(mInfo);

    // A destination that performed the drop gets the conclusion and no exit; one that refused at
    // any step gets the exit.
    if (isPerformed)
        asDestination(*mDestination).concludeDragOperation(mInfo);
    else
        leaveDestination();
    end(isPerformed ? operation : DragOperation::None, false);
}

void DraggingSession::end(DragOperation operation, bool cancelled)
{
    mImageWindow->orderOut();
    // Set before the source is told, because isDragCancelled() reads it from within that call.
    const ScopedValue flag(Application::shared().state().isDragCancelled, cancelled);
    if (mSource)
        mSource->draggingSessionEnded(mPointer + mImageOffset, operation);
}

std::shared_ptr<View> DraggingSession::destinationAt(Point pointer) const
{
    const Application& application = Application::shared();
    Window* window = application.windowAtPoint(pointer);
    if (!window || application.isBlockedByModal(window))
        return nullptr;

    const auto isOffered = [this](const std::string& type) { return mInfo.pasteboard.hasType(type); };
    const Point location = window->convertPointFromScreen(pointer);
    // A view that is no destination, has no matching type or declines the point passes the drag up
    // to its superview.
    for (View* view = window->viewAt(location); view; view = view->superview()) {
        const auto* destination = dynamic_cast<DraggingDestination*>(view);
        if (destination && std::ranges::any_of(view->registeredDraggedTypes(), isOffered)
            && destination->takesDragsAt(location))
            return retain(view);
    }
    return nullptr;
}

void DraggingSession::leaveDestination()
{
    // Both members are cleared before the call, so a nested call finds no destination and sends no
    // second exit.
    mOperation = DragOperation::None;
    if (const auto destination = std::exchange(mDestination, nullptr))
        asDestination(*destination).draggingExited(mInfo);
}

} // namespace Tavon::Ardenix::Platform
