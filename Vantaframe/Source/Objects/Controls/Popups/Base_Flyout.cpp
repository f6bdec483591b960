/*
 * Stands an image button in for the flyout element and ties it to a window loaded by name.
 * initializeAttributes builds the button, create loads the window and registers the handlers, and
 * postCreate sets the first toggle state, so they must run in that order. After that, a hold
 * reaches onClickAndHold, while a change of the data source reaches onSourceChanged, which closes
 * the window and copies the look of the tool that is on. The button can be deleted before the
 * flyout, so the methods reach it through button() and check for null.
 */
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Container.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

namespace {

IFrameworkObject* firstChildOf(IFrameworkObject* object)
{
    if (!object || object->getChildren().empty())
        return nullptr;
    return object->getChildren().front();
}

} // namespace

Flyout::Flyout(IFrameworkObject* parent)
    : Object(parent)
{
    mFlowable = false;
}

Flyout::~Flyout()
{
    if (mFlyoutWindow) {
        mFlyoutWindow->hide();
        delete mFlyoutWindow;
    }
}

// Text that matches neither name, a misspelt one included, gives kTopRight.
Flyout::Anchor Flyout::stringToFlyoutAnchor(const std::string& text)
{
    if (text == "bottom-right")
        return kBottomRight;
    if (text == "bottom-left")
        return kBottomLeft;
    return kTopRight;
}

ImageButton* Flyout::button() const
{
    return mButtonLife ? mButton : nullptr;
}

void Flyout::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    mFlyoutName = valueOf(attributes, "flyout");
    const std::string& anchor = valueOf(attributes, "flyout-anchor");
    mAnchor = anchor.empty() ? kTopRight : stringToFlyoutAnchor(anchor);
    mImageFromContent = valueOf(attributes, "src").empty();
    mRespectToggleState = valueOf(attributes, "respect-toggle-state") == "true";

    // The button gets a copy, so the hold time and the mark added here do not show up in the
    // caller's map.
    AttributeMap buttonAttributes = attributes;
    if (valueOf(attributes, "hold-time").empty())
        buttonAttributes["hold-time"] = "250";
    buttonAttributes["flyout-button"] = "true";
    if (const std::string& invert = valueOf(attributes, "invert-colors"); !invert.empty())
        buttonAttributes["invert-colors"] = invert;

    auto* built = ItemFactory::instance()->construct("image-button", getParentPtr(), buttonAttributes);
    mButton = dynamic_cast<ImageButton*>(built);
    // The token tells button() when the parent has deleted the button, since the bare pointer
    // cannot.
    mButtonLife = mButton ? mButton->livenessToken() : Platform::Liveness::Token();
}

void Flyout::create()
{
    const TVXStringUTF8 path =
        mFlyoutName.empty() ? TVXStringUTF8() : namedResourcePath("Framework/Popups/", mFlyoutName);
    if (!path.IsEmpty()) {
        // This object is not used by name: it works through its lifetime, which has to span the
        // load.
        const ObjectBuilder::NamedAs named(mFlyoutName);
        mFlyoutWindow = ItemFactory::instance()->load(path);
    }
    if (mFlyoutWindow && mFlyoutWindow->isVisible())
        mFlyoutWindow->hide();

    // Without a window no handler is registered, so holding the button does nothing.
    if (ImageButton* own = button(); own && mFlyoutWindow) {
        own->clickHoldEvent()->registerForEvent(&mHoldHandler);
        if (mRespectToggleState)
            own->clickEvent()->registerForEvent(&mClickHandler);
        if (ImageButton* tool = mImageFromContent ? chosenContentButton() : nullptr)
            adoptLookOf(*tool);
    }
    Object::create();
}

void Flyout::postCreate()
{
    // The base call may delete the flyout, so no member is touched until the token has been
    // checked.
    const auto alive = livenessToken();
    Object::postCreate();
    if (alive)
        followToggleState();
}

void Flyout::onClick(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    followToggleState();
}

