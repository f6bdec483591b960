/*
 * Reads and operates Qt's open menus, menu bar and message boxes, which it finds through
 * QApplication rather than being handed them. A path of titles is walked one menu at a time, each
 * step highlighting an item and taking its submenu; to choose, the last item is highlighted and
 * confirmed with the Return key. A lookup that fails records a test failure and passes null on,
 * which the later steps accept.
 */
#include "Tests/Support/Popups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace Tavon::Ardenix::Testing {

QWidget* shownMenuBar()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<QMenuBar*>(widget) && widget->isVisible())
            return widget;
    }
    ADD_FAILURE() << "No menu bar is shown.";
    return nullptr;
}

namespace {

/// A lone '&' marks a mnemonic and is not seen.
std::string asSeen(QString label)
{
    // Searching on from index + 1 after the removal skips the character that followed, so a
    // doubled '&' leaves one: "Cut && &Paste" reads "Cut & Paste".
    for (qsizetype index = label.indexOf('&'); index >= 0; index = label.indexOf('&', index + 1))
        label.remove(index, 1);
    return label.toStdString();
}

std::vector<std::string> itemsOf(const QWidget* menu)
{
    std::vector<std::string> items;
    // Null, from a lookup that failed, gives an empty list.
    for (const QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        // The star goes inside the parentheses, so a checked item that is disabled reads
        // "(*Grid)".
        const std::string title = (action->isChecked() ? "*" : "") + asSeen(action->text());
        items.push_back(action->isSeparator() ? "-" : (action->isEnabled() ? title : "(" + title + ")"));
    }
    return items;
}

QWidget* outermostOpenMenu()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The active popup is the innermost open submenu, while a path counts from the outermost menu,
    // so this climbs through the parents.
    while (menu && qobject_cast<QMenu*>(menu->parentWidget()))
        menu = static_cast<QMenu*>(menu->parentWidget());
    EXPECT_TRUE(menu) << "No menu is open.";
    return menu;
}

/// Moves to an item of a menu or a menu bar, which opens its submenu if it has one.
QAction* highlight(QWidget& menu, const std::string& title)
{
    for (QAction* action : menu.actions()) {
        // Only the text before the tab is compared, so "Zoom\tCtrl+Z" is found as "Zoom". A
        // disabled item is passed over even if its title matches, and so ends in the failure
        // below.
        if (!action->isEnabled() || asSeen(action->text().section('\t', 0, 0)) != title)
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(&menu))
            bar->setActiveAction(action);
        else
            static_cast<QMenu&>(menu).setActiveAction(action);
        return action;
    }
    ADD_FAILURE() << "\"" << title << "\" cannot be chosen from " << testing::PrintToString(itemsOf(&menu));
    return nullptr;
}

QWidget* descend(QWidget* menu, std::span<const std::string> titles)
{
    // No titles give the menu itself. An item without a submenu makes the menu null, and the
    // titles that remain are then skipped without a further failure.
    for (const std::string& title : titles) {
        const QAction* action = menu ? highlight(*menu, title) : nullptr;
        menu = action ? action->menu() : nullptr;
    }
    return menu;
}

void choose(QWidget* root, const MenuPath& path)
{
    // All titles but the last lead to the menu, so the path needs at least one.
    QWidget* menu = descend(root, std::span(path).first(path.size() - 1));
    if (!menu || !highlight(*menu, path.back())) {
        dismissMenu();
        return;
    }
    // Sent straight to the menu, the key does not depend on keyboard focus and acts on the item
    // just highlighted.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &press);
}

QMessageBox* openAlert()
{
    auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_TRUE(alert) << "No alert is shown.";
    return alert;
}

} // namespace

std::vector<std::string> openMenuItems(const MenuPath& submenu)
{
    return itemsOf(descend(outermostOpenMenu(), submenu));
}

void chooseFromMenu(const MenuPath& path)
{
    choose(outermostOpenMenu(), path);
}

void dismissMenu()
{
    // Asked anew after each close, since the menu beneath then becomes the active popup.
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

std::vector<std::string> menuBarItems(const MenuPath& submenu)
{
    // Read before the menus are dismissed, as highlighting may have opened them on the way.
    auto items = itemsOf(descend(shownMenuBar(), submenu));
    dismissMenu();
    return items;
}

void chooseFromMenuBar(const MenuPath& path)
{
    choose(shownMenuBar(), path);
}

std::string alertText()
{
    const QMessageBox* alert = openAlert();
    // The line break is there even without informative text, so "Saved" alone reads "Saved\n".
    return alert ? (alert->text() + '\n' + alert->informativeText()).toStdString() : "";
}

std::vector<std::string> alertButtons()
{
    std::vector<std::string> titles;
    if (const QMessageBox* alert = openAlert()) {
        QList<QAbstractButton*> buttons = alert->buttons();
        // The order in which the box holds its buttons need not be the order on the screen, so
        // they are sorted by their left edges.
        std::ranges::sort(buttons, {}, [](const QAbstractButton* button) { return button->mapToGlobal(QPoint()).x(); });
        for (const QAbstractButton* button : buttons)
            titles.push_back(asSeen(button->text()));
    }
    return titles;
}

std::string alertIcon()
{
    const QMessageBox* alert = openAlert();
    // Without an alert the answer is "none" as well, but openAlert() has then recorded a failure.
    switch (alert ? alert->icon() : QMessageBox::NoIcon) {
    case QMessageBox::Question:
        return "question";
    case QMessageBox::Information:
        return "information";
    case QMessageBox::Warning:
        return "warning";
    case QMessageBox::Critical:
        return "critical";
    default:
        return "none";
    }
}

void answerAlert(const std::string& buttonTitle)
{
    QMessageBox* alert = openAlert();
    if (!alert)
        return;
    for (QAbstractButton* button : alert->buttons()) {
        if (asSeen(button->text()) == buttonTitle)
            return button->click();
    }
    // The titles are gathered while the alert is still open, because alertButtons() looks for the
    // active one; only then is it rejected.
    ADD_FAILURE() << "\"" << buttonTitle << "\" is not among " << testing::PrintToString(alertButtons());
    alert->reject();
}

} // namespace Tavon::Ardenix::Testing
