/*
 * Moves values between a data source and the text of an edit field. Source changes and previews go
 * through represent to setText. A commit goes the other way: notifyChanged writes the text to a
 * text source, fires the changed event and hands the text to parse. Two flags keep these paths
 * apart, so that a preview is not overwritten and a live field keeps what the user typed.
 */
#include "Vantaframe/Source/Objects/Controls/Text/Base_MaskedEdit.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

MaskedEdit::MaskedEdit(IFrameworkObject* parent)
    : Object(parent)
{
    mTextStyle = Utility::TextAlignment(Utility::TextAlignment::kCenter);
}

float MaskedEdit::defaultBorderThickness()
{
    // This runs while the field is still being constructed, as the initializer of
    // mBorderThickness, so it must not depend on the state of an instance.
    return _AppServices()->getFloat("maskededit-border-thickness", 1.0f);
}

void MaskedEdit::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    if (const std::string& description = valueOf(attributes, "color"); !description.empty())
        setTraitsFromString(mb_to_w(description));
    FormatterObject::initializeAttributes(attributes);
    if (const std::string& responder = valueOf(attributes, "onChanged"); !responder.empty())
        _AppServices()->connectEvent(responder, &mChangedEvent);
}

void MaskedEdit::create()
{
    FormatterObject::create(*this);
    Object::create();
}

void MaskedEdit::create(const std::string&, const Utility::Rect& rect)
{
    mX = rect.x;
    mY = rect.y;
    mWidth = rect.width;
    mHeight = rect.height;
    create();
}

void MaskedEdit::setTraitsFromString(const std::wstring& description)
{
    setTraitsFromStringOrAppDefaultsInternal(
        Trait::BackgroundColor, "edit-background-color", description, L"background:");
    setTraitsFromStringOrAppDefaultsInternal(
        Trait::ForegroundColor, "edit-foreground-color", description, L"foreground:");
}

void MaskedEdit::onSourceChanged(const DataBinding::IDataSource* source)
{
    if (mIsPreviewing)
        return;

    const std::wstring before = getText();
    // A live field keeps the user's text while its own commit comes back to it.
    if (source && !(mIsEditing && isLive()))
        setText(represent(source, this));
    // The source is compared with the text shown before the update. When a commit of text comes
    // back with the same value, nothing is fired here, and notifyChanged fires the event itself.
    if (getDataSourceValue() != before)
        fireChanged();
}

void MaskedEdit::notifyChanged()
{
    // A commit of the text that a source of text holds changes nothing. A number field always reads what it shows:
    // emptied, it holds no number, which gives 0.
    const DataBinding::IDataSource* source = getDataSource();
    const bool holdsText = typedSource<std::wstring>(source) || typedSource<TVXStringUTF8>(source);
    if (holdsText && getText() == getDataSourceValue())
        return;

    const auto alive = livenessToken();
    // The flag must be set before the write, because the source may report the change while it is
    // being written. onSourceChanged then leaves the text of a live field alone, so the user's
    // typing is not reformatted midway.
    mIsEditing = true;
    setDataSourceValue(getText());
    if (alive)
        fireChanged();
    // setDataSourceValue does nothing for a source that holds no text, so a number reaches its
    // source only through this call. The event or the write may have deleted the field, hence the
    // repeated tests.
    if (alive)
        parse(getText(), getDataSource());
    if (alive)
        mIsEditing = false;
}

void MaskedEdit::notifyEndEdit()
{
    const auto alive = livenessToken();
    notifyChanged();
    // mIsEditing is false again by now, and the text is set directly, so even a live field changes
    // to the formatted form once editing ends.
    if (alive)
        setText(represent(getDataSource(), this));
}

void MaskedEdit::fireChanged()
{
    // The arguments live on the stack and hold a copy of the text as it is now. A handler that
    // needs them after it returns must make its own copy.
    const MaskedEditChangedArguments arguments(getText());
    mChangedEvent.fireEvent(this, &arguments);
}

void MaskedEdit::showPreview(const DataBinding::IDataSource& value)
{
    // While the flag is set, onSourceChanged returns at once, so a change of the real source can
    // neither replace the previewed text nor fire the changed event.
    mIsPreviewing = true;
    setText(represent(&value, this));
    mIsPreviewing = false;
}

std::wstring MaskedEdit::getDataSourceValue() const
{
    if (const auto* wide = typedSource<std::wstring>(getDataSource()))
        return wide->getValue();
    if (const auto* utf8 = typedSource<TVXStringUTF8>(getDataSource()))
        return utf8->getValue();
    return {};
}

void MaskedEdit::setDataSourceValue(const std::wstring& text)
{
    if (auto* wide = typedSource<std::wstring>(getDataSource()))
        *wide = text;
    else if (auto* utf8 = typedSource<TVXStringUTF8>(getDataSource()))
        *utf8 = TVXStringUTF8(text);
}

void MaskedEdit::setLimits(float minimum, float maximum)
{
    // Without a numeric formatter the limits are dropped, and they are not kept for one that is
    // installed later. setPrecision and setStep behave the same way.
    if (auto* numeric = GetFormatter<INumericalMaskDataFormatter>()) {
        numeric->setMax(maximum);
        numeric->setMin(minimum);
    }
}

void MaskedEdit::setPrecision(short precision)
{
    if (auto* numeric = GetFormatter<INumericalMaskDataFormatter>())
        numeric->setPrecision(precision);
}

void MaskedEdit::setStep(float step)
{
    if (auto* numeric = GetFormatter<INumericalMaskDataFormatter>())
        numeric->setStep(step);
}

bool MaskedEdit::stepUp()
{
    const auto* numeric = GetFormatter<INumericalMaskDataFormatter>();
    // The formatter steps the value in the source, not the text on display, so typed text that has
    // not been committed plays no part. The same holds for stepDown.
    if (numeric)
        numeric->increment(getDataSource());
    return numeric != nullptr;
}

bool MaskedEdit::stepDown()
{
    const auto* numeric = GetFormatter<INumericalMaskDataFormatter>();
    if (numeric)
        numeric->decrement(getDataSource());
    return numeric != nullptr;
}

} // namespace Tavon::Ardenix::Framework
