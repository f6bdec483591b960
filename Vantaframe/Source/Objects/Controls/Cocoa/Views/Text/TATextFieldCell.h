// The cell of a themed text field, which keeps its text off the edge, and the one field editor that all such cells of
// the process hand out.
#pragma once

#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Controls/TextFieldCell.h"

namespace Tavon::Ardenix {

class TAFieldEditorTextView : public Platform::FieldEditor {
public:
    /// It takes effect with the next change of the selection. Null leaves the selection's colour alone.
    const Platform::Color& textSelectionColor() const { return mTextSelectionColor; }
    void setTextSelectionColor(const Platform::Color& color) { mTextSelectionColor = color; }

protected:
    void selectionDidChange() override;

private:
    Platform::Color mTextSelectionColor;
};

class TATextFieldCell : public Platform::TextFieldCell {
public:
    /// How far the text moves down, and inwards from the side it is aligned to.
    double textInset() const { return mTextInset; }
    void setTextInset(double inset) { mTextInset = inset; }

    /// While one of these is null, the shared editor keeps the colour that an earlier cell gave it.
    const Platform::Color& textSelectionColor() const { return mTextSelectionColor; }
    void setTextSelectionColor(const Platform::Color& color) { mTextSelectionColor = color; }
    const Platform::Color& insertionPointColor() const { return mInsertionPointColor; }
    void setInsertionPointColor(const Platform::Color& color) { mInsertionPointColor = color; }

    std::shared_ptr<Platform::FieldEditor> fieldEditorForView(Platform::View& view) override;
    Platform::Rect drawingRectForBounds(const Platform::Rect& bounds) const override;

private:
    double mTextInset = 0;
    Platform::Color mTextSelectionColor;
    Platform::Color mInsertionPointColor;
};

} // namespace Tavon::Ardenix
