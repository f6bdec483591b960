// What the view layer asks of the window system, other than windows and screens.
#pragma once

#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Geometry.h"

#include <functional>

namespace Tavon::Ardenix::Platform {

class Cursor;

/// Turns the run loop within a call that has to wait. It lives on that call's stack.
class NestedLoop {
public:
    /// Returns after stop(), at once if that has been called already, or when the host quits.
    void run();
    /// Takes effect when the present handler has returned.
    void stop()
    {
        mStopped = true;
        if (mExit)
            mExit();
    }
    bool wasStopped() const { return mStopped; }

private:
    std::function<void()> mExit;
    bool mStopped = false;
};

namespace WindowSystem {

/// From now on, input goes to Application::sendEvent(), also that of an application that Qt makes anew.
void startInput();
void handleWaitingEvents();
/// Answers whether it did.
bool endApplicationIfUnused();
Point pointerLocation();
void beep();
/// Whether a window of the process, one of the host's included, has the focus. Always offscreen.
bool isApplicationActive();

/// Null hides the pointer.
void showCursor(const Cursor* cursor);

void showToolTip(const String& text, Point screenPoint);
void hideToolTip();

} // namespace WindowSystem

} // namespace Tavon::Ardenix::Platform
