#include "Platform/Qt/Views/InputFilter.h"

#include "Platform/Foundation/Guarded.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Qt/Views/QtWindow.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Qt/Views/WindowCaption.h"
#include "Platform/Views/Internal/ApplicationState.h"
#include "Platform/Views/Window.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace Tavon::Ardenix::Platform {

namespace {

constexpr double kPointsPerWheelLine = 16;

bool isQtModal()
{
    return QApplication::activePopupWidget() || QtWindow::modalWidgetWithInput();
}

bool takesOwnInput(const QWidget* widget)
{
    return widget && !widget->isWindow() && !widget->testAttribute(Qt::WA_TransparentForMouseEvents);
}

struct KeptKeyWindow {
    QPointer<const QWindow> barsWindow;
    std::weak_ptr<Window> key;
};

KeptKeyWindow& keptKeyWindow()
{
    static KeptKeyWindow kept;
    return kept;
}

/// A press on the bar of a main menu leaves the key window key; any other press ends that.
void notePress(Window* surrounding, const QWindow& receiver, const QMouseEvent& press)
{
    const QWidget* pressed = surrounding ? widgetOf(*surrounding)->childAt(press.position().toPoint()) : nullptr;
    if (!qobject_cast<const QMenuBar*>(pressed)) {
        keptKeyWindow() = {};
        return;
    }
    Window* key = Application::shared().keyWindow();
    if (key && key != surrounding)
        keptKeyWindow() = {&receiver, retain(key)};
}

/// The window whose views lie under the pointer; null over one of the host's windows or over an embedded widget.
Window* windowUnder(const QWindow& receiver, const QSinglePointEvent& source)
{
    Window* window = windowOf(&receiver);
    return window && !takesOwnInput(widgetOf(*window)->childAt(source.position().toPoint())) ? window : nullptr;
}

std::optional<EventType> typeOf(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseMove) {
        if (event.buttons() & Qt::LeftButton)
            return EventType::LeftMouseDragged;
        return event.buttons() & Qt::RightButton ? EventType::RightMouseDragged : EventType::MouseMoved;
    }
    const bool isPress = event.type() == QEvent::MouseButtonPress;
    if (event.button() == Qt::LeftButton)
        return isPress ? EventType::LeftMouseDown : EventType::LeftMouseUp;
    if (event.button() == Qt::RightButton)
        return isPress ? EventType::RightMouseDown : EventType::RightMouseUp;
    return std::nullopt;
}

Event pointerEvent(EventType type, Window* window, const QSinglePointEvent& source)
{
    Event event;
    event.type = type;
    event.window = retain(window);
    event.modifierFlags = fromQtModifiers(source.modifiers());
    event.timestamp = monotonicTime();
    event.locationOnScreen = fromQtScreen(source.globalPosition());

    // A window that is being dragged is ahead of where the window system believes it to be.
    if (!window)
        event.locationInWindow = event.locationOnScreen;
    else if (event.isDrag() || event.isMouseUp())
        event.locationInWindow = window->convertPointFromScreen(event.locationOnScreen);
    else
        event.locationInWindow = fromWidget(*window, source.position());
    return event;
}

/// The pointer and the modifiers stay as they are.
Event continuationOf(const Application& application, Event event, Window* window)
{
    event.window = retain(window);
    event.timestamp = monotonicTime();
    event.locationOnScreen = application.mouseLocation();
    event.locationInWindow = window ? window->convertPointFromScreen(event.locationOnScreen) : event.locationOnScreen;
    return event;
}

/// Answers whether a widget may have the event: one of the host's, or one embedded in `surroundingWindow`. A press on
/// an embedded widget takes the keyboard from the window's views, unless it is the bar of the main menu, which belongs
/// to no window.
bool offerToWidget(const Event& event, Window* surroundingWindow, const QWidget* pressed = nullptr)
{
    Application& application = Application::shared();
    if (!surroundingWindow)
        return application.sendEvent(event);
    if (application.isBlockedByModal(surroundingWindow))
        return false;

    application.state().note(event);
    if (event.isMouseDown() && !qobject_cast<const QMenuBar*>(pressed)) {
        surroundingWindow->makeKeyAndOrderFront();
        surroundingWindow->makeFirstResponder(nullptr);
    }
    return true;
}

