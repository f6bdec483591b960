// The keys that reach the bar of the main menu, as on the desktops of Linux: F10 opens its first menu, and Alt with
// the letter that a title marks opens that title's menu. Qt's bar hears of the letters only while its own window has
// the keyboard; these open its menus from every window of the program, whichever view in it has the keyboard. The bar
// owns them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace Tavon::Ardenix::Platform {

/// Marks a letter of each title for Alt: its first letter that no title before it has taken, else none. The titles
/// are the application's own and need hold no mark.
void giveMnemonics(const QList<QAction*>& actions);

class MenuKeys final : public QObject {
public:
    explicit MenuKeys(QMenuBar& bar);

    /// Follows one of the bar's menus: once it has gone while another window has the keyboard, the bar is no longer
    /// lit as though it had the keyboard, and its window's focus is where it was before the menu opened.
    void follow(QMenu& menu);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    /// The title that the key opens, if the bar may open now.
    QAction* titleOpenedBy(const QKeyEvent& key) const;
    void menuDidClose();

    QMenuBar& mBar;
    QPointer<QWidget> mFocusBeforeMenu;
};

} // namespace Tavon::Ardenix::Platform
