// What the user does with an open menu or an alert. Those block their caller, so these go into User::meanwhile().
// One that finds no menu, item or button fails the test, and closes whatever is open so that the test goes on.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace Tavon::Ardenix::Testing {

/// The titles that lead through submenus to an item.
using MenuPath = std::vector<std::string>;

/// The items of the open menu, or of a submenu of it, as they read: "-" for a separator, "Zoom\tCtrl+Z" with a key,
/// "*Grid" when checked and "(Undo)" when disabled.
std::vector<std::string> openMenuItems(const MenuPath& submenu = {});
void chooseFromMenu(const MenuPath& path);
void dismissMenu();

/// The main menu's bar, as shown.
QWidget* shownMenuBar();

// The menu bar does not block, so these are called directly. The path starts with a title in the bar.
std::vector<std::string> menuBarItems(const MenuPath& submenu = {});
void chooseFromMenuBar(const MenuPath& path);

/// The message and the informative text, on a line each.
std::string alertText();
/// From left to right.
std::vector<std::string> alertButtons();
/// "question", "information", "warning", "critical" or "none".
std::string alertIcon();
void answerAlert(const std::string& buttonTitle);

} // namespace Tavon::Ardenix::Testing
