// A flyout opened by a hold is worked as a menu is: with the button still down, the pointer slides to a tool of the
// window, which lights up, and letting go there picks it. The slide ends with the release, wherever it is; a
// release elsewhere picks nothing and leaves the window to clicks. Its owner ends it by destroying it.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Foundation/Liveness.h"

namespace Tavon::Ardenix::Platform {
struct Event;
}

namespace Tavon::Ardenix::Framework {
class IFrameworkObject;
class ImageButton;
} // namespace Tavon::Ardenix::Framework

namespace Tavon::Ardenix::Framework::Cocoa {

class FlyoutSlide {
public:
    /// `window` is the flyout's window, which must outlive the slide.
    explicit FlyoutSlide(IFrameworkObject& window);
    FlyoutSlide(const FlyoutSlide&) = delete;
    FlyoutSlide& operator=(const FlyoutSlide&) = delete;
    ~FlyoutSlide();

    /// Whether the left button is down in the event that is being handled, as during a hold.
    static bool isButtonHeld();

private:
    bool follow(const Platform::Event& event);
    ImageButton* toolAt(const Platform::Event& event) const;
    void light(ImageButton* tool);

    IFrameworkObject& mWindow;
    ImageButton* mLit = nullptr;
    Platform::Liveness::Token mLitLife;
    Platform::Handle mMonitor;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
