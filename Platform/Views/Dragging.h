// Drag and drop between the views of this process. A view takes part by deriving from DraggingSource, from
// DraggingDestination, or from both. The session holds the source view until the drag has ended.
#pragma once

#include "Platform/Graphics/Image.h"
#include "Platform/Views/Pasteboard.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

enum class DragOperation : unsigned { None = 0, Copy = 1, Link = 2, Generic = 4, Move = 16, Every = ~0U };

constexpr DragOperation operator|(DragOperation a, DragOperation b)
{
    return static_cast<DragOperation>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr DragOperation operator&(DragOperation a, DragOperation b)
{
    return static_cast<DragOperation>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

/// What a destination learns of the drag over it.
struct DraggingInfo {
    Pasteboard pasteboard;
    std::shared_ptr<View> source;
    DragOperation sourceOperationMask = DragOperation::Every;
    /// The pointer, in the coordinates of the destination's window.
    Point location;
};

/// The points are those of the drag image's bottom left corner, on the screen.
class DraggingSource {
public:
    virtual ~DraggingSource() = default;

    virtual DragOperation draggingSourceOperationMask() const { return DragOperation::Every; }
    virtual void draggingSessionWillBegin(Point) {}
    /// Also comes when a modifier key changes.
    virtual void draggingSessionMoved(Point) {}
    /// The operation is None when no destination took the drop, and when Escape cancelled the drag.
    virtual void draggingSessionEnded(Point, DragOperation) {}
};

/// The destination is the view under the pointer, or its nearest ancestor, that is registered for one of the types.
class DraggingDestination {
public:
    virtual ~DraggingDestination() = default;

    /// A view can leave a part of itself to its ancestors. The point is in the window's coordinates.
    virtual bool takesDragsAt(Point) const { return true; }

    virtual DragOperation draggingEntered(const DraggingInfo&) { return DragOperation::None; }
    /// Without an answer, the last one stands.
    virtual std::optional<DragOperation> draggingUpdated(const DraggingInfo&) { return std::nullopt; }
    /// Also comes when the drop is refused or the drag is cancelled.
    virtual void draggingExited(const DraggingInfo&) {}
    virtual bool prepareForDragOperation(const DraggingInfo&) { return true; }
    virtual bool performDragOperation(const DraggingInfo&) { return false; }
    virtual void concludeDragOperation(const DraggingInfo&) {}
};

/// Starts a drag from within the handler of `event`, and returns at once. The image starts with its bottom left corner
/// at `location` in the source and keeps its distance to the pointer. The source gets no more events of the gesture.
/// Nothing happens while another drag is under way.
void beginDraggingSession(View& source, const Image& image, Point location, const Event& event, Pasteboard pasteboard);

/// The same, but returns only when the drag has ended.
void dragImage(View& source, const Image& image, Point location, const Event& event, Pasteboard pasteboard = {});

/// Drags a swatch of the colour, and returns when the drag has ended.
void dragColor(View& source, const Color& color, const Event& event);

/// Within draggingSessionEnded(), whether the user gave the drag up rather than dropped it.
bool isDragCancelled();

} // namespace Tavon::Ardenix::Platform
