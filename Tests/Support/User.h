// The person in front of the screen. Input enters where the window system's does, and every action returns once its
// consequences, redrawing included, are through. While a User exists there is one screen of 1920 by 1080 points, and
// time stands still unless the user waits. What lies outside all windows counts as the host's own window.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/View.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavon::Ardenix::Framework {
class IFrameworkObject;
}

namespace Tavon::Ardenix::Testing {

/// A place on the screen: a screen point, the middle of what shows of a view or a control, or a point in one of them.
struct Spot {
    Spot(Platform::Point screenPoint);
    Spot(const Platform::View& view);
    Spot(Framework::IFrameworkObject& control);
    template <typename V>
    Spot(const std::shared_ptr<V>& view)
        : Spot(*view)
    {
    }

    /// In the view's own coordinates.
    Spot(const Platform::View& view, Platform::Point pointInView);
    /// From the control's top left corner, with y down.
    Spot(Framework::IFrameworkObject& control, Platform::Point pointInControl);

    /// In screen coordinates, with y up.
    Spot movedBy(double dx, double dy) const { return point + Platform::Point(dx, dy); }

    Platform::Point point;
};

class User {
public:
    using Keys = Platform::ModifierFlags;

    User();
    ~User();

    void hover(const Spot& spot);
    void click(const Spot& spot, Keys keys = 0);
    void doubleClick(const Spot& spot, Keys keys = 0);
    void rightClick(const Spot& spot);
    /// Goes there in several moves. It also works when a view waits for the rest of the drag in a loop of its own.
    void drag(const Spot& from, const Spot& to, Keys keys = 0);
    /// Positive notches turn the wheel towards the user, which brings the end of a list into view.
    void scroll(const Spot& spot, int notches);

    /// From now on the pointer is a pen, which presses and drags this hard, from 0 to 1. The mouse presses with 1.
    void usePen(double pressure);
    void useMouse();

    // The parts of a drag, for looking at what happens in between.
    void press(const Spot& spot);
    void dragTo(const Spot& spot);
    void release();

    /// Types into the key window. "\n" is Return and "\t" is Tab.
    void type(const Platform::String& text);
    /// A letter, or one of Platform::KeyCharacter.
    void pressKey(char16_t character, Keys keys = 0);
    /// Holds these modifier keys, and no others, from now on.
    void holdKeys(Keys keys);

    /// Plans what to do once a later call blocks, as a modal dialog, a menu or an alert does. Each plan waits for its
    /// turn until the gesture under way is complete:
    ///
    ///     user.meanwhile([&] { user.click(okButton); });
    ///     dialog.doModal();
    ///
    /// A call that blocks with nothing planned, and a plan that never gets its turn, fail the test.
    void meanwhile(std::function<void()> plan);
    /// Runs the plan whenever a call blocks and nothing else is planned, until it is replaced by an empty one.
    void whenBlocked(std::function<void()> plan);

    /// Advances the clock and fires the timers that fall due.
    void wait(Platform::TimeInterval seconds);
    /// Lets the run loop catch up.
    void settle();

    /// Rests the pointer on the spot, and gives the tool-tip that appears; empty for none.
    std::string toolTipAt(const Spot& spot);
    /// What the frontmost window there has really put on the screen, so a missing redraw shows. Null outside all.
    Platform::Color pixel(const Spot& spot);
    /// Writes a PNG file of all visible windows, menus included, where they lie.
    void saveScreenshot(const std::string& path);

private:
    struct Hands;
    std::unique_ptr<Hands> mHands;
};

} // namespace Tavon::Ardenix::Testing
