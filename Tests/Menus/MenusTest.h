/*
 * Gives menu tests a fixture that turns short calls into the XML files which the framework reads,
 * and reads menus back in a form that can be compared. The markup helpers nest as strings: items
 * and list go into bar, key goes into table, and describe writes the results to disk together with
 * those of flyout. titles and keysOf inspect a menu without opening it, while look and choose pop
 * it up by its GUID and act on it as a user would. Texts enter the markup as they are, without
 * escaping.
 */
#pragma once

#include "Platform/Views/Menus/Menu.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"
#include "Vantaframe/Source/Objects/Menus/MenuFactory.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/SCKManager.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

using Framework::CSCKManager;
using Framework::Menu;
using Framework::MenuFactory;
using Platform::kCommandKeyMask;
using Platform::KeyEquivalent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes menu files, which are read when a menu is first asked for. A GUID without a '|' is its own title.
class MenusTest : public FrameworkTest {
protected:
    static constexpr const char* kMainBar = "MainArdenixMenuBar";
    static constexpr const char* kSeparator = "MenuFile|(-";

    // The shortcut manager is one shared instance. It is dropped with the fixture, or the bars,
    // items and keys of one test would reach the next.
    ~MenusTest() override { CSCKManager::ResetInstance(); }

    static std::string items(const std::vector<std::string>& guids)
    {
        std::string markup;
        for (const auto& guid : guids)
            markup += "<item guidRef='" + guid + "'/>";
        return markup;
    }
    static std::string list(const std::string& name, const std::string& behavior)
    {
        return "<dynamic datasource='" + name + "' behavior='" + behavior + "'/>";
    }
    static std::string bar(const std::string& guid, const std::string& content)
    {
        return "<commandBarData type='menu' guid='" + guid + "'>" + content + "</commandBarData>";
    }
    static std::string flyout(const std::string& item, const std::string& bar)
    {
        return "<itemData guid='" + item + "' flyoutBarRef='" + bar + "'/>";
    }
    static std::string key(const std::string& item, const std::string& text, const std::string& flags = "cmd='true'")
    {
        return "<keySequence itemRef='" + item + "'><key " + flags + ">" + text + "</key></keySequence>";
    }
    static std::string table(const std::string& keys, const std::string& name = "main")
    {
        return "<table tableID='" + name + "'>" + keys + "</table>";
    }

    // An argument left out still writes its file, with an empty section, so an earlier description
    // leaves nothing behind. The item data goes to both of its places with the same content.
    void describe(const std::string& bars, const std::string& itemData = {}, const std::string& tables = {})
    {
        const auto write = [this](const char* file, const std::string& section, const std::string& content) {
            uiFiles.write(file, "<uiConfig><" + section + ">" + content + "</" + section + "></uiConfig>");
        };
        write("ItemData.xml", "items", itemData);
        write("Framework/ItemData.xml", "items", itemData);
        write("CommandBars.xml", "commandBars", bars);
        write("ShortcutKeyTable.xml", "shortcutKeyTables", tables);
    }

    static MenuFactory& menus() { return *MenuFactory::instance(); }
    static Menu* menu(const std::string& guid) { return menus().menuWithGUID(guid); }
    static Framework::ISCKManager& keys() { return *CSCKManager::Instance(); }

    /// The titles, with "-" for a separator. Fails the test if the platform's menu has others.
    static std::vector<std::string> titles(Menu* menu)
    {
        std::vector<std::string> model;
        // A separator is a null entry in the model, so the pointer is tested before its title is
        // asked for.
        for (std::size_t index = 0; index < menu->size(); ++index)
            model.push_back((*menu)[index] ? w_to_utf8((*menu)[index]->getTitle()) : "-");
        std::vector<std::string> shown;
        for (const auto& item : Framework::Cocoa::platformMenuOf(menu)->itemArray())
            shown.push_back(item->isSeparatorItem() ? "-" : item->title().utf8());
        EXPECT_EQ(shown, model);
        return model;
    }

    // Gives one key for each platform item in menu order, separators included, so positions match
    // the bar. The GUID has to name a bar that exists, as the menu is not tested for null.
    static std::vector<KeyEquivalent> keysOf(const std::string& guid)
    {
        std::vector<KeyEquivalent> shown;
        for (const auto& item : Framework::Cocoa::platformMenuOf(menu(guid))->itemArray())
            shown.push_back(item->keyEquivalent());
        return shown;
    }

    /// Pops the menu up, and answers how it read.
    std::vector<std::string> look(const std::string& guid, const MenuPath& submenu = {})
    {
        std::vector<std::string> seen;
        // showContextMenu returns once the menu has closed, so reading and dismissing are planned
        // before it. By the time seen is returned, it has been filled through the reference.
        user.meanwhile([&] {
            seen = openMenuItems(submenu);
            dismissMenu();
        });
        factory().showContextMenu(guid);
        return seen;
    }

    void choose(const std::string& guid, const MenuPath& path)
    {
        user.meanwhile([&] { chooseFromMenu(path); });
        factory().showContextMenu(guid);
    }
};

} // namespace Tavon::Ardenix::Testing
