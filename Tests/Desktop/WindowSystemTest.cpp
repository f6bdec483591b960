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

namespace {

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
WindowCaption* captionOf(const QWidget& widget)
{
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* caption = dynamic_cast<WindowCaption*>(child); caption && caption->isVisible())
            return caption;
    }
    return nullptr;
}

} // namespace

TEST_F(WindowSystemTest, FramelessWindowIsDraggedToAnExactPlaceWithoutTakingTheKeyboard)
{
    EXPECT_EQ(frameOnServer(*palette), Rect(200, 300, 200, 150));

    xdotool(moveTo({250, 440}) + "mousedown 1 " + moveTo({300, 420}) + moveTo({700, 300}) + moveTo({887, 263})
        + "mouseup 1");
    ASSERT_TRUE(eventually([&] { return grip->releases == 1; }));
    EXPECT_EQ(palette->frame(), Rect(837, 123, 200, 150));
    EXPECT_TRUE(eventually([&] { return frameOnServer(*palette) == palette->frame(); }));
    EXPECT_EQ(xdotool("getwindowfocus"), std::to_string(widgetOf(*mainWindow)->winId()));

    // The window manager holds each press on a window that it manages until it has seen it, and a busy one may never
    // pass on a press that comes while it still holds the one before: the second click of the double-click waits
    // until the first has arrived, as a hand's does.
    xdotool(moveTo(*grip) + "click 1");
    ASSERT_TRUE(eventually([&] { return grip->releases == 2; }));
    xdotool("click 1");
    ASSERT_TRUE(eventually([&] { return grip->releases == 3; }))
        << grip->releases << " releases; the palette is " << widgetOf(*palette)->winId() << ", the main window "
        << widgetOf(*mainWindow)->winId() << ", and under the pointer:\n"
        << xdotool("getmouselocation --shell");
    EXPECT_EQ(grip->clickCount, 2);
}

// The window manager's own gestures, Alt with a drag, take every window that it manages. A window without a title bar
// sizes itself by what it draws, so the one that would resize it leaves it as it is; where the other moves it, the
// layer follows.
TEST_F(WindowSystemTest, FramelessWindowKeepsItsSizeAndIsFollowedWhereTheWindowManagerMovesIt)
{
    // The window manager takes a gesture only once the pointer has come to rest over the window, and a drag only from
    // the pointer's steps.
    const auto dragWithAlt = [](int button, const std::vector<Point>& steps) {
        std::string words = moveTo(steps.front()) + "sleep 0.3 keydown alt mousedown " + std::to_string(button);
        for (std::size_t step = 1; step < steps.size(); ++step)
            words += " sleep 0.1 " + moveTo(steps[step]);
        xdotool(words + "sleep 0.1 mouseup " + std::to_string(button) + " keyup alt sleep 0.5");
    };
    const Rect before = palette->frame();
    dragWithAlt(3, {{390, 310}, {360, 330}, {220, 430}, {205, 445}});
    EXPECT_EQ(frameOnServer(*palette), before);
    EXPECT_EQ(palette->frame(), before);

    dragWithAlt(1, {{300, 380}, {350, 350}, {600, 250}, {700, 200}});
    EXPECT_TRUE(eventually([&] { return frameOnServer(*palette) == before.offset(400, -180); }));
    EXPECT_TRUE(eventually([&] { return palette->frame() == before.offset(400, -180); }));
    EXPECT_EQ(grip->releases, 0);
}

// What the window manager reports of a window within the time it is given to carry out the frame that the program gave
// it is an echo of that frame, however late a busy system brings it: the platform's clock, not the system's, says when
// that time is over, so that a run goes the same way on any machine. A move of the window manager's after it is
// followed.
TEST_F(WindowSystemTest, AMoveByTheWindowManagerIsFollowedOnceThePlatformsClockHasPassedTheEchoes)
{
    ManualClock clock;
    const Rect requested = palette->frame().offset(20, 0);
    palette->setFrame(requested);
    ASSERT_TRUE(eventually([&] { return frameOnServer(*palette) == requested; }));
    QThread::msleep(400);

    const Rect moved = requested.offset(100, -50);
    const QPoint place = toQtScreen(moved).topLeft();
    xdotool("windowmove " + std::to_string(widgetOf(*palette)->winId()) + " " + std::to_string(place.x()) + " "
        + std::to_string(place.y()));
    ASSERT_TRUE(eventually([&] { return frameOnServer(*palette) == moved; }));
    for (int turn = 0; turn < 20; ++turn) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(palette->frame(), requested);

    clock.advance(0.5);
    EXPECT_TRUE(eventually([&] { return palette->frame() == moved; }));
}

