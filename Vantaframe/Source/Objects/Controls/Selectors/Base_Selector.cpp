#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"

#include "DataBinding/Client/IImageListItem.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <filesystem>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

namespace {

constexpr int kIconSize = 30;
constexpr unsigned int kNoColor = 0xFFFFFFFF;

using ImageList = DataBinding::ListDataSource<DataBinding::IImageListItem*>;

const DataBinding::TypedDataSource<std::wstring>* textSource(const DataBinding::IDataSource* source)
{
    return typedSource<std::wstring>(source);
}

/// The colour's red, green and blue, opaque, in the order of an image buffer's bytes.
std::uint32_t bufferFormOpaque(unsigned int direct)
{
    const std::uint32_t red = (direct >> 16) & 0xFF;
    const std::uint32_t green = (direct >> 8) & 0xFF;
    const std::uint32_t blue = direct & 0xFF;
    return 0xFF000000U | blue << 16 | green << 8 | red;
}

} // namespace

Selector::Selector(IFrameworkObject* parent)
    : ImageControl(parent)
    , mTriangleActiveFill("disclosure-triangle-active-fill-color",
          traitColor(*this, Trait::DisclosureTriangleActiveFillColor, 0x3F3E3E), this)
    , mTriangleActiveOutline("disclosure-triangle-active-outline-color",
          traitColor(*this, Trait::DisclosureTriangleActiveOutlineColor, 0xFFFFFF), this)
    , mTriangleInactiveFill("disclosure-triangle-inactive-fill-color",
          traitColor(*this, Trait::DisclosureTriangleInactiveFillColor, 0x6F6F6F), this)
    , mTriangleInactiveOutline("disclosure-triangle-inactive-outline-color",
          traitColor(*this, Trait::DisclosureTriangleInactiveOutlineColor, 0x4B4B4E), this)
    , mTriangleMouseOverFill("disclosure-triangle-mouse-over-fill-color",
          traitColor(*this, Trait::DisclosureTriangleMouseOverFillColor, 0x0078FF), this)
    , mTriangleMouseOverOutline("disclosure-triangle-mouse-over-outline-color",
          traitColor(*this, Trait::DisclosureTriangleMouseOverOutlineColor, 0xFFFFFF), this)
    , mTriangleFocusedFill("disclosure-triangle-focused-fill-color",
          traitColor(*this, Trait::DisclosureTriangleFocusedFillColor, 0x066FE5), this)
    , mTriangleFocusedOutline("disclosure-triangle-focused-outline-color",
          traitColor(*this, Trait::DisclosureTriangleFocusedOutlineColor, 0xFFFFFF), this)
    , mTriangleSelectedFill("disclosure-triangle-selected-fill-color",
          traitColor(*this, Trait::DisclosureTriangleSelectedFillColor, 0x066FE5), this)
    , mTriangleSelectedOutline("disclosure-triangle-selected-outline-color",
          traitColor(*this, Trait::DisclosureTriangleSelectedOutlineColor, 0xFFFFFF), this)
    , mOutlineColor(
          "selectorbutton-outline-color", traitColor(*this, Trait::SelectorbuttonOutlineColor, 0x3F3E3E), this)
    , mDisabledColor("disabled-color", traitColor(*this, Trait::DisabledColor, 0x6E6E6E), this)
    , mOutlinePressedColor("selectorbutton-outline-pressed-color",
          traitColor(*this, Trait::SelectorbuttonOutlinePressedColor, 0x066FE5), this)
    , mOutlineHoverColor("selectorbutton-outline-hover-color",
          traitColor(*this, Trait::SelectorbuttonOutlineHoverColor, 0x0078FF), this)
{
}

Selector::~Selector()
{
    if (mFlyoutPalette) {
        mFlyoutPalette->hide();
        delete mFlyoutPalette;
    }
}

void Selector::create()
{
    ImageControl::create();
    connectFocusEvents();
    loadFlyout();
}

void Selector::connectFocusEvents()
{
    if (!mOnGotFocus.getValue().empty())
        _AppServices()->connectEvent(mOnGotFocus.getValue(), &mGotFocusEvent);
    if (!mOnLostFocus.getValue().empty())
        _AppServices()->connectEvent(mOnLostFocus.getValue(), &mLostFocusEvent);
}

