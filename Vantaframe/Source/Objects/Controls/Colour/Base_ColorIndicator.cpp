/*
 * Keeps the swatch colours in step with the host's data sources, and turns clicks into a change of
 * target, a host command or the colour picker. create() binds the sources; their handlers store a
 * colour through a virtual setter or call a virtual hook for the adapter to redraw. The colour
 * getters answer what to show, after grey mode and the enabled state, and not the stored value.
 * The sources are optional, and a null pointer stands for a feature that is absent.
 */
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorIndicator.h"

#include "DataBinding/Client/DataSourceNames.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::findTypedSource;
using DataBinding::typedSource;
namespace Names = DataBinding::DataSourceNames;

Utility::ImageBuffer ColorIndicator::mSwitchImage;
bool ColorIndicator::colorPickerFrozen = false;

namespace {

constexpr char kSwitchImagePath[] = "Framework/Images/Toolbox Palette/Color Switch.png";
constexpr char kVariabilitySliderDrag[] = "ColorVariabilitySliders-Complete-Drag";

constexpr char kSingleClickOpensPicker[] = "show-color-ui-on-single-click";
constexpr char kCircularSwatches[] = "use-circular-swatches";
constexpr char kSwitchButton[] = "color-switch-button";
constexpr char kGrayscaleMode[] = "use-grayscale-mode";
constexpr char kCloneSourceMode[] = "use-clonesource-mode";
constexpr char kColorVariability[] = "use-color-variability";

// In the pixel form: the first two are transparent, as they always were.
constexpr unsigned int kActiveOuterBorder = 0xFF808080;
constexpr unsigned int kActiveInnerBorder = 0xFF646464;
constexpr unsigned int kInactiveBorder = 0x007F7F7F;

// A missing source reads as false, so a mode that create() did not bind is simply off.
bool valueOf(const DataBinding::TypedDataSource<bool>* source)
{
    return source && source->getValue();
}

/// Holds the flag for as long as it lives, unless the flag was held already.
class FlagHold {
public:
    // mTaken records the flag as it was before it is raised here. The first hold finds it down and
    // gets true; a second one made meanwhile finds it up and gets false.
    explicit FlagHold(bool& flag)
        : mFlag(flag)
        , mTaken(!flag)
    {
        mFlag = true;
    }
    ~FlagHold()
    {
        // Only the hold that raised the flag lowers it, so an inner hold that failed doesn't end
        // the outer one.
        if (mTaken)
            mFlag = false;
    }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;

    bool taken() const { return mTaken; }

private:
    bool& mFlag;
    bool mTaken;
};

Utility::Color traitOr(const Utility::IDrawingTraits* traits, Utility::Trait trait, unsigned int fallback)
{
    const Utility::Color color(fallback);
    return traits ? traits->getColor(trait, color) : color;
}

} // namespace

ColorIndicator::ColorIndicator(IFrameworkObject* parent)
    : Object(parent)
{
    // An image without pixels counts as not loaded, so after a failed load the next indicator made
    // tries again.
    if (!mSwitchImage.getPixels())
        loadSwitchImage(getTraits());
}

void ColorIndicator::loadSwitchImage(const Utility::IDrawingTraits* traits)
{
    // The image is shared, so the traits of the indicator that loads it decide on the inversion
    // for the others too.
    const bool invert =
        traits && traits->getApplicationDeafultsValue(Utility::Trait::ImagebuttonInvertColors, "false") == "true";
    TVXStringUTF8 path;
    IAppServices* services = _AppServices();
    if (!services || !services->findImageFile(TVXStringUTF8(kSwitchImagePath), path))
        return;
    Utility::ImageBuffer image;
    if (!image.fromFile(path))
        return;
    image.makeColorized(0, invert);
    mSwitchImage = image;
}

