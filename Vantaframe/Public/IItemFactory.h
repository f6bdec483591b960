#pragma once

#include "DataBinding/Client/AttributeMap.h"
#include "Vantaframe/Public/IOldMenu.h"

#include <map>
#include <string>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Utility::XML {
class Node;
}

namespace Tavon::Ardenix::Framework {

class IDialog;
class IFrameworkObject;
class Menu;

/// Turns UI files and single elements into objects, keeps the top-level ones and broadcasts messages to them.
class IItemFactory : public IOldMenuFactory {
public:
    using Attributes = DataBinding::AttributeMap;

    /// Sends a message down every top-level tree, then to the objects that registered for broadcasts.
    virtual void notify(const std::string& message, Attributes& arguments) = 0;
    virtual void notify(const std::string& message) = 0;

    /// Builds one element, or answers null. Without a parent the object becomes a top-level object of the factory.
    virtual IFrameworkObject* construct(
        const std::string& element, IFrameworkObject* parent, Attributes& attributes) = 0;

    /// Reads the templates and builds the current layout.
    virtual void initialize() = 0;
    /// Initializes again after shutdown(), with fresh themes, and broadcasts "application-loaded".
    virtual void reinitialize() = 0;
    /// Deletes every top-level object, and the layout.
    virtual void shutdown() = 0;
    /// False while the UI is being built or torn down.
    virtual bool isUIFrameworkLoaded() = 0;

    /// Reads a UI file and answers its top object (the last, if it has several), or null when it fails or builds
    /// nothing. Without a parent the caller owns that object. `attributes` win over those of the file's first element.
    /// May be called while another file is being read.
    virtual IFrameworkObject* load(const TVXStringUTF8& path) = 0;
    virtual IFrameworkObject* load(const TVXStringUTF8& path, IFrameworkObject* parent) = 0;
    virtual IFrameworkObject* load(const TVXStringUTF8& path, IFrameworkObject* parent, Attributes& attributes) = 0;
    /// Reads a UI file and answers whether it was read to its end. With `keepTopLevel` the objects that have no parent
    /// become top-level objects.
    virtual bool load(const TVXStringUTF8& path, bool keepTopLevel, IFrameworkObject* parent) = 0;
    /// Loads Framework/Dialogs/<name>.xml; `flag` is handed to the host's search for the file. The caller owns the
    /// result.
    virtual IDialog* loadDialog(const std::wstring& name, bool flag) = 0;

    /// The colour of the last "palette-background" element read, as 0xAARRGGBB.
    virtual unsigned int getBackgroundColor() = 0;

    /// The first match in the top-level trees, in the order they were built, each searched from its root down.
    virtual IFrameworkObject* findObjectByTooltip(const std::wstring& tooltip) = 0;
    virtual IFrameworkObject* findObjectById(const std::string& id) = 0;
    /// Takes an object off the top-level list without deleting it.
    virtual void removeContainer(IFrameworkObject* object) = 0;

    /// Raises each of the four to the thickness of the dock that is shown along that side, if there is one, its frame
    /// included: what is left is free for the host's main window.
    virtual void calculateDockingBounds(int& top, int& left, int& bottom, int& right) = 0;
    /// Has every dock that is shown take its place and size anew.
    virtual void refreshDockingPalettes() = 0;
    virtual void refreshPalettesFlow() = 0;

    /// Toggles the bar, panel or loaded file that has the command as its "tag" in the layout. False when none has.
    virtual bool handleCommand(const std::string& command) = 0;
    /// Closes the loaded file with that tag.
    virtual bool hideCommand(const std::string& command) = 0;

    /// Describes every registered element to the Schema being generated.
    virtual void createSchema(Utility::XML::Node* choice) = 0;

    /// Makes the "extern" element of that id show another file.
    virtual void triggerExtern(const std::string& id, const std::string& source) = 0;

    /// The menu of a command bar, which the menu factory owns; null when there is no such bar. The other menu
    /// operations do nothing then.
    virtual Menu* initDynamicMenu(const std::string& guid) = 0;
    /// Makes the menu the application's menu bar.
    virtual void installTopLevelMenu(const std::string& guid) = 0;
    /// Adds the bar's menus to the end of the main menu. Removing takes out all that were added, whatever the GUID.
    virtual void appendTopLevelMenu(const std::string& guid) = 0;
    virtual void removeTopLevelMenu(const std::string& guid) = 0;
    /// Pops the menu up at the mouse.
    virtual void showContextMenu(const std::string& guid) = 0;
    /// The menu is built afresh when it is next asked for. The controls that had it lose it.
    virtual void deleteContextMenu(const std::string& guid) = 0;

    // Windows of the factory's own exist on other platforms only; callers cope with the null.
    virtual IFrameworkObject* mainWindow() { return nullptr; }
    virtual IDialog* duplicateLayerDialog() { return nullptr; }
    virtual IDialog* applyBrushStrokesDialog() { return nullptr; }

    // The same operations for a host's own map, which sees every entry that the operation added or changed.

    using HostMap = std::map<std::string, std::string>;

    void notify(const std::string& message, HostMap& arguments)
    {
        DataBinding::withHostMap(arguments, [&](Attributes& map) { notify(message, map); });
    }
    IFrameworkObject* construct(const std::string& element, IFrameworkObject* parent, HostMap& attributes)
    {
        return DataBinding::withHostMap(attributes, [&](Attributes& map) { return construct(element, parent, map); });
    }
    IFrameworkObject* load(const TVXStringUTF8& path, IFrameworkObject* parent, HostMap& attributes)
    {
        return DataBinding::withHostMap(attributes, [&](Attributes& map) { return load(path, parent, map); });
    }
};

} // namespace Tavon::Ardenix::Framework
