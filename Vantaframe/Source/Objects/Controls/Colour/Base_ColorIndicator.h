// The colour indicator: swatches of the primary and, optionally, the secondary colour, the previous colour, and a
// button that switches the two. It follows the host's colour sources and modes, makes a click on a swatch the choice
// of the colour to edit, the host's command or its colour picker, fires the switch to the host, and relays the drags
// of the colour sliders to the host's flag. Its parent owns it; its adapter draws it.
#pragma once

#include "DataBinding/Client/Event.h"
#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/ImageBuffer.h"

namespace Tavon::Ardenix::Framework {

class ColorIndicator : public Object, public DataBinding::IEventSender {
public:
    explicit ColorIndicator(IFrameworkObject* parent);

    void onSourceChanged(const DataBinding::IDataSource* source) override;
    void create() override;
    using Object::notify;
    void notify(const std::string& message, AttributeMap& arguments) override;
    void enable() override;
    void disable() override;

    virtual void onSecondaryColorChanged(const DataBinding::IDataSource* source);
    virtual void onPreviousColorChanged(const DataBinding::IDataSource* source);
    virtual void onTargetedColorChanged(const DataBinding::IDataSource* source);
    virtual void onGrayscaleColorModeChanged(const DataBinding::IDataSource* source);
    virtual void onClonesourceColorModeChanged(const DataBinding::IDataSource* source);
    virtual void onColorVariabilityChanged(const DataBinding::IDataSource* source);
    /// Redraws the swatches, and the previous colour too when `withPrevious`.
    virtual void rebuildColors(bool) {}
    /// Shows which swatch isPrimaryColorFocused() names.
    virtual void notify_TargetedColorChanged() {}
    /// Paints the preview of colour variability over `count` pixels.
    virtual void buildColorVariabilityPixels(unsigned int* pixels, int count);
    // The three only store; an adapter redraws after calling them.
    virtual void setPrimaryColor(const unsigned int& color) { mPrimaryColor = color; }
    virtual void setPreviousColor(const unsigned int& color) { mPreviousColor = color; }
    virtual void setSecondaryColor(const unsigned int& color) { mSecondaryColor = color; }
    /// What to show, which depends on grey mode and the enabled state.
    virtual unsigned int getPrimaryColor() const;
    virtual unsigned int getSecondaryColor() const;
    virtual unsigned int getPreviousColor() const;
    virtual bool shouldApplyColorVariability() const;
    virtual bool shouldForceGrayscale() const;
    virtual std::wstring getPrimaryColorTooltip();
    virtual std::wstring getSecondaryColorTooltip();

    // What the adapter calls when the user clicks. Each may delete the indicator.
    void notify_PrimaryColorClick();
    void notify_SecondaryColorClick();
    void notify_PrimaryColorDoubleClick();
    void notify_SecondaryColorDoubleClick();
    void notify_SwitchSwatchesClick();

    bool isCircularSwatch() const;
    bool hasSwitchColorsButton() const;
    bool hasSecondaryColor() const { return mSecondarySource != nullptr; }
    bool isPrimaryColorFocused() const;
    bool isColorVariabilityChanged() const;
    float getBorder() const { return mBorder.getValue(); }
    float getActiveStrokeWidth() const { return mActiveStrokeWidth.getValue(); }
    float getInactiveStrokeWidth() const { return mInactiveStrokeWidth.getValue(); }
    Utility::Color activeOutterBorderColor() const;
    Utility::Color activeInnerBorderColor() const;
    Utility::Color inactiveBorderColor() const;

    /// The picture of the switch button, loaded by the first indicator. Empty when it could not be loaded.
    static Utility::ImageBuffer mSwitchImage;

protected:
    unsigned int mPrimaryColor = 0;
    unsigned int mSecondaryColor = 0;
    unsigned int mPreviousColor = 0;

private:
    void onSliderDragStarted(const DataBinding::IEventSender*, const DataBinding::IEventArguments*);
    void onSliderDragCompleted(const DataBinding::IEventSender*, const DataBinding::IEventArguments*);
    bool hasStyle(const char* word) const;
    bool isSingleClickDouble() const;
    void setTargeted(bool primary);
    /// Opens the host's picker on the source's colour, unless a picker is open already.
    void pickColor(DataBinding::TypedDataSource<unsigned int>* source, unsigned int color);
    unsigned int shown(unsigned int color) const;
    static void loadSwitchImage(const Utility::IDrawingTraits* traits);

    DataBinding::Attribute<std::string> mUIStyle{"ui-style", {}, this};
    DataBinding::Attribute<float> mBorder{"border", 0.0f, this};
    DataBinding::Attribute<std::string> mSecondaryName{"secondary-color", {}, this};
    DataBinding::Attribute<std::string> mPreviousName{"previous-color", "previous-color", this};
    DataBinding::Attribute<std::string> mTargetedName{"primary-color-targeted", {}, this};
    DataBinding::Attribute<std::string> mSwitchResponder{"onSwitchClick", "OnAppSwitchPrimaryAndSecondaryColors", this};
    DataBinding::Attribute<std::string> mDoubleClickCommand{"double-click-command", {}, this};
    /// Opaque black, the default, means that none is set.
    DataBinding::Attribute<Utility::Color> mDefaultDisabledColor{
        "default-disabled-color", Utility::Color(0, 0, 0), this};
    DataBinding::Attribute<float> mActiveStrokeWidth{"active-stroke-width", 2.0f, this};
    DataBinding::Attribute<float> mInactiveStrokeWidth{"inactive-stroke-width", 1.0f, this};

    DataBinding::TypedDataSource<unsigned int>* mSecondarySource = nullptr;
    DataBinding::TypedDataSource<unsigned int>* mPreviousSource = nullptr;
    DataBinding::TypedDataSource<bool>* mTargetedSource = nullptr;
    DataBinding::TypedDataSource<bool>* mGrayscaleSource = nullptr;
    DataBinding::TypedDataSource<bool>* mCloneSource = nullptr;
    DataBinding::TypedDataSource<bool>* mVariabilitySource = nullptr;
    DataBinding::TypedDataSource<bool>* mColorSliderDragSource = nullptr;
    DataBinding::TypedDataSource<bool>* mVariabilitySliderDragSource = nullptr;

    DataBinding::ReflectBinding<ColorIndicator> mSecondaryListener;
    DataBinding::ReflectBinding<ColorIndicator> mPreviousListener;
    DataBinding::ReflectBinding<ColorIndicator> mTargetedListener;
    DataBinding::ReflectBinding<ColorIndicator> mGrayscaleListener;
    DataBinding::ReflectBinding<ColorIndicator> mCloneListener;
    DataBinding::ReflectBinding<ColorIndicator> mVariabilityListener;

    DataBinding::EventHandler<ColorIndicator> mSliderCompleteDrag{
        "OnSliderCompleteDrag", this, &ColorIndicator::onSliderDragCompleted};
    DataBinding::EventHandler<ColorIndicator> mSliderStartedDrag{
        "OnSliderStartedDrag", this, &ColorIndicator::onSliderDragStarted};
    DataBinding::EventClick mSwitchEvent;

    /// One picker at a time, in the whole process. A flag, since a second click comes on the same thread.
    static bool colorPickerFrozen;
};

} // namespace Tavon::Ardenix::Framework
