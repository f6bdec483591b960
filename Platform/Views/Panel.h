// An auxiliary window, such as a palette or a pop-up. Unlike a plain window it can take the keyboard without having a
// title bar.
#pragma once

#include "Platform/Views/Window.h"

namespace Tavon::Ardenix::Platform {

class Panel : public Window {
public:
    using Window::Window;

    void setFloatingPanel(bool floats) { setLevel(floats ? WindowLevel::Floating : WindowLevel::Normal); }

    bool becomesKeyOnlyIfNeeded() const override { return mBecomesKeyOnlyIfNeeded; }
    void setBecomesKeyOnlyIfNeeded(bool onlyIfNeeded) { mBecomesKeyOnlyIfNeeded = onlyIfNeeded; }

    bool worksWhenModal() const override { return mWorksWhenModal; }
    void setWorksWhenModal(bool works) { mWorksWhenModal = works; }

    bool canBecomeKeyWindow() const override { return true; }
    bool canBecomeMainWindow() const override { return false; }

private:
    bool mBecomesKeyOnlyIfNeeded = false;
    bool mWorksWhenModal = false;
};

} // namespace Tavon::Ardenix::Platform