void ColorIndicator::create()
{
    Object::create();
    // The type to look for is taken from the member that receives the source. If no source of that
    // type is found, the member becomes null and nothing is bound. The member is set before the
    // binding, so that the handler can already read it.
    const auto watch = [this](const std::string& name, auto*& source,
                           DataBinding::ReflectBinding<ColorIndicator>& listener,
                           DataBinding::ReflectBinding<ColorIndicator>::NotifyProc handler) {
        using Source = std::remove_reference_t<decltype(*source)>;
        source = dynamic_cast<Source*>(DataBinding::findDataSource(name));
        if (source)
            listener.bind(source, this, handler, true);
    };

    const auto alive = livenessToken();
    // Looked up ahead of the variability binding below, whose handler reads this flag through
    // isColorVariabilityChanged().
    mVariabilitySliderDragSource = findTypedSource<bool>(kVariabilitySliderDrag);
    watch(mPreviousName.getValue(), mPreviousSource, mPreviousListener, &ColorIndicator::onPreviousColorChanged);
    mColorSliderDragSource = findTypedSource<bool>(Names::kColorSliderCompleteDrag);
    // Without a name the source stays null, and hasSecondaryColor() then answers false.
    if (alive && !mSecondaryName.getValue().empty())
        watch(
            mSecondaryName.getValue(), mSecondarySource, mSecondaryListener, &ColorIndicator::onSecondaryColorChanged);
    if (alive && !mTargetedName.getValue().empty())
        watch(mTargetedName.getValue(), mTargetedSource, mTargetedListener, &ColorIndicator::onTargetedColorChanged);
    // This mode and the two after it are followed only when the style asks for them; otherwise
    // their flags read as false, whatever the host does.
    if (alive && hasStyle(kGrayscaleMode))
        watch(Names::kColorIndicatorInGrayscaleMode, mGrayscaleSource, mGrayscaleListener,
            &ColorIndicator::onGrayscaleColorModeChanged);
    if (alive && hasStyle(kCloneSourceMode))
        watch(Names::kColorIndicatorInClonesourceMode, mCloneSource, mCloneListener,
            &ColorIndicator::onClonesourceColorModeChanged);
    if (alive && hasStyle(kColorVariability))
        watch(Names::kColorIndicatorInColorVariabilityMode, mVariabilitySource, mVariabilityListener,
            &ColorIndicator::onColorVariabilityChanged);
    if (alive)
        _AppServices()->connectEvent(mSwitchResponder.getValue(), &mSwitchEvent);
}

void ColorIndicator::onSourceChanged(const DataBinding::IDataSource* source)
{
    // Goes through the virtual setter, so that an adapter's override can redraw. A source of
    // another type is ignored.
    if (const auto* color = typedSource<unsigned int>(source))
        setPrimaryColor(color->getValue());
}

void ColorIndicator::onSecondaryColorChanged(const DataBinding::IDataSource* source)
{
    if (const auto* color = typedSource<unsigned int>(source))
        setSecondaryColor(color->getValue());
}

void ColorIndicator::onPreviousColorChanged(const DataBinding::IDataSource* source)
{
    if (const auto* color = typedSource<unsigned int>(source))
        setPreviousColor(color->getValue());
}

void ColorIndicator::onTargetedColorChanged(const DataBinding::IDataSource* source)
{
    // The new value isn't passed on: the adapter can read it through isPrimaryColorFocused().
    if (typedSource<bool>(source))
        notify_TargetedColorChanged();
}

void ColorIndicator::onGrayscaleColorModeChanged(const DataBinding::IDataSource* source)
{
    if (typedSource<bool>(source))
        rebuildColors(true);
}

void ColorIndicator::onClonesourceColorModeChanged(const DataBinding::IDataSource* source)
{
    if (!typedSource<bool>(source))
        return;
    const auto alive = livenessToken();
    if (mCloneSource) {
        // The indicator is disabled while this mode is on. Either call may lead to its deletion,
        // hence the token taken before and tested after.
        if (mCloneSource->getValue())
            disable();
        else
            enable();
    }
    if (alive)
        rebuildColors(true);
}