TEST_F(WindowSystemTest, TextIsTypedIntoAFieldOfAPalette)
{
    const auto field = std::make_shared<TextField>(Rect(20, 100, 160, 22));
    grip->addSubview(field);

    xdotool(moveTo(*field) + "click 1");
    ASSERT_TRUE(eventually([&] { return widgetOf(*palette)->isActiveWindow() && palette->isKeyWindow(); }));
    xdotool("type \"Oil Brush 12\"");
    xdotool("key BackSpace Home Delete");
    EXPECT_TRUE(eventually([&] { return field->stringValue() == "il Brush 1"; })) << field->stringValue();

    xdotool(moveTo({800, 100}) + "click 1");
    EXPECT_TRUE(eventually([&] { return mainWindow->isKeyWindow(); }));
}

TEST_F(WindowSystemTest, ItemIsChosenFromAContextMenu)
{
    std::string chosen;
    const auto menu = std::make_shared<Menu>();
    for (const char* title : {"Lock", "Duplicate"})
        menu->addItemWithTitle(title, [&chosen, title] { chosen = title; });
    grip->setMenu(menu);

    const Handle choice = when(QApplication::activePopupWidget, [] {
        const auto* open = static_cast<QMenu*>(QApplication::activePopupWidget());
        const Point item = fromQtScreen(QPointF(open->mapToGlobal(open->actionGeometry(open->actions()[1]).center())));
        xdotool(moveTo(item - Point(5, 0)) + "sleep 0.1 " + moveTo(item) + "click 1");
    });
    xdotool(moveTo(*grip) + "click 3");
    EXPECT_TRUE(eventually([&] { return chosen == "Duplicate"; })) << chosen;
}

// A faint picture that follows the pointer, as a dragged group of tabs is, takes a shape of many pixels without a
// compositor: the windows beneath and beside it stay seen while it moves over them and after it has gone.
TEST_F(BareWindowSystemTest, AFaintPictureOverTheWindowsLeavesThemSeen)
{
    const Point onPalette{300, 375};
    const Point onMainWindow{100, 100};
    mainWindow->setBackgroundColor(Color::whiteColor());
    ASSERT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));

    const auto picture = std::make_shared<Window>(Rect(500, 150, 400, 480));
    picture->setOpaque(false);
    picture->setBackgroundColor(Color::fromRGB(1, 0, 0, 0.3));
    picture->setAlphaValue(0.85);
    picture->setIgnoresMouseEvents(true);
    picture->setLevel(WindowLevel::PopUpMenu);
    show(*picture);
    const auto isSeen = [&] {
        const QImage shown = imageOnServer(picture->frame());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                if (pixel.red() > 40 && pixel.green() < 20 && pixel.blue() < 20)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(eventually(isSeen));

    for (const Point corner : {Point(150, 120), Point(250, 160), Point(520, 160)}) {
        picture->setFrameOrigin(corner);
        EXPECT_TRUE(eventually([&] { return frameOnServer(*picture) == picture->frame(); }));
        EXPECT_TRUE(eventually([&] { return pixelOnServer(onMainWindow) == Color::whiteColor(); }));
    }
    picture->orderOut();
    EXPECT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer(onMainWindow) == Color::whiteColor(); }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer({260, 540}) == Color::whiteColor(); }));
}

TEST_F(WindowSystemTest, LevelsStayInOrderAboveTheMainWindowAndCornersAreCutAway)
{
    const auto popUp = std::make_shared<Panel>(Rect(350, 350, 100, 50));
    popUp->setLevel(WindowLevel::PopUpMenu);
    popUp->setBackgroundColor(Color::redColor());
    mainWindow->setBackgroundColor(Color::whiteColor());
    show(*popUp);

    xdotool(moveTo({800, 100}) + "click 1 " + moveTo({220, 320}) + "click 1");
    ASSERT_TRUE(eventually([&] { return grip->releases == 1; }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer({375, 375}) == Color::redColor(); }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer({300, 375}) == Color::blueColor(); }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer({200, 450}) == Color::whiteColor(); }));
}

