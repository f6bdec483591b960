// The state and the drawing of a control, apart from its view so that either can be replaced without the other. A
// control owns its cell. A cell also works on its own, as when one of them draws every row of a list.
#pragma once

#include "Platform/Graphics/Text.h"
#include "Platform/Views/Controls/Style.h"

namespace Tavon::Ardenix::Platform {

class View;

enum class ControlState { Mixed = -1, Off = 0, On = 1 };

constexpr ControlState stateFrom(bool on)
{
    return on ? ControlState::On : ControlState::Off;
}

/// One value for each control size.
template <typename T>
constexpr T forControlSize(ControlSize size, T regular, T small, T mini)
{
    return size == ControlSize::Regular ? regular : (size == ControlSize::Small ? small : mini);
}

class Cell {
public:
    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell();

    /// The control that owns the cell, if any. Every setter that changes the look has it redrawn.
    View* controlView() const { return mControlView; }

    /// The text of a field, the title of a button.
    const String& stringValue() const { return mStringValue; }
    void setStringValue(const String& text) { change(mStringValue, text); }

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { change(mEnabled, enabled); }
    /// Whether the mouse is pressing the cell.
    bool isHighlighted() const { return mHighlighted; }
    void setHighlighted(bool highlighted) { change(mHighlighted, highlighted); }
    bool showsFirstResponder() const { return mShowsFirstResponder; }
    void setShowsFirstResponder(bool shows) { change(mShowsFirstResponder, shows); }

    /// Leaves the font as it is.
    ControlSize controlSize() const { return mControlSize; }
    void setControlSize(ControlSize size) { change(mControlSize, size); }
    Appearance appearance() const { return mAppearance; }
    void setAppearance(Appearance appearance) { change(mAppearance, appearance); }
    const Font& font() const { return mFont; }
    void setFont(const Font& font) { change(mFont, font); }
    TextAlignment alignment() const { return mAlignment; }
    void setAlignment(TextAlignment alignment) { change(mAlignment, alignment); }
    LineBreakMode lineBreakMode() const { return mLineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { change(mLineBreakMode, mode); }

    /// The size that shows all of the content. By default that is the size of the text.
    virtual Size cellSize() const;
    /// The same for a cell whose height depends on the width it is given.
    virtual Size cellSizeForBounds(const Rect& bounds) const;
    /// What the bezel leaves for the content.
    virtual Rect drawingRectForBounds(const Rect& bounds) const;

    /// Draws the bezel and then the interior. The standard cells expect a flipped view.
    virtual void drawWithFrame(const Rect& frame, View& view);
    virtual void drawInteriorWithFrame(const Rect& frame, View& view);

protected:
    /// The font, the alignment and the line breaking of the cell, in the colour of its state.
    virtual TextAttributes textAttributes() const;
    Style::State styleState() const;
    /// The height of a push button or a pop-up button of the cell's control size.
    double standardBezelHeight() const { return forControlSize(mControlSize, 24.0, 20.0, 16.0); }
    /// A bezel of that height, or as high as fits, in the middle of the frame.
    Rect standardBezelRect(const Rect& frame) const;
    /// Answers where the text has been drawn.
    static Rect drawCenteredVertically(const AttributedString& text, const Rect& frame);

    /// Has the control redrawn.
    void didChange() const;

    template <typename T>
    void change(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        didChange();
    }

private:
    friend class Control;

    View* mControlView = nullptr;
    String mStringValue;
    Font mFont;
    ControlSize mControlSize = ControlSize::Regular;
    Appearance mAppearance = Appearance::Standard;
    TextAlignment mAlignment = TextAlignment::Natural;
    LineBreakMode mLineBreakMode = LineBreakMode::Clipping;
    bool mEnabled = true;
    bool mHighlighted = false;
    bool mShowsFirstResponder = false;
};

} // namespace Tavon::Ardenix::Platform