void ColorIndicator::onColorVariabilityChanged(const DataBinding::IDataSource* source)
{
    // The previous colour is redrawn too only when the flag of the variability sliders' finished
    // drag is up.
    if (typedSource<bool>(source))
        rebuildColors(isColorVariabilityChanged());
}

void ColorIndicator::notify(const std::string& message, AttributeMap& arguments)
{
    // Taken before the base call, during which the indicator may be deleted. After it, members are
    // touched only if the token still holds; enable() and disable() keep the same order.
    const auto alive = livenessToken();
    Object::notify(message, arguments);
    if (alive && (message == Messages::kShowModalDialog || message == Messages::kCloseModalDialog))
        rebuildColors(true);
}

void ColorIndicator::enable()
{
    const auto alive = livenessToken();
    Object::enable();
    if (alive)
        rebuildColors(true);
}

void ColorIndicator::disable()
{
    const auto alive = livenessToken();
    Object::disable();
    if (alive)
        rebuildColors(true);
}

void ColorIndicator::onSliderDragStarted(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    // The flag is false from the start of a drag until onSliderDragCompleted() sets it, which
    // tells passing colours from the final one.
    if (mColorSliderDragSource)
        *mColorSliderDragSource = false;
}

void ColorIndicator::onSliderDragCompleted(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    if (mColorSliderDragSource)
        *mColorSliderDragSource = true;
}

void ColorIndicator::notify_PrimaryColorClick()
{
    if (!isEnabled())
        return;
    // In the single-click style the click takes the double-click path and leaves the target alone.
    // Otherwise it only makes the primary colour the one to edit.
    if (isSingleClickDouble())
        notify_PrimaryColorDoubleClick();
    else
        setTargeted(true);
}

void ColorIndicator::notify_SecondaryColorClick()
{
    if (!isEnabled())
        return;
    if (isSingleClickDouble())
        notify_SecondaryColorDoubleClick();
    else
        setTargeted(false);
}

void ColorIndicator::notify_PrimaryColorDoubleClick()
{
    if (!isEnabled())
        return;
    // A command named in the attributes takes the place of the picker.
    if (!mDoubleClickCommand.getValue().empty())
        _AppServices()->executeCommand(mDoubleClickCommand.getValue(), {});
    else
        pickColor(typedSource<unsigned int>(getDataSource()), getPrimaryColor());
}

void ColorIndicator::notify_SecondaryColorDoubleClick()
{
    if (!isEnabled())
        return;
    // As for the primary colour, except that the picked colour goes to the secondary source; while
    // that is null, pickColor() returns without opening anything.
    if (!mDoubleClickCommand.getValue().empty())
        _AppServices()->executeCommand(mDoubleClickCommand.getValue(), {});
    else
        pickColor(mSecondarySource, getSecondaryColor());
}

void ColorIndicator::notify_SwitchSwatchesClick()
{
    // No colour is swapped here: the event goes to the responder connected in create().
    if (isEnabled())
        mSwitchEvent.fireEvent(this);
}

void ColorIndicator::pickColor(DataBinding::TypedDataSource<unsigned int>* source, unsigned int color)
{
    if (!source)
        return;
    // A click delivered while the picker is open comes back here, finds the flag up and returns.
    // The hold refers to a static flag, so lowering it at the end is valid even if the indicator
    // is gone by then.
    const FlagHold hold(colorPickerFrozen);
    if (!hold.taken())
        return;
    // The host's picker runs a loop of its own, in which the indicator may be deleted; the source may not.
    if (_AppServices()->pickColor(&color))
        source->setValue(color, nullptr);
}

void ColorIndicator::setTargeted(bool primary)
{
    // The target is kept in the source alone, so without one a click changes nothing.
    if (mTargetedSource)
        *mTargetedSource = primary;
}

