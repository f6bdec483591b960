// A one-line field that shows its data source through a formatter, and parses what the user types back into it.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"
#include "Vantaframe/Source/Objects/Utility/FormatterObject.h"

namespace Tavon::Ardenix::Framework {

/// What "onChanged" is fired with.
struct MaskedEditChangedArguments : DataBinding::IEventArguments {
    explicit MaskedEditChangedArguments(std::wstring shownText)
        : text(std::move(shownText))
    {
    }

    std::wstring text;
};

class MaskedEdit : public Object,
                   public FormatterObject,
                   public IPathDataFormatterHost,
                   public DataBinding::IEventSender {
public:
    explicit MaskedEdit(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    /// For a field that is built in code. The name is not used.
    virtual void create(const std::string& name, const Utility::Rect& rect);
    void onSourceChanged(const DataBinding::IDataSource* source) override;
    bool needsRectValidation() const override { return true; }
    Utility::IDrawingTraits* getTraits() const override { return const_cast<MaskedEdit*>(this); }
    void setTraitsFromString(const std::wstring& description) override;
    bool shouldClipPath() const override { return mClipPath.getValue(); }

    // These need a numeric formatter, which other controls of the same format share.
    virtual void setLimits(float minimum, float maximum);
    virtual void setPrecision(short precision);
    virtual void setStep(float step);
    /// Both answer whether there is such a formatter.
    virtual bool stepUp();
    virtual bool stepDown();

    virtual void setFormat(const std::string& name) { installFormatSource(name); }

    /// A text that is set does not count as an edit.
    virtual void setText(std::wstring text) = 0;
    virtual std::wstring getText() = 0;

    bool isLive() const { return mLive.getValue(); }
    /// Commits the text that is shown. This may delete the field.
    void notifyChanged();
    /// Commits it, and then shows the value in its formatted form.
    void notifyEndEdit();

    /// Shows a value without writing it. T is float, or int for 16.16 fixed point.
    template <typename T>
    void preview(T value)
    {
        showPreview(DataBinding::TypedDataSource<T>(value));
    }

    /// Both concern text sources only. Any other reads as empty.
    std::wstring getDataSourceValue() const;
    void setDataSourceValue(const std::wstring& text);

protected:
    ColorAttribute mActiveStart{"background-active-start-color",
        traitColor(*this, Trait::MaskededitActiveBackgroundColorStart, 0xFFFFFF), this};
    ColorAttribute mActiveEnd{
        "background-active-end-color", traitColor(*this, Trait::MaskededitActiveBackgroundColorEnd, 0xFFFFFF), this};
    ColorAttribute mInactiveStart{"background-inactive-start-color",
        traitColor(*this, Trait::MaskededitInactiveBackgroundColorStart, 0xF0F0F0), this};
    // UI files spell it so.
    ColorAttribute mInactiveEnd{"background-incative-end-color",
        traitColor(*this, Trait::MaskededitInactiveBackgroundColorEnd, 0xF0F0F0), this};
    ColorAttribute mTextColor{"active-text-color", traitColor(*this, Trait::MaskededitActiveTextColor, 0x000000), this};
    ColorAttribute mBorderColor{"border-color", traitColor(*this, Trait::MaskededitBorderColor, 0x969696), this};
    ColorAttribute mFocusedBorderColor{
        "keyboard-focused-border-color", traitColor(*this, Trait::MaskededitInputFocusedBorderColor, 0x0092FF), this};
    ColorAttribute mSelectionColor{
        "text-selection-color", traitColor(*this, Trait::MaskededitTextSelectionColor, 0xA3C9F8), this};
    DataBinding::Attribute<float> mBorderThickness{"border-thickness", defaultBorderThickness(), this};
    DataBinding::Attribute<bool> mPassword{"password", false, this};

private:
    static float defaultBorderThickness();

    void showPreview(const DataBinding::IDataSource& value);
    void fireChanged();

    DataBinding::Attribute<bool> mClipPath{"clip-path", false, this};
    DataBinding::Attribute<bool> mLive{"live", false, this};
    // Accepted, and without effect.
    ColorAttribute mMouseOverBorderColor{
        "mouse-over-border-color", traitColor(*this, Trait::MaskededitMouseOverBorderColor, 0x0092FF), this};
    DataBinding::Attribute<bool> mReadOnly{"read-only", false, this};

    DataBinding::Event mChangedEvent;
    bool mIsPreviewing = false;
    bool mIsEditing = false;
};

} // namespace Tavon::Ardenix::Framework
