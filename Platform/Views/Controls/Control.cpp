/*
 * Joins a view to the cell that holds its look and does its drawing. Setters go to the cell, which
 * has the control redrawn through a pointer back to it; the constructor, replaceCell() and the
 * destructor keep that pointer right. The methods for focus rest on isKeyViewOfADialog(), and
 * outside a modal window most of them leave the answer to View.
 */
#include "Platform/Views/Controls/Control.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Window.h"

#include <cmath>

namespace Tavon::Ardenix::Platform {

Control::Control(const Rect& frame, std::shared_ptr<Cell> cell)
    : View(frame)
    , mCell(cell ? std::move(cell) : std::make_shared<Cell>())
{
    mCell->mControlView = this;
    setTag(0);
}

Control::~Control()
{
    // The cell is shared, so it can outlive the control or belong to another one by now. Only a
    // pointer to this control is cleared.
    if (mCell->mControlView == this)
        mCell->mControlView = nullptr;
}

void Control::replaceCell(std::shared_ptr<Cell> cell)
{
    if (!cell)
        return;
    // isEnabled() reads the old cell, so this has to come before the exchange.
    cell->setEnabled(isEnabled());
    // Clearing comes before setting, so that the pointer ends up right even if the same cell is
    // passed again.
    mCell->mControlView = nullptr;
    mCell = std::move(cell);
    mCell->mControlView = this;
    setNeedsDisplay();
}

bool Control::sendAction()
{
    // The action may drop the last other reference to the control, which has to last until send()
    // returns.
    const auto self = retain(this);
    return action().send(*this);
}

void Control::setEnabled(bool enabled)
{
    mCell->setEnabled(enabled);
}

void Control::setFont(const Font& font)
{
    mCell->setFont(font);
}

void Control::setControlSize(ControlSize size)
{
    mCell->setControlSize(size);
}

void Control::sizeToFit()
{
    const Size size = mCell->cellSize();
    // Rounds up, so that a fraction does not cost the content its edge: 61.2 becomes 62.
    setFrameSize({std::ceil(size.width), std::ceil(size.height)});
}

void Control::drawRect(const Rect&)
{
    mCell->drawWithFrame(bounds(), *this);
}

bool Control::exposesBinding(ViewBinding binding) const
{
    return binding == ViewBinding::Enabled || View::exposesBinding(binding);
}

void Control::takeBoundEnabled(bool enabled)
{
    setEnabled(enabled);
}

bool Control::becomeFirstResponder()
{
    mCell->setShowsFirstResponder(true);
    return true;
}

bool Control::resignFirstResponder()
{
    mCell->setShowsFirstResponder(false);
    return true;
}

bool Control::isKeyViewOfADialog() const
{
    const Window* own = window();
    // The test of `own` keeps a control without a window from matching when no window runs modally
    // either.
    return mTakesTheKeyboardInDialogs && own && own == Application::shared().modalWindow();
}

bool Control::acceptsFirstResponder() const
{
    return isKeyViewOfADialog() && isEnabled();
}

bool Control::canBecomeKeyView() const
{
    // acceptsFirstResponder() is false outside a dialog, so the question goes to View before it is
    // asked.
    if (!isKeyViewOfADialog())
        return View::canBecomeKeyView();
    return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor() && validateProposedFirstResponder(*this, Event());
}

bool Control::validateProposedFirstResponder(const Responder& responder, const Event& event) const
{
    // Refuses the press only for the control itself; other responders get the rule of View.
    if (&responder == this && isKeyViewOfADialog() && event.isMouseDown())
        return false;
    return View::validateProposedFirstResponder(responder, event);
}

Rect Control::focusRingMaskBounds() const
{
    return isKeyViewOfADialog() ? bounds() : View::focusRingMaskBounds();
}

bool Control::isFirstResponder() const
{
    return window() && window()->firstResponder() == this;
}

bool Control::isOperable() const
{
    return isEnabled() && !isHiddenOrHasHiddenAncestor();
}

std::shared_ptr<Menu> Control::menuForEvent(const Event& event)
{
    // A menu without items shows nothing, and ends the click here.
    static const auto sNone = std::make_shared<Menu>();
    return isEnabled() ? View::menuForEvent(event) : sNone;
}

} // namespace Tavon::Ardenix::Platform
