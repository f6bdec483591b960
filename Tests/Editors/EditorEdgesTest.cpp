#include "Platform/Views/Window.h"
#include "Tests/Editors/EditorsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_ApplyLighting.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAApplyLightingView.h"

namespace Tavon::Ardenix::Testing {

namespace Key = Platform::KeyCharacter;

// A sample is read as far as it is a number, after any blanks; a press is rounded to the nearest point, halves away
// from zero, before it is snapped to the edited curve.
TEST_F(EditorsTest, ACurvesSamplesAreReadAsFarAsTheyAreNumbersAndAPressRoundsHalvesUp)
{
    host.addSource("red", "5, 12abc,x,40");
    record("pick");
    record("drag");
    showEditor(R"(rgbcurve red_line="data-source:red;" onPickCurveLine="pick" onMouseDrag="drag")", 256, 256);

    const struct {
        Platform::Point press;
        Texts heard;
    } presses[] = {
        // Sample 1 reads 12: within 4 of it, and too far from the anchor at (0, 5) to be drawn to it.
        {{1.25, 13.25}, {"pick 1 244", "drag 1 243"}},
        // Sample 2 reads 0; 2.5 is rounded to 3, which the drag reports.
        {{2.5, 0.25}, {"pick 2 256", "drag 3 256"}},
        // Near the first sample the anchor there is the same point.
        {{0.25, 7.25}, {"pick 0 251", "drag 0 249"}},
        // Nothing within 4 on both axes: only the drag.
        {{3.25, 30.25}, {"drag 3 226"}},
    };
    for (const auto& [press, expected] : presses) {
        SCOPED_TRACE(testing::Message() << press.x << ", " << press.y);
        heard.clear();
        user.click(Spot(editorView(), press));
        Texts wanted = expected;
        wanted.push_back("drag -1000 -1000");
        EXPECT_EQ(heard, wanted);
    }
}

TEST_F(EditorsTest, AGradientsStopColoursIgnoreTheirTopByteAndAReleasedStopIsNotDragged)
{
    // 4278255360 is 0xFF00FF00: green, whatever its top byte holds.
    host.addSource("map", "255;255;|0;100;255;|255;4278255360;16711680;|1|-1");
    TextRecorder messages(host.addSource("messages", ""));
    showEditor(R"(editgradient gradient-map="map" on-key-or-mouse-event="messages")", 272, 80);
    EXPECT_EQ(rgbAt(108, 8), 0x00FF00U);

    user.click(at(108, 8));
    user.dragTo(at(150, 8));
    EXPECT_EQ(messages.texts, Texts{"mouse-event|select-slider|1;"});

    // The top row between its markers, and the strip beyond its colours: neither is a marker.
    messages.texts.clear();
    editorView().window()->makeFirstResponder(nullptr);
    user.click(at(8, 70));
    EXPECT_EQ(messages.texts, Texts{});
    EXPECT_NE(editorView().window()->firstResponder(), &editorView());
}

// The host may select a light that the editor does not show: then none is shown as selected, and the keyboard still
// deletes the light that was selected last.
TEST_F(EditorsTest, ALightThatTheHostSelectsButIsNotShownLeavesNoneSelected)
{
    picture.makeSolidPicture(200, 100, 0xFF00FFFF);
    host.addSource("image", &picture);
    auto& list = host.addSource("list", "0.25;0.5;1;0;-1;0;0.5;0.75;255;1;|0.75;0.5;1;0;-1;0;0.5;0.75;65280;2;|");
    auto& ui = showEditor(R"(applylighting image-source="image" fireflies-list="list")", 400, 300);
    const auto markers = [&] {
        std::vector<const TAApplyLightingElementView*> found;
        for (const auto& subview : editorView().subviews()) {
            if (const auto* marker = dynamic_cast<const TAApplyLightingElementView*>(subview.get()))
                found.push_back(marker);
        }
        return found;
    };
    ASSERT_EQ(markers().size(), 2U);
    EXPECT_TRUE(markers()[1]->isSelected());

    ui.get<Framework::Cocoa::ApplyLighting>("e").selectControl(7);
    for (const auto* marker : markers())
        EXPECT_FALSE(marker->isSelected()) << marker->itemId();

    user.click(at(150, 150));
    ui.get<Framework::Cocoa::ApplyLighting>("e").selectControl(7);
    user.pressKey(Key::Backspace);
    EXPECT_EQ(list.getValue(), "0.75;0.5;1;0;-1;0;0.5;0.75;65280;2;|");
}

} // namespace Tavon::Ardenix::Testing
