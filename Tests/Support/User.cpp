/*
 * Turns gestures into Qt events sent straight to the window concerned. A User method queues small
 * steps on the script through Hands and then runs them, so a step that blocks in a nested loop
 * leaves the rest of its gesture to go on from inside that loop. The steps share the pointer,
 * buttons, held keys and time in Hands, and read them when they run, not when they are queued.
 * Screenshots and pixels are taken directly, once the run loop has settled.
 */
#include "Tests/Support/User.h"

#include "Platform/Qt/Graphics/Conversions.h"
#include "Platform/Qt/QtString.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Internal/ToolTipManager.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/Script.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QTabletEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <optional>

namespace Tavon::Ardenix::Testing {

using namespace Platform;

namespace {

constexpr Rect kScreenFrame(0, 0, 1920, 1080);
constexpr int kMovesInADrag = 8;
/// In milliseconds; long enough that two gestures never make a double click.
constexpr quint64 kPauseBetweenGestures = 5000;

const View& viewOf(Framework::IFrameworkObject& control)
{
    auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&control);
    if (!shown || !shown->containerView())
        throw std::logic_error("The control has no view.");
    return *shown->containerView();
}

Point screenPointOf(const View& view, Point point)
{
    if (!view.window())
        throw std::logic_error("The view is in no window.");
    return view.window()->convertPointToScreen(view.convertPointToView(point, nullptr));
}

// The offset counts down from the top edge whichever way y runs: with bounds from 0 to 100, y = 10
// gives 10 in a flipped view and 90 in any other.
Point fromTopLeft(const View& view, Point point)
{
    const Rect bounds = view.bounds();
    return {bounds.minX() + point.x, view.isFlipped() ? bounds.minY() + point.y : bounds.maxY() - point.y};
}

/// From the back to the front.
std::vector<QWidget*> visibleWidgets()
{
    std::vector<QWidget*> widgets;
    // The windows come front to back, so inserting each at the beginning turns the order round.
    for (const auto& window : Application::shared().orderedWindows())
        widgets.insert(widgets.begin(), widgetOf(*window));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt's own top-level widgets, which belong to no platform window: plain windows go behind
        // everything, other kinds such as menus in front.
        if (widget->isVisible() && !windowOf(widget->windowHandle()))
            widgets.insert(widget->windowType() == Qt::Window ? widgets.begin() : widgets.end(), widget);
    }
    return widgets;
}

} // namespace

Spot::Spot(Point screenPoint)
    : point(screenPoint)
{
}

Spot::Spot(const View& view)
    : Spot(view, view.visibleRect().center())
{
}

Spot::Spot(Framework::IFrameworkObject& control)
    : Spot(viewOf(control))
{
}

Spot::Spot(const View& view, Point pointInView)
    : point(screenPointOf(view, pointInView))
{
}

Spot::Spot(Framework::IFrameworkObject& control, Point pointInControl)
    : Spot(viewOf(control), fromTopLeft(viewOf(control), pointInControl))
{
}

/// The mouse and the keyboard. Their actions only add steps to the script.
struct User::Hands {
    void moveTo(Point point)
    {
        script.add([this, point] {
            pointer = point;
            sendMouse(QEvent::MouseMove, Qt::NoButton);
        });
    }

    void press(Qt::MouseButton button, int clickCount = 1)
    {
        script.add([this, button, clickCount] {
            // The first press of a gesture comes 5000 ms after the last one, a further click 1 ms
            // after: a double click starting from 0 presses at 5000 and 5001.
            time += clickCount == 1 ? kPauseBetweenGestures : 1;
            // The window pressed on gets the moves and the release that follow, even where the
            // pointer leaves it.
            grabber = windowUnderPointer();
            buttons |= button;
            sendMouse(QEvent::MouseButtonPress, button);
        });
    }

    void release(Qt::MouseButton button)
    {
        script.add([this, button] {
            // Cleared before sending, since a Qt release event lists only the buttons still down.
            buttons &= ~button;
            sendMouse(QEvent::MouseButtonRelease, button);
        });
    }

