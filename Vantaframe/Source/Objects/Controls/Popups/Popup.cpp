#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"

#include "DataBinding/Client/TypedDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

namespace {

const ObjectCreator<Popup> sCreator{"popup"};

std::optional<std::string> token(const std::string& text, const std::string& key)
{
    std::string value;
    if (!Utility::String::Tokenizer<char>::getToken(text, key, ';', value))
        return std::nullopt;
    return value;
}

} // namespace

Popup::Popup(IFrameworkObject* parent)
    : Object(parent)
{
}

Popup::~Popup()
{
    mEscapeWatch.reset();
    mToggleSource.reset();
    delete mContent;
}

Button* Popup::button() const
{
    return mButtonLife ? mButton : nullptr;
}

void Popup::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mImageFile = valueOf(attributes, "image-file");
    mContentName = valueOf(attributes, "content");
    mOverlay = valueOf(attributes, "overlay");
    mEnabledText = valueOf(attributes, "enabled");
    mToolTipText = valueOf(attributes, "tool-tip");

    if (const std::string& toggle = valueOf(attributes, "toggle"); !toggle.empty()) {
        if (const auto name = token(toggle, "data-source:")) {
            mToggleSourceName = *name;
            const bool initial = token(toggle, "default:") == "true";
            mToggleSource = _AppServices()->createPopupDataSource(mToggleSourceName, initial, false);
            listenTo(mToggleSource.get(), true);
        }
    }

    const std::string& position = valueOf(attributes, "content-position");
    if (position == "bottom-center")
        mContentPosition = kBottomCenter;
    else if (position == "top-left")
        mContentPosition = kTopLeft;
    if (const std::string& offset = valueOf(attributes, "content-offset"); !offset.empty()) {
        const Utility::Size size = parseSize(offset, 1.0f);
        mContentOffset = {orZero(size.width), orZero(size.height)};
    }
    // The popup takes no share of its parent's room.
    mFlowWeight = 0.0f;
}

void Popup::create()
{
    Object::create();
    AttributeMap attributes{
        {"behaviour", "toggle; retain-focus;"},
        {"image-button-type", "iconic; no-background"},
        {"data-source", mToggleSourceName},
    };
    const std::pair<const char*, const std::string*> kTexts[] = {
        {"image-file", &mImageFile}, {"overlay", &mOverlay}, {"enabled", &mEnabledText}, {"tool-tip", &mToolTipText}};
    for (const auto& [name, text] : kTexts) {
        if (!text->empty())
            attributes[name] = *text;
    }

    // The framework's own "button" is the simple button: its clicks place the content as a picture button's do, or
    // the content would show wherever its file puts it.
    auto* built = ItemFactory::instance()->construct("button", getParentPtr(), attributes);
    mButton = dynamic_cast<Button*>(built);
    const auto* object = dynamic_cast<Object*>(built);
    mClicked = object ? dynamic_cast<IButton*>(built) : nullptr;
    if (mClicked) {
        mButtonLife = object->livenessToken();
        mClicked->clickEvent()->registerForEvent(&mClickHandler);
    }
}

void Popup::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (!alive || mContentName.empty())
        return;
    if (const TVXStringUTF8 path = namedResourcePath("Framework/Popups/", mContentName); !path.IsEmpty()) {
        const ObjectBuilder::NamedAs named(mContentName);
        mContent = ItemFactory::instance()->load(path);
    }
}

void Popup::onSourceChanged(const DataBinding::IDataSource* source)
{
    auto* toggle = dynamic_cast<DataBinding::TypedDataSource<bool>*>(mToggleSource.get());
    if (!toggle || source != toggle)
        return;
    if (!toggle->getValue()) {
        mEscapeWatch.reset();
        return;
    }
    mEscapeWatch = watchForEscape([toggle] {
        if (!toggle->getValue())
            return false;
        toggle->setValue(false, nullptr);
        return true;
    });
}

void Popup::onClickAndHold(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    // Without its file the popup has no content to place.
    const IButton* own = mButtonLife ? mClicked : nullptr;
    if (!mToggleSource || mContentPosition == kNoPosition || !mContent || !own)
        return;

    // A push button gives the bottom of its frame as its y, which its clicks tell a host for a menu under it: its top
    // lies a height higher, or the content would open that far below it, and over it near the screen's bottom.
    Utility::Rect at = own->getGlobalRect();
    if (dynamic_cast<const SimpleButton*>(own))
        at.y -= at.height;
    // The whole window, frame and strip, is placed: the content's own rectangle leaves them out.
    Utility::Rect proposed = windowRectOf(*mContent);
    proposed.x = at.x;
    proposed.y = at.y;
    if (mContentPosition == kBottomCenter) {
        proposed.x = at.x + at.width / 2 - proposed.width / 2;
        proposed.y = at.y + at.height;
    }
    proposed.x += mContentOffset.x;
    proposed.y += mContentOffset.y;

    // On the screen that shows the button and off the button, which the user clicks again to hide it, as every
    // window a button opens is placed.
    if (IScreenGeometry* geometry = _AppServices()->geometry()) {
        const Utility::Rect placed = geometry->placeRect(at, proposed);
        mContent->moveAndSize(placed.x, placed.y, Utility::kNotSet, Utility::kNotSet);
        return;
    }
    const Utility::Rect screen = Utility::Rect::getScreenRect();
    const int x = std::min(std::max(proposed.x, screen.x), screen.x + screen.width - proposed.width);
    const int y = std::min(std::max(proposed.y, screen.y), screen.y + screen.height - proposed.height);
    mContent->moveAndSize(x, y, Utility::kNotSet, Utility::kNotSet);
}

} // namespace Tavon::Ardenix::Framework
