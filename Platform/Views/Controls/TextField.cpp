/*
 * Lets a text field be edited through an editor that it borrows from its cell. An edit starts in
 * beginEditing() once the field is first responder, and finishes either in endEditing(), which
 * tells the delegate, or in giveUpEdit(), which quietly restores the earlier text. While it lasts
 * mEditor is set, performKeyEquivalent() takes the keys and mouse events go to the editor.
 * Delegates and actions may end the edit or let go of the field, so several methods hold on to the
 * field or the editor across such calls and look at mEditor again afterwards.
 */
#include "Platform/Views/Controls/TextField.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Controls/Formatter.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Window.h"

#include <optional>

namespace Tavon::Ardenix::Platform {

namespace {

std::shared_ptr<TextFieldCell> makeEditableCell()
{
    auto cell = std::make_shared<TextFieldCell>();
    cell->setEditable(true);
    cell->setBezeled(true);
    cell->setDrawsBackground(true);
    return cell;
}

std::optional<EditingCommand> commandFor(const Event& event)
{
    // Shift is not among these masks, because Shift-Tab has to reach the switch and become
    // InsertBacktab.
    if (event.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask))
        return std::nullopt;
    switch (event.keyCharacter()) {
    case KeyCharacter::UpArrow:
        return EditingCommand::MoveUp;
    case KeyCharacter::DownArrow:
        return EditingCommand::MoveDown;
    case KeyCharacter::PageUp:
        return EditingCommand::ScrollPageUp;
    case KeyCharacter::PageDown:
        return EditingCommand::ScrollPageDown;
    case KeyCharacter::Return:
    case KeyCharacter::Enter:
        return EditingCommand::InsertNewline;
    case KeyCharacter::Tab:
        return event.hasModifier(kShiftKeyMask) ? EditingCommand::InsertBacktab : EditingCommand::InsertTab;
    case KeyCharacter::BackTab:
        return EditingCommand::InsertBacktab;
    case KeyCharacter::Escape:
        return EditingCommand::CancelOperation;
    default:
        return std::nullopt;
    }
}

} // namespace

TextField::TextField(const Rect& frame, std::shared_ptr<TextFieldCell> cell)
    : Control(frame, cell ? std::move(cell) : makeEditableCell())
{
}

TextField::~TextField()
{
    // The editor can be shared with other fields and refers to this one while attached, so it has
    // to be detached before the field is gone.
    releaseEditor();
}

std::shared_ptr<TextField> TextField::label(const String& text, const Rect& frame)
{
    auto field = std::make_shared<TextField>(frame, std::make_shared<TextFieldCell>());
    field->setStringValue(text);
    return field;
}

void TextField::setCell(std::shared_ptr<TextFieldCell> cell)
{
    // This has to come before the exchange: it is the old cell that gets its text back and its
    // editing mark cleared.
    abortEditing();
    replaceCell(std::move(cell));
}

void TextField::setStringValue(const String& text)
{
    cell().setStringValue(text);
    if (mEditor) {
        // A text set during an edit becomes the one that a cancel restores, and hasChangedText()
        // answers false until the user types again.
        mTextBeforeEdit = text;
        mEditor->synchronize();
    }
}

void TextField::setEditable(bool editable)
{
    cell().setEditable(editable);
    if (mEditor)
        mEditor->synchronize();
}

void TextField::setSecure(bool secure)
{
    cell().setSecure(secure);
    if (mEditor)
        mEditor->synchronize();
}

void TextField::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // Unlike abortEditing(), this ends the edit by way of resignFirstResponder(), so what was
    // typed stays and the delegate is told.
    if (!enabled)
        resignKeyboard();
}

void TextField::selectText()
{
    const auto self = retain(this);
    // A field that already has the keyboard will not be made first responder anew, so the edit is
    // started directly. It may still be refused, hence the test of mEditor below.
    if (isFirstResponder())
        beginEditing();
    else if (window())
        window()->makeFirstResponder(this);
    if (mEditor)
        mEditor->selectAll();
}

