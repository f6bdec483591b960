// The platform's modal and titled windows under a real window system: what stays above what, what takes the input,
// and titles that the layer draws where nobody frames the windows.
#include "Tests/Desktop/WindowSystemTest.h"

namespace Tavon::Ardenix::Testing {

// The window manager raises a window that is clicked, even one that the modal window blocks.
TEST_F(WindowSystemTest, ModalWindowsStayAboveAPaletteThatIsClicked)
{
    // Platform coordinates run upwards. The point lies inside both dialogs opened below, which
    // span x 300 to 600 and y 250 to 370, while the click at (250, 430) falls outside them and so
    // lands on what they block.
    const Point covered{350, 340};
    const std::string clickPalette = moveTo({250, 430}) + "click 1";
    bool stayedAbove = false;

    const auto dialog = std::make_shared<Window>(Rect(300, 250, 300, 120), Window::Titled);
    dialog->setBackgroundColor(Color::redColor());
    dialog->setDefaultAction([] {
        Application::shared().stopModal(1);
        return true;
    });
    // Running the modal loop blocks this function, so what happens meanwhile is arranged
    // beforehand, and the handle is kept until the loop has ended. Return has to reach the dialog,
    // whose default action then ends the loop with 1, hence the wait until it is active.
    const Handle answer = when([&] { return widgetOf(*dialog)->isActiveWindow(); },
        [&] {
            xdotool(clickPalette);
            // Watched for a while, because a palette raised by the click might cover the point a
            // moment later, which one early look would miss.
            stayedAbove = holdsForAWhile([&] { return pixelOnServer(covered) == Color::redColor(); });
            xdotool("key Return");
        });
    EXPECT_EQ(Application::shared().runModalForWindow(*dialog), 1);
    dialog->close();
    EXPECT_TRUE(stayedAbove);

    // The same steps for a dialog of Qt's own, in the same place and colour, so that the same
    // point can be read for it.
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
    // Holds for both halves of the test: neither click ended as a release on the grip.
    EXPECT_EQ(grip->releases, 0);
}

TEST_F(WindowSystemTest, WhatAModalDialogOpensStaysAboveThePalettesThatAreClicked)
{
    // The steps are shared with the bare fixture below, so that one set of expectations is run for
    // both.
    expectWhatADialogOpensToStayAbove();
}

TEST_F(BareWindowSystemTest, WhatAModalDialogOpensStaysAboveThePalettesThatAreClicked)
{
    expectWhatADialogOpensToStayAbove();
}

// Where nobody frames a titled window, a caption of its own above the frame shows its title, moves it, and closes it.
TEST_F(BareWindowSystemTest, ATitledWindowThatNobodyFramesShowsItsTitleAndIsMovedByIt)
{
    // captionShows tells the caption from the white around it, so the dialog has to lie over the
    // main window both where it opens and where it is dragged to.
    mainWindow->setBackgroundColor(Color::whiteColor());
    const auto dialog = std::make_shared<Window>(Rect(400, 250, 300, 120), Window::Titled | Window::Closable);
    dialog->setTitle("Sharpen");
    show(*dialog);
    // Asserted, as the lambdas below dereference the height.
    const std::optional<double> height = dialog->titleBarHeight();
    ASSERT_TRUE(height && *height > 10);
    // Worked out afresh on each call, since the dialog moves. The caption stands on the frame's
    // top edge, which is at y 370 to begin with, and reaches up from there by its height.
    const auto captionAt = [&] { return Rect(dialog->frame().minX(), dialog->frame().maxY(), 300, *height); };
    const auto captionShows = [&] {
        const QImage caption = imageOnServer(captionAt());
        return caption.pixelColor(2, caption.height() / 2) != Qt::white;
    };
    ASSERT_TRUE(eventually(captionShows));
    // Pictures are compared for a change alone, so nothing is assumed about the font: taking the
    // title away has to alter the first picture, and putting it back has to alter the second.
    const QImage titled = imageOnServer(captionAt());
    dialog->setTitle("");
    EXPECT_TRUE(eventually([&] { return imageOnServer(captionAt()) != titled; }));
    const QImage untitled = imageOnServer(captionAt());
    dialog->setTitle("Sharpen");
    EXPECT_TRUE(eventually([&] { return imageOnServer(captionAt()) != untitled; }));

    const Point grabbed{450, captionAt().midY()};
    // The drag goes in two steps with the button held, and rests briefly before the release so
    // that the last move can be handled first.
    xdotool(moveTo(grabbed) + "mousedown 1 " + moveTo(grabbed + Point(50, -30)) + moveTo(grabbed + Point(100, -70))
        + "sleep 0.1 mouseup 1");
    // The offset of (100, -70) takes the origin from (400, 250) to (500, 180), and the size stays
    // as it was.
    EXPECT_TRUE(eventually([&] { return dialog->frame() == Rect(500, 180, 300, 120); }));
    EXPECT_TRUE(eventually([&] { return frameOnServer(*dialog) == dialog->frame(); }));
    // The caption now begins at x 500, so the spot at x 450 by which it was grabbed is uncovered
    // and has to be white again.
    EXPECT_TRUE(eventually([&] { return captionShows() && pixelOnServer(grabbed) == Color::whiteColor(); }));

    // Half a caption's height in from the right end, which is where the button that closes the
    // window is expected.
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
            // Ends the alert if a step below fails: a failed assertion leaves just this callback,
            // and runModal would go on waiting. With the box as its context, the timer is dropped
            // if the box is destroyed first.
            QTimer::singleShot(10000, box, [box] { box->close(); });
            ASSERT_TRUE(eventually([&] { return captionOf(*box) != nullptr; }));
            QWidget& caption = *captionOf(*box);
            const QRect before = box->geometry();
            // Here the caption lies inside the box, at the top of its own area, and not above the
            // frame as for the platform's windows.
            EXPECT_EQ(caption.geometry(), QRect(0, 0, before.width(), caption.height())) << "along its top";
            EXPECT_GT(caption.height(), 10);

            const QImage titled = caption.grab().toImage();
            const Point from = fromQtScreen(QPointF(box->mapToGlobal(caption.geometry().center())));
            xdotool(moveTo(from) + "mousedown 1 " + moveTo(from + Point(40, -30)) + moveTo(from + Point(80, -60))
                + "sleep 0.1 mouseup 1");
            // Qt's coordinates run downwards, so the drag by (80, -60) in the platform's shows as
            // (80, 60) here.
            EXPECT_TRUE(eventually([&] { return box->geometry().topLeft() == before.topLeft() + QPoint(80, 60); }));
            box->setWindowTitle("Other");
            EXPECT_TRUE(eventually([&] { return caption.grab().toImage() != titled; })) << "it shows the title";
            xdotool("key Escape");
        });
    // Escape gives the same answer as the third button, Cancel.
    EXPECT_EQ(alert.runModal(), AlertResponse::Other);
}

