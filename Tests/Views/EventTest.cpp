/*
 * Sends presses, drags, keys and hovers through a simulated user and checks which views hear of
 * them, and in what order. Probes write each call into a diary and can run a reaction in the
 * middle of it, which is how the tests destroy windows, throw or change the first responder during
 * delivery. takeDiary() also empties the diary, so a later check sees only what came after it.
 * Cursors and key codes are checked directly against Qt.
 */
#include "Platform/Qt/QtApplication.h"
#include "Platform/Qt/Views/Keys.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/ViewController.h"
#include "Platform/Views/WindowController.h"
#include "Tests/Views/ViewsTest.h"

#include <QCursor>
#include <QGuiApplication>

namespace Tavon::Ardenix::Platform {

using EventTest = ViewsTest;

TEST_F(EventTest, DragAndReleaseGoToTheViewThatTookThePress)
{
    const auto left = add(content, "left", {0, 0, 100, 100});
    const auto right = add(content, "right", {100, 0, 100, 100});

    user.press(left);
    // The drag goes from (50, 50) to (130, 34) in the window, which is over the right view, yet
    // the left one keeps getting the events.
    user.dragTo(Spot(right).movedBy(-20, -16));
    EXPECT_EQ(left->lastEvent.type, EventType::LeftMouseDragged);
    // The deltas are those of the last step, not of the whole way of 80 right and 16 down. Down
    // counts as positive.
    EXPECT_EQ(Point(left->lastEvent.deltaX, left->lastEvent.deltaY), Point(10, 2));
    EXPECT_EQ(application.mouseLocation(), Point(230, 134));
    user.release();
    EXPECT_THAT(takeDiary(), ElementsAre("left down", "left up"));

    user.doubleClick(right, kOptionKeyMask | kShiftKeyMask);
    EXPECT_EQ(right->lastEvent.clickCount, 2);
    // Compared with a plain number, so that a change to the values of the masks is noticed too.
    EXPECT_EQ(right->lastEvent.modifierFlags, 0xA0000U);
    user.click(right);
    EXPECT_EQ(right->lastEvent.clickCount, 1);
    user.scroll(right, 1);
    EXPECT_LT(right->lastEvent.deltaY, 0);
}

TEST_F(EventTest, UnhandledEventsClimbThroughTheControllers)
{
    // Counts the press and hands it on, so the parent view must get it as well.
    struct Controller : ViewController {
        void mouseDown(const Event& event) override
        {
            ++presses;
            ViewController::mouseDown(event);
        }
        int presses = 0;
    };
    struct KeyCatcher : WindowController {
        // Does not hand the key on, so the climb from the view through its window ends here.
        void keyDown(const Event& event) override { typed += event.characters; }
        String typed;
    };
    const auto parent = add(content, "parent", {0, 0, 100, 100});
    parent->takesKeys = true;
    const auto controller = std::make_shared<Controller>();
    controller->view()->setFrame({10, 10, 50, 50});
    parent->addSubview(controller->view());
    const auto catcher = std::make_shared<KeyCatcher>();
    catcher->setWindow(window);

    user.click(controller->view());
    EXPECT_EQ(controller->presses, 1);
    EXPECT_THAT(takeDiary(), ElementsAre("parent down", "parent up"));

    window->makeFirstResponder(parent.get());
    user.type("aB");
    user.pressKey(KeyCharacter::Escape);
    EXPECT_EQ(catcher->typed, String("aB\x1B"));
    // Escape has two effects: the view hears of a cancel, and the character still reaches the
    // window controller.
    EXPECT_THAT(takeDiary(), ElementsAre("parent become", "parent cancel"));
}

TEST_F(EventTest, ViewMayDestroyItsOwnWindowInMouseDown)
{
    // A plain pointer, because a shared one would keep the view alive and hide a failure to hold
    // it during the call.
    Probe* view = add(content, "view", {0, 0, 100, 100}).get();
    const std::weak_ptr<Window> observed = window;
    view->reactions["down"] = [&] {
        view->removeFromSuperview();
        content.reset();
        window.reset();
        view->note("still here");
        // The window is still there although the test has let go of it, so the delivery of the
        // event must hold it until the handler returns.
        EXPECT_FALSE(observed.expired());
    };

    user.drag(*view, Point(700, 700));
    // The rest of the drag and the release find no view to go to, so nothing follows.
    EXPECT_THAT(diary, ElementsAre("view down", "view still here"));
    EXPECT_TRUE(observed.expired());
    EXPECT_EQ(application.keyWindow(), nullptr);
}

TEST_F(EventTest, ExceptionFromAHandlerIsLoggedAndInputGoesOn)
{
    const auto view = add(content, "view", {0, 0, 100, 100});
    view->reactions["down"] = [] { throw std::runtime_error("no ink"); };
    user.click(view);
    EXPECT_TRUE(Testing::logged("no ink"));
    // The release still arrives after the press has thrown.
    EXPECT_THAT(diary, ElementsAre("view down", "view up"));
}

TEST_F(EventTest, TabCyclesThroughTheViewsThatTakeKeys)
{
    std::vector<std::shared_ptr<Probe>> views;
    for (const char* name : {"first", "hidden", "plain", "last"}) {
        views.push_back(add(content, name, {}));
        // Two views drop out of the cycle for different reasons: "hidden" takes keys but does not
        // show, and "plain" shows but takes no keys.
        views.back()->takesKeys = name != std::string("plain");
    }
    views[1]->setHidden(true);
    window->makeKeyWindow();

    // The first Tab starts from the window itself, the second skips the two in the middle, and the
    // third wraps round from the last to the first.
    for (const int expected : {0, 3, 0}) {
        user.type("\t");
        EXPECT_EQ(window->firstResponder(), views[expected].get());
    }
    user.pressKey(KeyCharacter::BackTab, kShiftKeyMask);
    EXPECT_EQ(window->firstResponder(), views[3].get());

    takeDiary();
    views[3]->removeFromSuperview();
    EXPECT_THAT(diary, ElementsAre("last resign"));
    // Removing the first responder makes it resign and gives the keyboard back to the window.
    EXPECT_EQ(window->firstResponder(), window.get());
}

TEST_F(EventTest, FirstResponderMayBeChangedWhileItResigns)
{
    const auto field = add(content, "field", {});
    const auto next = add(content, "next", {});
    ASSERT_TRUE(window->makeFirstResponder(field.get()));
    field->reactions["resign"] = [&] {
        EXPECT_EQ(window->incomingFirstResponder(), next.get());
        // The inner change succeeds, but the outer call still goes through: the field resigns once
        // and `next` becomes first responder.
        EXPECT_TRUE(window->makeFirstResponder(nullptr));
    };
    EXPECT_TRUE(window->makeFirstResponder(next.get()));
    EXPECT_THAT(takeDiary(), ElementsAre("field become", "field resign", "next become"));

    // Here the view takes the keyboard back while resigning, so the outer call must fail and leave
    // it where it was.
    next->reactions["resign"] = [&] { window->makeFirstResponder(next.get()); };
    EXPECT_FALSE(window->makeFirstResponder(field.get()));
    EXPECT_EQ(window->firstResponder(), next.get());
    // The reaction refers to local variables, so it must not run on a resignation after the test
    // body has ended.
    next->reactions.clear();
}

TEST_F(EventTest, MonitorSeesTheHostsClicksAndMaySwallowAndRemoveItself)
{
    const auto view = add(content, "view", {0, 0, 100, 100});
    int seen = 0;
    Handle monitor = application.addLocalMonitor(eventMask(EventType::LeftMouseDown), [&](const Event& event) {
        ++seen;
        // The click at (900, 900) is on no window, and returning true lets it pass.
        if (event.window.expired())
            return true;
        // The monitor removes itself while it is being called. The false swallows this press, and
        // the view gets no release for it either.
        monitor.cancel();
        return false;
    });

    user.click(Point(900, 900));
    user.click(view);
    EXPECT_THAT(diary, IsEmpty());
    user.click(view);
    EXPECT_THAT(diary, ElementsAre("view down", "view up"));
    // The third click reaches the view and no longer the monitor.
    EXPECT_EQ(seen, 2);
}

TEST_F(EventTest, ViewMayTakeTheRestOfADragInALoopOfItsOwn)
{
    const auto view = add(content, "view", {0, 0, 100, 100});
    std::vector<Event> taken;
    view->reactions["down"] = [&] {
        // The test for empty comes first, because back() needs an element. The loop ends on the
        // release, which it takes out of the queue, so the view gets no "up" afterwards.
        while (taken.empty() || !taken.back().isMouseUp())
            taken.push_back(*application.nextEvent(eventMask(EventType::LeftMouseDragged, EventType::LeftMouseUp)));
    };

    user.drag(view, Point(800, 600));
    ASSERT_GT(taken.size(), 2U);
    // The window's origin is at (100, 100), which is taken off the point on the screen.
    EXPECT_EQ(taken.back().locationInWindow, Point(700, 500));
    EXPECT_THAT(diary, ElementsAre("view down"));
    EXPECT_FALSE(application.isMouseButtonDown());
}

TEST_F(EventTest, TrackingAreaTellsItsOwnerAndIsSilentDuringADrag)
{
    const auto view = add(content, "view", {0, 0, 100, 100});
    const auto owner = add(content, "owner", {});
    const auto makeArea = [&] {
        view->removeAllTrackingAreas();
        view->addTrackingArea(
            std::make_shared<TrackingArea>(Rect(0, 0, 50, 50), TrackingArea::MouseEnteredAndExited, owner));
    };
    makeArea();
    const Spot inside(*view, {25, 25});
    // Still inside the view, but outside the 50 by 50 area.
    const Spot outside(*view, {75, 75});

    user.hover(outside);
    user.hover(inside);
    // A new area in the same place under a resting mouse must not report a second entry, as
    // happens when a view rebuilds its areas.
    makeArea();
    user.hover(inside.movedBy(1, 1));
    EXPECT_THAT(takeDiary(), ElementsAre("owner entered"));

    user.press(inside);
    user.dragTo(outside);
    // The mouse has left the area, but the exit waits for the release and is then told before the
    // view's "up".
    EXPECT_THAT(takeDiary(), ElementsAre("view down"));
    user.release();
    EXPECT_THAT(takeDiary(), ElementsAre("owner exited", "view up"));

    user.hover(inside);
    user.hover(Point(900, 900));
    EXPECT_THAT(takeDiary(), ElementsAre("owner entered", "owner exited"));
}

TEST_F(EventTest, ToolTipsArePlainTextAndRectanglesAskTheirProvider)
{
    const auto view = add(content, "view", {0, 0, 100, 100});
    view->setToolTip("<b>Size</b> & shape");
    const auto tag = view->addToolTipRect({0, 0, 20, 20}, [](Point point) { return std::to_string(int(point.x)); });

    EXPECT_EQ(user.toolTipAt(view), "<b>Size</b> & shape");
    // The provider gets the point in the view's own coordinates. The rectangle goes before the
    // view's own tip, which shows again once the rectangle is removed.
    EXPECT_EQ(user.toolTipAt({*view, {7, 7}}), "7");
    EXPECT_EQ(user.toolTipAt({*content, {200, 200}}), "");
    view->removeToolTip(tag);
    view->setToolTip("Size");
    EXPECT_EQ(user.toolTipAt({*view, {7, 7}}), "Size");
}

TEST_F(EventTest, CursorsStackAndHidingNests)
{
    const auto shown = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    };
    Cursor::crosshairCursor().push();
    Cursor(Image::draw({16, 16}, [] {}), {3, 4}).push();
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 4));

    Cursor::hide();
    Cursor::hide();
    // Popping while hidden takes the image cursor off the stack without showing anything. Two
    // calls of hide() need two of unhide(), after which the crosshair below is seen.
    Cursor::pop();
    Cursor::unhide();
    EXPECT_EQ(shown(), Qt::BlankCursor);
    Cursor::unhide();
    EXPECT_EQ(shown(), Qt::CrossCursor);

    Cursor::pop();
    // One pop more than there are cursors left, which must do no harm.
    Cursor::pop();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(KeysTest, QtKeysGetTheCodesAndCharactersOfStoredKeySets)
{
    // Without an application, nobody owns the keyboard device that Qt makes for its events.
    qtApplication();

    // The character does not simply follow the text: Control-M has "\r" but gives 'm', and the
    // arrow has no text at all. A shifted sign has the code of its key, so '`' and '~' share one.
    // A letter without a known code still gives its character.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        std::uint16_t code;
        char16_t character;
    } cases[] = {
        {Qt::Key_A, {}, "a", 0x00, u'a'},
        {Qt::Key_M, Qt::ControlModifier, "\r", 0x2E, u'm'},
        {Qt::Key_0, {}, "0", 0x1D, u'0'},
        {Qt::Key_QuoteLeft, {}, "`", 0x32, u'`'},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", 0x12, u'!'},
        {Qt::Key_BraceLeft, Qt::ShiftModifier, "{", 0x21, u'{'},
        {Qt::Key_Greater, Qt::ShiftModifier, ">", 0x2F, u'>'},
        {Qt::Key_AsciiTilde, Qt::ShiftModifier, "~", 0x32, u'~'},
        {Qt::Key_Slash, Qt::KeypadModifier, "/", 0x4B, u'/'},
        {Qt::Key_9, Qt::KeypadModifier, "9", 0x5C, u'9'},
        {Qt::Key_Eacute, {}, "é", KeyCode::Unknown, u'é'},
        {Qt::Key_Escape, {}, "\x1B", 53, 0x1B},
        {Qt::Key_Backspace, {}, "\b", 0x33, 0x7F},
        {Qt::Key_Up, {}, "", 0x7E, 0xF700},
        {Qt::Key_F12, {}, "", 0x6F, 0xF70F},
    };
    for (const auto& [key, modifiers, text, code, character] : cases) {
        const Event event = fromQtKeyEvent(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        EXPECT_EQ(event.keyCode, code) << key;
        EXPECT_EQ(event.keyCharacter(), character) << key;
        // The way back has to find the same Qt key, including for the shifted signs and the
        // keypad.
        EXPECT_EQ(toQtKeyEvent(event)->key(), key);
    }
}

} // namespace Tavon::Ardenix::Platform
