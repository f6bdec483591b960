// Follows the drag of a palette, of tabs or of a bar. It lights up the side of the first screen that the pointer is at,
// and docks or tears off what no view takes. The one instance is made on first use and ends with the framework.
//
// A source calls didBeginDrag(), dragUpdated() for every move, didFinishDragAtPoint() for a drop that no view took, and
// always dragConcluded().
#pragma once

#include "DataBinding/Client/Enumerations.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PanelDragSource.h"

namespace Tavon::Ardenix {

class TADockingAreaView;

class TAPanelDragManager {
public:
    static TAPanelDragManager& sharedManager();
    /// Concludes the drag if it is that source's.
    static void forget(const SupportsDragging& source);

    /// Null between drags.
    SupportsDragging* draggingClient() const { return mDraggingClient; }
    std::vector<Framework::Object*> draggingObjects() const;
    const Platform::Window& dockWindow() const { return *mDockWindow; }

    void didBeginDrag(SupportsDragging& source) { mDraggingClient = &source; }
    void dragUpdated();
    /// The rectangle is on the screen.
    void dragUpdatedWith(const Platform::Rect& rect);
    /// The pointer decides whether the objects dock. The point is where they go if they do not.
    void didFinishDragAtPoint(Platform::Point point);
    void dragConcluded();

private:
    TAPanelDragManager();

    bool dockAtPointer();

    SupportsDragging* mDraggingClient = nullptr;
    std::shared_ptr<TADockingAreaView> mDockingAreaView;
    std::shared_ptr<Platform::Window> mDockWindow;
};

Framework::DockStyle dockStyleOf(ScreenEdge edge);

} // namespace Tavon::Ardenix
