/*
 * Checks windows and the application that orders them: frames, levels, key status, closing, modal
 * sessions and screens. The fixture adds a delegate that writes into the same diary as the probes,
 * and which hears nothing until a test passes it to `setDelegate()`. A modal call blocks, so what
 * should happen during it is queued beforehand with `user.meanwhile()`. The application is shared
 * between tests, so a main menu set on it has to be taken away again.
 */
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Menus/Menu.h"
#include "Tests/Views/ViewsTest.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace Tavon::Ardenix::Platform {

namespace {

class WindowTest : public ViewsTest {
protected:
    struct Delegate : WindowDelegate {
        explicit Delegate(std::vector<std::string>& notes)
            : diary(notes)
        {
        }
        void windowDidMove(Window&) override { diary.emplace_back("moved"); }
        void windowDidResize(Window&) override { diary.emplace_back("resized"); }
        void windowDidResignKey(Window&) override { diary.emplace_back("resigned"); }
        bool windowShouldClose(Window&) override { return mayClose; }
        void windowWillClose(Window&) override { diary.emplace_back("closing"); }

        std::vector<std::string>& diary;
        bool mayClose = false;
    };

    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>(diary);
};

} // namespace

TEST_F(WindowTest, MovesAndResizesAreReportedAtOnceAndOnlyOnce)
{
    window->setDelegate(delegate);
    window->setFrameTopLeftPoint({50, 700});
    EXPECT_THAT(takeDiary(), ElementsAre("moved"));
    // The top left corner stays put: with the top at 700, a height of 100 moves the origin from y
    // 400 to 600, and this still counts as a resize alone.
    window->setContentSize({200, 100});
    EXPECT_THAT(takeDiary(), ElementsAre("resized"));

    window->setFrame(window->frame());
    user.settle();
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(window->frame(), Rect(50, 600, 200, 100));
    EXPECT_EQ(content->frame(), Rect(0, 0, 200, 100));
}

TEST_F(WindowTest, ResizingDuringADragIsLiveUntilTheRelease)
{
    struct Resized : Probe {
        using Probe::Probe;
        void viewDidEndLiveResize() override { note("ended"); }
    };
    const auto view = add<Resized>(content, "view", {0, 0, 400, 300});
    // The button stays down across the resize, which is what makes it live; "ended" comes after
    // the view has had its mouse up.
    user.press(view);
    window->setContentSize({420, 300});
    EXPECT_TRUE(view->inLiveResize());
    user.release();
    EXPECT_THAT(diary, ElementsAre("view down", "view up", "view ended"));
}

TEST_F(WindowTest, OrderKeepsToTheLevelsAndChildrenFollowTheirParent)
{
    window->setLevel(WindowLevel::Floating);
    const auto popUp = showPanel({100, 100, 50, 50});
    popUp->setLevel(WindowLevel::PopUpMenu);
    const auto palette = showPanel({100, 100, 80, 80});
    palette->setLevel(WindowLevel::Floating);
    const auto dock = showPanel({100, 100, 90, 90});
    dock->setLevel(WindowLevel::Docked);
    // Front to back: the level decides first, and within Floating the palette stands before the
    // window.
    EXPECT_THAT(application.orderedWindows(), ElementsAre(popUp, palette, window, dock));

    user.click(content);
    // Asks for a place above a higher level, but the dock cannot leave its own and stays last.
    dock->orderWindow(Ordering::Above, popUp.get());
    EXPECT_THAT(application.orderedWindows(), ElementsAre(popUp, window, palette, dock));
    window->orderWindow(Ordering::Below, palette.get());
    popUp->setIgnoresMouseEvents(true);
    // `popUp` also covers (110, 110) but lets the mouse through, so the palette behind it is
    // found.
    EXPECT_EQ(application.windowAtPoint({110, 110}), palette.get());
    EXPECT_THAT(application.windows(), ElementsAre(window, popUp, palette, dock));

    window->addChildWindow(*palette);
    window->setFrameOrigin({130, 90});
    EXPECT_EQ(palette->frame().origin, Point(130, 90));
    window->orderOut();
    EXPECT_FALSE(palette->isVisible());
    window->orderFront();
    EXPECT_THAT(application.orderedWindows(), ElementsAre(popUp, palette, window, dock));
}