void Selector::loadFlyout()
{
    const std::string& name = mFlyout.getValue();
    if (name.empty())
        return;

    AttributeMap attributes;
    if (mRememberSize.getValue())
        findSizeSource();
    if (mSizeSource) {
        attributes["width"] = std::to_string(mSizeSource->getValue().width);
        attributes["height"] = std::to_string(mSizeSource->getValue().height);
    }
    if (const std::string scheme = getColorScheme(); !scheme.empty())
        attributes["color-scheme"] = scheme;

    const TVXStringUTF8 path = namedResourcePath("Framework/Popups/", name);
    if (path.IsEmpty())
        return;
    const ObjectBuilder::NamedAs named(name);
    mFlyoutPalette = ItemFactory::instance()->load(path, nullptr, attributes);
    mGivenSize = paletteSize();
    if (auto* palette = dynamic_cast<Palette*>(mFlyoutPalette))
        palette->hideEvent().registerForEvent(&mFlyoutHiddenHandler);
}

void Selector::findSizeSource()
{
    const std::string name = std::filesystem::path(mFlyout.getValue()).replace_extension().string() + "-size";
    mSizeSource = typedSource<Utility::Size>(_AppServices()->getDataSource(utf8_to_w(name), true));
    if (!mSizeSource) {
        const Utility::Size& size = mDefaultFlyoutSize.getValue();
        mSizeSource = typedSource<Utility::Size>(_AppServices()->createSizeDataSource(name, size, true));
    }
}

void Selector::postCreate()
{
    const auto alive = livenessToken();
    ImageControl::postCreate();
    if (alive)
        mFlyoutListener.registerDataSourceForChangeNotifications();
}

bool Selector::flow()
{
    if (mFlyoutPalette)
        mFlyoutPalette->flow();
    return ImageControl::flow();
}

IFrameworkObject* Selector::findByToolTip(const std::wstring& text)
{
    return mFlyoutPalette ? mFlyoutPalette->findByToolTip(text) : nullptr;
}

IFrameworkObject* Selector::findById(const std::string& id)
{
    return mFlyoutPalette ? mFlyoutPalette->findById(id) : nullptr;
}

void Selector::showFlyout()
{
    if (isOpen()) {
        hideFlyout();
        return;
    }
    if (!mFlyoutPalette)
        return;

    // A binding left from a palette that was hidden otherwise would make the close event come twice.
    releaseCloseEvent();
    mRelayer.bind(mFlyoutCloseEvent.getValue(), this, &Selector::pleaseCloseTheFlyout);
    if (mTracking.getValue())
        _AppServices()->selectorFlyoutWillShow();

    const Utility::Rect anchor = getGlobalRect();
    Utility::Rect rect = windowRectOf(*mFlyoutPalette);
    rect.x = anchor.x;
    rect.y = anchor.y + anchor.height;
    if (IScreenGeometry* geometry = _AppServices()->geometry())
        rect = geometry->placeRect(anchor, rect);

    mFlyoutPalette->move(rect.x, rect.y);
    mFlyoutPalette->enable();
    mFlyoutPalette->show();
    mGivenSize = paletteSize();
    setIsOpen(true);
    mEscapeWatch = watchForEscape([this] {
        if (!isOpen())
            return false;
        hideFlyout();
        return true;
    });
}

void Selector::hideFlyout()
{
    mEscapeWatch.reset();
    if (mFlyoutPalette)
        mFlyoutPalette->hide();
    setIsOpen(false);
    releaseCloseEvent();
}

void Selector::releaseCloseEvent()
{
    if (mReleasedHandlers)
        mRelayer.releaseInto(*mReleasedHandlers);
    else
        mRelayer.clear();
}

void Selector::pleaseCloseTheFlyout(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    // This runs in the handler that hideFlyout() releases, which must outlive its call. The host may then delete the
    // selector, but not what is kept here.
    DataBinding::VirtualEventRelayer running;
    mReleasedHandlers = &running;
    const auto alive = livenessToken();
    hideFlyout();
    if (alive)
        mReleasedHandlers = nullptr;
    _AppServices()->flyoutClosed();
}

void Selector::onFlyoutHidden(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    setIsOpen(false);
    // A palette that the screen cut, or that a theme's wide padding squeezed past its frame, keeps the size kept
    // before: the painter did not change it. Nor has a palette squeezed to nothing a size worth keeping.
    const Utility::Size size = paletteSize();
    if (mSizeSource && size != mGivenSize && size.width > 0 && size.height > 0)
        mSizeSource->setValue(size, nullptr);
}