bool TextField::abortEditing()
{
    // The edit is given up before the keyboard. When resignFirstResponder() then calls
    // endEditing(), there is no editor left and nobody is told.
    if (!giveUpEdit())
        return false;
    resignKeyboard();
    return true;
}

bool TextField::giveUpEdit()
{
    if (!mEditor)
        return false;
    releaseEditor();
    cell().setStringValue(mTextBeforeEdit);
    return true;
}

bool TextField::becomeFirstResponder()
{
    beginEditing();
    return Control::becomeFirstResponder();
}

bool TextField::resignFirstResponder()
{
    Control::resignFirstResponder();
    endEditing(window() ? window()->incomingFirstResponder() : nullptr);
    return true;
}

Rect TextField::focusRingMaskBounds() const
{
    return mEditor && !cell().isBezeled() ? visibleRect() : Rect();
}

void TextField::resignKeyboard()
{
    if (isFirstResponder())
        window()->makeFirstResponder(nullptr);
}

void TextField::beginEditing()
{
    if (mEditor || !acceptsFirstResponder())
        return;
    auto editor = cell().fieldEditorForView(*this);
    // An editor that cells share may still be at work in another window.
    if (editor->field())
        editor->field()->resignKeyboard();
    // Taking the keyboard from the other field can run its delegate. No edit starts if the editor
    // is still in use after that, or if this field has no window.
    if (editor->field() || !window())
        return;

    mEditor = std::move(editor);
    mTextBeforeEdit = stringValue();
    cell().mIsBeingEdited = true;
    mEditor->attach(*this);
    mEditor->selectAll();
    setNeedsDisplay();
}

void TextField::endEditing(Responder* nextResponder)
{
    if (!mEditor)
        return;
    const auto self = retain(this);
    // The editor goes before the delegate is told, so a delegate that sets the text or starts a
    // new edit finds this one finished.
    releaseEditor();
    // A field that is merely selectable gave the user nothing to change, so there is no end of
    // editing to report.
    if (!isEditable())
        return;
    textDidEndEditing(nextResponder);
}

void TextField::releaseEditor()
{
    // Emptying mEditor first turns a nested or repeated call into a no-op, while the local pointer
    // keeps the editor alive through detach().
    if (const auto editor = std::exchange(mEditor, nullptr)) {
        editor->detach();
        cell().mIsBeingEdited = false;
        setNeedsDisplay();
    }
}

bool TextField::editorShouldChangeText(const String& text) const
{
    const auto formatter = this->formatter();
    return !formatter || formatter->isPartialStringValid(text, stringValue());
}

void TextField::editorDidChangeText(const String& text)
{
    if (text == stringValue())
        return;
    const auto self = retain(this);
    // Goes to the cell directly. The field's own setStringValue() would overwrite mTextBeforeEdit
    // as well, and a cancel would have nothing earlier to restore.
    cell().setStringValue(text);
    textDidChange();
}

void TextField::textDidChange()
{
    if (const auto listener = delegate())
        listener->controlTextDidChange(*this);
}

void TextField::textDidEndEditing(Responder* nextResponder)
{
    if (const auto listener = delegate())
        listener->controlTextDidEndEditing(*this, nextResponder);
}

bool TextField::performKeyEquivalent(const Event& event)
{
    // Any of the calls below may end the edit.
    const auto editor = mEditor;
    if (!editor)
        return false;
    const auto self = retain(this);
    const auto command = commandFor(event);
    // Keys that stand for no command, such as ordinary typing, are the editor's business, and the
    // delegate is not asked about them.
    if (!command)
        return editor->interpretKeyEvent(event);
    if (const auto listener = delegate(); listener && listener->doCommand(*this, *command))
        return true;
    // The delegate may have ended the edit and still declined the command. doCommand() uses
    // mEditor without testing it, so the key then counts as used up.
    return !mEditor || doCommand(*command);
}

void TextField::cancelOperation()
{
    const auto self = retain(this);
    // The field keeps the keyboard, and the earlier text comes back selected, ready to be typed over.
    if (giveUpEdit())
        resumeEditing();
    Control::cancelOperation();
}

