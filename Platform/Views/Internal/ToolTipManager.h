// Shows the tool-tip of the place where the pointer has come to rest. The application owns it.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class ToolTipManager {
public:
    static constexpr TimeInterval kDelay = 0.75;

    /// The pointer is at `point` in `window`, or in no window at all.
    void update(Window* window, Point point);
    /// Takes the tip away until the pointer comes to another place.
    void dismiss();

private:
    /// A view, and the rectangle of it that has the tip.
    struct Place {
        std::weak_ptr<View> view;
        Rect rect;
        View::ToolTipProvider provider;
    };

    static Place find(const std::shared_ptr<View>& view, Point pointInSuperview);
    void show();

    std::weak_ptr<Window> mWindow;
    Point mPoint;
    Place mPlace;
    Handle mTimer;
    bool mIsShowing = false;
};

} // namespace Tavon::Ardenix::Platform
