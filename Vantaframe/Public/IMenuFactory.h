#pragma once

#include "DataBinding/Client/AttributeMap.h"
#include "Vantaframe/Public/IMenu.h"

#include <map>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Framework {

/// Reads the host's command bars, builds a menu from a bar when it is first asked for, and keeps the menus' keys in
/// step with the shortcut-key manager.
class IMenuFactory {
public:
    using Attributes = DataBinding::AttributeMap;

    virtual ~IMenuFactory() = default;

    /// Reads the menu files, adding to what was read before.
    virtual void initialize() = 0;
    /// Does nothing: what was read lasts as long as the factory.
    virtual void reinitialize() = 0;
    /// Deletes the menus that the factory keeps.
    virtual void shutdown() = 0;

    virtual Menu* mainMenu() = 0;
    /// The factory's own menu for a bar, titled with the menu text of the GUID. Null when there is no such bar.
    virtual Menu* menuWithGUID(const std::string& guid) = 0;

    /// Take the start and end tags of a menu file.
    virtual void startConstruct(const std::string& name, const Attributes& attributes) = 0;
    virtual void endConstruct(const std::string& name) = 0;
    /// Reads one more menu file. What came before a fault in it stays.
    virtual bool load(const TVXStringUTF8& path) = 0;
    virtual bool load(const std::wstring& path) = 0;

    /// A new menu for a bar, which the caller owns. Null when there is no such bar.
    virtual Menu* createMenu(const std::string& guid, const std::wstring& title) = 0;
    /// Like menuWithGUID(), but a menu that has yet to be built is titled with the menu text of `titleKey`.
    virtual Menu* menuWithGUIDAndTitle(const std::string& guid, const std::string& titleKey) = 0;
    /// A new menu that selects from the host's list of that name. The caller owns it.
    virtual Menu* produceDynamicMenu(const std::string& name) = 0;
    /// Pops the menu up at the mouse, if there is one.
    virtual void showMenuWithGUID(const std::string& guid) = 0;
    virtual void deleteMenuWithGUID(const std::string& guid) = 0;

    virtual void addSck(const std::string& guid, const IMenuItem::shortcut_key& key) = 0;
    /// Forgets all keys. The menus that are already built keep theirs.
    virtual void clearSck() = 0;
    /// Like addSck(), but the item that had the key loses it.
    virtual void updateSck(const std::string& guid, const IMenuItem::shortcut_key& key) = 0;
    virtual void deleteSck(const std::string& guid) = 0;
};

} // namespace Tavon::Ardenix::Framework
