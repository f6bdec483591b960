// Shows a view controller's view in a small frameless window beside a view. It never takes the keyboard or the mouse,
// and stays until it is closed or destroyed.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <memory>

namespace Tavon::Ardenix::Platform {

class View;
class ViewController;
class Window;

enum class RectEdge { MinX = 0, MinY = 1, MaxX = 2, MaxY = 3 };

class Popover {
public:
    Popover() = default;
    Popover(const Popover&) = delete;
    Popover& operator=(const Popover&) = delete;
    virtual ~Popover();

    /// The size of its view is the size of the popover.
    const std::shared_ptr<ViewController>& contentViewController() const { return mController; }
    void setContentViewController(std::shared_ptr<ViewController> controller);

    /// The rectangle and the edge are in the view's coordinates; an empty rectangle stands for its bounds. Where the
    /// screen has no room, the opposite edge is used. Without content, or for a view in no window, nothing happens.
    virtual void showRelativeToRect(const Rect& rect, View& view, RectEdge preferredEdge);
    virtual void close();
    bool isShown() const;

    /// Null until the popover is first shown.
    Window* window() const { return mWindow.get(); }

private:
    std::shared_ptr<ViewController> mController;
    std::shared_ptr<Window> mWindow;
};

} // namespace Tavon::Ardenix::Platform
