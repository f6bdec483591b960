// The fixture of the tests of the platform's windows under a real window system: a main window, a palette with a grip,
// and the small views that the tests drag, drop and hover over.
#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Qt/Views/QtWindow.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Qt/Views/WindowCaption.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/Alert.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Dragging.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Panel.h"
#include "Tests/Desktop/DesktopTest.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace Tavon::Ardenix::Testing {

using namespace Platform;

/// A rounded frame by which its window can be moved.
class Grip : public View {
public:
    void drawRect(const Rect&) override
    {
        Color::blueColor().set();
        BezierPath::withRoundedRect(bounds(), 12, 12).fill();
    }
    void mouseDown(const Event& event) override { mGrabbed = event.locationInWindow; }
    void mouseDragged(const Event&) override
    {
        window()->setFrameOrigin(Application::shared().mouseLocation() - mGrabbed);
    }
    void mouseUp(const Event& event) override
    {
        clickCount = event.clickCount;
        ++releases;
    }

    int releases = 0;
    int clickCount = 0;

private:
    Point mGrabbed;
};

class Swatch : public View, public DraggingDestination {
public:
    void drawRect(const Rect&) override { rectFill(bounds(), color); }
    void mouseDown(const Event&) override {}
    void mouseDragged(const Event& event) override { dragColor(*this, color, event); }
    DragOperation draggingEntered(const DraggingInfo&) override { return DragOperation::Generic; }
    bool performDragOperation(const DraggingInfo& info) override
    {
        color = *info.pasteboard.color();
        return true;
    }

    Color color;
};

/// Counts one kind of event that reaches a widget.
class EventCounter : public QObject {
public:
    EventCounter(QObject* parent, QEvent::Type type, int& count)
        : QObject(parent)
        , mType(type)
        , mCount(count)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        mCount += event->type() == mType ? 1 : 0;
        return false;
    }

private:
    QEvent::Type mType;
    int& mCount;
};

/// Counts the pointer's entries into two areas over it, of which one works only while the application is active.
class Hover : public View {
public:
    void updateTrackingAreas() override
    {
        removeAllTrackingAreas();
        mWhileActive = addTrackingArea(bounds(), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInActiveApp);
        addTrackingArea(bounds(), TrackingArea::MouseEnteredAndExited);
    }
    void mouseEntered(const Event& event) override { ++(event.trackingArea == mWhileActive ? whileActive : always); }

    int always = 0;
    int whileActive = 0;

private:
    std::shared_ptr<TrackingArea> mWhileActive;
};

class WindowSystemTest : public DesktopTest {
protected:
    explicit WindowSystemTest(WindowManager windowManager = WindowManager::Openbox)
        : DesktopTest(windowManager)
    {
    }

    /// What the X server shows in a rectangle of the screen.
    static QImage imageOnServer(const Rect& rect)
    {
        const QRect place = toQtScreen(rect);
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
            .toImage();
    }

    /// Turns the run loop for half a second, and answers whether the condition held all along.
    static ::testing::AssertionResult holdsForAWhile(const std::function<bool()>& condition)
    {
        for (const QDeadlineTimer deadline(500); !deadline.hasExpired(); QThread::msleep(20)) {
            QCoreApplication::processEvents();
            if (!condition())
                return ::testing::AssertionFailure() << "It stopped being true.";
        }
        return ::testing::AssertionSuccess();
    }

    /// What a selector opens from a modal dialog, and a pop-up palette, stay above the dialog and the palettes,
    /// whichever of those windows the user clicks.
    void expectWhatADialogOpensToStayAbove()
    {
        mainWindow->setBackgroundColor(Color::whiteColor());
        const std::vector<std::string> clicks = {moveTo({250, 430}) + "click 1", moveTo({800, 100}) + "click 1"};
        std::vector<bool> stayedAbove;

        const auto dialog = std::make_shared<Window>(Rect(300, 250, 300, 150), Window::Titled);
        dialog->setBackgroundColor(Color::redColor());
        dialog->setDefaultAction([] {
            Application::shared().stopModal(1);
            return true;
        });
        // A selector shows its palette at the level of the window that it is in, at least.
        const auto selectors = std::make_shared<Panel>(Rect(240, 320, 100, 60), Window::Utility);
        selectors->setFloatingPanel(true);
        selectors->setBackgroundColor(Color::greenColor());
        const auto popUp = std::make_shared<Panel>(Rect(520, 320, 100, 60), Window::Utility);
        popUp->setLevel(WindowLevel::PopUpMenu);
        popUp->setBackgroundColor(Color::fromRGB(1, 1, 0));
        const auto allShow = [&] {
            // Over the palette, over the dialog, and the dialog over the main window.
            return pixelOnServer({260, 350}) == Color::greenColor() && pixelOnServer({320, 350}) == Color::greenColor()
                && pixelOnServer({560, 350}) == Color::fromRGB(1, 1, 0)
                && pixelOnServer({450, 300}) == Color::redColor();
        };

        const Handle answer = when([&] { return widgetOf(*dialog)->isActiveWindow(); },
            [&] {
                for (const auto& panel : {selectors, popUp}) {
                    panel->setWorksWhenModal(true);
                    panel->setLevel(std::max(panel->level(), dialog->level()));
                    show(*panel);
                }
                stayedAbove.push_back(eventually(allShow));
                for (const std::string& click : clicks) {
                    xdotool(click);
                    stayedAbove.push_back(holdsForAWhile(allShow));
                }
                xdotool("key Return");
            });
        EXPECT_EQ(Application::shared().runModalForWindow(*dialog), 1);
        dialog->close();
        EXPECT_EQ(stayedAbove, std::vector<bool>(clicks.size() + 1, true));
        EXPECT_EQ(grip->releases, 0);
    }

    void SetUp() override
    {
        show(*mainWindow);
        mainWindow->makeKeyWindow();
        ASSERT_TRUE(eventually([&] { return widgetOf(*mainWindow)->isActiveWindow(); }));

        palette->setFloatingPanel(true);
        palette->setBecomesKeyOnlyIfNeeded(true);
        palette->setOpaque(false);
        palette->setBackgroundColor(Color::clearColor());
        palette->setContentView(grip);
        show(*palette);
    }

    std::shared_ptr<Window> mainWindow =
        std::make_shared<Window>(Rect(50, 50, 900, 600), Window::Titled | Window::Miniaturizable | Window::Resizable);
    std::shared_ptr<Panel> palette = std::make_shared<Panel>(Rect(200, 300, 200, 150), Window::Utility);
    std::shared_ptr<Grip> grip = std::make_shared<Grip>();
};

/// Nobody frames the windows here.
class BareWindowSystemTest : public WindowSystemTest {
protected:
    BareWindowSystemTest()
        : WindowSystemTest(WindowManager::None)
    {
    }
};

/// The caption that the layer shows along the top of a widget of Qt's, such as an alert; null for none.
inline WindowCaption* captionOf(const QWidget& widget)
{
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* caption = dynamic_cast<WindowCaption*>(child); caption && caption->isVisible())
            return caption;
    }
    return nullptr;
}

} // namespace Tavon::Ardenix::Testing
