/*
 * Gives the host one set of sources and responders, then shows six editors in turn, each disabled
 * before the same click, drag and keys are played to it. The recorders are made once, ahead of the
 * loop, and are not cleared between turns, so a text that slips through one editor also fails the
 * checks of those after it; the first trace that fails is the one to follow.
 */
#include "DataBinding/Client/BrushTrackingPoint.h"
#include "Tests/Editors/EditorsTest.h"

namespace Tavon::Ardenix::Testing {

// A disabled editor, whatever its kind, passes on no press, drag, release or key: neither the host's responders nor the
// sources that its messages go to hear of them.
TEST_F(EditorsTest, ADisabledEditorOfAnyKindLetsTheHostHearNothing)
{
    picture.makeSolidPicture(20, 20, 0xFF0000FF);
    host.addSource("image", &picture);
    host.addSource("dots", DataBinding::BrushTrackingPoint());
    host.addSource("map", "255;255;|0;100;255;|255;65280;16711680;|1|-1");
    TextRecorder messages(host.addSource("messages", ""));
    TextRecorder lights(host.addSource("list", ""));
    host.addSource("red", "10,20,30");
    for (const char* name : {"down", "drag", "up", "click", "pick"})
        record(name);
    const struct {
        const char* element;
        int width;
        int height;
    } editors[] = {
        {R"(active-image src="data-source:image;" onMouseDown="down" onDrag="drag" onMouseUp="up")", 100, 100},
        {R"(brushtracker data-source="dots" onMouseDown="down" onMouseDrag="drag" onMouseUp="up")", 200, 100},
        {R"(brushdabpreview onClick="click")", 128, 128},
        {R"(rgbcurve red_line="data-source:red;" onPickCurveLine="pick" onMouseDrag="drag")", 256, 256},
        {R"(editgradient gradient-map="map" on-key-or-mouse-event="messages")", 272, 80},
        {R"(applylighting fireflies-list="list")", 400, 300},
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.element);
        auto& ui = showEditor(editor.element, editor.width, editor.height);
        ui["e"].disable();
        // Both gestures stay within the smallest sides, 100 wide and 80 high, so that they land on
        // each editor.
        user.click(at(20, 20));
        user.drag(at(10, 10), at(40, 30));
        user.pressKey(Platform::KeyCharacter::Backspace);
        user.pressKey(Platform::KeyCharacter::Home);
        EXPECT_EQ(heard, Texts{});
        EXPECT_EQ(messages.texts, Texts{});
        EXPECT_EQ(lights.texts, Texts{});
        // The next turn shows another element with the id "e", so this one goes first.
        ui.destroy("e");
    }
}

} // namespace Tavon::Ardenix::Testing