// Acts only if the element asks for it, the button exists and takes its picture from the window,
// and the source holds a short. With 12 in the source, a button of index 12 is turned on and one
// of index 13 is turned off. onClick calls this too, so after a click the source decides the state
// again.
void Flyout::followToggleState()
{
    ImageButton* own = button();
    const auto* tool = typedSource<short>(getDataSource());
    if (mRespectToggleState && own && mImageFromContent && tool)
        own->setToggled(tool->getValue() == own->getDispatchIndex());
}

void Flyout::onClickAndHold(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
{
    if (mFlyoutWindow && mFlyoutWindow->isVisible())
        mFlyoutWindow->hide();
    else
        showFlyout();
}

void Flyout::showFlyout()
{
    ImageButton* own = button();
    if (!mFlyoutWindow || !own)
        return;

    const Utility::Rect anchor = own->getGlobalRect();
    Utility::Rect proposed = windowRectOf(*mFlyoutWindow);
    // For a button at x 100, y 50 that is 24 wide and 24 high, kTopRight proposes (124, 50),
    // kBottomRight (124, 74) and kBottomLeft (100, 74). The host's placeRect has the last word.
    proposed.x = mAnchor == kBottomLeft ? anchor.x : anchor.x + anchor.width;
    proposed.y = mAnchor == kTopRight ? anchor.y : anchor.y + anchor.height;
    const Utility::Rect placed = _AppServices()->geometry()->placeRect(anchor, proposed);

    const auto alive = livenessToken();
    mFlyoutWindow->move(placed.x, placed.y);
    mFlyoutWindow->enable();
    if (!alive || !mFlyoutWindow)
        return;
    mFlyoutWindow->show();
    mEscapeWatch = watchForEscape([this] {
        if (!mFlyoutWindow || !mFlyoutWindow->isVisible())
            return false;
        mFlyoutWindow->hide();
        return true;
    });
}

// Takes the first tool, whether or not it is on. The buttons may sit directly in the window's
// first child or one container deeper; an empty container is not entered, and the cast then gives
// null. A missing level also ends in null, since firstChildOf accepts it.
ImageButton* Flyout::chosenContentButton() const
{
    IFrameworkObject* row = firstChildOf(mFlyoutWindow);
    if (IFrameworkObject* inner = firstChildOf(row); dynamic_cast<Container*>(inner) && firstChildOf(inner))
        row = inner;
    return dynamic_cast<ImageButton*>(firstChildOf(row));
}

// The index matters as much as the picture: followToggleState compares it with the source, and
// onSourceChanged passes over a tool that already has it. The toggle state is left to the caller.
void Flyout::adoptLookOf(ImageButton& tool)
{
    ImageButton* own = button();
    if (!own)
        return;
    own->setDispatchIndex(static_cast<short>(tool.getDispatchIndex()));
    own->setRawImage(tool.getRawImage());
    own->setTooltip(tool.getTooltip());
}

void Flyout::onSourceChanged(const DataBinding::IDataSource* source)
{
    if (source != getDataSource() || !typedSource<short>(source) || !mFlyoutWindow || !button())
        return;

    const auto alive = livenessToken();
    // The window closes on each change of the source, even when the button keeps a picture of its
    // own. Hiding may delete the flyout, hence the token before the window is read again.
    mFlyoutWindow->hide();
    IFrameworkObject* row = alive ? firstChildOf(mFlyoutWindow) : nullptr;
    if (!mImageFromContent || !row)
        return;

    // Every tool is visited, so that of several the last that is on wins.
    for (IFrameworkObject* child : std::vector(row->getChildren().begin(), row->getChildren().end())) {
        if (dynamic_cast<Container*>(child)) {
            child = firstChildOf(child);
            if (!child)
                continue;
        }
        auto* tool = dynamic_cast<ImageButton*>(child);
        ImageButton* own = button();
        // If the button has index 3 and tools 5 and 7 are both on, it takes on 5 and then 7.
        if (tool && own && tool->isToggled() && tool->getDispatchIndex() != own->getDispatchIndex()) {
            adoptLookOf(*tool);
            if (ImageButton* still = button())
                still->setToggled(true);
        }
    }
}

} // namespace Tavon::Ardenix::Framework