// A window's caption takes its clicks itself, as a title bar of the window manager's would, unless a modal window
// blocks the window. A press brings the window to the front, and gives it the keyboard.
bool filterCaption(Window& window, const QEvent& event)
{
    const bool isPress = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (!isPress && event.type() != QEvent::MouseButtonRelease && event.type() != QEvent::MouseMove)
        return false;
    Application& application = Application::shared();
    if (application.isBlockedByModal(&window)) {
        if (event.type() == QEvent::MouseButtonPress)
            application.beep();
        return true;
    }
    if (event.type() == QEvent::MouseButtonPress)
        retain(&window)->makeKeyAndOrderFront();
    return false;
}

} // namespace

Window* InputFilter::keyWindowKeptFrom(const QWindow* focused)
{
    const KeptKeyWindow& kept = keptKeyWindow();
    const auto key = kept.key.lock();
    return focused && focused == kept.barsWindow && key && key->isVisible() ? key.get() : nullptr;
}

InputFilter::InputFilter(QObject* parent)
    : QObject(parent)
{
}

// The web engine builds its own objects without type information, which the sanitizer's check of member calls takes
// for broken objects; the receiver is only asked whether it is a window.
__attribute__((no_sanitize("vptr"))) bool InputFilter::eventFilter(QObject* receiver, QEvent* event)
{
    const bool isOfInterest = event->isInputEvent() || event->type() == QEvent::Leave || event->type() == QEvent::Close;
    if (!isOfInterest || !receiver->isWindowType())
        return false;

    // A handler may run a nested loop, in which the receiver may be deleted.
    const QPointer<QWindow> window = static_cast<QWindow*>(receiver);
    bool isDropped = true;
    callGuarded("Handling an event", [&] { isDropped = filter(*window, *event); });
    return isDropped || !window;
}