    void click(Point point, Qt::MouseButton button, int clickCount, Keys extraKeys)
    {
        withKeys(extraKeys, [&] {
            moveTo(point);
            for (int count = 1; count <= clickCount; ++count) {
                press(button, count);
                release(button);
            }
        });
    }

    // Queues eight moves, the last exactly on the target. From x = 0 to 100 they go to 13, 25, 38,
    // 50, 63, 75, 88 and 100.
    void dragBetween(Point from, Point to)
    {
        const Point way = to - from;
        for (int move = 1; move < kMovesInADrag; ++move)
            moveTo(from + Point(std::round(way.x * move / kMovesInADrag), std::round(way.y * move / kMovesInADrag)));
        moveTo(to);
    }

    void hold(Keys keys)
    {
        // Follows Qt's naming on macOS, where Command is Key_Control and Control is Key_Meta.
        constexpr std::pair<Keys, Qt::Key> modifierKeys[] = {{kShiftKeyMask, Qt::Key_Shift},
            {kControlKeyMask, Qt::Key_Meta}, {kOptionKeyMask, Qt::Key_Alt}, {kCommandKeyMask, Qt::Key_Control}};
        for (const auto& entry : modifierKeys) {
            script.add([this, entry, isDown = (keys & entry.first) != 0] {
                // Compared when the step runs, so a key already in the wanted state sends no
                // event.
                if (isDown == ((heldKeys & entry.first) != 0))
                    return;
                // As under X11, the event has the modifiers as they were before it.
                const auto before = toQtModifiers(std::exchange(heldKeys, heldKeys ^ entry.first));
                sendKey(QKeyEvent(isDown ? QEvent::KeyPress : QEvent::KeyRelease, entry.second, before));
            });
        }
    }

    // Both calls of hold() take heldKeys while queuing, before any step of this gesture has run.
    // With Shift held and Command as the extra key, the first asks for both and the second for
    // Shift alone, which restores the earlier state. The script runs even without extra keys, so
    // callers need not run it.
    void withKeys(Keys extraKeys, const std::function<void()>& action)
    {
        if (extraKeys != 0)
            hold(heldKeys | extraKeys);
        action();
        if (extraKeys != 0)
            hold(heldKeys);
        script.run();
    }

    void strike(char16_t character)
    {
        for (const EventType type : {EventType::KeyDown, EventType::KeyUp}) {
            script.add([this, type, character] {
                Event event;
                event.type = type;
                // Read in the step, so it includes modifiers that steps queued earlier have
                // pressed.
                event.modifierFlags = heldKeys;
                event.characters = event.charactersIgnoringModifiers = String(std::u16string(1, character));
                sendKey(std::move(*toQtKeyEvent(event)));
            });
        }
    }

    QWindow* handleOf(Window* window) { return window ? widgetOf(*window)->windowHandle() : &hostWindow; }
    QWindow* windowUnderPointer() { return handleOf(Application::shared().windowAtPoint(pointer)); }

    QPointF positionIn(const QWindow* handle) const
    {
        const Window* window = windowOf(handle);
        return window ? toWidget(*window, window->convertPointFromScreen(pointer)) : toQtScreen(pointer);
    }

    void sendMouse(QEvent::Type type, Qt::MouseButton button)
    {
        // On a release the buttons may already be empty, so the type is checked as well. A grabber
        // that was destroyed or hidden during the drag no longer counts, and the event goes to the
        // window under the pointer.
        const bool isGrabbed = (buttons || type == QEvent::MouseButtonRelease) && grabber && grabber->isVisible();
        QWindow* receiver = isGrabbed ? grabber.data() : windowUnderPointer();
        const QPointF place = positionIn(receiver);
        const QPointingDevice* device = QPointingDevice::primaryPointingDevice();
        if (penPressure) {
            // As a tablet does, the pen's own event comes first, and the mouse event follows it.
            device = &pen();
            if (type != QEvent::MouseButtonRelease) {
                QTabletEvent tablet(type == QEvent::MouseButtonPress ? QEvent::TabletPress : QEvent::TabletMove, device,
                    place, toQtScreen(pointer), *penPressure, 0, 0, 0, 0, 0, toQtModifiers(heldKeys), button, buttons);
                QCoreApplication::sendEvent(receiver, &tablet);
            }
        }
        QMouseEvent event(type, place, toQtScreen(pointer), button, buttons, toQtModifiers(heldKeys), device);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(receiver, &event);
    }

