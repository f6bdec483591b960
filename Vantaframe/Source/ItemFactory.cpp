/*
 * Builds framework objects from XML files or single elements and deletes those still in its two
 * lists at the end. Each construction or load uses a short-lived ObjectBuilder that is handed one
 * list: mTopLevelObjects, whose trees are searched, notified and measured for docking, or
 * mUnclaimedObjects, for objects that are not kept at top level. mState follows the life cycle and
 * decides whether finalizing saves the layout.
 */
#include "Vantaframe/Source/ItemFactory.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ForEachSurvivor.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Utility/ExternObject.h"
#include "Vantaframe/Source/Objects/Utility/KeyboardThroughModal.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/Objects/Utility/PaletteBackground.h"
#include "Vantaframe/Source/Schema.h"
#include "Vantaframe/Source/TemplateManager.h"
#include "Vantaframe/Source/XmlFiles.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::Framework {

namespace {

ItemFactory* sInstance = nullptr;

// The map is built on the first call, so an allocator can register from a static initializer of
// another source file, whatever the order of initialization.
ItemFactory::Registry& registrations()
{
    static ItemFactory::Registry sRegistry;
    return sRegistry;
}

template <class Search>
IFrameworkObject* findIn(const std::list<IFrameworkObject*>& trees, Search search)
{
    for (auto* tree : trees) {
        if (auto* found = search(*tree))
            return found;
    }
    return nullptr;
}

/// One at a time from the live list, since an object may take another one with it.
void deleteAll(std::list<IFrameworkObject*>& objects)
{
    while (!objects.empty()) {
        // The object is off the list before the unique_ptr deletes it at the end of the pass. A
        // removeContainer() call from its destructor therefore cannot disturb the loop.
        const std::unique_ptr<IFrameworkObject> first(objects.front());
        objects.pop_front();
    }
}

Palette* asShownDock(IFrameworkObject& object)
{
    auto* palette = dynamic_cast<Palette*>(&object);
    return palette && palette->isVisible() && palette->isDocked() ? palette : nullptr;
}

} // namespace

void IObjectAllocator::registerAs(const char* element) const
{
    ItemFactory::registerObject(element, this);
}

// A later registration of the same element replaces the earlier one. The bare pointer is kept, so
// the allocator must live as long as the registry is used.
void ItemFactory::registerObject(const std::string& element, const IObjectAllocator* allocator)
{
    registrations()[element] = allocator;
}

const ItemFactory::Registry& ItemFactory::registry()
{
    return registrations();
}

ItemFactory* ItemFactory::instance()
{
    if (!sInstance)
        sInstance = new ItemFactory;
    return sInstance;
}

// Answers without creating the factory, which instance() would do.
bool ItemFactory::exists()
{
    return sInstance != nullptr;
}

void ItemFactory::finalize_ItemFactory()
{
    if (!sInstance)
        return;
    // Only a fully loaded factory saves its layout: after shutdown(), or during an initialize()
    // that has not finished, the old state is not Loaded. The state changes first, so
    // isUIFrameworkLoaded() is already false during the save.
    if (std::exchange(sInstance->mState, State::Finalized) == State::Loaded)
        LayoutManager::instance()->saveAtTheEnd();
    // The pointer is cleared after the delete, so objects that call instance() while being
    // destroyed still reach this factory and do not create a second one.
    delete sInstance;
    sInstance = nullptr;
}

ItemFactory::ItemFactory()
    : mTemplateManager(std::make_unique<TemplateManager>())
{
}

ItemFactory::~ItemFactory()
{
    mState = State::Destroying;
    deleteObjects();
    // The layout manager goes after the objects, whose destructors may still run code that asks
    // for it.
    LayoutManager::instance()->finalize();
}

void ItemFactory::initialize()
{
    mState = State::Initializing;
    const auto templates = _AppServices()->uiFolder() + L"/Templates";
    for (const auto& folder : {templates, templates + L"/Dialogs"}) {
        for (const auto& file : xmlFilesIn(folder))
            mTemplateManager->loadTemplate(file);
    }
    // The layout is loaded once the template manager has been filled from both folders.
    LayoutManager::instance()->load();
    LayoutManager::instance()->fixExternalVisible();
    mState = State::Loaded;
}

void ItemFactory::reinitialize()
{
    mState = State::Reinitializing;
    ControlThemeSet::finalize();
    initialize();
    // Sent last, when isUIFrameworkLoaded() already answers true to the receivers.
    notify(Messages::kApplication_FinishedLoading);
}

