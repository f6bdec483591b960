#include "Platform/Qt/Menus/MenuKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <set>

namespace Tavon::Ardenix::Platform {

namespace {

bool isUsable(const QAction& action)
{
    return action.isVisible() && action.isEnabled() && !action.isSeparator();
}

} // namespace

void giveMnemonics(const QList<QAction*>& actions)
{
    std::set<QChar> taken;
    for (QAction* action : actions) {
        const QString title = action->text();
        for (qsizetype at = 0; at < title.size(); ++at) {
            const QChar letter = title[at].toLower();
            if (!letter.isLetterOrNumber() || taken.contains(letter) || (at > 0 && title[at - 1] == '&'))
                continue;
            taken.insert(letter);
            action->setText(title.left(at) + '&' + title.mid(at));
            break;
        }
    }
}

// The keys come to the window that has the keyboard before any of its widgets or the layer's views have them, so that
// they open the menu from a field that is being edited too. In the bar's own window Qt's bar takes the letters first.
MenuKeys::MenuKeys(QMenuBar& bar)
    : QObject(&bar)
    , mBar(bar)
{
    qApp->installEventFilter(this);
}

void MenuKeys::follow(QMenu& menu)
{
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        if (QWidget* focus = mBar.window()->focusWidget(); focus != &mBar)
            mFocusBeforeMenu = focus;
    });
    // Once Qt's bar has done with the menu's going.
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { menuDidClose(); }, Qt::QueuedConnection);
    });
}

void MenuKeys::menuDidClose()
{
    if (QApplication::activePopupWidget() || mBar.window()->isActiveWindow())
        return;
    // Left by Escape, Qt's bar lights the title and takes the focus of its window, as though that had the keyboard.
    QFocusEvent left(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&mBar, &left);
    if (mBar.window()->focusWidget() != &mBar)
        return;
    if (mFocusBeforeMenu)
        mFocusBeforeMenu->setFocus(Qt::PopupFocusReason);
    else
        mBar.clearFocus();
}

bool MenuKeys::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !receiver->isWindowType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    QAction* title = titleOpenedBy(key);
    if (!title)
        return false;
    if (!title->menu()) {
        title->trigger();
        return true;
    }
    mBar.setActiveAction(title);
    // As Qt's bar does for the letters in its own window, the menu opens with its first item chosen, as Down chooses
    // it, which leaves a submenu shut; F10 opens it as a click on its title does.
    if (QMenu* menu = title->menu(); key.key() != Qt::Key_F10 && menu->isVisible()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
    }
    return true;
}

QAction* MenuKeys::titleOpenedBy(const QKeyEvent& key) const
{
    // An open menu takes the keys itself, and a modal window keeps the bar from the user.
    if (key.isAutoRepeat() || !mBar.isVisible() || !mBar.isEnabled() || QApplication::activePopupWidget()
        || QApplication::activeModalWidget())
        return nullptr;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        const QList<QAction*> titles = mBar.actions();
        const auto first =
            std::ranges::find_if(titles, [](const QAction* title) { return title->menu() && isUsable(*title); });
        return first != titles.end() ? *first : nullptr;
    }
    if (modifiers != Qt::AltModifier || key.key() >= Qt::Key_Escape)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    for (QAction* title : mBar.actions()) {
        if (isUsable(*title) && QKeySequence::mnemonic(title->text()) == pressed)
            return title;
    }
    return nullptr;
}

} // namespace Tavon::Ardenix::Platform
