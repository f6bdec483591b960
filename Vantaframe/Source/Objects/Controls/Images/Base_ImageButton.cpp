/*
 * Runs a button's hover, press, hold and toggle states, and turns them into pictures, events,
 * commands and source values. create() connects the responders first, because the flags it sets
 * decide later whether a press starts the hold timer and whether a release fires a click. The
 * toggle state flows both ways: setToggled() writes it to the source, and onSourceChanged() brings
 * the source's answer back through followSource(). Code called on the way may delete the button,
 * so methods take a livenessToken() beforehand and test it before they touch members again.
 */
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/Objects/Utility/AttributeParts.h"
#include "Vantaframe/Source/Objects/Utility/ExternObject.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/StringTokenizer.h"

#include <utility>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

namespace {

/// Offers the name to the host as that of a responder; a name that it takes is no command. Answers whether there was a
/// name at all.
bool connect(DataBinding::Attribute<std::string>& name, DataBinding::Event& event)
{
    if (name.getValue().empty())
        return false;
    // A taken name is emptied so that fire() does not run it as a command too; a refused one stays
    // and becomes the command.
    if (_AppServices()->connectEvent(name.getValue(), &event))
        name = std::string();
    // True for a refused name as well, so a command counts as a handler.
    return true;
}

} // namespace

ImageButton::ImageButton(IFrameworkObject* parent)
    : ImageControl(parent)
{
}

void ImageButton::initializeAttributes(AttributeMap& attributes)
{
    ImageControl::initializeAttributes(attributes);
    readPictureSource(valueOf(attributes, "src"));
    for (const auto& entry : Utility::String::Tokenizer<char>(valueOf(attributes, "extern-list"), "|").getTokens())
        mExterns.push_back({partOf(entry, "id:"), partOf(entry, "src:"), externTriggersIn(entry)});
}

void ImageButton::create()
{
    ImageControl::create();
    loadBorderPicture();
    // With a picture source, the cache is filled by onSourceChanged() when the name arrives.
    if (!mPictureSource)
        updateImageCache();

    // There was no picture yet when preCreate() asked for the default size.
    if (mWidth == Utility::kNotSet)
        mWidth = getDefaultWidth();
    if (mHeight == Utility::kNotSet)
        mHeight = getDefaultHeight();

    // connect() stands first so that no other condition can skip it. The flag is only ever raised
    // here, never cleared, because clickEventRegister() or setDispatchIndex() may have set it
    // already.
    if (connect(mOnClick, mClickEvent) || !getDataSourceName().empty() || getDispatchIndex() >= 0)
        mClickHandled = true;
    connect(mOnDoubleClick, mDoubleClickEvent);
    mHoldHandled = connect(mOnClickHold, mClickHoldEvent);
    mRightButtonDownHandled = connect(mOnRightClick, mRightClickEvent);
    mLeftButtonDownHandled = connect(mOnLeftButtonDown, mLeftButtonDownEvent);
    updateDataSource();
}

void ImageButton::postCreate()
{
    // Taken before the base call, since afterwards it may be too late to ask the button itself.
    const auto alive = livenessToken();
    ImageControl::postCreate();
    if (alive)
        applyExterns(kExternOnLoad);
}

void ImageButton::enable()
{
    const auto alive = livenessToken();
    ImageControl::enable();
    if (alive)
        stateChanged();
}

void ImageButton::disable()
{
    const auto alive = livenessToken();
    ImageControl::disable();
    if (!alive)
        return;

    ensurePicture(kDisabled);
    // A press under way must not end in a hold event from a disabled button.
    stopHoldTimer();
    stateChanged();
    // Empties the whole group's choice, whichever member held it.
    if (auto* group = typedSource<short>(toggleSource()); group && mToggleNone.getValue())
        *group = kNoIndex;
}

void ImageButton::show()
{
    const auto alive = livenessToken();
    ImageControl::show();
    if (alive)
        stateChanged();
}

