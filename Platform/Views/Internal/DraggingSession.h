// One drag, from its start to the drop. The application owns it and hands it every event meanwhile.
#pragma once

#include "Platform/Views/Dragging.h"
#include "Platform/Views/Internal/ChainHold.h"

namespace Tavon::Ardenix::Platform {

class DraggingSession {
public:
    DraggingSession(View& source, const Image& image, Point location, const Event& event, Pasteboard pasteboard);

    void begin();
    /// The application lets go of the session before it hands over such an event.
    static bool isEndedBy(const Event& event);
    void handle(const Event& event);
    void cancel();

private:
    void moveTo(Point pointer);
    void drop();
    void end(DragOperation operation, bool cancelled);
    std::shared_ptr<View> destinationAt(Point pointer) const;
    void leaveDestination();

    DraggingInfo mInfo;
    ChainHold mSourceHold;
    DraggingSource* mSource;
    std::shared_ptr<Window> mImageWindow;
    Point mPointer;
    Point mImageOffset;
    std::shared_ptr<View> mDestination;
    DragOperation mOperation = DragOperation::None;
};

} // namespace Tavon::Ardenix::Platform