    static const QPointingDevice& pen()
    {
        // Static, because Qt events refer to their device by pointer and it has to outlive them.
        static const QPointingDevice device("Pen", 2, QInputDevice::DeviceType::Stylus,
            QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
            1, 2);
        return device;
    }

    void sendKey(QKeyEvent&& event)
    {
        // Qt's own pop-ups come before its modal dialogs, and both before the key window, as they
        // would take the keyboard from it.
        const QWidget* popUp = QApplication::activePopupWidget();
        const QWidget* qtModal = popUp ? popUp : QApplication::activeModalWidget();
        QCoreApplication::sendEvent(
            qtModal ? qtModal->windowHandle() : handleOf(Application::shared().keyWindow()), &event);
    }

    /// The first member, since the others need Qt.
    Application& application = Application::shared();
    ManualClock clock;
    Handle screen = Screen::replaceScreens({{kScreenFrame, kScreenFrame, qApp->devicePixelRatio()}});
    Script script;
    QWindow hostWindow;
    // Becomes null when the window is destroyed, which may happen in the middle of a drag.
    QPointer<QWindow> grabber;
    Point pointer;
    Qt::MouseButtons buttons;
    /// While a pen is held instead of the mouse.
    std::optional<double> penPressure;
    Keys heldKeys = 0;
    /// Goes on from one user to the next, as the window system's time does.
    static inline quint64 time = 0;
};

User::User()
    : mHands(std::make_unique<Hands>())
{
}

// The next test finds no key held, no drag under way and no tool-tip due.
User::~User()
{
    // Cleared first and without a release event, so that the last move is not taken for part of a
    // drag. hold() only queues its steps; the hover after it runs them and takes the pointer off
    // the screen.
    mHands->buttons = {};
    mHands->hold(0);
    hover(Point(-kScreenFrame.width(), -kScreenFrame.height()));
}

void User::hover(const Spot& spot)
{
    mHands->moveTo(spot.point);
    mHands->script.run();
}

void User::click(const Spot& spot, Keys keys)
{
    mHands->click(spot.point, Qt::LeftButton, 1, keys);
}

void User::doubleClick(const Spot& spot, Keys keys)
{
    mHands->click(spot.point, Qt::LeftButton, 2, keys);
}

void User::rightClick(const Spot& spot)
{
    mHands->click(spot.point, Qt::RightButton, 1, 0);
}

void User::drag(const Spot& from, const Spot& to, Keys keys)
{
    // The whole drag is queued before its first step runs. If the press starts a tracking loop,
    // the moves and the release are there to be run inside it.
    mHands->withKeys(keys, [&] {
        mHands->moveTo(from.point);
        mHands->press(Qt::LeftButton);
        mHands->dragBetween(from.point, to.point);
        mHands->release(Qt::LeftButton);
    });
}