TEST_F(WindowSystemTest, ModalDialogKeepsClicksFromTheHostsOwnWidgets)
{
    int clicks = 0;
    QPushButton hostButton;
    QObject::connect(&hostButton, &QPushButton::clicked, [&] { ++clicks; });
    hostButton.setGeometry(toQtScreen(Rect(1000, 400, 200, 200)));
    hostButton.show();
    ASSERT_TRUE(eventually([&] { return hostButton.windowHandle()->isExposed(); }));
    // Aims at the middle of the host's button. The trailing space lets further xdotool commands be
    // appended.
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
    // One sum covers both targets, the host's button and the palette's grip, as neither may get
    // its click while the dialog runs.
    EXPECT_EQ(clicks + grip->releases, 0);

    // The same click counts once the dialog has gone, which shows that it was aimed well and that
    // the dialog had kept it away.
    xdotool(clickHost);
    EXPECT_TRUE(eventually([&] { return clicks == 1; }));
}

// A modal dialog of ours opened from one of the host's own takes the input, and gives it back when it ends.
TEST_F(WindowSystemTest, ModalDialogOverAModalDialogOfTheHostsGetsTheInput)
{
    QDialog hostsDialog;
    hostsDialog.setGeometry(toQtScreen(Rect(300, 200, 400, 300)));
    int hostsKeys = 0;
    // Counts the keys that reach the host's dialog, so that a Return meant for the inner dialog
    // would show up here.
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
            // Waits for the inner dialog to be on screen and not for it to be active, so that the
            // click and the Return themselves show whether it takes the input.
            const Handle answering = when([&] { return widgetOf(*dialog)->windowHandle()->isExposed(); },
                [&] { xdotool(moveTo(*ok) + "sleep 0.2 click 1 sleep 0.3 key Return"); });
            // A modal loop inside that of hostsDialog. It has to return before Escape is sent,
            // which is then for the outer dialog. Had the timer ended it, the answer would be -1.
            answer = Application::shared().runModalForWindow(*dialog);
            dialog->close();
            xdotool("sleep 0.3 key Escape");
        });
    EXPECT_EQ(hostsDialog.exec(), QDialog::Rejected);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(ok->releases, 1);
    // Escape alone. Had Return gone to the host's dialog as well, there would be two.
    EXPECT_EQ(hostsKeys, 1);
}

// A window that cannot be minimised or resized asks the window manager for no such buttons; where it shows them anyway,
// they do nothing.
TEST_F(WindowSystemTest, DialogOfAFixedSizeStaysWhereItIsWhateverTheWindowManagerOffers)
{
    // Neither Miniaturizable nor a resizable style is asked for, which is what makes its size
    // fixed.
    const auto dialog = std::make_shared<Window>(Rect(400, 250, 300, 120), Window::Titled | Window::Closable);
    show(*dialog);
    // The requests name the window by its id, so they reach the window manager whether or not it
    // shows buttons for them.
    const std::string id = std::to_string(widgetOf(*dialog)->winId());
    for (const std::string& request : {"windowminimize " + id, "windowsize " + id + " 600 400"}) {
        xdotool(request + " sleep 0.5");
        EXPECT_TRUE(eventually([&] { return widgetOf(*dialog)->windowHandle()->isExposed(); })) << request;
        // The second request asks for 600 by 400, and the frame has to keep its 300 by 120.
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
            // Being visible is not enough: the box has to be active too, or the Escape that
            // follows would not reach it.
            cameBack = eventually([&] { return box->windowHandle()->isExposed() && box->isActiveWindow(); });
            xdotool("key Escape");
        });
    EXPECT_EQ(alert.runModal(), AlertResponse::Other);
    EXPECT_TRUE(cameBack);
}

} // namespace Tavon::Ardenix::Testing
