/*
 * Draws an image button's picture and turns mouse and key events into messages to a delegate that
 * it holds weakly. pictureRect() is shared by drawing and hover tracking, so the pointer counts as
 * inside only over the picture. The enter and exit handlers keep the hover flag that decides
 * whether a press is reported. The event kept by mouseDown() lives until mouseUp() and serves
 * drags and holds in between. What the delegate says it handles decides between a report and the
 * menu.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Images/TAImageButton.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"

namespace Tavon::Ardenix {

using Platform::BezierPath;
using Platform::Event;
using Platform::Rect;
using Delegate = TAImageButtonDelegate;

namespace {

constexpr double kFocusRingInset = 3;
constexpr double kTriangleSide = 6;
constexpr double kTriangleOutlineWidth = 0.5;

// Space and the line-ending characters click. Tab is not among them, so keyDown() passes it on to
// the base class.
bool isClickKey(char16_t character)
{
    return std::u16string_view(u" \n\v\f\r\u0085\u2028\u2029").find(character) != std::u16string_view::npos;
}

} // namespace

Rect pictureRectIn(const Framework::ImageControl& control, const Utility::ImageBuffer* picture, double boxHeight)
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // A missing picture is measured as 0 by 0. The size must come first, because the position is
    // worked out from it.
    control.calculateImageSize(picture ? static_cast<int>(picture->getWidth()) : 0,
        picture ? static_cast<int>(picture->getHeight()) : 0, width, height);
    // An example of the flip below: in a box 50 high, a picture 20 high and 10 from the top gets y
    // = 50 - 10 - 20 = 20.
    control.calculateImagePosition(x, y, width, height);
    // The control counts from its top; the view's origin is at its bottom.
    return Rect(x, boxHeight - y - height, width, height);
}

void TAImageButton::setFrameworkObject(const Framework::ImageButton* model)
{
    mFrameworkObject = model;
    // The tracked rectangle comes from the model. With a null model this removes the old area and
    // adds none.
    updateTrackingAreas();
}

Platform::Size TAImageButton::size() const
{
    if (!mFrameworkObject)
        return {};
    return Platform::Size(Framework::orZero(mFrameworkObject->Width()), Framework::orZero(mFrameworkObject->Height()));
}

void TAImageButton::setEnabled(bool enabled)
{
    // The flag changes first, so that acceptsFirstResponder() already says no while the keyboard
    // is given up.
    mEnabled = enabled;
    if (!enabled)
        DisabledLook::giveUpKeyboard(*this);
}

bool TAImageButton::exposesBinding(Platform::ViewBinding binding) const
{
    return binding == Platform::ViewBinding::Enabled || TAView::exposesBinding(binding);
}

bool TAImageButton::isInADialog() const
{
    const Platform::Window* own = window();
    // Without the null check, a button in no window would match when no modal window is running.
    return own && own == Platform::Application::shared().modalWindow();
}

bool TAImageButton::canBecomeKeyView() const
{
    // Outside a dialog the base class decides. Inside one its answer is not asked for, and the
    // button applies its own conditions.
    if (!isInADialog())
        return TAView::canBecomeKeyView();
    return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor() && validateProposedFirstResponder(*this, Event());
}

Rect TAImageButton::focusRingMaskBounds() const
{
    return isInADialog() && !mShowFocusRing ? pictureRect() : TAView::focusRingMaskBounds();
}

bool TAImageButton::becomeFirstResponder()
{
    // Refusing here leaves the flag that drawRect() reads for the ring untouched.
    if (!mEnabled)
        return false;
    mIsFirstResponder = true;
    setNeedsDisplay();
    return true;
}

bool TAImageButton::resignFirstResponder()
{
    mIsFirstResponder = false;
    setNeedsDisplay();
    return true;
}

void TAImageButton::updateTrackingAreas()
{
    TAView::updateTrackingAreas();
    // The old area has to go before the new one is added, or both would report the pointer. The
    // new area keeps the rectangle of this moment, so a picture that moves or changes size needs
    // another call.
    if (mHoverTrackingArea)
        removeTrackingArea(mHoverTrackingArea);
    mHoverTrackingArea.reset();
    if (mFrameworkObject) {
        mHoverTrackingArea = addTrackingArea(
            pictureRect(), Platform::TrackingArea::MouseEnteredAndExited | Platform::TrackingArea::ActiveInActiveApp);
    }
}

Rect TAImageButton::pictureRect() const
{
    const Utility::ImageBuffer* picture = mFrameworkObject ? mFrameworkObject->currentPicture() : nullptr;
    const Rect rect = mFrameworkObject ? pictureRectIn(*mFrameworkObject, picture, bounds().size.height) : Rect();
    // An empty rectangle returns here, before the divisions by its sides.
    if (rect.isEmpty() || (rect.width() <= bounds().width() && rect.height() <= bounds().height()))
        return rect;
    // A picture larger than the button, as a frame that its parent gives it may be, shrinks into it, in its middle.
    const double scale = std::min(bounds().width() / rect.width(), bounds().height() / rect.height());
    // In a button of 40 by 20, a picture of 80 by 80 gets the scale min(0.5, 0.25) = 0.25. It
    // becomes 20 by 20 and sits at x = 10, y = 0.
    const Platform::Size size(rect.width() * scale, rect.height() * scale);
    return {bounds().midX() - size.width / 2, bounds().midY() - size.height / 2, size.width, size.height};
}

void TAImageButton::drawRect(const Rect&)
{
    // A picture can only come from a model, so past the null check mFrameworkObject is used
    // without another test.
    const Utility::ImageBuffer* picture = mFrameworkObject ? mFrameworkObject->currentPicture() : nullptr;
    if (!picture)
        return;

    const Rect rect = pictureRect();
    const bool hasRing = mIsFirstResponder && mShowFocusRing;
    const Rect focusRect = hasRing ? rect.inset(kFocusRingInset, kFocusRingInset) : rect;

    // Painted from back to front: the triangle and the ring would vanish under the picture if it
    // came later.
    picture->createCGImage().drawInRect(rect);
    if (mFrameworkObject->showDisclosureTriangle())
        drawDisclosureTriangle(focusRect.size.width);
    if (hasRing)
        Platform::drawFocusRing(focusRect);
}

void TAImageButton::drawDisclosureTriangle(double right) const
{
    const Platform::Point foot(right - kTriangleSide, 0);
    const Platform::Point tip(right, kTriangleSide);
    // With right = 32 the corners are (26, 0), (32, 6) and (32, 0). Only the slanted side gets an
    // outline.
    BezierPath::withPolygon({foot, tip, {right, 0}}).fill(mActiveFillColor);

    BezierPath diagonal = BezierPath::withLine(foot, tip);
    diagonal.setLineWidth(kTriangleOutlineWidth);
    diagonal.stroke(mActiveOutlineColor);
}

void TAImageButton::keyDown(const Event& event)
{
    // Repeats go to the base class, so a key held down clicks once.
    if (event.isARepeat || !isClickKey(event.keyCharacter())) {
        TAView::keyDown(event);
        return;
    }
    // The model takes a release for a click only over the button. In a dialog, where Tab brings the keyboard here,
    // the key clicks it wherever the pointer is; the click may take the button away.
    const auto self = retain(this);
    // Worked out once, before the click: the click may close the dialog, and an entered report
    // must still get its exited one. Both go straight to the delegate, which leaves
    // mInTrackingRect telling where the pointer really is.
    const bool pointerAway = !mInTrackingRect && isInADialog();
    if (pointerAway)
        report(&Delegate::imageButtonDidReceiveMouseEntered);
    mouseUp({});
    if (pointerAway)
        report(&Delegate::imageButtonDidReceiveMouseExited);
}

void TAImageButton::mouseEntered(const Event&)
{
    mInTrackingRect = true;
    report(&Delegate::imageButtonDidReceiveMouseEntered);
}

void TAImageButton::mouseExited(const Event&)
{
    mInTrackingRect = false;
    report(&Delegate::imageButtonDidReceiveMouseExited);
    extendedToolTip().close();
}

void TAImageButton::mouseDown(const Event& event)
{
    extendedToolTip().close();
    // A press that pops up the menu is not kept, so no drag or hold follows from it. A handled
    // press outside the picture is dropped.
    if (!isDelegateActionHandledOrFlyout()) {
        popUpMenu(event);
    } else if (mInTrackingRect) {
        mMouseDownEvent = event;
        report(&Delegate::imageButtonDidReceiveMouseDown);
        if (event.clickCount == 2)
            report(&Delegate::imageButtonDidReceiveMouseDoubleClick);
    }
}

void TAImageButton::mouseDragged(const Event& event)
{
    // Tracking areas are silent during a drag, yet leaving the picture must call the click off.
    if (!mMouseDownEvent || !mHoverTrackingArea)
        return;
    // Only a crossing of the edge reports, once each way. The press is kept on leaving, so
    // dragging back in enters again.
    const bool inside = mouseInRect(locationOf(event), mHoverTrackingArea->rect());
    if (inside && !mInTrackingRect)
        mouseEntered(event);
    else if (!inside && mInTrackingRect)
        mouseExited(event);
}

void TAImageButton::mouseUp(const Event&)
{
    if (isDelegateActionHandledOrFlyout())
        report(&Delegate::imageButtonDidReceiveMouseUp);
    // Cleared whether or not the release was reported, so that later drags are ignored and a late
    // hold finds no press.
    mMouseDownEvent.reset();
}

void TAImageButton::buttonWasHeld()
{
    // A delegate that handles only presses or clicks still gets the menu on a hold. The press is
    // copied, so a release during the menu can clear the member without touching the event in use.
    if (ask(&Delegate::isLeftButtonHoldHandled) || ask(&Delegate::isFlyout))
        report(&Delegate::imageButtonDidReceiveMouseHeld);
    else if (const std::optional<Event> press = mMouseDownEvent)
        popUpMenu(*press);
}

void TAImageButton::rightMouseDown(const Event& event)
{
    extendedToolTip().close();
    if (!ask(&Delegate::isRightButtonDownHandled))
        popUpMenu(event);
    else if (mInTrackingRect)
        report(&Delegate::imageButtonDidReceiveRightMouseDown);
}

void TAImageButton::rightMouseUp(const Event&)
{
    if (ask(&Delegate::isRightButtonDownHandled))
        report(&Delegate::imageButtonDidReceiveRightMouseUp);
}

bool TAImageButton::isDelegateActionHandledOrFlyout() const
{
    return ask(&Delegate::isLeftButtonDownHandled) || ask(&Delegate::isLeftButtonHoldHandled)
        || ask(&Delegate::isClickHandled) || ask(&Delegate::isFlyout);
}

void TAImageButton::report(void (Delegate::*message)(TAImageButton&))
{
    // The shared pointer keeps the delegate alive during the call. Once the delegate has gone,
    // messages are dropped.
    if (const auto receiver = delegate())
        (*receiver.*message)(*this);
}

bool TAImageButton::ask(bool (Delegate::*question)() const) const
{
    const auto receiver = delegate();
    // A missing delegate answers no to everything, which sends presses to the menu.
    return receiver && (*receiver.*question)();
}

void TAImageButton::popUpMenu(const Event& event)
{
    if (const auto shown = menu(); shown && mEnabled)
        Platform::Menu::popUpContextMenu(shown, event, this);
}

} // namespace Tavon::Ardenix
