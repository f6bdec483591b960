// What the sources of drags between palettes and docks tell the drag manager. The dragged objects travel this way; the
// pasteboard only says what kind they are.
#pragma once

#include "DataBinding/Client/Enumerations.h"
#include "Platform/Views/Dragging.h"
#include "Platform/Views/Screen.h"
#include "Vantakit/Public/Rect.h"

namespace Tavon::Ardenix::Framework {
class DockLayout;
class IDockableObject;
class Object;
class Palette;
} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix {

class IObjectController;

/// A tab or a whole tab group.
inline constexpr char TAPanelDragType[] = "com.tavon.ardenix.panel";
inline constexpr char TABarDragType[] = "com.tavon.ardenix.bar";

/// These are not the values of DockStyle.
enum class ScreenEdge { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class SupportsDragging {
public:
    /// Concludes the source's drag, should it be under way.
    virtual ~SupportsDragging();

    virtual std::vector<Framework::Object*> draggingObjects() const = 0;
    /// The controller of the dragged objects. May be null.
    virtual IObjectController* objectController() = 0;
};

class SupportsDocking {
public:
    virtual ~SupportsDocking() = default;

    /// It is asked which sides it accepts. Null when nothing can dock.
    virtual Framework::IDockableObject* dockableObject() const = 0;
    /// The height that the objects take in a dock, which has to have that much room left for them.
    virtual int heightToDock() const { return 0; }
    /// Whether the objects dock at that side of the first screen when they are let go there, among all the `touched`
    /// sides that the pointer is at. The strip along the side shows it.
    virtual bool docksAt(Framework::DockStyle side, Framework::DockStyle touched) const;
    virtual void dockObjectsOnScreen(const Platform::Screen& screen, ScreenEdge edge) = 0;
};

class SupportsThinAirDropping {
public:
    virtual ~SupportsThinAirDropping() = default;

    /// Moves the objects into a new palette that has its bottom left corner at that point of the screen.
    virtual void dockObjectsAtPoint(Platform::Point point) = 0;
};

/// A shown dock and its window.
struct ShownDock {
    Framework::DockLayout* node;
    Platform::Window* window;
};

/// The pointer at the top row or the right column of a screen lies on the screen's far edge, which the screen does not
/// hold: such a point is taken one point inside, where the pointer is seen.
Platform::Point withinItsScreen(Platform::Point pointer);

/// The dock whose window lies under that point of the screen, other than `except`.
std::optional<ShownDock> dockWindowAt(Platform::Point point, const Platform::Window* except = nullptr);

/// A view that the user drags panels or a bar out of. It keeps the drag manager informed of its session.
class PanelDragSource : public Platform::DraggingSource, public SupportsDragging, public SupportsThinAirDropping {
public:
    Platform::DragOperation draggingSourceOperationMask() const override { return Platform::DragOperation::Move; }
    void draggingSessionWillBegin(Platform::Point) override;
    void draggingSessionMoved(Platform::Point) override;
    /// What no view has taken is docked or torn off, unless the user cancelled the drag.
    void draggingSessionEnded(Platform::Point point, Platform::DragOperation operation) override;

    /// Moves a palette that a drop has made, grown or left at a side onto the visible frame of its screen, as far as it
    /// fits. One that the program has moved already, as out of a dock's way, is treated as one moved here.
    static void keepOnScreen(Framework::Palette& palette, bool movedAlready = false);

protected:
    /// The image starts over the view, moved by as much as the pointer has moved since the press at `pressInWindow`: a
    /// drag that gets under way only once the pointer is far from the press, as after a quick flick, still has the
    /// image, and the drop, where the pointer is.
    static void startSession(Platform::View& view, const Platform::Image& image, Platform::Point pressInWindow,
        const Platform::Event& event, const char* type);
    /// The top left corner, as the layout counts, of something that high which stands on a point of the screen, or
    /// hangs from the top of that screen where it would stand higher.
    static Utility::Point cornerAbove(Platform::Point point, int height);
    /// Whether a palette, a bar or a dock shows at the point. What is let go there and refused by it is placed by the
    /// program, which keeps it clear of the others, and not where the painter let it go.
    static bool isOverAnotherWindow(Platform::Point point);
};

} // namespace Tavon::Ardenix
