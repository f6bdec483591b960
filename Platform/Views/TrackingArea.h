// A rectangle of a view whose owner hears of the pointer, whether or not other views cover it. It is silent while a
// button is held. The view it is added to shares it with whoever wants to remove it later.
#pragma once

#include "Platform/Graphics/Geometry.h"

#include <memory>
#include <utility>

namespace Tavon::Ardenix::Platform {

class Responder;

class TrackingArea {
public:
    using Options = unsigned;
    enum Option : Options {
        MouseEnteredAndExited = 0x1,
        MouseMoved = 0x2,
        CursorUpdate = 0x4,
        /// Without this option or the next the area works in every window, also while another application is active.
        ActiveInKeyWindow = 0x20,
        /// The area works while the application is active, in any of its windows.
        ActiveInActiveApp = 0x40,
        /// The area is whatever shows of the view, and its own rectangle is ignored.
        InVisibleRect = 0x200,
    };

    /// The owner is the view to which the area is added.
    TrackingArea(const Rect& rect, Options options)
        : mRect(rect)
        , mOptions(options)
    {
    }

    TrackingArea(const Rect& rect, Options options, std::weak_ptr<Responder> owner)
        : mRect(rect)
        , mOptions(options)
        , mHasOwner(true)
        , mOwner(std::move(owner))
    {
    }

    const Rect& rect() const { return mRect; }
    Options options() const { return mOptions; }
    bool has(Option option) const { return (mOptions & option) != 0; }

    /// Null once the owner has gone.
    std::shared_ptr<Responder> ownerIn(const std::shared_ptr<Responder>& view) const
    {
        return mHasOwner ? mOwner.lock() : view;
    }

private:
    Rect mRect;
    Options mOptions;
    bool mHasOwner = false;
    std::weak_ptr<Responder> mOwner;
};

} // namespace Tavon::Ardenix::Platform
