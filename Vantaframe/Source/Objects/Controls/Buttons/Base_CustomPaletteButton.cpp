#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Layout/LayoutSupport.h"

namespace Tavon::Ardenix::Framework {

namespace {

constexpr int kNarrowColumns = 1;
constexpr int kWideColumns = 3;
constexpr int kDefaultSpanSize = 32;

// What each colour is when the traits have none, in the direct form.
constexpr unsigned int DefaultCustomPaletteButtonActiveCommandIconColor = 0xFF000000;
constexpr unsigned int DefaultCustomPaletteButtonMouseOverCommandIconColor = 0xFF0078FF;
constexpr unsigned int DefaultCustomPaletteButtonActiveBackgroundStartColor = 0x00FFFFFF;
constexpr unsigned int DefaultCustomPaletteButtonActiveBackgroundEndColor = 0x00FFFFFF;
constexpr unsigned int DefaultCustomPaletteButtonMouseOverBackgroundStartColor = 0xFFB7B6B6;
constexpr unsigned int DefaultCustomPaletteButtonMouseOverBackgroundEndColor = 0xFFB7B6B6;
constexpr unsigned int DefaultCustomPaletteButtonSelectedBackgroundStartColor = 0xFFFFFFFF;
constexpr unsigned int DefaultCustomPaletteButtonSelectedBackgroundEndColor = 0xFFFFFFFF;
constexpr unsigned int DefaultCustomPaletteButtonActiveBorderColor = 0xFF000000;
constexpr unsigned int DefaultCustomPaletteButtonMouseOverBorderColor = 0xFF808080;
constexpr unsigned int DefaultCustomPaletteButtonSelectedBorderColor = 0xFF000000;
constexpr unsigned int DefaultCustomPaletteButtonActiveTextColor = 0xFF000000;
constexpr unsigned int DefaultCustomPaletteButtonMouseOverTextColor = 0xFF808080;
constexpr unsigned int DefaultCustomPaletteButtonSelectedTextColor = 0xFF000000;

/// The fallbacks are written in the direct form, 0xAARRGGBB; traits take the pixel form, in which alpha is inverted.
unsigned int colorOf(const Utility::IDrawingClient& client, Utility::Trait trait, unsigned int direct)
{
    return traitColor(client, trait, direct ^ 0xFF000000U);
}

} // namespace

CustomPaletteButton::CustomPaletteButton(IFrameworkObject* parent)
    : ImageControl(parent)
    , SupportsGridFlow(this)
    , mInvertCommandIconColor("invert-command-icon-color",
          _AppServices()->getString("custom-palette-button-invert-command-icon-color") == "true", this)
    , mActiveCommandIconColor("button-active-command-icon-color",
          colorOf(*this, Trait::CustomPaletteButtonActiveCommandIconColor,
              DefaultCustomPaletteButtonActiveCommandIconColor),
          this)
    , mMouseOverCommandIconColor("button-mouse-over-command-icon-color",
          colorOf(*this, Trait::CustomPaletteButtonMouseOverCommandIconColor,
              DefaultCustomPaletteButtonMouseOverCommandIconColor),
          this)
    , mViewColors{{
          {"button-active-background-start-color",
              colorOf(*this, Trait::CustomPaletteButtonActiveBackgroundColorStart,
                  DefaultCustomPaletteButtonActiveBackgroundStartColor),
              this},
          {"button-active-background-end-color",
              colorOf(*this, Trait::CustomPaletteButtonActiveBackgroundColorEnd,
                  DefaultCustomPaletteButtonActiveBackgroundEndColor),
              this},
          {"button-mouse-over-background-start-color",
              colorOf(*this, Trait::CustomPaletteButtonMouseOverBackgroundColorStart,
                  DefaultCustomPaletteButtonMouseOverBackgroundStartColor),
              this},
          {"button-mouse-over-background-end-color",
              colorOf(*this, Trait::CustomPaletteButtonMouseOverBackgroundColorEnd,
                  DefaultCustomPaletteButtonMouseOverBackgroundEndColor),
              this},
          {"button-selected-background-start-color",
              colorOf(*this, Trait::CustomPaletteButtonSelectedBackgroundColorStart,
                  DefaultCustomPaletteButtonSelectedBackgroundStartColor),
              this},
          {"button-selected-background-end-color",
              colorOf(*this, Trait::CustomPaletteButtonSelectedBackgroundColorEnd,
                  DefaultCustomPaletteButtonSelectedBackgroundEndColor),
              this},
          {"button-active-border-color",
              colorOf(*this, Trait::CustomPaletteButtonActiveBorderColor, DefaultCustomPaletteButtonActiveBorderColor),
              this},
          {"button-mouse-over-border-color",
              colorOf(*this, Trait::CustomPaletteButtonMouseOverBorderColor,
                  DefaultCustomPaletteButtonMouseOverBorderColor),
              this},
          {"button-selected-border-color",
              colorOf(
                  *this, Trait::CustomPaletteButtonSelectedBorderColor, DefaultCustomPaletteButtonSelectedBorderColor),
              this},
          {"button-active-text-color",
              colorOf(*this, Trait::PanelActiveTabTextColor, DefaultCustomPaletteButtonActiveTextColor), this},
          {"button-mouse-over-text-color",
              colorOf(
                  *this, Trait::CustomPaletteButtonMouseOverTextColor, DefaultCustomPaletteButtonMouseOverTextColor),
              this},
          {"button-selected-text-color",
              colorOf(*this, Trait::CustomPaletteButtonSelectedTextColor, DefaultCustomPaletteButtonSelectedTextColor),
              this},
      }}
{
}

CustomPaletteButton::~CustomPaletteButton() = default;

void CustomPaletteButton::create()
{
    ImageControl::create();
    const Utility::ImageBuffer* image = _AppServices()->customPaletteButtonCreated(getItemID());
    if (!image)
        return;

    const bool menuCommand = isMenuCommand();
    const bool invert = mInvertCommandIconColor.getValue();
    mColorImage = image->clone();
    if (menuCommand)
        mColorImage->makeColorized(mMouseOverCommandIconColor.getValue(), invert);
    setColorImage(mColorImage.get());

    mDesaturatedImage = image->clone();
    mDesaturatedImage->desaturate();
    if (menuCommand)
        mDesaturatedImage->makeColorized(mActiveCommandIconColor.getValue(), invert);
    setDesaturatedImage(mDesaturatedImage.get());
}

void CustomPaletteButton::mouseUp()
{
    if (isEnabled())
        onClick();
}

void CustomPaletteButton::onClick()
{
    _AppServices()->customPaletteButtonClicked(getItemID());
}

void CustomPaletteButton::onRightClick()
{
    const Utility::Rect rect = getGlobalRect();
    _AppServices()->customPaletteButtonRightClicked(getItemID(), rect.x + rect.width / 2, rect.y + rect.height / 2);
}

void CustomPaletteButton::moveCustomPaletteButton(double x, double y)
{
    _AppServices()->moveCustomPaletteButton(this, getItemID(), static_cast<int>(x), static_cast<int>(y));
}

void CustomPaletteButton::setTextMode()
{
    changeMode(true, kWideColumns);
}

void CustomPaletteButton::setIconMode()
{
    if (mColorImage)
        changeMode(false, kNarrowColumns);
}

void CustomPaletteButton::setWideIconMode()
{
    if (mColorImage)
        changeMode(false, kWideColumns);
}

void CustomPaletteButton::changeMode(bool textMode, int columns)
{
    mCommandButton = textMode;
    updateStyle();
    setGridSpanCol(columns);
    if (IFrameworkObject* parent = getParentPtr())
        parent->flow();
}

void CustomPaletteButton::updateImage(Utility::ImageBuffer* image)
{
    if (!image)
        return;
    mColorImage = image->clone();
    setColorImage(mColorImage.get());
    mDesaturatedImage = mColorImage->clone();
    mDesaturatedImage->desaturate();
    setDesaturatedImage(mDesaturatedImage.get());
    invalidate();
}

void CustomPaletteButton::setGridRow(int row)
{
    SupportsGridFlow::setGridRow(row);
    if (mCustomPalCommand)
        mCustomPalCommand->setGridRow(static_cast<std::int16_t>(row));
}

void CustomPaletteButton::setGridCol(int column)
{
    SupportsGridFlow::setGridCol(column);
    if (mCustomPalCommand)
        mCustomPalCommand->setGridCol(static_cast<std::int16_t>(column));
}

void CustomPaletteButton::setGridSpanCol(int columns)
{
    SupportsGridFlow::setGridSpanCol(columns);
    if (mCustomPalCommand)
        mCustomPalCommand->setGridSpanCol(static_cast<std::int16_t>(columns));
}

int CustomPaletteButton::getSpanSize() const
{
    const DataBinding::TypedDataSource<int>* size = LayoutSupport::customPaletteIconSize();
    return size ? size->getValue() : kDefaultSpanSize;
}

void CustomPaletteButton::setHovering(bool hovering)
{
    if (hovering == mHovering)
        return;
    mHovering = hovering;
    invalidate();
}

bool CustomPaletteButton::isMenuCommand() const
{
    return _AppServices()->isCustomPaletteMenuCommand(getItemID());
}

} // namespace Tavon::Ardenix::Framework