bool TextField::doCommand(EditingCommand command)
{
    switch (command) {
    case EditingCommand::MoveUp:
    case EditingCommand::ScrollPageUp:
        mEditor->setSelectedRange({0, 0});
        return true;
    case EditingCommand::MoveDown:
    case EditingCommand::ScrollPageDown:
        // In a text of length 5 this is {5, 0}, an insertion point behind the last character.
        mEditor->setSelectedRange({stringValue().length(), 0});
        return true;
    case EditingCommand::InsertNewline:
        insertNewline();
        return true;
    case EditingCommand::InsertTab:
    case EditingCommand::InsertBacktab:
        insertTab(command == EditingCommand::InsertTab);
        return true;
    case EditingCommand::CancelOperation:
        // The edit is given up here, whatever the views around the field make of the keys that they are passed.
        cancelOperation();
        return true;
    }
    return false;
}

void TextField::insertNewline()
{
    // Copied before the delegate and the action run, since either may handle further events and so
    // change the current one.
    const Event key = Application::shared().currentEvent();
    // The delegate comes first, then the action, then the buttons. With the editor released,
    // performKeyEquivalent() of this field answers false, so the key sent through the content view
    // is not taken here a second time.
    endEditing(nullptr);
    sendAction();
    // The window is asked for again because the action may have taken the field out of it.
    if (const auto content = window() ? window()->contentView() : nullptr)
        content->performKeyEquivalent(key);
    resumeEditing();
}

void TextField::insertTab(bool forwards)
{
    if (forwards)
        window()->selectNextKeyView();
    else
        window()->selectPreviousKeyView();

    // The only key view of a window keeps the keyboard, but its edit ends all the same.
    if (isFirstResponder() && stringValue() != mTextBeforeEdit) {
        // Ending and starting anew makes the present text the one to compare with, so another Tab
        // without typing in between reports nothing.
        endEditing(nullptr);
        resumeEditing();
    }
}

void TextField::resumeEditing()
{
    // The delegate or the action may have moved the keyboard elsewhere, and then no new edit may
    // start.
    if (isFirstResponder())
        beginEditing();
}

void TextField::mouseDown(const Event& event)
{
    // The first click starts the edit with everything selected and then goes on to the editor as
    // well, which can place the insertion point. The local pointer keeps the editor alive should
    // the click end the edit.
    if (acceptsFirstResponder() && !mEditor)
        selectText();
    if (const auto editor = mEditor)
        editor->interpretMouseEvent(event);
    else
        Control::mouseDown(event);
}

void TextField::mouseDragged(const Event& event)
{
    if (const auto editor = mEditor)
        editor->interpretMouseEvent(event);
    else
        Control::mouseDragged(event);
}

void TextField::mouseUp(const Event& event)
{
    if (const auto editor = mEditor)
        editor->interpretMouseEvent(event);
    else
        Control::mouseUp(event);
}

void TextField::rightMouseDown(const Event& event)
{
    // A menu set on the field itself takes precedence over the editor's.
    if (const auto editor = mEditor; editor && !menu())
        editor->showContextMenu(event);
    else
        Control::rightMouseDown(event);
}

void TextField::updateTrackingAreas()
{
    // The area is added once and stays even if the field stops being selectable, which is why
    // cursorUpdate() checks the present state.
    if (isSelectable() && !mCursorArea)
        mCursorArea = addTrackingArea({}, TrackingArea::CursorUpdate | TrackingArea::InVisibleRect);
}

void TextField::cursorUpdate(const Event& event)
{
    if (acceptsFirstResponder())
        Cursor::iBeamCursor().set();
    else
        Control::cursorUpdate(event);
}

void TextField::viewWillDraw()
{
    if (mEditor)
        mEditor->synchronize();
}

void TextField::viewWillMoveToWindow(Window* window)
{
    // An edit that leaves its window is dropped, and the text that nobody was told of goes with it.
    if (window != this->window() && mEditor) {
        // A move within the same window does not get here and keeps its edit.
        releaseEditor();
        cell().setStringValue(mTextBeforeEdit);
    }
}

} // namespace Tavon::Ardenix::Platform
