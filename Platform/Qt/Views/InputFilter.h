// Turns the input of all the process's windows into events for the Application, before any widget sees it. Qt's own
// pop-ups and modal dialogs keep theirs. The QApplication owns the filter.
#pragma once

#include "Platform/Views/Event.h"

#include <QObject>
#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QSinglePointEvent;
class QWheelEvent;
class QWindow;

namespace Tavon::Ardenix::Platform {

class Window;

class InputFilter final : public QObject {
public:
    explicit InputFilter(QObject* parent);

    bool eventFilter(QObject* receiver, QEvent* event) override;

    /// The key window that a press on the bar of a main menu in another window left key, while that other window has
    /// the focus; null otherwise. The bar belongs to no window, so that its commands work on the key window.
    static Window* keyWindowKeptFrom(const QWindow* focused);

private:
    /// Each answers whether Qt is to drop the event.
    bool filter(QWindow& receiver, QEvent& event);
    bool filterMouse(QWindow& receiver, const QMouseEvent& source);
    bool filterWheel(QWindow& receiver, const QWheelEvent& source);
    bool filterKey(QWindow& receiver, const QKeyEvent& source);
    void pointerDidLeave(QWindow& receiver);

    void countClick(const QMouseEvent& press);

    struct Press {
        Qt::MouseButton button = Qt::NoButton;
        QPointF position;
        quint64 time = 0;
        int clickCount = 0;
        /// Whether a widget got it, and so gets the rest of the gesture.
        bool isWidgets = false;
    };

    Press mPress;
    QPointF mLastPosition;
    double mTabletPressure = 1;
};

} // namespace Tavon::Ardenix::Platform