bool InputFilter::filter(QWindow& receiver, QEvent& event)
{
    if (isQtModal()) {
        if (event.isSinglePointEvent()) {
            mLastPosition = static_cast<QSinglePointEvent&>(event).globalPosition();
            Application::shared().state().pointerLocation = fromQtScreen(mLastPosition);
        }
        return false;
    }

    if (Window* captioned = WindowCaption::windowOf(&receiver))
        return filterCaption(*captioned, event);

    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return filterMouse(receiver, static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonDblClick:
        // It follows the second press, and is of use only to widgets.
        return !mPress.isWidgets;
    case QEvent::Wheel:
        return filterWheel(receiver, static_cast<QWheelEvent&>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return filterKey(receiver, static_cast<QKeyEvent&>(event));
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        // Qt follows it with a mouse event.
        mTabletPressure = static_cast<QTabletEvent&>(event).pressure();
        return !windowOf(&receiver) && Application::shared().modalWindow();
    case QEvent::Leave:
        pointerDidLeave(receiver);
        return false;
    case QEvent::Close:
        if (!event.spontaneous() || !Application::shared().isBlockedByModal(windowOf(&receiver)))
            return false;
        event.ignore();
        return true;
    default:
        return false;
    }
}

bool InputFilter::filterMouse(QWindow& receiver, const QMouseEvent& source)
{
    const auto type = typeOf(source);
    const auto surrounding = retain(windowOf(&receiver));
    if (!type)
        return Application::shared().isBlockedByModal(surrounding.get());

    Window* window = windowUnder(receiver, source);
    if (source.type() == QEvent::MouseButtonPress) {
        countClick(source);
        notePress(surrounding.get(), receiver, source);
    } else if (*type != EventType::MouseMoved)
        window = mPress.isWidgets ? nullptr : surrounding.get();

    Event event = pointerEvent(*type, window, source);
    if (source.type() == QEvent::MouseMove) {
        event.deltaX = source.globalPosition().x() - mLastPosition.x();
        event.deltaY = source.globalPosition().y() - mLastPosition.y();
    }
    mLastPosition = source.globalPosition();
    event.clickCount = *type == EventType::MouseMoved ? 0 : mPress.clickCount;
    if (event.isMouseDown() || event.isDrag())
        event.pressure = source.pointerType() == QPointingDevice::PointerType::Generic ? 1 : mTabletPressure;

    if (window) {
        Application::shared().sendEvent(event);
        // Qt needs the plain moves in order to tell embedded widgets that the pointer has left them.
        return *type != EventType::MouseMoved;
    }
    const QWidget* pressed = surrounding ? widgetOf(*surrounding)->childAt(source.position().toPoint()) : nullptr;
    const bool isOffered = offerToWidget(event, surrounding.get(), pressed);
    if (event.isMouseDown())
        mPress.isWidgets = isOffered;
    // A widget that got the press needs the release, also when the press has opened a modal window.
    return !isOffered && !(event.isMouseUp() && mPress.isWidgets);
}

void InputFilter::countClick(const QMouseEvent& press)
{
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const bool isRepeat = press.button() == mPress.button
        && press.timestamp() - mPress.time <= static_cast<quint64>(hints.mouseDoubleClickInterval())
        && (press.globalPosition() - mPress.position).manhattanLength() <= hints.mouseDoubleClickDistance();
    mPress = {press.button(), press.globalPosition(), press.timestamp(), isRepeat ? mPress.clickCount + 1 : 1};
}

bool InputFilter::filterWheel(QWindow& receiver, const QWheelEvent& source)
{
    Window* window = windowUnder(receiver, source);
    const double pointsPerStep = QApplication::wheelScrollLines() * kPointsPerWheelLine;
    const QPointF delta = QPointF(source.angleDelta()) * pointsPerStep / QWheelEvent::DefaultDeltasPerStep;

    Event event = pointerEvent(EventType::ScrollWheel, window, source);
    event.deltaX = delta.x();
    event.deltaY = delta.y();
    if (!window)
        return !offerToWidget(event, windowOf(&receiver));
    Application::shared().sendEvent(event);
    return true;
}

bool InputFilter::filterKey(QWindow& receiver, const QKeyEvent& source)
{
    Application& application = Application::shared();
    if (source.type() == QEvent::KeyRelease && source.isAutoRepeat() && windowOf(&receiver))
        return true;

    // The focus may lag behind the key window, but a key in one of the host's windows is the host's.
    Window* window = windowOf(&receiver);
    if (window && application.keyWindow())
        window = application.keyWindow();
    if (application.isBlockedByModal(window))
        window = application.modalWindow();

    const Event event = continuationOf(application, fromQtKeyEvent(source), window);
    // Tab goes round the window's views that take typing, also from a page that has the focus.
    const bool isTab =
        event.keyCode == KeyCode::Tab && !event.hasModifier(kCommandKeyMask | kControlKeyMask | kOptionKeyMask);
    const bool isEmbedded = window && !isTab && window->firstResponder() == window
        && takesOwnInput(widgetOf(*window)->focusWidget()) && window == windowOf(&receiver);
    if (!window || isEmbedded)
        return !offerToWidget(event, window);
    application.sendEvent(event);
    return true;
}

void InputFilter::pointerDidLeave(QWindow& receiver)
{
    Application& application = Application::shared();
    if (application.isMouseButtonDown())
        return;

    Event event;
    event.type = EventType::MouseExited;
    event.modifierFlags = application.modifierFlags();
    application.sendEvent(continuationOf(application, event, windowOf(&receiver)));
}

} // namespace Tavon::Ardenix::Platform