void ImageButton::hide()
{
    const auto alive = livenessToken();
    ImageControl::hide();
    if (!alive)
        return;
    stopHoldTimer();
    stateChanged();
}

void ImageButton::mouseEntered()
{
    setHovering(true);
}

void ImageButton::mouseExited()
{
    if (!mHovering)
        return;
    stopHoldTimer();
    setHovering(false);
    // mouseUp() asks about hovering, not about this flag: a release outside does nothing, but one
    // after the pointer has come back still clicks.
    setPressed(false);
}

void ImageButton::mouseDown()
{
    if (!isEnabled())
        return;

    const auto alive = livenessToken();
    // Cleared at each press, or an earlier hold would swallow this click.
    mHoldFired = false;
    setPressed(true);
    onLeftButtonDown();
    // A handler for the press takes over the whole gesture: no hold is timed, and onClick() stays
    // silent.
    if (alive && !mLeftButtonDownHandled)
        startHoldTimer();
}

void ImageButton::timerDidFire()
{
    // Set before onClickHold(), which tests it, and kept until the release, so that a hold is not
    // followed by a click.
    mHoldFired = true;
    stopHoldTimer();
    onClickHold();
}

void ImageButton::mouseUp()
{
    if (!isEnabled())
        return;

    const auto alive = livenessToken();
    stopHoldTimer();
    if (mHovering) {
        ExternObject::suspendExtern(mExternDelay.getValue());
        // A member of a group is chosen by a click, never unchosen: the group's source still holds it, and the source,
        // which may refuse the index, has the last word.
        auto* group = typedSource<short>(toggleSource());
        // Clicking the chosen member of a group again changes nothing, while a button outside a
        // group alternates.
        setToggled(group ? true : !isToggled());
        // If the button has index 2 and the source refuses it and keeps 1, the comparison fails
        // and the button turns off again.
        if (alive && group)
            setToggled(group->getValue() == mDispatchIndex.getValue());
        if (alive) {
            // Comes before onClick(), so responders find the button already released.
            setPressed(false);
            onClick();
        }
    }
    // Only now, because onClick() has to see whether the hold fired.
    if (alive)
        mHoldFired = false;
    // Reached on every path for an enabled button, even when the button is gone, as it needs no
    // member.
    ExternObject::resumeExterns();
}

void ImageButton::mouseDoubleClicked()
{
    if (isEnabled())
        fire(mDoubleClickEvent, mOnDoubleClick, nullptr);
}

void ImageButton::rightMouseDown()
{
    if (isEnabled())
        onRightClick();
}

void ImageButton::onClick()
{
    if (!mHoldFired && !mLeftButtonDownHandled)
        fireAtBottomEdge(mClickEvent, mOnClick);
}

void ImageButton::onClickHold()
{
    if (mHoldFired)
        fireAtBottomEdge(mClickHoldEvent, mOnClickHold);
}

void ImageButton::onRightClick()
{
    fireAtBottomEdge(mRightClickEvent, mOnRightClick);
}

void ImageButton::onLeftButtonDown()
{
    if (mLeftButtonDownHandled)
        fireAtBottomEdge(mLeftButtonDownEvent, mOnLeftButtonDown);
}

void ImageButton::fireAtBottomEdge(DataBinding::Event& event, const Text& command)
{
    const Utility::Rect rect = getGlobalRect();
    // The middle of the lower edge: a button at (100, 50), 40 wide and 20 high, reports (120, 70).
    const ButtonArguments arguments(nullptr, rect.x + orZero(rect.width) / 2, rect.y + orZero(rect.height));
    fire(event, command, &arguments);
}

void ImageButton::fire(DataBinding::Event& event, const Text& command, const DataBinding::IEventArguments* arguments)
{
    // The command runs even if a responder has deleted the button by then.
    const std::string name = command.getValue(); // NOLINT(performance-unnecessary-copy-initialization)
    // Responders go first, then the command; a button can have both.
    event.fireEvent(this, arguments);
    if (!name.empty())
        _AppServices()->executeCommand(name, {});
}

