/*
 * Supplies the menus with commands and puts the menus up. The prepare step registers a small list
 * of documents with commands to create and close them, and commands that pass the call on to
 * another command by name. The start step then builds the menu bar and the main window's context
 * menu.
 */
#include "Examples/Gallery/Exhibit.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Example {

namespace {

/// The menu items that run a command of another exhibit.
constexpr std::pair<const char*, const char*> kBorrowedCommands[] = {
    {"Menus|Quit", "quit"},
    {"Menus|ResetGrid", "reset-grid"},
    {"Menus|StudioLayout", "load-studio-layout"},
    {"Menus|CompactLayout", "load-compact-layout"},
    {"Menus|TogglePalettes", "toggle-all-panels"},
    {"Menus|ToggleAll", "toggle-all"},
};

/// Documents that are no more than their names: a list for the menus to follow.
void addDocumentCommands(Host& host)
{
    auto& documents = host.addTextList("documents", {});
    auto& close = host.command("Menus|CloseDocument");
    const auto selectLast = [&documents, &close] {
        close.enabled = documents.count() > 0;
        documents.setSelectedIndex(close.enabled ? documents.count() - 1 : documents.kNoSelection);
    };

    // Closing relies on a current selection, which selectLast renews after each removal; with the
    // list empty it clears the selection and disables this command.
    close.action = [&documents, selectLast] {
        documents.removeItem(documents.getSelectedIndex());
        selectLast();
    };
    // The number is one above the last document's, so it stays unique in the list: with 1 and 3
    // open the next is 4, and an empty list starts again at 1.
    auto& create = host.addCommand("Menus|NewDocument", [&host, &documents, selectLast] {
        const int number = documents.count() > 0 ? documents.itemAt(documents.count() - 1) + 1 : 1;
        documents.addItem(
            number, host.stringTable()->getString(L"Menus", L"Untitled") + L" " + std::to_wstring(number));
        selectLast();
    });
    create.action();
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    addDocumentCommands(host);
    // The target is looked up by name only when the item runs.
    for (const auto& borrowed : kBorrowedCommands)
        host.addCommand(borrowed.first, [&host, name = borrowed.second] { host.executeCommand(name, {}); });
}

void start(Gallery& gallery)
{
    auto& factory = *gallery.framework().ItemFactory();
    gallery.framework().SCKManager()->InitSCKHandlers();
    factory.installTopLevelMenu("MainArdenixMenuBar");
    gallery.mainWindow().contentView()->setMenu(
        Framework::Cocoa::platformMenuOf(factory.initDynamicMenu("WorkspaceContextMenu")));
}

const Exhibit sExhibit{"Menus", prepare, start};

} // namespace

} // namespace Tavon::Ardenix::Example
