// A view that shows a cell and sends an action when the user operates it. No setter sends the action.
#pragma once

#include "Platform/Views/Controls/Cell.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class Control : public View, public HasAction<Control> {
public:
    /// Without a cell the control gets a plain one.
    explicit Control(const Rect& frame = {}, std::shared_ptr<Cell> cell = nullptr);
    ~Control() override;

    /// Each kind of control narrows this to its own kind of cell, and offers setCell() for that kind.
    Cell& cell() const { return *mCell; }

    std::shared_ptr<void> target() const { return action().target(); }
    /// Holds the control while the action runs, and answers whether anybody took it.
    bool sendAction();

    bool isEnabled() const { return mCell->isEnabled(); }
    virtual void setEnabled(bool enabled);
    const Font& font() const { return mCell->font(); }
    virtual void setFont(const Font& font);
    ControlSize controlSize() const { return mCell->controlSize(); }
    virtual void setControlSize(ControlSize size);
    TextAlignment alignment() const { return mCell->alignment(); }
    void setAlignment(TextAlignment alignment) { mCell->setAlignment(alignment); }
    Appearance appearance() const { return mCell->appearance(); }
    void setAppearance(Appearance appearance) { mCell->setAppearance(appearance); }

    /// Gives the control the size of its cell.
    void sizeToFit();

    void drawRect(const Rect& dirtyRect) override;
    /// Adds Enabled.
    bool exposesBinding(ViewBinding binding) const override;
    /// Both keep the cell's focus look in step.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    /// A disabled control shows no menu, and keeps the click from showing the menu of a view around it.
    std::shared_ptr<Menu> menuForEvent(const Event& event) override;

    // A control that answers keys of its own (a button, a slider, a pop-up) takes the keyboard in a dialog, a window
    // that runs modally: Tab stops at it there as at a field, as in the desktop's dialogs, and the window rings it.
    // A click still leaves the keyboard where it is. Elsewhere the mouse reaches it.
    bool acceptsFirstResponder() const override;
    bool canBecomeKeyView() const override;
    bool validateProposedFirstResponder(const Responder& responder, const Event& event) const override;
    Rect focusRingMaskBounds() const override;

protected:
    /// For the kinds of control that answer keys of their own.
    void takeTheKeyboardInDialogs() { mTakesTheKeyboardInDialogs = true; }
    /// The new cell takes over the enabled state and nothing else. Null is ignored.
    void replaceCell(std::shared_ptr<Cell> cell);
    bool isFirstResponder() const;
    /// Enabled and not hidden.
    bool isOperable() const;

    void takeBoundEnabled(bool enabled) override;

private:
    bool isKeyViewOfADialog() const;

    std::shared_ptr<Cell> mCell;
    bool mTakesTheKeyboardInDialogs = false;
};

} // namespace Tavon::Ardenix::Platform
