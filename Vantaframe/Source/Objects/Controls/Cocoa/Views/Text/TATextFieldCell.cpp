/*
 * Sets up a shared field editor with the asking cell's colours and inset each time it is handed
 * out. The cell's drawing rectangle is shifted by the same inset.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TATextFieldCell.h"

namespace Tavon::Ardenix {

void TAFieldEditorTextView::selectionDidChange()
{
    if (mTextSelectionColor)
        setSelectedTextBackgroundColor(mTextSelectionColor);
}

std::shared_ptr<Platform::FieldEditor> TATextFieldCell::fieldEditorForView(Platform::View&)
{
    static const auto editor = std::make_shared<TAFieldEditorTextView>();
    if (mTextSelectionColor)
        editor->setTextSelectionColor(mTextSelectionColor);
    if (mInsertionPointColor)
        editor->setInsertionPointColor(mInsertionPointColor);
    editor->setTextContainerInset({mTextInset, mTextInset});
    return editor;
}

Platform::Rect TATextFieldCell::drawingRectForBounds(const Platform::Rect& bounds) const
{
    // An inset of 3 shifts the rectangle by (3, 3), or by (-3, 3) for right-aligned text.
    const double dx = alignment() == Platform::TextAlignment::Right ? -mTextInset : mTextInset;
    return TextFieldCell::drawingRectForBounds(bounds).offset(dx, mTextInset);
}

} // namespace Tavon::Ardenix