// The window manager raises a main window that it activates or that is clicked, ours or the host's own.
TEST_F(WindowSystemTest, PaletteStaysAboveAMainWindowThatTheWindowManagerRaises)
{
    const Point onPalette{300, 375};
    mainWindow->setBackgroundColor(Color::whiteColor());
    ASSERT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));

    // Else the focus would be given back to the main window, which took it last.
    ASSERT_TRUE(eventually([] { return !QtWindow::isFocusSettling(); }));
    int presses = 0;
    QWidget hostWindow;
    hostWindow.setGeometry(toQtScreen(Rect(100, 250, 500, 300)));
    hostWindow.setStyleSheet("background: white");
    hostWindow.setAttribute(Qt::WA_StyledBackground);
    hostWindow.installEventFilter(new EventCounter(&hostWindow, QEvent::MouseButtonPress, presses));
    hostWindow.show();
    ASSERT_TRUE(eventually([&] { return hostWindow.windowHandle()->isExposed() && hostWindow.isActiveWindow(); }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));

    xdotool(moveTo({150, 500}) + "click 1");
    ASSERT_TRUE(eventually([&] { return presses == 1; }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));

    xdotool("windowactivate --sync " + std::to_string(widgetOf(*mainWindow)->winId()));
    ASSERT_TRUE(eventually([&] { return mainWindow->isKeyWindow(); }));
    EXPECT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));
}

TEST_F(WindowSystemTest, PaletteStaysAboveAMainWindowWhoseTitleBarIsClicked)
{
    const Point onPalette{300, 375};
    mainWindow->setBackgroundColor(Color::whiteColor());
    ASSERT_TRUE(eventually([&] { return pixelOnServer(onPalette) == Color::blueColor(); }));
    ASSERT_TRUE(eventually([&] { return mainWindow->titleBarHeight().has_value(); }));

    const Point titleBar{700, mainWindow->frame().maxY() + *mainWindow->titleBarHeight() / 2};
    for (const char* clicks : {"click 1", "click --repeat 2 --delay 300 1"}) {
        xdotool(moveTo(titleBar) + clicks);
        EXPECT_TRUE(holdsForAWhile([&] { return pixelOnServer(onPalette) == Color::blueColor(); })) << clicks;
    }
}

// The window manager raises a window that is clicked, even one that the modal window blocks.
TEST_F(WindowSystemTest, ModalWindowsStayAboveAPaletteThatIsClicked)
{
    const Point covered{350, 340};
    const std::string clickPalette = moveTo({250, 430}) + "click 1";
    bool stayedAbove = false;

    const auto dialog = std::make_shared<Window>(Rect(300, 250, 300, 120), Window::Titled);
    dialog->setBackgroundColor(Color::redColor());
    dialog->setDefaultAction([] {
        Application::shared().stopModal(1);
        return true;
    });
    const Handle answer = when([&] { return widgetOf(*dialog)->isActiveWindow(); },
        [&] {
            xdotool(clickPalette);
            stayedAbove = holdsForAWhile([&] { return pixelOnServer(covered) == Color::redColor(); });
            xdotool("key Return");
        });
    EXPECT_EQ(Application::shared().runModalForWindow(*dialog), 1);
    dialog->close();
    EXPECT_TRUE(stayedAbove);

    QDialog hostsDialog;
    hostsDialog.setStyleSheet("background: red");
    hostsDialog.setGeometry(toQtScreen(Rect(300, 250, 300, 120)));
    const Handle hostsAnswer = when([&] { return hostsDialog.isActiveWindow(); },
        [&] {
            xdotool(clickPalette);
            stayedAbove = holdsForAWhile([&] { return pixelOnServer(covered) == Color::redColor(); });
            hostsDialog.accept();
        });
    EXPECT_EQ(hostsDialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stayedAbove);
    EXPECT_EQ(grip->releases, 0);
}

TEST_F(WindowSystemTest, WhatAModalDialogOpensStaysAboveThePalettesThatAreClicked)
{
    expectWhatADialogOpensToStayAbove();
}

TEST_F(BareWindowSystemTest, WhatAModalDialogOpensStaysAboveThePalettesThatAreClicked)
{
    expectWhatADialogOpensToStayAbove();
}