void ItemFactory::shutdown()
{
    // No longer "loaded", or finalizing would save the emptied layout over the user's.
    mState = State::ShutDown;
    deleteObjects();
    LayoutManager::instance()->shutdown();
}

bool ItemFactory::isUIFrameworkLoaded()
{
    return mState == State::Loaded;
}

void ItemFactory::deleteObjects()
{
    deleteAll(mTopLevelObjects);
    deleteAll(mUnclaimedObjects);
}

// Takes the object off both lists without deleting it, and does nothing if it is on neither. The
// notification set is separate and is left through unregisterForNotifications().
void ItemFactory::removeContainer(IFrameworkObject* object)
{
    mTopLevelObjects.remove(object);
    mUnclaimedObjects.remove(object);
}

void ItemFactory::registerForNotifications(IFrameworkObject* object)
{
    if (object)
        mNotificationSet.insert(object);
}

void ItemFactory::unregisterForNotifications(IFrameworkObject* object)
{
    mNotificationSet.erase(object);
}

// Top-level objects get the message before the registered ones, and a receiver without an Object
// behind it is skipped. All share the same arguments.
void ItemFactory::notify(const std::string& message, Attributes& arguments)
{
    const auto deliver = [&](IFrameworkObject& receiver) {
        if (auto* object = receiver.asObject())
            object->notify(message, arguments);
    };
    // Only the first of nested dialogs disables, and the first close enables again.
    if (message == Messages::kShowModalDialog && !mKeyboardBeforeModal)
        mKeyboardBeforeModal = noteKeyboardHolders();
    // Each pass visits a copy of its list and skips what has left meanwhile, so a receiver may
    // delete itself or others. An object added to a list during its pass waits for the next
    // message.
    forEachSurvivor(mTopLevelObjects, deliver);
    forEachSurvivor(mNotificationSet, deliver);
    // Released only after all receivers have handled the close.
    if (message == Messages::kCloseModalDialog)
        mKeyboardBeforeModal.reset();
}

void ItemFactory::notify(const std::string& message)
{
    // The other overload takes a non-const reference and so needs a named object.
    Attributes noArguments;
    notify(message, noArguments);
}

IFrameworkObject* ItemFactory::construct(const std::string& element, IFrameworkObject* parent, Attributes& attributes)
{
    return construct(element, parent, attributes, true);
}

IFrameworkObject* ItemFactory::construct(
    const std::string& element, IFrameworkObject* parent, Attributes& attributes, bool keepTopLevel)
{
    ObjectBuilder builder(
        *mTemplateManager, mCurrentTheme, parent, keepTopLevel ? mTopLevelObjects : mUnclaimedObjects);
    auto* object = builder.construct(element, attributes);
    // The caller takes over an object built with keepTopLevel false, so deleteObjects() must not
    // find it here. With true the builder filled the other list, where the object stays.
    mUnclaimedObjects.remove(object);
    return object;
}

IFrameworkObject* ItemFactory::load(const TVXStringUTF8& path)
{
    return load(path, nullptr);
}

IFrameworkObject* ItemFactory::load(const TVXStringUTF8& path, IFrameworkObject* parent)
{
    Attributes noAttributes;
    return load(path, parent, noAttributes);
}

IFrameworkObject* ItemFactory::load(const TVXStringUTF8& path, IFrameworkObject* parent, Attributes& attributes)
{
    // The builder starts with a null theme instead of mCurrentTheme.
    const ControlTheme* theme = nullptr;
    ObjectBuilder builder(*mTemplateManager, theme, parent, mUnclaimedObjects);
    builder.setCallerAttributes(attributes);
    return loadWith(builder, path);
}

IFrameworkObject* ItemFactory::loadRemembered(
    const TVXStringUTF8& path, IFrameworkObject* parent, const Attributes& remembered)
{
    const ControlTheme* theme = nullptr;
    ObjectBuilder builder(*mTemplateManager, theme, parent, mUnclaimedObjects);
    builder.setRememberedAttributes(remembered);
    return loadWith(builder, path);
}

// A failed read deletes the builder's parentless objects and gives null. On success the top object
// leaves the unclaimed list and belongs to the caller; any other object left there stays until
// deleteObjects() or removeContainer().
IFrameworkObject* ItemFactory::loadWith(ObjectBuilder& builder, const TVXStringUTF8& path)
{
    if (!builder.read(path)) {
        builder.deleteParentlessObjects();
        return nullptr;
    }
    auto* top = builder.topObject();
    mUnclaimedObjects.remove(top);
    return top;
}