unsigned int ColorIndicator::shown(unsigned int color) const
{
    // Grey mode comes before the enabled state: a disabled indicator in grey mode also passes true
    // and gets the grey form.
    if (shouldForceGrayscale())
        return _AppServices()->indicatorColor(color, true);
    return isEnabled() ? color : _AppServices()->indicatorColor(color, false);
}

unsigned int ColorIndicator::getPrimaryColor() const
{
    if (shouldForceGrayscale() || isEnabled())
        return shown(mPrimaryColor);
    // Reached only when disabled and not in grey mode. A pixel such as 0x336699 is returned as it
    // is, while 0, which stands for no colour set, falls through to the host's disabled form of
    // the primary colour.
    if (const unsigned int disabled = mDefaultDisabledColor.getValue().ToPixel())
        return disabled;
    return shown(mPrimaryColor);
}

unsigned int ColorIndicator::getSecondaryColor() const
{
    // The disabled colour from the attributes applies to the primary swatch alone.
    return shown(mSecondaryColor);
}

unsigned int ColorIndicator::getPreviousColor() const
{
    return shown(mPreviousColor);
}

void ColorIndicator::buildColorVariabilityPixels(unsigned int* pixels, int count)
{
    // The host receives pixels already filled with the primary colour as shown. The buffer must
    // have room for `count` of them.
    std::fill(pixels, pixels + count, getPrimaryColor());
    _AppServices()->fillColorVariabilityPixels(pixels, count);
}

bool ColorIndicator::shouldApplyColorVariability() const
{
    return valueOf(mVariabilitySource);
}

bool ColorIndicator::shouldForceGrayscale() const
{
    return valueOf(mGrayscaleSource);
}

bool ColorIndicator::isColorVariabilityChanged() const
{
    // Reads the flag of the sliders' drag, whereas shouldApplyColorVariability() reads the mode
    // itself.
    return valueOf(mVariabilitySliderDragSource);
}

bool ColorIndicator::isPrimaryColorFocused() const
{
    // Without a secondary colour or a target source there is nothing to choose between, so the
    // primary counts as focused.
    return mSecondarySource && mTargetedSource ? mTargetedSource->getValue() : true;
}

std::wstring ColorIndicator::getPrimaryColorTooltip()
{
    return Utility::String::Table::instance()->getString(std::string("Color Wheel|Main Color"));
}

std::wstring ColorIndicator::getSecondaryColorTooltip()
{
    return Utility::String::Table::instance()->getString(std::string("Color Wheel|Additional Color"));
}

bool ColorIndicator::isCircularSwatch() const
{
    return hasStyle(kCircularSwatches);
}

bool ColorIndicator::hasSwitchColorsButton() const
{
    return hasStyle(kSwitchButton);
}

Utility::Color ColorIndicator::activeOutterBorderColor() const
{
    return traitOr(getTraits(), Utility::Trait::ColorwheelSwatchActiveOutter, kActiveOuterBorder);
}

Utility::Color ColorIndicator::activeInnerBorderColor() const
{
    return traitOr(getTraits(), Utility::Trait::ColorwheelSwatchActiveInner, kActiveInnerBorder);
}

Utility::Color ColorIndicator::inactiveBorderColor() const
{
    return traitOr(getTraits(), Utility::Trait::ColorwheelSwatchInactiveBorder, kInactiveBorder);
}

bool ColorIndicator::hasStyle(const char* word) const
{
    // Finds the word inside a longer one too: "no-use-circular-swatches" would also turn on
    // "use-circular-swatches". A new style word must therefore not contain an existing one.
    return mUIStyle.getValue().find(word) != std::string::npos;
}

bool ColorIndicator::isSingleClickDouble() const
{
    return hasStyle(kSingleClickOpensPicker);
}

} // namespace Tavon::Ardenix::Framework