// Where nobody frames a titled window, a caption of its own above the frame shows its title, moves it, and closes it.
TEST_F(BareWindowSystemTest, ATitledWindowThatNobodyFramesShowsItsTitleAndIsMovedByIt)
{
    mainWindow->setBackgroundColor(Color::whiteColor());
    const auto dialog = std::make_shared<Window>(Rect(400, 250, 300, 120), Window::Titled | Window::Closable);
    dialog->setTitle("Sharpen");
    show(*dialog);
    const std::optional<double> height = dialog->titleBarHeight();
    ASSERT_TRUE(height && *height > 10);
    const auto captionAt = [&] { return Rect(dialog->frame().minX(), dialog->frame().maxY(), 300, *height); };
    const auto captionShows = [&] {
        const QImage caption = imageOnServer(captionAt());
        return caption.pixelColor(2, caption.height() / 2) != Qt::white;
    };
    ASSERT_TRUE(eventually(captionShows));
    const QImage titled = imageOnServer(captionAt());
    dialog->setTitle("");
    EXPECT_TRUE(eventually([&] { return imageOnServer(captionAt()) != titled; }));
    const QImage untitled = imageOnServer(captionAt());
    dialog->setTitle("Sharpen");
    EXPECT_TRUE(eventually([&] { return imageOnServer(captionAt()) != untitled; }));

    const Point grabbed{450, captionAt().midY()};
    xdotool(moveTo(grabbed) + "mousedown 1 " + moveTo(grabbed + Point(50, -30)) + moveTo(grabbed + Point(100, -70))
        + "sleep 0.1 mouseup 1");
    EXPECT_TRUE(eventually([&] { return dialog->frame() == Rect(500, 180, 300, 120); }));
    EXPECT_TRUE(eventually([&] { return frameOnServer(*dialog) == dialog->frame(); }));
    EXPECT_TRUE(eventually([&] { return captionShows() && pixelOnServer(grabbed) == Color::whiteColor(); }));

    xdotool(moveTo({captionAt().maxX() - *height / 2, captionAt().midY()}) + "click 1");
    EXPECT_TRUE(eventually([&] { return !dialog->isVisible(); }));
    EXPECT_TRUE(eventually([&] { return !captionShows(); }));
}

// So does an alert, which is a window of Qt's.
TEST_F(BareWindowSystemTest, AnAlertThatNobodyFramesShowsItsTitleAndIsMovedByIt)
{
    const Alert alert("Save?", "Save", "Don't Save", "Cancel", "Before closing the painting");
    const Handle moving = when(
        [] {
            const QWidget* box = QApplication::activeModalWidget();
            return box && box->windowHandle()->isExposed();
        },
        [&] {
            QWidget* box = QApplication::activeModalWidget();
            QTimer::singleShot(10000, box, [box] { box->close(); });
            ASSERT_TRUE(eventually([&] { return captionOf(*box) != nullptr; }));
            QWidget& caption = *captionOf(*box);
            const QRect before = box->geometry();
            EXPECT_EQ(caption.geometry(), QRect(0, 0, before.width(), caption.height())) << "along its top";
            EXPECT_GT(caption.height(), 10);

            const QImage titled = caption.grab().toImage();
            const Point from = fromQtScreen(QPointF(box->mapToGlobal(caption.geometry().center())));
            xdotool(moveTo(from) + "mousedown 1 " + moveTo(from + Point(40, -30)) + moveTo(from + Point(80, -60))
                + "sleep 0.1 mouseup 1");
            EXPECT_TRUE(eventually([&] { return box->geometry().topLeft() == before.topLeft() + QPoint(80, 60); }));
            box->setWindowTitle("Other");
            EXPECT_TRUE(eventually([&] { return caption.grab().toImage() != titled; })) << "it shows the title";
            xdotool("key Escape");
        });
    EXPECT_EQ(alert.runModal(), AlertResponse::Other);
}

TEST_F(WindowSystemTest, ColourIsDraggedFromOneWindowToAnother)
{
    const auto source = std::make_shared<Swatch>();
    source->color = Color::redColor();
    palette->setContentView(source);
    const auto target = std::make_shared<Swatch>();
    target->registerForDraggedTypes({std::string(kColorPasteboardType)});
    mainWindow->setContentView(target);

    xdotool(moveTo(*source) + "mousedown 1 " + moveTo({320, 360}) + "sleep 0.1 " + moveTo({700, 200}) + "mouseup 1");
    EXPECT_TRUE(eventually([&] { return target->color == Color::redColor(); }));
}

