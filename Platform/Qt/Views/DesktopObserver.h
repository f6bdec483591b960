// Follows what the user does to the desktop as a whole: moving the focus, leaving the application, changing screens and
// switching between virtual desktops. The QApplication owns the observer.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Tavon::Ardenix::Platform {

class DesktopObserver final : public QObject {
public:
    explicit DesktopObserver(QObject* parent);

    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void observe(QScreen* screen);
    void exposureDidChange(QWindow& window);
    static void keepAbovePalettes(QWidget& widget);

    /// A main window that the window manager has taken off the screen.
    QPointer<QWindow> mConcealedWindow;
};

} // namespace Tavon::Ardenix::Platform