TEST_F(WindowTest, ChildThatWasHiddenOrClosedDoesNotComeBackWithItsParent)
{
    const auto hidden = showPanel({600, 100, 50, 50});
    const auto closed = showPanel({700, 100, 50, 50});
    window->addChildWindow(*hidden);
    window->addChildWindow(*closed);

    // One child is hidden before its parent, the other closed while the parent is out; the
    // parent's return must undo neither.
    hidden->orderOut();
    window->orderOut();
    closed->close();
    window->orderFront();
    EXPECT_THAT(application.orderedWindows(), ElementsAre(window));
}

TEST_F(WindowTest, PanelBecomesKeyOnlyIfNeededAndGivesTheKeyboardBack)
{
    window->makeKeyWindow();
    const auto palette = showPanel({600, 100, 200, 100});
    palette->setBecomesKeyOnlyIfNeeded(true);
    const auto button = add(palette->contentView(), "button", {0, 0, 100, 100});
    const auto field = add(palette->contentView(), "field", {100, 0, 100, 100});
    field->takesKeys = true;

    // The button takes no keys, so it gets the click without making the palette key. The field
    // does take them, so typing reaches it.
    user.click(button);
    EXPECT_TRUE(window->isKeyWindow());
    user.click(field);
    user.type("x");
    EXPECT_EQ(field->lastEvent.characters, String("x"));

    palette->orderOut();
    EXPECT_TRUE(window->isKeyWindow());
    takeDiary();
    window->setDelegate(delegate);
    user.click(Point(1500, 900));
    EXPECT_THAT(diary, ElementsAre("resigned"));
}

// The window manager answers a window shown or made key by giving it the focus, and the report of that is no move of
// the user's however late a busy system brings it: the platform's clock, not the system's, says when such reports are
// over, so that a run goes the same way on any machine.
TEST_F(WindowTest, AFocusReportIsAnEchoUntilThePlatformsClockMovesOn)
{
    window->makeKeyWindow();
    user.settle();
    const auto shown = showPanel({600, 100, 200, 100});
    // Real time passes here while the platform's clock stands still, so a late focus report still
    // counts as an echo.
    QThread::msleep(400);
    user.settle();
    EXPECT_TRUE(window->isKeyWindow());

    user.wait(0.5);
    // The platform's clock has moved on, so this activation is taken as a real change of focus.
    widgetOf(*shown)->activateWindow();
    user.settle();
    EXPECT_TRUE(shown->isKeyWindow());
}

TEST_F(WindowTest, ClosingAsksTheDelegateAndOnlyHides)
{
    const auto dialog = std::make_shared<Window>(Rect(600, 1000, 200, 100), Window::Titled | Window::Closable);
    dialog->orderFront();
    // The rectangle asked for reaches y 1100, and the window is brought down to end at 1080.
    EXPECT_EQ(dialog->frame().maxY(), 1080);
    dialog->setDelegate(delegate);

    dialog->performClose();
    EXPECT_TRUE(dialog->isVisible());
    delegate->mayClose = true;
    dialog->performClose();
    // Already closed, so this adds no second "closing".
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_THAT(diary, ElementsAre("closing"));

    dialog->setBackgroundColor(Color::redColor());
    dialog->orderFront();
    EXPECT_EQ(user.pixel(dialog->contentView()), Color::redColor());
}

