// The shape of the pointer, as a value. The current cursor shows over all the application's windows, the host's
// included; only the arrow lets their widgets show cursors of their own.
#pragma once

#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix::Platform {

class Cursor {
public:
    enum class Shape { Arrow, IBeam, Crosshair, OpenHand, ClosedHand, Picture };

    Cursor() = default;
    /// The hot spot is measured from the top left of the image. A null image gives the arrow.
    Cursor(Image image, Point hotSpot);

    static Cursor arrowCursor() { return {}; }
    static Cursor iBeamCursor() { return Cursor(Shape::IBeam); }
    static Cursor crosshairCursor() { return Cursor(Shape::Crosshair); }
    static Cursor openHandCursor() { return Cursor(Shape::OpenHand); }
    static Cursor closedHandCursor() { return Cursor(Shape::ClosedHand); }

    static Cursor currentCursor();
    void set() const;
    /// Sets this cursor and remembers the current one for pop(), which does nothing when none is remembered.
    void push() const;
    static void pop();
    /// Like set(), except that pushed cursors go on showing: this is the one that the last pop() comes back to.
    void setUnderPushed() const;

    /// The pointer shows again once every hide() has had its unhide().
    static void hide();
    static void unhide();
    static bool isHidden();

    Shape shape() const { return mShape; }
    const Image& image() const { return mImage; }
    Point hotSpot() const { return mHotSpot; }

    bool operator==(const Cursor&) const = default;

private:
    explicit Cursor(Shape shape)
        : mShape(shape)
    {
    }

    Shape mShape = Shape::Arrow;
    Image mImage;
    Point mHotSpot;
};

} // namespace Tavon::Ardenix::Platform