// No compositor runs here, so a see-through window can only take on a shape: of the dragged image, as many pixels are
// left out as it lets through, and a drop line or a lit target beneath it stays in sight.
TEST_F(WindowSystemTest, ADraggedImageLetsWhatLiesBeneathShowThrough)
{
    const auto source = std::make_shared<Swatch>();
    source->color = Color::redColor();
    palette->setContentView(source);
    const auto beneath = std::make_shared<Swatch>();
    beneath->color = Color::whiteColor();
    mainWindow->setContentView(beneath);
    const Point pointer{700, 200};

    const auto imageIsShown = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* widget) {
            return widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowTransparentForInput);
        });
    };
    const auto countOnServer = [&](const QColor& color) {
        const QPoint corner = toQtScreen(pointer).toPoint() - QPoint(4, 4);
        const QImage block = QGuiApplication::primaryScreen()->grabWindow(0, corner.x(), corner.y(), 8, 8).toImage();
        int count = 0;
        for (int y = 0; y < block.height(); ++y)
            for (int x = 0; x < block.width(); ++x)
                count += block.pixelColor(x, y) == color ? 1 : 0;
        return count;
    };
    // Looked at from within the drag, once the image has come to the pointer.
    int red = 0;
    int white = 0;
    const Handle look = when([&] { return imageIsShown() && countOnServer(Qt::red) > 0; },
        [&] {
            red = countOnServer(Qt::red);
            white = countOnServer(Qt::white);
            xdotool("mouseup 1");
        });
    xdotool(moveTo(*source) + "mousedown 1 " + moveTo({320, 360}) + "sleep 0.1 " + moveTo(pointer));
    EXPECT_TRUE(eventually([&] { return red > 0 && !imageIsShown(); }));
    EXPECT_GE(red, 40);
    EXPECT_GE(white, 4);

    // A window that fades in, as a tip does, ends whole.
    const auto tip = std::make_shared<Panel>(Rect(pointer - Point(10, 10), Size(20, 20)));
    tip->setLevel(WindowLevel::PopUpMenu);
    tip->setOpaque(false);
    tip->setBackgroundColor(Color::redColor());
    tip->setAlphaValue(0);
    show(*tip);
    EXPECT_TRUE(eventually([&] { return countOnServer(Qt::white) == 64; }));
    tip->setAlphaValue(1);
    EXPECT_TRUE(eventually([&] { return countOnServer(Qt::red) == 64; }));
}

TEST_F(WindowSystemTest, ModalDialogKeepsClicksFromTheHostsOwnWidgets)
{
    int clicks = 0;
    QPushButton hostButton;
    QObject::connect(&hostButton, &QPushButton::clicked, [&] { ++clicks; });
    hostButton.setGeometry(toQtScreen(Rect(1000, 400, 200, 200)));
    hostButton.show();
    ASSERT_TRUE(eventually([&] { return hostButton.windowHandle()->isExposed(); }));
    const std::string clickHost = moveTo({1100, 500}) + "click 1 ";

    const auto dialog = std::make_shared<Window>(Rect(600, 200, 200, 100), Window::Titled);
    dialog->setDefaultAction([] {
        Application::shared().stopModal(1);
        return true;
    });
    const Handle answer = when([&] { return widgetOf(*dialog)->isActiveWindow(); },
        [&] { xdotool(clickHost + moveTo(*grip) + "click 1 key Return"); });
    EXPECT_EQ(Application::shared().runModalForWindow(*dialog), 1);
    dialog->close();
    EXPECT_EQ(clicks + grip->releases, 0);

    xdotool(clickHost);
    EXPECT_TRUE(eventually([&] { return clicks == 1; }));
}

TEST_F(WindowSystemTest, HoverThatNeedsTheActiveApplicationWaitsWhileAnotherHasTheFocus)
{
    const auto hover = std::make_shared<Hover>();
    hover->setFrame({40, 40, 60, 60});
    grip->addSubview(hover);
    xdotool(moveTo(*hover));
    ASSERT_TRUE(eventually([&] { return hover->always == 1; }));
    EXPECT_EQ(hover->whileActive, 1);
    xdotool(moveTo({800, 100}));

    QProcess other;
    other.start(QStringLiteral("display"), {"-geometry", "120x80+1100+680", "xc:white"});
    ASSERT_TRUE(other.waitForStarted());
    const std::string otherWindow = xdotool("search --sync --onlyvisible --class display");
    xdotool("windowactivate --sync " + otherWindow.substr(0, otherWindow.find('\n')));
    ASSERT_TRUE(eventually([] { return !Application::shared().isActive(); }));
    xdotool(moveTo(*hover));
    ASSERT_TRUE(eventually([&] { return hover->always == 2; }));
    EXPECT_EQ(hover->whileActive, 1);

    xdotool(moveTo({800, 100}) + "click 1");
    ASSERT_TRUE(eventually([] { return Application::shared().isActive(); }));
    xdotool(moveTo(*hover));
    EXPECT_TRUE(eventually([&] { return hover->whileActive == 2; }));
    other.kill();
    other.waitForFinished();
}