// A host that only takes steps of the run loop, and never runs one of its own.
TEST_F(WindowTest, WindowsThatAreLetGoAreFreedByTheHostsStepsOfTheRunLoop)
{
    // Widgets still waiting to be freed from before must not be counted in `before`.
    application.runLoopOneStep();
    const auto before = QApplication::topLevelWidgets().size();
    for (int count = 0; count < 3; ++count) {
        const auto palette = showPanel({300, 300, 100, 100});
        application.runLoopOneStep();
        palette->close();
    }
    application.runLoopOneStep();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(WindowTest, ModalSessionsNestAndKeepEventsFromOtherWindows)
{
    const auto blocked = add(content, "blocked", {0, 0, 100, 100});
    const auto popUp = showPanel({100, 600, 100, 100});
    popUp->setWorksWhenModal(true);
    const auto slider = add(popUp->contentView(), "slider", {0, 0, 100, 100});
    const auto dialog = showPanel({600, 100, 100, 100});
    const auto ok = add(dialog->contentView(), "ok", {0, 0, 100, 100});
    ok->reactions["up"] = [&] {
        application.stopModal(1);
        // Shows that `stopModal()` returns to its caller, and the session ends only afterwards.
        ok->note("after stop");
    };
    const auto inner = showPanel({800, 100, 100, 100});

    // Runs in the dialog's session: `blocked` gets nothing, while `slider` answers because its
    // panel works when modal. The second block runs in the nested session, where `ok` is shut out
    // in turn and closing `inner` gives the result 0. Only the later click on `ok` arrives, and it
    // ends the outer session with 1.
    user.meanwhile([&] {
        user.click(blocked);
        user.click(slider);
        EXPECT_EQ(application.runModalForWindow(*inner), 0);
        user.click(ok);
    });
    user.meanwhile([&] {
        user.click(ok);
        inner->close();
    });
    EXPECT_EQ(application.runModalForWindow(*dialog), 1);
    EXPECT_THAT(takeDiary(), ElementsAre("slider down", "slider up", "ok down", "ok up", "ok after stop"));

    user.click(blocked);
    EXPECT_THAT(diary, ElementsAre("blocked down", "blocked up"));
    EXPECT_EQ(dialog->level(), WindowLevel::Normal);
}

TEST_F(WindowTest, MainMenuKeysWaitForTheEndOfAModalSession)
{
    int commands = 0;
    const auto menu = std::make_shared<Menu>();
    menu->addItemWithTitle("Close Document", [&] { ++commands; }, {u'w', kCommandKeyMask});
    application.setMainMenu(menu);
    window->makeKeyWindow();

    const auto dialog = showPanel({600, 100, 100, 100});
    user.meanwhile([&] {
        user.pressKey(u'w', kCommandKeyMask);
        dialog->close();
    });
    application.runModalForWindow(*dialog);
    EXPECT_EQ(commands, 0);

    user.pressKey(u'w', kCommandKeyMask);
    EXPECT_EQ(commands, 1);
    // The application outlives this test, and the menu's command refers to the local `commands`.
    application.setMainMenu(nullptr);
}

TEST_F(WindowTest, TranslucentWindowClearsWhatIsNoLongerDrawn)
{
    window->setOpaque(false);
    window->setBackgroundColor(Color::clearColor());
    const auto view = add(content, "view", {0, 0, 100, 100});
    const Spot place(view);
    EXPECT_EQ(user.pixel(place).alpha(), 1);
    // With a clear background nothing paints over the old pixels, so they have to be erased.
    view->setHidden(true);
    EXPECT_EQ(user.pixel(place).alpha(), 0);
}

TEST_F(WindowTest, ScreenIsTheOneThatShowsMostAndThereMayBeNone)
{
    const Screen left{{0, 0, 200, 800}, {0, 0, 200, 780}};
    const Screen right{{200, 0, 800, 600}, {200, 40, 800, 560}};
    {
        const Handle two = Screen::replaceScreens({left, right});
        // The window spans x 100 to 500: 100 of it on the left screen, 300 on the right.
        EXPECT_EQ(window->screen(), right);
        EXPECT_EQ(right.index(), 1);
        window->center();
        // Centred in the visible area, not the full frame: 200 + (800 - 400) / 2 = 400 and 40 +
        // (560 - 300) / 2 = 170.
        EXPECT_EQ(window->frame().origin, Point(400, 170));
    }
    const Handle none = Screen::replaceScreens({});
    window->center();
    EXPECT_EQ(window->screen(), std::nullopt);
    EXPECT_EQ(Screen::mainScreen(), std::nullopt);
    EXPECT_EQ(right.index(), -1);
}

} // namespace Tavon::Ardenix::Platform
