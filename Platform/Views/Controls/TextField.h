// A control that shows a text and may let the user edit it. It is edited for as long as it is the first responder of
// its window. Setting the text notifies nobody.
#pragma once

#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Controls/TextFieldCell.h"
#include "Platform/Views/Delegation.h"

namespace Tavon::Ardenix::Platform {

class TextField;

/// What the keys mean that a delegate may want for itself.
enum class EditingCommand {
    MoveUp,
    MoveDown,
    ScrollPageUp,
    ScrollPageDown,
    InsertNewline,
    InsertTab,
    InsertBacktab,
    CancelOperation,
};

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    /// The user has changed the text, and the field's string value is the new one.
    virtual void controlTextDidChange(TextField&) {}
    /// Return was pressed or the field is losing the keyboard, to `nextResponder` if that is not null.
    virtual void controlTextDidEndEditing(TextField&, Responder* /*nextResponder*/) {}
    /// Answers whether it has dealt with the command in the field's place.
    virtual bool doCommand(TextField&, EditingCommand) { return false; }
};

class TextField : public Control, public HasDelegate<TextFieldDelegate> {
public:
    /// Without a cell of its own the field is editable, and has a bezel and a background.
    explicit TextField(const Rect& frame = {}, std::shared_ptr<TextFieldCell> cell = nullptr);
    ~TextField() override;

    /// A field that only shows its text.
    static std::shared_ptr<TextField> label(const String& text, const Rect& frame = {});

    TextFieldCell& cell() const { return static_cast<TextFieldCell&>(Control::cell()); }
    void setCell(std::shared_ptr<TextFieldCell> cell);

    /// During an edit this is the text as far as it has been typed.
    const String& stringValue() const { return cell().stringValue(); }
    void setStringValue(const String& text);

    bool isEditable() const { return cell().isEditable(); }
    void setEditable(bool editable);
    bool isSelectable() const { return cell().isSelectable(); }
    void setSelectable(bool selectable) { cell().setSelectable(selectable); }
    void setSecure(bool secure);
    bool isBezeled() const { return cell().isBezeled(); }
    void setBezeled(bool bezeled) { cell().setBezeled(bezeled); }
    void setDrawsBackground(bool draws) { cell().setDrawsBackground(draws); }
    void setBackgroundColor(const Color& color) { cell().setBackgroundColor(color); }
    Color textColor() const { return cell().textColor(); }
    void setTextColor(const Color& color) { cell().setTextColor(color); }
    void setPlaceholderString(const String& text) { cell().setPlaceholderString(text); }
    const std::shared_ptr<Formatter>& formatter() const { return cell().formatter(); }
    void setFormatter(std::shared_ptr<Formatter> formatter) { cell().setFormatter(std::move(formatter)); }

    /// Null unless the field is being edited.
    FieldEditor* currentEditor() const { return mEditor.get(); }
    /// Whether an edit is in progress whose text differs from what the field showed as it began.
    bool hasChangedText() const { return mEditor && stringValue() != mTextBeforeEdit; }
    /// Starts an edit, if need be, with all of the text selected.
    void selectText();
    /// Ends an edit without telling anybody and puts the earlier text back. Answers whether there was one.
    bool abortEditing();

    /// Disabling a field ends its edit.
    void setEnabled(bool enabled) override;

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return isEnabled() && isSelectable(); }
    bool acceptsFirstMouse(const Event&) const override { return acceptsFirstResponder(); }
    bool needsPanelToBecomeKey() const override { return acceptsFirstResponder(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    /// A field without a bezel shows nothing of its own while it is edited: its window rings it.
    Rect focusRingMaskBounds() const override;

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    void rightMouseDown(const Event& event) override;
    /// During an edit the field takes its keys here, before buttons and menus are offered them.
    bool performKeyEquivalent(const Event& event) override;
    /// Escape, which no button took, gives up an edit in progress, leaves the field the keyboard and passes on.
    void cancelOperation() override;
    void cursorUpdate(const Event& event) override;
    void updateTrackingAreas() override;

protected:
    /// Each tells the delegate, unless it is overridden.
    virtual void textDidChange();
    virtual void textDidEndEditing(Responder* nextResponder);
    /// Answers whether the key is used up. Return ends the edit, sends the action and goes on to the default button.
    virtual bool doCommand(EditingCommand command);

    void viewWillDraw() override;
    void viewWillMoveToWindow(Window* window) override;

private:
    friend class FieldEditor;

    void beginEditing();
    void endEditing(Responder* nextResponder);
    void releaseEditor();
    /// Ends an edit and puts the earlier text back, leaving the keyboard where it is.
    bool giveUpEdit();
    void resignKeyboard();
    void insertNewline();
    void insertTab(bool forwards);
    void resumeEditing();
    bool editorShouldChangeText(const String& text) const;
    void editorDidChangeText(const String& text);

    std::shared_ptr<FieldEditor> mEditor;
    std::shared_ptr<TrackingArea> mCursorArea;
    String mTextBeforeEdit;
};

} // namespace Tavon::Ardenix::Platform
