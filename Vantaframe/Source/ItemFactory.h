// The singleton behind IItemFactory. It owns the top-level objects and the templates and knows the registered elements;
// the reading of a file is ObjectBuilder's.
#pragma once

#include "Vantaframe/Public/IItemFactory.h"

#include <list>
#include <memory>
#include <set>

namespace Tavon::Ardenix::Framework {

class ControlTheme;
class IObjectAllocator;
class KeyboardHolders;
class ObjectBuilder;
class TemplateManager;

class ItemFactory final : public IItemFactory {
public:
    using Registry = std::map<std::string, const IObjectAllocator*>;

    static ItemFactory* instance();
    /// Whether instance() has made the factory, and it has not been finalised since.
    static bool exists();
    /// Saves the layout if the UI was fully loaded, then deletes the factory with its objects.
    static void finalize_ItemFactory();

    /// Replaces an earlier allocator of that name. Registrations outlive the factory.
    static void registerObject(const std::string& element, const IObjectAllocator* allocator);
    static const Registry& registry();

    /// Has broadcasts reach an object that the factory does not own. It must unregister before it goes.
    void registerForNotifications(IFrameworkObject* object);
    void unregisterForNotifications(IFrameworkObject* object);

    using IItemFactory::construct;
    using IItemFactory::load;
    using IItemFactory::notify;

    /// Without a parent and without `keepTopLevel`, the caller owns the object.
    IFrameworkObject* construct(
        const std::string& element, IFrameworkObject* parent, Attributes& attributes, bool keepTopLevel);
    IFrameworkObject* construct(
        const std::string& element, IFrameworkObject* parent, HostMap& attributes, bool keepTopLevel)
    {
        return DataBinding::withHostMap(
            attributes, [&](Attributes& map) { return construct(element, parent, map, keepTopLevel); });
    }

    const std::list<IFrameworkObject*>& topLevelObjects() const { return mTopLevelObjects; }

    void notify(const std::string& message, Attributes& arguments) override;
    void notify(const std::string& message) override;
    IFrameworkObject* construct(const std::string& element, IFrameworkObject* parent, Attributes& attributes) override;
    void initialize() override;
    void reinitialize() override;
    void shutdown() override;
    bool isUIFrameworkLoaded() override;
    IFrameworkObject* load(const TVXStringUTF8& path) override;
    IFrameworkObject* load(const TVXStringUTF8& path, IFrameworkObject* parent) override;
    IFrameworkObject* load(const TVXStringUTF8& path, IFrameworkObject* parent, Attributes& attributes) override;
    /// As load() with the attributes that a layout remembers of the object: they win too, but its width and height
    /// keep within the limits that the file gives them.
    IFrameworkObject* loadRemembered(const TVXStringUTF8& path, IFrameworkObject* parent, const Attributes& remembered);
    bool load(const TVXStringUTF8& path, bool keepTopLevel, IFrameworkObject* parent) override;
    IDialog* loadDialog(const std::wstring& name, bool flag) override;
    unsigned int getBackgroundColor() override;
    IFrameworkObject* findObjectByTooltip(const std::wstring& tooltip) override;
    IFrameworkObject* findObjectById(const std::string& id) override;
    void removeContainer(IFrameworkObject* object) override;
    void calculateDockingBounds(int& top, int& left, int& bottom, int& right) override;
    void refreshDockingPalettes() override;
    void refreshPalettesFlow() override;
    bool handleCommand(const std::string& command) override;
    bool hideCommand(const std::string& command) override;
    void createSchema(Utility::XML::Node* choice) override;
    void triggerExtern(const std::string& id, const std::string& source) override;
    Menu* initDynamicMenu(const std::string& guid) override;
    void installTopLevelMenu(const std::string& guid) override;
    void appendTopLevelMenu(const std::string& guid) override;
    void removeTopLevelMenu(const std::string& guid) override;
    void showContextMenu(const std::string& guid) override;
    void deleteContextMenu(const std::string& guid) override;

private:
    IFrameworkObject* loadWith(ObjectBuilder& builder, const TVXStringUTF8& path);
    enum class State { Built, Initializing, Loaded, Finalized, Destroying, Reinitializing, ShutDown };

    ItemFactory();
    ~ItemFactory() override;

    void deleteObjects();

    std::list<IFrameworkObject*> mTopLevelObjects;
    /// Parentless objects that no caller was given, such as the first of a file's two palettes. They take no part in
    /// broadcasts or searches, and go when the top-level objects do.
    std::list<IFrameworkObject*> mUnclaimedObjects;
    std::set<IFrameworkObject*> mNotificationSet;
    /// Where the keyboard was when the modal dialog began, given back when it ends.
    std::unique_ptr<KeyboardHolders> mKeyboardBeforeModal;
    std::unique_ptr<TemplateManager> mTemplateManager;
    /// Shared by construct() and the load() that answers a bool; every other load() has its own.
    const ControlTheme* mCurrentTheme = nullptr;
    State mState = State::Built;
};

} // namespace Tavon::Ardenix::Framework
