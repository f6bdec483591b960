/*
 * Draws a dragged library item in a small window of its own and moves that window with the
 * pointer. The factory function builds the window around a drag view; dragUpdate is then called as
 * the drag goes on, turns the modifier keys and the target's validity into three flags, and
 * repaints when one changes. Drawing picks at most one badge from those flags.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryItemDragView.h"

#include "Platform/Graphics/Context.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

/// The badge overlaps the picture by this much at the bottom right.
constexpr double kMargin = 8;
// Twice the margin, so a quarter of the badge lies on the picture. For a 64 by 64 picture the
// window is 72 by 72, the picture starts at (0, 8), and the badge fills x 56 to 72 and y 0 to 16.
constexpr double kBadgeSide = 16;
/// The window keeps this far to the left of and above the pointer.
constexpr double kPointerDistance = 16;

} // namespace

std::shared_ptr<Window> TALibraryItemDragView::createDragWindowWithImage(const Image& image, Size size)
{
    const Rect frame(0, 0, size.width + kMargin, size.height + kMargin);
    auto window = std::make_shared<Window>(frame, Window::Borderless);
    window->setLevel(WindowLevel::PopUpMenu);
    // The pointer lies 16 points inside the window's top left corner, so without this the window
    // itself would be under the mouse instead of the drop target.
    window->setIgnoresMouseEvents(true);
    window->setBackgroundColor(Color::clearColor());
    window->setOpaque(false);
    window->setContentView(std::make_shared<TALibraryItemDragView>(frame, image));
    return window;
}

TALibraryItemDragView::TALibraryItemDragView(const Rect& frame, const Image& image)
    : View(frame)
    , mImage(image)
    , mCopyBadge(libraryBadge("add_badge"))
    , mCustomPaletteBadge(libraryBadge("gear"))
    , mNoDropBadge(libraryBadge("no_drop"))
{
}

void TALibraryItemDragView::dragUpdate(
    Point point, bool withCustomPalettesEnabled, bool andCopyAllowed, bool inValidTarget)
{
    if (mValidTarget != inValidTarget) {
        mValidTarget = inValidTarget;
        setNeedsDisplay();
    }
    const ModifierFlags keys = TALibraryView::currentKeyModifiers();
    // The modifiers are compared as a whole, not bit by bit. The copy and custom palette flags
    // exclude each other, and a key whose action is not allowed leaves both as they were. The
    // tests of the current flags avoid a repaint on each pointer move.
    if (keys == kShiftKeyMask && withCustomPalettesEnabled && !mCustomPalette) {
        mCustomPalette = true;
        mCopy = false;
        setNeedsDisplay();
    } else if (keys == kOptionKeyMask && andCopyAllowed && !mCopy) {
        mCustomPalette = false;
        mCopy = true;
        setNeedsDisplay();
    } else if (keys == 0 && (mCopy || mCustomPalette)) {
        mCopy = mCustomPalette = false;
        setNeedsDisplay();
    }
    // Draws a changed badge at once instead of waiting for the next display pass.
    displayIfNeeded();
    if (Window* dragWindow = window())
        dragWindow->setFrameTopLeftPoint({point.x - kPointerDistance, point.y + kPointerDistance});
}

void TALibraryItemDragView::drawRect(const Rect&)
{
    const Size size = bounds().size;
    const Rect picture(0, kMargin, size.width - kMargin, size.height - kMargin);
    mImage.drawInRect(picture, {}, CompositingOperation::Copy, 0.75);
    frameRect(picture, Color::grayColor());

    const Image* badge = nullptr;
    // The order sets the priority: the custom palette badge shows even over an invalid target, and
    // an invalid target hides the copy badge. A plain drag over a valid target has no badge.
    if (mCustomPalette)
        badge = &mCustomPaletteBadge;
    else if (!mValidTarget)
        badge = &mNoDropBadge;
    else if (mCopy)
        badge = &mCopyBadge;
    if (badge)
        badge->drawInRect({size.width - kBadgeSide, 0, kBadgeSide, kBadgeSide}, {}, CompositingOperation::Copy, 1);
}

} // namespace Tavon::Ardenix