Utility::Size Selector::paletteSize() const
{
    if (!mFlyoutPalette)
        return {};
    const Utility::Rect rect = mFlyoutPalette->getObjectRect();
    return {rect.width, rect.height};
}

void Selector::onSourceChanged(const DataBinding::IDataSource* source)
{
    if (!textSource(source) && !typedSource<unsigned int>(source) && !dynamic_cast<const ImageList*>(source))
        return;
    const auto alive = livenessToken();
    if (mFlyoutListener.hasSource()) {
        showSourceWithCloseSource(source);
        if (!alive || !mFlyoutListener.isSource(source))
            return;
    } else {
        showSource(source);
        if (!alive)
            return;
    }
    closeUnlessACloseEventIsBound();
}

void Selector::showSourceWithCloseSource(const DataBinding::IDataSource* source)
{
    if (source != getDataSource())
        return;
    if (const auto* text = textSource(source)) {
        DataBinding::MemoryBuffer buffer;
        _AppServices()->selectorItemImage(text->getValue(), buffer);
        if (buffer.empty()) {
            Utility::ImageBuffer blank;
            blank.makeBlankPicture(1, 1);
            showEncoded(blank);
        } else {
            setImageFromBuffer(buffer);
        }
    } else if (const auto* color = typedSource<unsigned int>(source)) {
        setImageFromColor(color->getValue());
    }
}

void Selector::showSource(const DataBinding::IDataSource* source)
{
    if (const auto* text = textSource(source)) {
        showTextItem(text->getValue());
    } else if (const auto* color = typedSource<unsigned int>(source)) {
        setImageFromColor(color->getValue());
    } else if (const auto* list = dynamic_cast<const ImageList*>(source); list && list->count() > 0) {
        // Without a selection, the last entry is shown.
        std::size_t index = 0;
        while (index + 1 < list->count() && !(list->itemAt(index) && list->itemAt(index)->isSelected()))
            ++index;
        // An entry may have no icon; the picture then stays as it was.
        DataBinding::IImageListItem* entry = list->itemAt(index);
        if (const Utility::ImageBuffer* icon = entry ? entry->icon(kIconSize) : nullptr)
            showEncoded(*icon);
    }
}

void Selector::showTextItem(const std::wstring& item)
{
    DataBinding::MemoryBuffer buffer;
    if (_AppServices()->selectorItemImage(item, buffer))
        setImageFromBuffer(buffer);
}

void Selector::closeUnlessACloseEventIsBound()
{
    if (mRelayer.empty())
        hideFlyout();
}

void Selector::setImageFromColor(unsigned int color)
{
    if (color == kNoColor) {
        Utility::ImageBuffer cross;
        const std::wstring path = _AppServices()->resolveImagePath(std::wstring(L"Common/cross.png"));
        if (!path.empty() && cross.fromFile(TVXStringUTF8(path))) {
            showEncoded(cross);
            return;
        }
    }
    Utility::ImageBuffer swatch;
    swatch.makeSolidPicture(1, 1, bufferFormOpaque(color));
    showEncoded(swatch);
}

void Selector::showEncoded(const Utility::ImageBuffer& picture)
{
    std::vector<std::uint8_t> bytes;
    if (picture.saveToJPG(bytes) && !bytes.empty())
        setImageFromBuffer({bytes.data(), bytes.size()});
}

void Selector::drop(double x, double y)
{
    if (const auto* text = textSource(getDataSource()))
        _AppServices()->itemDroppedOutside(text->getValue(), static_cast<int>(x), static_cast<int>(y));
}

void Selector::gotFocus()
{
    mGotFocusEvent.fireEvent(this);
}

void Selector::lostFocus()
{
    mLostFocusEvent.fireEvent(this);
}

Selector::FlyoutDataListener::FlyoutDataListener(Selector& owner)
    : mOwner(owner)
    , mCloseDataSource("close-data-source", {}, &owner)
{
}

void Selector::FlyoutDataListener::registerDataSourceForChangeNotifications()
{
    const std::string& name = mCloseDataSource.getValue();
    if (!name.empty())
        listenTo(_AppServices()->getDataSource(name, false), true);
}

void Selector::FlyoutDataListener::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* text = textSource(source);
    if (!text)
        return;
    std::wstring override;
    _AppServices()->selectionOverride(text->getValue(), override);
    const auto alive = mOwner.livenessToken();
    if (override == mLastOverride)
        mOwner.onSourceChanged(source);
    if (alive)
        mLastOverride = override;
}

} // namespace Tavon::Ardenix::Framework