void ImageButton::clickEventRegister(DataBinding::IEventResponder* responder)
{
    // A null responder must not mark the click as handled.
    if (!responder)
        return;
    mClickHandled = true;
    IButton::clickEventRegister(responder);
}

void ImageButton::setDispatchIndex(short index)
{
    const auto alive = livenessToken();
    mDispatchIndex = index;
    // A negative index raises no flag, but does not take back one that is set.
    if (alive && getDispatchIndex() >= 0)
        mClickHandled = true;
}

void ImageButton::setHovering(bool hovering)
{
    // The flag is stored even when invisible toggling skips the picture, since mouseUp() relies on
    // it.
    if (std::exchange(mHovering, hovering) == hovering || mInvisibleToggling.getValue())
        return;
    ensurePicture(kHover);
    stateChanged();
}

void ImageButton::setPressed(bool pressed)
{
    if (std::exchange(mPressed, pressed) == pressed || mInvisibleToggling.getValue())
        return;
    ensurePicture(kPressed);
    stateChanged();
}

void ImageButton::setToggled(bool toggled)
{
    // The new value is stored before the source is written. When the source reports back, the
    // values are equal and the exchange ends here instead of going round.
    if (std::exchange(mToggled, toggled) == toggled)
        return;
    if (showsToggled())
        ensurePicture(kToggled);
    if (!mInvisibleToggling.getValue())
        stateChanged();
    // Last, because writing can lead back into onSourceChanged().
    updateDataSource();
}

DataBinding::IDataSource* ImageButton::toggleSource() const
{
    DataBinding::IDataSource* source = getDataSource();
    // A source that supplies the picture must not be overwritten with the toggle state.
    return source == mPictureSource ? nullptr : source;
}

void ImageButton::updateDataSource()
{
    // An inverted button that is on writes false, and onSourceChanged() undoes this with the same
    // comparison. In a group only the member that is on writes; one turning off would otherwise
    // overwrite the index of its successor.
    if (auto* flag = typedSource<bool>(toggleSource()))
        *flag = isToggled() != mInvertToggle.getValue();
    else if (auto* group = typedSource<short>(toggleSource()); group && isToggled())
        *group = mDispatchIndex.getValue();
}

void ImageButton::onSourceChanged(const DataBinding::IDataSource* source)
{
    // A wide string is taken as a picture name, whichever source sent it.
    if (const auto* name = typedSource<std::wstring>(source)) {
        mPicturePath = namedImagePath(name->getValue());
        updateImageCache();
    } else if (source != mPictureSource) {
        if (const auto* flag = typedSource<bool>(source))
            followSource(flag->getValue() != mInvertToggle.getValue());
        else if (const auto* group = typedSource<short>(source))
            followSource(group->getValue() == mDispatchIndex.getValue());
    }
}

void ImageButton::followSource(bool toggled)
{
    const auto alive = livenessToken();
    // Does nothing if the state is unchanged, yet buttonStateChanged() still follows, so a
    // repeated notice applies the externs again.
    setToggled(toggled);
    if (alive)
        buttonStateChanged();
}

void ImageButton::buttonStateChanged()
{
    stateChanged();
    if (!isToggled())
        return;

    const auto alive = livenessToken();
    // The button's own extern goes before those of the list, and may delete the button.
    if (mExternTriggers & kExternOnActivate)
        applyExtern();
    if (alive)
        applyExterns(kExternOnActivate);
}

void ImageButton::applyExterns(ExternTrigger trigger) const
{
    // A copy, because an extern that reloads may delete the button.
    for (const Extern& entry : std::vector(mExterns)) {
        // The triggers are bits, so one entry can serve both loading and activation.
        if (entry.triggers & trigger)
            ExternObject::apply(entry.id, entry.source);
    }
}

} // namespace Tavon::Ardenix::Framework
