/*
 * Runs whole drags from a source in one window to a target in another. The source starts the drag
 * from its own mouseDragged(), and both sides note each call in one shared diary, whose order the
 * tests compare. The drops carry the text "brush" under the type "item", and the target takes it
 * only if its answer fits what the source allows.
 */
#include "Platform/Views/Dragging.h"
#include "Tests/Views/ViewsTest.h"

namespace Tavon::Ardenix::Platform {

namespace {

// With `blocks` set, mouseDragged() stays in dragImage() until the drag is over, so "returned" is
// noted last. Otherwise beginDraggingSession() returns at once and "returned" comes before
// anything the target notes.
class Source : public Probe, public DraggingSource {
public:
    using Probe::Probe;

    void mouseDragged(const Event& event) override
    {
        // The image's corner lies 5 left of and 5 below the mouse, and the end point reported
        // later is that corner: a drop at (600, 900) ends at (595, 895).
        const Image image = Image::draw({20, 20}, [] { rectFill({0, 0, 20, 20}, Color::redColor()); });
        Pasteboard pasteboard;
        pasteboard.setString("brush", "item");
        (blocks ? dragImage : beginDraggingSession)(*this, image, locationOf(event) - Point(5, 5), event, pasteboard);
        note("returned");
    }

    DragOperation draggingSourceOperationMask() const override { return DragOperation::Move; }
    void draggingSessionMoved(Point) override { keysSeen = Application::shared().modifierFlags(); }
    void draggingSessionEnded(Point point, DragOperation operation) override
    {
        endPoint = point;
        // Both a cancelled drag and one that nobody took end without a move, so the application is
        // asked which of the two it was.
        note(operation == DragOperation::Move ? "moved" : isDragCancelled() ? "cancelled" : "dropped on nothing");
    }

    bool blocks = true;
    ModifierFlags keysSeen = 0;
    Point endPoint;
};

class Target : public Probe, public DraggingDestination {
public:
    using Probe::Probe;

    DragOperation draggingEntered(const DraggingInfo&) override
    {
        note("entered");
        return answer;
    }
    void draggingExited(const DraggingInfo&) override { note("exited"); }
    bool performDragOperation(const DraggingInfo& info) override
    {
        dropPoint = info.location;
        // What note() returns is also the answer to the drop.
        return note("took " + info.pasteboard.stringForType("item")->utf8());
    }
    void concludeDragOperation(const DraggingInfo&) override { note("concluded"); }

    DragOperation answer = DragOperation::Move;
    Point dropPoint;
};

// The child covers the middle of the target but is registered for another type, so a drop there
// has to pass it by. The window must be declared before the target, and the target before the
// child, as each is added to the one before.
class DraggingTest : public ViewsTest {
protected:
    DraggingTest()
    {
        target->registerForDraggedTypes({"item"});
        child->registerForDraggedTypes({"something else"});
    }

    std::shared_ptr<Source> source = add<Source>(content, "source", {0, 0, 100, 100});
    std::shared_ptr<Panel> other = showPanel({700, 100, 200, 200});
    std::shared_ptr<Target> target = add<Target>(other->contentView(), "target", {0, 0, 200, 200});
    std::shared_ptr<Target> child = add<Target>(target, "child", {50, 50, 100, 100});
};

} // namespace

TEST_F(DraggingTest, DropInAnotherWindowGoesToTheNearestAncestorRegisteredForTheType)
{
    user.drag(source, child);
    EXPECT_THAT(diary,
        ElementsAre("source down", "target entered", "target took brush", "target concluded", "source moved",
            "source returned"));
    // The child's centre is at (100, 100) in a window at (700, 100), so the mouse is at (800, 200)
    // and the image's corner at (795, 195).
    EXPECT_EQ(target->dropPoint, Point(100, 100));
    EXPECT_EQ(source->endPoint, Point(795, 195));
    EXPECT_EQ(application.windows().size(), 2U);
}

TEST_F(DraggingTest, DropThatNobodyTakesEndsWithNoOperation)
{
    user.drag(source, Point(600, 900));
    EXPECT_THAT(takeDiary(), ElementsAre("source down", "source dropped on nothing", "source returned"));
    EXPECT_EQ(source->endPoint, Point(595, 895));

    // The source allows only Move, so an answer of Copy leaves nothing in common: the target is
    // told of the exit and never asked to take the drop.
    target->answer = DragOperation::Copy;
    user.drag(source, target);
    EXPECT_THAT(diary,
        ElementsAre("source down", "target entered", "target exited", "source dropped on nothing", "source returned"));
}

TEST_F(DraggingTest, ImageAndModifiersFollowUntilEscapeCancels)
{
    source->blocks = false;
    user.press(source);
    user.dragTo(target);
    // The red image covers the pixel under the mouse, as it reaches from 5 before it to 15 past
    // it.
    EXPECT_EQ(user.pixel(target), Color::redColor());
    user.holdKeys(kOptionKeyMask);
    EXPECT_EQ(source->keysSeen, kOptionKeyMask);

    user.pressKey(KeyCharacter::Escape);
    // Moving and releasing after Escape must add nothing to the diary, since the drag is already
    // over.
    user.dragTo(source);
    user.release();
    EXPECT_THAT(
        diary, ElementsAre("source down", "source returned", "target entered", "target exited", "source cancelled"));
    EXPECT_EQ(application.orderedWindows().size(), 2U);
}

TEST_F(DraggingTest, DropMayDestroyBothWindows)
{
    const std::weak_ptr<View> observed = source;
    // Runs inside performDragOperation() and lets go of everything the test holds, while the drag
    // is still using both views and windows.
    target->reactions["took brush"] = [&] {
        source.reset();
        content.reset();
        window.reset();
        target.reset();
        child.reset();
        other.reset();
    };
    user.drag(source, target);
    // The source's mouseDragged() still ran to its end, so the source was kept alive for that
    // long. It must be gone once the drag has returned.
    EXPECT_EQ(diary.back(), "source returned");
    EXPECT_TRUE(observed.expired());
    EXPECT_THAT(application.windows(), IsEmpty());
}

} // namespace Tavon::Ardenix::Platform
