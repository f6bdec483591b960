/*
 * Carries a dialog from its attributes to its answer, leaving the window itself to
 * performDoModal() and performDoNonModal(). A run of either kind goes through beginRun(), which
 * takes a snapshot of the data, and endRun(), which drops that snapshot on acceptance and restores
 * it on cancellation. A modal run gets its code from performDoModal(), while a non-modal one keeps
 * its answer in mNonModalAccepted until endNonModal() is called. Host code may delete the dialog
 * midway, so the run methods test a liveness token before they touch members again.
 */
#include "Vantaframe/Source/Objects/Dialogs/Base_NewDialog.h"

#include "DataBinding/Client/EventResponder.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Dialogs/HostModalScope.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Framework {

namespace {

// An absent attribute keeps the default caption, whereas one given as empty removes the button, so
// the two cases must be told apart.
bool isGivenEmpty(const AttributeMap& attributes, const std::string& name)
{
    const auto found = attributes.find(name);
    return found != attributes.end() && found->second.empty();
}

} // namespace

NewDialog::NewDialog(IFrameworkObject* parent)
    : Object(parent)
{
}

NewDialog::~NewDialog() = default;

void NewDialog::initializeAttributes(AttributeMap& attributes)
{
    // Asked first, since reading the attributes adds empty entries for absent ones.
    const bool withoutOk = isGivenEmpty(attributes, "ok-caption");
    const bool withoutCancel = isGivenEmpty(attributes, "cancel-caption");
    Object::initializeAttributes(attributes);
    if (withoutOk)
        mOkCaption = std::wstring();
    if (withoutCancel)
        mCancelCaption = std::wstring();
}

void NewDialog::preCreate()
{
    Object::preCreate();
    // Each caption goes from string table key to text here, so a second pass would look up the
    // text as if it were a key.
    for (auto* caption : {&mOkCaption, &mCancelCaption, &mOtherCaption})
        *caption = _AppServices()->stringTable()->getString(caption->getValue(), '|');
}

void NewDialog::create()
{
    Object::create();
    if (const std::string& name = mOtherClick.getValue();
        !name.empty() && !_AppServices()->connectEvent(name, &mOtherEvent))
        mOtherCommand = name;
}

void NewDialog::postCreate()
{
    Object::postCreate();
    flow();
}

bool NewDialog::flow()
{
    if (!LayoutManager::instance()->isFlowEnabled())
        return false;
    if (getFlowDirection() == FlowDirection::Auto) {
        // Its children stand where they say; the dialog takes the size that they need.
        placeChildrenWhereTheyStand();
        return !Object::AutoFlow() || Object::flowChildren();
    }
    return Object::flow();
}

Utility::IDrawingTraits* NewDialog::getTraits() const
{
    return const_cast<NewDialog*>(this);
}

int NewDialog::getDefaultX() const
{
    // The result counts from the window's left edge, so a 400 wide dialog in a 1000 wide window
    // gets 300.
    const HostRect window = _AppServices()->mainWindowBounds(0);
    return (window.right - window.left - orZero(Width())) / 2;
}

int NewDialog::getDefaultY() const
{
    const HostRect window = _AppServices()->mainWindowBounds(0);
    return (window.bottom - window.top - orZero(Height())) / 2;
}

int NewDialog::doModal()
{
    const auto alive = livenessToken();
    beginRun();
    const int result = alive ? performDoModal() : kCancelled;
    if (alive)
        endRun(result);
    return result;
}

bool NewDialog::doNonModal(DataBinding::IEventResponder* ok, DataBinding::IEventResponder* cancel)
{
    mIsNonModal = true;
    // Ending the run without an answer then counts as cancelling.
    mNonModalAccepted = false;
    mOkResponder = ok;
    mCancelResponder = cancel;
    mKeyboardHandler = _AppServices()->findResponder("semiModalKeyboardHandler");

    const auto alive = livenessToken();
    beginRun();
    return alive && performDoNonModal();
}

void NewDialog::endNonModal()
{
    mIsNonModal = false;
    mOkResponder = mCancelResponder = mKeyboardHandler = nullptr;
    endRun(mNonModalAccepted ? kAccepted : kCancelled);
}

void NewDialog::beginRun()
{
    mCheckpoint.MakeSnapshot();
    mIsModal = true;
    _AppServices()->resetCursor();
    if (mHostModal)
        return;

    // The dialog may be gone once the scope has been built, so a local holds it until the token
    // has been checked.
    const auto alive = livenessToken();
    auto hostModal = std::make_unique<HostModalScope>();
    if (alive)
        mHostModal = std::move(hostModal);
}

// A code other than these two, such as the -1 of a window closed in some other way, neither drops
// nor restores the snapshot.
void NewDialog::endRun(int result)
{
    const auto alive = livenessToken();
    mHostModal.reset();
    if (alive && result == kAccepted)
        mCheckpoint.RemoveSnapshot();
    if (alive && result == kCancelled)
        mCheckpoint.Restore();
    if (alive)
        mIsModal = false;
}

void NewDialog::doOkAction()
{
    answer(mOkResponder, true);
}

void NewDialog::doCancelAction()
{
    mExecutionEnabled = false;
    answer(mCancelResponder, false);
}

void NewDialog::answer(DataBinding::IEventResponder* responder, bool accepted)
{
    mEffectPerformEnabled = false;
    if (!mIsNonModal) {
        hide();
    } else if (responder) {
        // Stored before the call, because the responder may call endNonModal(), which reads it, or
        // delete the dialog.
        mNonModalAccepted = accepted;
        responder->onEvent(nullptr, this, nullptr);
    }
}

void NewDialog::doOtherAction()
{
    // Copied, because the responder may delete the dialog and the command still has to run.
    const std::string command = mOtherCommand;
    mOtherEvent.fireEvent(this, nullptr);
    if (!command.empty())
        _AppServices()->executeCommand(command, {});
}

void NewDialog::onKeyDown(int keyCode)
{
    const KeyboardEventArguments arguments(keyCode);
    if (mKeyboardHandler)
        mKeyboardHandler->onEvent(nullptr, this, &arguments);
}

void NewDialog::mouseEntered()
{
    _AppServices()->resetCursor();
}

} // namespace Tavon::Ardenix::Framework
