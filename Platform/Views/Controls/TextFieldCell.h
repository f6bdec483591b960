// The text and the drawing of a text field. A new cell is a plain label: no bezel, no background, not editable.
#pragma once

#include "Platform/Views/Controls/Cell.h"

#include <memory>

namespace Tavon::Ardenix::Platform {

class FieldEditor;
class Formatter;

enum class TextFieldBezelStyle { Square = 0, Rounded = 1 };

class TextFieldCell : public Cell {
public:
    /// Text keeps this far from the left and the right of the drawing rectangle.
    static constexpr double kTextPadding = 2;

    TextFieldCell();

    bool isEditable() const { return mEditable; }
    void setEditable(bool editable) { mEditable = editable; }
    /// An editable cell is selectable in any case.
    bool isSelectable() const { return mSelectable || mEditable; }
    void setSelectable(bool selectable) { mSelectable = selectable; }
    /// A secure cell shows a bullet for each character, and its text cannot be copied.
    bool isSecure() const { return mSecure; }
    void setSecure(bool secure) { change(mSecure, secure); }

    bool isBezeled() const { return mBezeled; }
    void setBezeled(bool bezeled) { change(mBezeled, bezeled); }
    TextFieldBezelStyle bezelStyle() const { return mBezelStyle; }
    void setBezelStyle(TextFieldBezelStyle style) { change(mBezelStyle, style); }
    bool drawsBackground() const { return mDrawsBackground; }
    void setDrawsBackground(bool draws) { change(mDrawsBackground, draws); }
    /// A null colour stands for the system's.
    Color backgroundColor() const;
    void setBackgroundColor(const Color& color) { change(mBackgroundColor, color); }
    Color textColor() const;
    void setTextColor(const Color& color) { change(mTextColor, color); }
    /// Shown in grey while there is no text.
    const String& placeholderString() const { return mPlaceholder; }
    void setPlaceholderString(const String& text) { change(mPlaceholder, text); }

    /// Wrapping is a line break mode. A cell that is editable or scrollable keeps to one line whatever the mode.
    bool wraps() const;
    void setWraps(bool wraps);
    bool isScrollable() const { return mScrollable; }
    void setScrollable(bool scrollable) { change(mScrollable, scrollable); }

    const std::shared_ptr<Formatter>& formatter() const { return mFormatter; }
    void setFormatter(std::shared_ptr<Formatter> formatter) { mFormatter = std::move(formatter); }

    /// Is asked at the start of every edit. By default each edit gets a new, plain editor.
    virtual std::shared_ptr<FieldEditor> fieldEditorForView(View& view);

    Size cellSize() const override;
    Size cellSizeForBounds(const Rect& bounds) const override;
    /// The text starts at the top of this rectangle, drawn or edited.
    Rect drawingRectForBounds(const Rect& bounds) const override;

    void drawWithFrame(const Rect& frame, View& view) override;
    void drawInteriorWithFrame(const Rect& frame, View& view) override;

protected:
    TextAttributes textAttributes() const override;

private:
    friend class TextField;

    String displayedText() const;
    Size bezelInset() const;
    Size sizeAround(Size text) const;
    void drawRoundedBezel(const Rect& frame) const;

    String mPlaceholder;
    Color mTextColor;
    Color mBackgroundColor;
    std::shared_ptr<Formatter> mFormatter;
    TextFieldBezelStyle mBezelStyle = TextFieldBezelStyle::Square;
    bool mEditable = false;
    bool mSelectable = false;
    bool mSecure = false;
    bool mBezeled = false;
    bool mDrawsBackground = false;
    bool mScrollable = false;
    /// Meanwhile the field editor shows the text.
    bool mIsBeingEdited = false;
};

} // namespace Tavon::Ardenix::Platform