// A modal dialog of ours opened from one of the host's own takes the input, and gives it back when it ends.
TEST_F(WindowSystemTest, ModalDialogOverAModalDialogOfTheHostsGetsTheInput)
{
    QDialog hostsDialog;
    hostsDialog.setGeometry(toQtScreen(Rect(300, 200, 400, 300)));
    int hostsKeys = 0;
    hostsDialog.installEventFilter(new EventCounter(&hostsDialog, QEvent::KeyPress, hostsKeys));

    const auto dialog = std::make_shared<Window>(Rect(400, 250, 200, 100), Window::Titled);
    const auto ok = std::make_shared<Grip>();
    dialog->setContentView(ok);
    dialog->setDefaultAction([] {
        Application::shared().stopModal(1);
        return true;
    });
    int answer = 0;
    const Handle opening = when([&] { return hostsDialog.isActiveWindow(); },
        [&] {
            // Else a dialog that never gets the input would never end.
            QTimer::singleShot(10000, [] { Application::shared().stopModal(-1); });
            const Handle answering = when([&] { return widgetOf(*dialog)->windowHandle()->isExposed(); },
                [&] { xdotool(moveTo(*ok) + "sleep 0.2 click 1 sleep 0.3 key Return"); });
            answer = Application::shared().runModalForWindow(*dialog);
            dialog->close();
            xdotool("sleep 0.3 key Escape");
        });
    EXPECT_EQ(hostsDialog.exec(), QDialog::Rejected);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(ok->releases, 1);
    EXPECT_EQ(hostsKeys, 1);
}

// A window that cannot be minimised or resized asks the window manager for no such buttons; where it shows them anyway,
// they do nothing.
TEST_F(WindowSystemTest, DialogOfAFixedSizeStaysWhereItIsWhateverTheWindowManagerOffers)
{
    const auto dialog = std::make_shared<Window>(Rect(400, 250, 300, 120), Window::Titled | Window::Closable);
    show(*dialog);
    const std::string id = std::to_string(widgetOf(*dialog)->winId());
    for (const std::string& request : {"windowminimize " + id, "windowsize " + id + " 600 400"}) {
        xdotool(request + " sleep 0.5");
        EXPECT_TRUE(eventually([&] { return widgetOf(*dialog)->windowHandle()->isExposed(); })) << request;
        EXPECT_EQ(dialog->frame().size, Size(300, 120)) << request;
    }
}

// An alert offers no way to minimise it either. Minimised, it would block the whole application out of sight.
TEST_F(WindowSystemTest, AlertThatTheWindowManagerMinimisesComesBackAndTakesItsKeys)
{
    const Alert alert("Save?", "Save", "Don't Save", "Cancel", "Before closing the painting");
    bool cameBack = false;
    const Handle minimising = when(
        [] {
            const QWidget* box = QApplication::activeModalWidget();
            return box && box->windowHandle()->isExposed();
        },
        [&] {
            QWidget* box = QApplication::activeModalWidget();
            EXPECT_FALSE(captionOf(*box)) << "the window manager frames it";
            // Else an alert that never comes back would never end.
            QTimer::singleShot(10000, box, [box] { box->close(); });
            xdotool("windowminimize " + std::to_string(box->winId()) + " sleep 0.5");
            cameBack = eventually([&] { return box->windowHandle()->isExposed() && box->isActiveWindow(); });
            xdotool("key Escape");
        });
    EXPECT_EQ(alert.runModal(), AlertResponse::Other);
    EXPECT_TRUE(cameBack);
}

TEST_F(WindowSystemTest, TitledWindowFollowsTheWindowManager)
{
    // Its frame is the window manager's: the layer adds no caption of its own.
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible), 2);

    xdotool("windowsize " + std::to_string(widgetOf(*mainWindow)->winId()) + " 700 500");
    EXPECT_TRUE(eventually([&] { return mainWindow->frame() == Rect(50, 150, 700, 500); }));
    EXPECT_EQ(mainWindow->contentView()->frame(), Rect(0, 0, 700, 500));
}

} // namespace Tavon::Ardenix::Testing