// Unlike the loads that return an object, this one starts from the current theme and leaves what
// it built in the chosen list, reporting only whether the read succeeded.
bool ItemFactory::load(const TVXStringUTF8& path, bool keepTopLevel, IFrameworkObject* parent)
{
    ObjectBuilder builder(
        *mTemplateManager, mCurrentTheme, parent, keepTopLevel ? mTopLevelObjects : mUnclaimedObjects);
    return builder.read(path);
}

IDialog* ItemFactory::loadDialog(const std::wstring& name, bool flag)
{
    // Both "About" and "About.xml" give "Framework/Dialogs/About.xml".
    const std::wstring resource = L"Framework/Dialogs/" + name + (name.ends_with(L".xml") ? L"" : L".xml");
    TVXStringUTF8 path;
    if (!_AppServices()->findResourceFile(TVXStringUTF8(resource), path, flag) || !_AppServices()->fileExists(path))
        return nullptr;

    auto* top = load(path);
    auto* dialog = dynamic_cast<IDialog*>(top);
    // load() has already handed the object over, so one that is no dialog must be deleted here or
    // it would leak. A failed load gives null, which delete ignores.
    if (!dialog)
        delete top;
    return dialog;
}

unsigned int ItemFactory::getBackgroundColor()
{
    return GetBackgroundColor();
}

// An object's own search looks only below it, so each tree's root is compared here.
IFrameworkObject* ItemFactory::findObjectByTooltip(const std::wstring& tooltip)
{
    return findIn(mTopLevelObjects,
        [&](IFrameworkObject& tree) { return tree.getTooltip() == tooltip ? &tree : tree.findByToolTip(tooltip); });
}

IFrameworkObject* ItemFactory::findObjectById(const std::string& id)
{
    return findIn(
        mTopLevelObjects, [&](IFrameworkObject& tree) { return tree.getID() == id ? &tree : tree.findById(id); });
}

// Only raises the bounds it is given, so the caller sets their starting values. Docks on one side
// are not added up, the thickest counts: with top at 0, docks of height 40 and 30 with a padding
// of 4 each give 44. A dock whose position has two flags raises both sides.
void ItemFactory::calculateDockingBounds(int& top, int& left, int& bottom, int& right)
{
    for (auto* object : mTopLevelObjects) {
        const Palette* dock = asShownDock(*object);
        if (!dock)
            continue;
        const auto raise = [dock](int& bound, DockStyle side, int thickness) {
            if (hasFlag(dock->getDockPosition(), side))
                bound = std::max(bound, thickness);
        };
        const int width = orZero(dock->Width()) + dock->getPadding().x;
        const int height = orZero(dock->Height()) + dock->getPadding().y;
        raise(top, DockStyle::Top, height);
        raise(left, DockStyle::Left, width);
        raise(bottom, DockStyle::Bottom, height);
        raise(right, DockStyle::Right, width);
    }
}

void ItemFactory::refreshDockingPalettes()
{
    // Refreshing may remove palettes, hence the copy. Whether a palette is shown and docked is
    // asked at its turn, after the earlier ones have been refreshed.
    forEachSurvivor(mTopLevelObjects, [](IFrameworkObject& object) {
        if (Palette* dock = asShownDock(object))
            dock->layoutChanged(Palette::LayoutChangeType::Refresh, nullptr);
    });
}

void ItemFactory::refreshPalettesFlow()
{
    // Every surviving top-level object is passed on, docked or not.
    forEachSurvivor(mTopLevelObjects, Palette::flowRoot);
}

bool ItemFactory::handleCommand(const std::string& command)
{
    return LayoutManager::instance()->toggleMenu(command);
}

bool ItemFactory::hideCommand(const std::string& command)
{
    return LayoutManager::instance()->hideExternal(command);
}

void ItemFactory::createSchema(Utility::XML::Node* choice)
{
    // Covers the elements registered by the time of the call.
    for (const auto& [element, allocator] : registry())
        Schema::instance()->createSchema(choice, element, allocator);
}

void ItemFactory::triggerExtern(const std::string& id, const std::string& source)
{
    ExternObject::apply(id, source);
}

} // namespace Tavon::Ardenix::Framework
