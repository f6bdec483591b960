// Edits one line of text on behalf of a text field, with the window system's own selection, clipboard, undo and input
// methods. The field holds it for the time of the edit; cells may hand out the same one to many fields in turn.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Event.h"

#include <memory>

namespace Tavon::Ardenix::Platform {

class TextField;

/// A run of UTF-16 units.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    bool operator==(const TextRange&) const = default;
};

class FieldEditor {
public:
    FieldEditor();
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;
    virtual ~FieldEditor();

    /// The field that is being edited, if any.
    TextField* field() const { return mField; }

    /// A null colour stands for the system's.
    void setSelectedTextBackgroundColor(const Color& color);
    const Color& insertionPointColor() const { return mInsertionPointColor; }
    void setInsertionPointColor(const Color& color);
    /// The margin that the editor keeps around its text. The text itself stays where the cell draws it.
    void setTextContainerInset(Size inset);

    TextRange selectedRange() const;
    void setSelectedRange(TextRange range);
    void selectAll();
    /// Replaces the selection as if the text had been pasted.
    void insertText(const String& text);

protected:
    /// Is called whenever the user or the program changes the selection or moves the insertion point.
    virtual void selectionDidChange() {}

private:
    friend class TextField;
    class Widget;

    void attach(TextField& field);
    void detach();
    /// Takes over the field's text, place and look.
    void synchronize();
    /// Answers whether the key means anything in a line of text.
    bool interpretKeyEvent(const Event& event);
    void interpretMouseEvent(const Event& event);
    void showContextMenu(const Event& event);

    TextField* mField = nullptr;
    Widget* mWidget = nullptr;
    Color mSelectedTextBackgroundColor;
    Color mInsertionPointColor;
    Size mTextContainerInset;
};

} // namespace Tavon::Ardenix::Platform