void User::scroll(const Spot& spot, int notches)
{
    mHands->moveTo(spot.point);
    // The receiver is looked up in the step, after the move queued before it has set the pointer.
    // Two notches give an angle of -240, Qt's sign for turning towards the user.
    mHands->script.add([&hands = *mHands, notches] {
        QWindow* receiver = hands.windowUnderPointer();
        QWheelEvent event(hands.positionIn(receiver), toQtScreen(hands.pointer), {},
            {0, -notches * QWheelEvent::DefaultDeltasPerStep}, hands.buttons, toQtModifiers(hands.heldKeys),
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(receiver, &event);
    });
    mHands->script.run();
}

void User::usePen(double pressure)
{
    mHands->script.add([&hands = *mHands, pressure] { hands.penPressure = pressure; });
    mHands->script.run();
}

void User::useMouse()
{
    mHands->script.add([&hands = *mHands] { hands.penPressure.reset(); });
    mHands->script.run();
}

void User::press(const Spot& spot)
{
    mHands->moveTo(spot.point);
    mHands->press(Qt::LeftButton);
    mHands->script.run();
}

void User::dragTo(const Spot& spot)
{
    // Starts from where the pointer rests now, so the steps of earlier calls must have run.
    mHands->dragBetween(mHands->pointer, spot.point);
    mHands->script.run();
}

void User::release()
{
    mHands->release(Qt::LeftButton);
    mHands->script.run();
}

void User::type(const String& text)
{
    for (const char16_t character : text.units())
        mHands->strike(character == u'\n' ? KeyCharacter::Return : character);
    mHands->script.run();
}

void User::pressKey(char16_t character, Keys keys)
{
    mHands->withKeys(keys, [&] { mHands->strike(character); });
}

void User::holdKeys(Keys keys)
{
    mHands->hold(keys);
    mHands->script.run();
}

void User::meanwhile(std::function<void()> plan)
{
    mHands->script.addPlan(std::move(plan));
}

void User::whenBlocked(std::function<void()> plan)
{
    mHands->script.setStandingPlan(std::move(plan));
}

void User::wait(TimeInterval seconds)
{
    // Advanced within a step, so that if a timer's handler blocks, the script can carry on from
    // there.
    mHands->script.add([this, seconds] { mHands->clock.advance(seconds); });
    mHands->script.run();
}

void User::settle()
{
    Script::settle();
}

std::string User::toolTipAt(const Spot& spot)
{
    // Qt takes its time to hide a tip.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip)
            widget->close();
    }
    // Leaves the screen first, so that the pointer arrives at the spot anew even if it was already
    // there.
    hover(Point(-1, -1));
    hover(spot);
    wait(ToolTipManager::kDelay);

    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    return (Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text).toStdString();
}

Color User::pixel(const Spot& spot)
{
    // Pending redraws must reach the backing store before it is read.
    settle();
    for (const auto& window : Application::shared().orderedWindows()) {
        if (!window->frame().containsMouse(spot.point, false))
            continue;
        const QWidget* widget = widgetOf(*window);
        QImage shown = *static_cast<QImage*>(widget->backingStore()->paintDevice());
        // Makes the alpha bits count without converting them. It works on a copy, since QImage
        // detaches before the change, and the window's own buffer stays as it is.
        if (!window->isOpaque())
            shown.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        // From points to device pixels: at a ratio of 2, the place (10, 20) is read at pixel (20,
        // 40).
        const QPointF place =
            toWidget(*window, window->convertPointFromScreen(spot.point)) * widget->devicePixelRatio();
        return fromQColor(shown.pixelColor(qFloor(place.x()), qFloor(place.y())));
    }
    return {};
}

void User::saveScreenshot(const std::string& path)
{
    constexpr int margin = 12;
    settle();
    const std::vector<QWidget*> widgets = visibleWidgets();
    QRect area;
    for (const QWidget* widget : widgets)
        area |= widget->geometry().adjusted(-margin, -margin, margin, margin);

    QImage image(area.size() * qApp->devicePixelRatio(), QImage::Format_RGB32);
    // With the ratio set, the painter works in points while the image keeps every device pixel.
    image.setDevicePixelRatio(qApp->devicePixelRatio());
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    for (QWidget* widget : widgets) {
        painter.setOpacity(widget->windowOpacity());
        // Places are relative to the joint area: a lone window at (100, 50) makes it start at (88,
        // 38) and is drawn at (12, 12). Unlike pixel(), grab() renders the widget afresh, so a
        // missing redraw does not show here.
        painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
    }
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG")) << "No screenshot could be written to " << path;
}

} // namespace Tavon::Ardenix::Testing
