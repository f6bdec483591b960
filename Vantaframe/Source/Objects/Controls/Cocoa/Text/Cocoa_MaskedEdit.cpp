/*
 * Sets up an editable text field with the element's colours and filters what is typed into it. The
 * field asks a FrameworkFormatter about each edit, and that puts the characters to the filter of
 * the masked edit's own formatter. The FrameworkFormatter refers back to the edit and the field,
 * so the destructor must detach it. Text passes through setText() and getText(), which do without
 * a view.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_MaskedEdit.h"

#include "Platform/Views/Controls/FieldEditor.h"
#include "Platform/Views/Controls/Formatter.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/HorizontalAlignment.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TATextFieldCell.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <string_view>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<MaskedEdit> sCreator{"masked-edit"};

constexpr double kTextInset = 2;
constexpr double kSelectionAlpha = 0.4;

/// What an edit has put into `text`. That ends at the insertion point, even where it repeats what it has replaced.
std::u16string_view insertedPart(std::u16string_view text, std::u16string_view original, std::size_t insertionPoint)
{
    // Drops the common tail, then the common start. When "12 px" becomes "123 px" with the
    // insertion point at 3, the tail " px" goes first, leaving "123" and "12", and the result is
    // "3". A deletion leaves nothing.
    while (text.size() > insertionPoint && !original.empty() && text.back() == original.back()) {
        text.remove_suffix(1);
        original.remove_suffix(1);
    }
    return {std::ranges::mismatch(text, original).in1, text.end()};
}

/// Puts every edit of the field to the filter of the masked edit's formatter.
class FrameworkFormatter final : public Platform::Formatter {
public:
    // Keeps references and owns neither object, so it must not be asked once the edit or the field
    // has gone.
    FrameworkFormatter(const MaskedEdit& edit, const Platform::TextField& field)
        : mEdit(edit)
        , mField(field)
    {
    }

    bool isPartialStringValid(const Platform::String& partial, const Platform::String& original) const override
    {
        // Looked up at every edit, so a formatter set later counts at once. Without a filter every
        // text is accepted.
        const auto* filter = mEdit.GetFormatter<IMaskedEditDataFilter>();
        if (!filter)
            return true;

        // A number is shown with its unit, which could not be typed but may stay.
        std::u16string_view tested = partial.units();
        if (mEdit.GetFormatter<INumericalMaskDataFormatter>()) {
            // The insertion point comes from the field editor. Without one it counts as 0, so the
            // whole common tail may be dropped.
            const Platform::FieldEditor* editor = mField.currentEditor();
            tested = insertedPart(tested, original.units(), editor ? editor->selectedRange().location : 0);
        }
        // One refused character refuses the whole edit. An empty text passes, so a field can be
        // cleared and characters can be deleted.
        return std::ranges::all_of(tested, [filter](char16_t unit) { return filter->inputFilter(unit); });
    }

private:
    const MaskedEdit& mEdit;
    const Platform::TextField& mField;
};

} // namespace

MaskedEdit::~MaskedEdit()
{
    // The view may be held elsewhere and outlive this object, and its formatter would then refer
    // to an edit that has gone.
    if (mView)
        mView->setFormatter(nullptr);
}

void MaskedEdit::initializeControl()
{
    const auto colorOf = [](const ColorAttribute& attribute) { return colorWithPixel(attribute.getValue()); };

    // The new cell goes in before the formatter, look, font and text are set, so that these are
    // set with the final cell in place.
    auto cell = std::make_shared<TATextFieldCell>();
    cell->setEditable(true);
    cell->setTextInset(kTextInset);
    // At an alpha of 0.4 the selection colour lets what lies beneath it show through.
    cell->setTextSelectionColor(colorOf(mSelectionColor).withAlpha(kSelectionAlpha));
    cell->setInsertionPointColor(colorOf(mTextColor));
    mView->setCell(std::move(cell));

    mView->setFormatter(std::make_shared<FrameworkFormatter>(*this, *mView));
    mView->setSecure(mPassword.getValue());
    mView->setLook({
        .backgroundColorStart = colorOf(mActiveStart),
        .backgroundColorEnd = colorOf(mActiveEnd),
        .disabledBackgroundColorStart = colorOf(mInactiveStart),
        .disabledBackgroundColorEnd = colorOf(mInactiveEnd),
        .enabledTextColor = colorOf(mTextColor),
        .bezelsColor = colorOf(mBorderColor),
        .focusedBezelsColor = colorOf(mFocusedBorderColor),
        .bezelsThickness = mBorderThickness.getValue(),
    });
    setAlignment(getTextAlignment());
    setFontSize(getFontSize());
    setText(getCaption());
}

Utility::Size MaskedEdit::measureCaption()
{
    const Platform::Size size = Ardenix::measureCaption(getCaption(), getControlSize());
    // The height never falls below the default: a text 17 high with a default of 22 gives 22. The
    // width is the measured one without its fraction.
    return {static_cast<int>(size.width), std::max(getDefaultHeight(), static_cast<int>(size.height))};
}

void MaskedEdit::setText(std::wstring text)
{
    if (mView)
        mView->setStringValue(text);
}

std::wstring MaskedEdit::getText()
{
    return mView ? mView->stringValue().wide() : std::wstring();
}

void MaskedEdit::setFontSize(double size)
{
    // A size of zero or less leaves the font as it is.
    if (mView && size > 0)
        mView->setFont(mView->font().withSize(size));
}

void MaskedEdit::setAlignment(const Utility::TextAlignment& alignment)
{
    if (mView)
        mView->setAlignment(horizontalAlignmentOf(alignment));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
