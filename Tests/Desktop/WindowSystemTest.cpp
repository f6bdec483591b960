// The platform's windows under a real window system: where they are put and moved, what takes the keyboard, and in
// which order they stand.
#include "Tests/Desktop/WindowSystemTest.h"

namespace Tavon::Ardenix::Testing {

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

TEST_F(WindowSystemTest, TitledWindowFollowsTheWindowManager)
{
    // Its frame is the window manager's: the layer adds no caption of its own.
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible), 2);

    xdotool("windowsize " + std::to_string(widgetOf(*mainWindow)->winId()) + " 700 500");
    EXPECT_TRUE(eventually([&] { return mainWindow->frame() == Rect(50, 150, 700, 500); }));
    EXPECT_EQ(mainWindow->contentView()->frame(), Rect(0, 0, 700, 500));
}

} // namespace Tavon::Ardenix::Testing
