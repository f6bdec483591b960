/*
 * Shows a text whose colour follows the enabled and hover states. Every change of state ends in
 * setFontColor(), with enabledColor() choosing the colour unless the label is being disabled.
 * Size, colour and alignment go straight to the view and are dropped when there is none, except
 * for what mCustomFontSize and mTextStyle record.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_Label.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/HorizontalAlignment.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<Label> sCreator{"label"};

constexpr Utility::Color kLabelDefaultColor{0, 0, 0};
constexpr Utility::Color kDefaultDisabledColor{110, 110, 110};
constexpr double kCaptionMargins = 5;

} // namespace

void Label::initializeControl()
{
    // The pointer is tracked only for a label that can be clicked.
    mView->setTrackMouseEnteredExited(!mOnClick.getValue().empty());
    setFontSize(getFontSize());
    setFontColor(enabledColor());
    setFontJustification(getTextAlignment());
}

void Label::enable()
{
    if (survives([this] { CallAdapter::enable(); }))
        setFontColor(enabledColor());
}

void Label::disable()
{
    if (survives([this] { CallAdapter::disable(); }))
        setFontColor(getColor(Trait::LabelDisabledTextColor, kDefaultDisabledColor));
}

void Label::setHoverState(HoverState state)
{
    // The base call comes first, as enabledColor() below goes by mHoverState.
    CallAdapter::setHoverState(state);
    // Only a label with an "onClick" hears the pointer leave; any other would keep the colour.
    if (isEnabled() && mHotTrack.getValue() && !mOnClick.getValue().empty())
        setFontColor(enabledColor());
}

// Without hot tracking or a pointer this is the normal colour. Otherwise it is the hot-track
// colour for Over and the selected colour for any other state, and the normal colour is the
// fallback for both.
Utility::Color Label::enabledColor() const
{
    const Utility::Color normal = getColor(Trait::ForegroundColor, kLabelDefaultColor);
    if (!mHotTrack.getValue() || mHoverState == HoverState::None)
        return normal;
    return getColor(mHoverState == HoverState::Over ? Trait::HotTrackColor : Trait::SelectedColor, normal);
}

Utility::Size Label::measureCaption()
{
    const Platform::Size text =
        Platform::sizeWithAttributes(getCaption(), {.font = mView ? mView->font() : Platform::Font()});
    // The margins are added before the fraction is cut off: a text 40.6 wide gives 45.
    const Utility::Size size{static_cast<int>(text.width + kCaptionMargins), static_cast<int>(text.height)};
    if (mView) {
        using Platform::LineBreakMode;
        // A wrapping caption breaks between words and does not scroll; any other stays on one line
        // and is cut at its tail.
        const bool isWrapping = wraps(size.width);
        mView->cell().setScrollable(!isWrapping);
        mView->cell().setLineBreakMode(isWrapping ? LineBreakMode::WordWrapping : LineBreakMode::TruncatingTail);
    }
    return size;
}

void Label::setFontStyle(int size, Utility::TextAlignment::TextAlignmentOptions options)
{
    // A size of zero or less means no change, and so does kNone below; each is judged without the
    // other.
    if (size > 0)
        setFontSize(size);
    if (options == Utility::TextAlignment::kNone)
        return;
    setFontJustification(Utility::TextAlignment(options));
    // The options are added to those already in mTextStyle; none is taken away.
    mTextStyle = Utility::TextAlignment(mTextStyle.getValue().value() | options);
}

void Label::setFontSize(double size)
{
    // The flag is set even without a view, and a size of zero or less clears it while the view
    // keeps its font.
    mCustomFontSize = size > 0;
    if (mView && mCustomFontSize)
        mView->setFont(mView->font().withSize(size));
}

void Label::setFontColor(const Utility::Color& color)
{
    if (mView)
        mView->setTextColor(colorWithTavonArdenixColor(color));
}

void Label::setFontJustification(const Utility::TextAlignment& alignment)
{
    if (mView)
        mView->setAlignment(horizontalAlignmentOf(alignment));
}

} // namespace Tavon::Ardenix::Framework::Cocoa
