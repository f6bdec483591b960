#include "Examples/Host/GradientStops.h"
#include "Platform/Views/Window.h"
#include "Tests/Editors/EditorsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAEditGradientView.h"

#include <functional>

namespace Tavon::Ardenix::Testing {

namespace Key = Platform::KeyCharacter;
using Stop = Example::GradientStops::Stop;

namespace {

// The editor's rows, from the bottom: the stops, 24 high; the strip, 8 points in; the top markers, 19 high.
constexpr int kWidth = 272;
constexpr int kHeight = 80;
constexpr double kStripY = 40;
constexpr double kTopY = 70;
constexpr const char* kEditor = R"(editgradient gradient-map="map" on-key-or-mouse-event="messages")";

/// The middle of the square of a stop at that position.
constexpr double stopX(int position)
{
    return position + 8;
}
constexpr double kStopY = 8;

/// The markers of one kind under the view, in the order of their rows' subviews.
template <class Marker>
std::vector<const Marker*> markersIn(const Platform::View& view)
{
    std::vector<const Marker*> found;
    std::function<void(const Platform::View&)> visit = [&](const Platform::View& each) {
        if (const auto* marker = dynamic_cast<const Marker*>(&each))
            found.push_back(marker);
        for (const auto& subview : each.subviews())
            visit(*subview);
    };
    visit(view);
    return found;
}

template <class Marker>
std::vector<double> leftEdgesIn(const Platform::View& view)
{
    std::vector<double> edges;
    for (const Marker* marker : markersIn<Marker>(view))
        edges.push_back(marker->frame().x());
    return edges;
}

} // namespace

class GradientTest : public EditorsTest {
protected:
    void showGradient(const std::string& map)
    {
        host.addSource("map", map.c_str());
        showEditor(kEditor, kWidth, kHeight);
    }

    /// What the user's actions have sent since the last call.
    Texts sent() { return std::exchange(messages.texts, {}); }

    TextRecorder messages{host.addSource("messages", "")};
};

TEST_F(GradientTest, TheHostsStopIsAddedDraggedAndDeleted)
{
    Example::GradientStops gradient(host, "map", "replies", kWidth - 16);
    showEditor(R"(editgradient gradient-map="map" on-key-or-mouse-event="replies")", kWidth, kHeight);
    EXPECT_EQ(rgbAt(8 + 200, kStripY), gradient.colorAt(200));
    EXPECT_EQ(rgbAt(stopX(127), kStopY), 0x808080U);

    user.click(at(8 + 60, kStripY));
    const unsigned int added = gradient.colorAt(60);
    ASSERT_EQ(gradient.stops().size(), 4U);
    EXPECT_EQ(gradient.stops()[1], (Stop{60, added}));
    EXPECT_EQ(gradient.selectedStop(), 1);
    EXPECT_EQ(rgbAt(stopX(60), kStopY), added);

    user.drag(at(stopX(60), kStopY), at(98, kStripY));
    EXPECT_EQ(gradient.stops()[1], (Stop{90, added}));
    EXPECT_EQ(rgbAt(stopX(90), kStopY), added);
    EXPECT_NE(rgbAt(stopX(60), kStopY), added);

    const int heard = gradient.messageCount();
    user.pressKey(Key::RightArrow);
    user.pressKey(Key::RightArrow);
    EXPECT_EQ(gradient.messageCount(), heard + 2);
    EXPECT_EQ(gradient.stops()[1].position, 92);

    user.pressKey(Key::Backspace);
    EXPECT_EQ(gradient.stops(), (std::vector<Stop>{{0, 0x000000}, {127, 0x808080}, {255, 0xFFFFFF}}));
    EXPECT_NE(rgbAt(stopX(92), kStopY), added);
    EXPECT_EQ(rgbAt(stopX(127), kStopY), 0x808080U);

    // The end stops stay where they are.
    user.pressKey(Key::Home);
    user.drag(at(stopX(0), kStopY), at(60, kStopY));
    user.pressKey(Key::Backspace);
    EXPECT_EQ(gradient.stops().size(), 3U);
    EXPECT_EQ(gradient.stops().front().position, 0);
}

TEST_F(GradientTest, EveryActionReachesTheHostAsAMessage)
{
    // Stop 1 is selected, and the top markers lie at 50 + 8 and 177.5 + 8.
    showGradient("255;255;255;|0;100;255;|255;65280;16711680;|1|-1");

    user.click(at(48.7, kStripY));
    user.click(at(120, kStripY), Platform::kOptionKeyMask);
    EXPECT_EQ(sent(), (Texts{"mouse-event|add-slider|40;0;", "mouse-event|add-slider|112;1;"}));

    user.press(at(stopX(100), kStopY));
    user.dragTo(at(-30, kStopY));
    user.dragTo(at(500, kStopY));
    user.release();
    Texts drag = sent();
    EXPECT_EQ(drag.front(), "mouse-event|select-slider|1;");
    EXPECT_NE(std::ranges::find(drag, "mouse-event|move-slider|1;0;"), drag.end());
    EXPECT_EQ(drag.back(), "mouse-event|move-slider|1;255;");

    user.click(at(50 + 8, kTopY));
    user.click(at(178 + 8, kTopY));
    EXPECT_EQ(sent(), (Texts{"mouse-event|select-indicator|0;", "mouse-event|select-indicator|1;"}));

    // A repeated key is heard each time, and Tab stays with the editor.
    for (const char16_t key : {Key::RightArrow, Key::RightArrow, Key::LeftArrow, Key::Home, Key::End, Key::Tab,
             Key::Tab, Key::Backspace, Key::Delete})
        user.pressKey(key);
    EXPECT_EQ(sent(),
        (Texts{"keyboard-event|right-arrow-button;", "keyboard-event|right-arrow-button;",
            "keyboard-event|left-arrow-button;", "keyboard-event|home-button;", "keyboard-event|end-button;",
            "keyboard-event|tab-button;", "keyboard-event|tab-button;", "keyboard-event|delete-button;",
            "keyboard-event|delete-button;"}));
}

TEST_F(GradientTest, AnEndStopOrAStopThatIsGoneIsNotMoved)
{
    // No stop selected yet, stop 0 selected, and stop 3 selected and then removed.
    const struct {
        std::string map;
        int position;
        int index;
        std::string next;
    } cases[] = {
        {"|0;100;255;|0;0;0;|-1|-1", 100, 1, ""},
        {"|0;100;255;|0;0;0;|0|-1", 0, 0, ""},
        {"|0;50;100;150;255;|0;0;0;0;0;|3|-1", 150, 3, "|0;100;255;|0;0;0;|5|-1"},
    };
    for (const auto& [map, position, index, next] : cases) {
        SCOPED_TRACE(map);
        host.removeSource("map");
        showGradient(map);
        user.press(at(stopX(position), kStopY));
        if (!next.empty())
            *DataBinding::typedSource<std::string>(host.getDataSource("map", false)) = next;
        user.dragTo(at(stopX(position) + 30, kStopY));
        user.release();
        EXPECT_EQ(sent(), (Texts{"mouse-event|select-slider|" + std::to_string(index) + ";"}));
    }
}

TEST_F(GradientTest, TheArrowsMoveNoEndStopAndAClickInTheStripLeavesTheKeyboardWhereItWas)
{
    showGradient("255;255;255;|0;100;255;|255;65280;16711680;|0|-1");
    user.click(at(stopX(0), kStopY));
    EXPECT_EQ(sent(), Texts{"mouse-event|select-slider|0;"});
    EXPECT_EQ(editorView().window()->firstResponder(), &editorView());
    for (const char16_t key : {Key::LeftArrow, Key::RightArrow, Key::End})
        user.pressKey(key);
    EXPECT_EQ(sent(), Texts{"keyboard-event|end-button;"});

    editorView().window()->makeFirstResponder(nullptr);
    user.click(at(60, kStripY));
    EXPECT_EQ(sent(), Texts{"mouse-event|add-slider|52;0;"});
    EXPECT_NE(editorView().window()->firstResponder(), &editorView());
}

TEST_F(GradientTest, TheSelectedStopAndTopMarkerAreFramedInBlueAndEachStopHasItsTick)
{
    // Stop 1 at 100 and top marker 0, between the stops at 0 and 100, are selected. The top row starts at 61.
    showGradient("255;255;255;|0;100;255;|255;65280;16711680;|1|0");
    constexpr unsigned int kSelection = 116 << 16 | 141 << 8 | 200;
    const double marker = 50 + 8 - 16.5;
    const auto topAt = [&](double x, double y) { return rgbAt(marker + x - 0.25, 61 + y - 0.25); };
    EXPECT_EQ(rgbAt(100.25, 8), kSelection);
    EXPECT_EQ(rgbAt(1.25, 8), rgbAt(1.25, 20));
    EXPECT_EQ(topAt(8.5, 17), kSelection);
    EXPECT_EQ(topAt(0.5, 10.5), kSelection);
    EXPECT_EQ(topAt(16.5, 10.5), 0x000000U);
    // The tick of each stop, above it.
    for (const int position : {0, 100, 255})
        EXPECT_EQ(rgbAt(position + 8.25, 61 + 6), 0x000000U) << position;

    auto& map = *DataBinding::typedSource<std::string>(host.getDataSource("map", false));
    map = std::string("255;255;255;|0;100;255;|255;65280;16711680;|-1|5");
    user.settle();
    EXPECT_NE(rgbAt(100.25, 8), kSelection);
    EXPECT_NE(topAt(8.5, 17), kSelection);
    EXPECT_NE(topAt(0.5, 10.5), kSelection);

    // A stop that the host drops takes its tick with it; the one left moves with its own.
    map = std::string("255;255;255;|0;200;|255;65280;|-1|-1");
    user.settle();
    EXPECT_NE(rgbAt(stopX(100), kStopY), 0x00FF00U);
    EXPECT_EQ(rgbAt(200 + 8.25, 61 + 6), 0x000000U);
    EXPECT_NE(rgbAt(255 + 8.25, 61 + 6), 0x000000U);
    EXPECT_EQ(rgbAt(stopX(200), kStopY), 0x00FF00U);
}

TEST_F(GradientTest, TheMapIsReadLeniently)
{
    // Stops without a colour are black; the strip's top byte is a transparency.
    showGradient("255;2147483648;;16711680;|0;100;200;|65280;|2|7");
    EXPECT_EQ(rgbAt(8, kStripY), 0x0000FFU);
    EXPECT_NEAR(user.pixel(at(9, kStripY)).red(), user.pixel(at(4, kStripY)).red() * 127 / 255, 0.01);
    EXPECT_EQ(rgbAt(10, kStripY), 0xFF0000U);
    EXPECT_EQ(rgbAt(stopX(0), kStopY), 0x00FF00U);
    EXPECT_EQ(rgbAt(stopX(100), kStopY), 0x000000U);
    EXPECT_EQ(rgbAt(stopX(200), kStopY), 0x000000U);

    // Texts of fewer than five parts change nothing, and nonsense neither crashes nor loops.
    auto& map = *DataBinding::typedSource<std::string>(host.getDataSource("map", false));
    for (const char* text : {"|||", "junk", "x|y|z|w|v", "|-5;99999999999;;;|1e99;-1;|-1|-1", "||||", "|;;;|;|||"}) {
        map = std::string(text);
        user.settle();
    }
    map = std::string("65280;|0;50;|255;255;|0|-1");
    EXPECT_EQ(rgbAt(8, kStripY), 0x00FF00U);
    EXPECT_EQ(rgbAt(stopX(50), kStopY), 0x0000FFU);
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// Each stop stands at its position with its tick above it, the two at the ends cannot be moved, and a top marker, 33
// wide, is centred 8 points right of the middle between two neighbours, over the strip's column there.
TEST_F(GradientTest, TheMarkersStandWhereTheMapPutsThem)
{
    const struct {
        const char* map;
        std::vector<double> stops;
        std::vector<double> tops;
    } steps[] = {
        {"|0;128;255;|16711680;65280;255;|-1|-1", {0, 128, 255}, {64 - 16.5 + 8, 191.5 - 16.5 + 8}},
        {"|0;50;100;200;|0;0;0;0;|-1|-1", {0, 50, 100, 200}, {25 - 8.5, 75 - 8.5, 150 - 8.5}},
        // Four stops become two: the first two move, the others go with their ticks.
        {"|10;240;|0;0;|-1|-1", {10, 240}, {125 - 8.5}},
        // Without the final ";" the last entry is a stop too.
        {"|0;100;255|0;0;0|-1|-1", {0, 100, 255}, {50 - 8.5, 177.5 - 8.5}},
        // The stops are in the host's order; the top markers lie between neighbours on the strip.
        {"|200;0;100;|0;0;0;|-1|-1", {200, 0, 100}, {50 - 8.5, 150 - 8.5}},
    };
    showGradient(steps[0].map);
    auto& map = *DataBinding::typedSource<std::string>(host.getDataSource("map", false));
    for (const auto& [text, stops, tops] : steps) {
        SCOPED_TRACE(text);
        map = std::string(text);
        user.settle();
        EXPECT_EQ(leftEdgesIn<TAEditGradientBottomElementView>(editorView()), stops);
        EXPECT_EQ(leftEdgesIn<TAEditGradientTopLineView>(editorView()), stops);
        EXPECT_EQ(leftEdgesIn<TAEditGradientTopElementView>(editorView()), tops);
        const auto markers = markersIn<TAEditGradientBottomElementView>(editorView());
        for (std::size_t index = 0; index < markers.size(); ++index)
            EXPECT_EQ(markers[index]->isDefault(), index == 0 || index + 1 == markers.size()) << index;
    }
}

// A gradient map must be a text: the editor of a number shows no stops, and a click in its strip still reaches the
// host.
TEST_F(GradientTest, AMapThatIsNoTextShowsNoStops)
{
    host.addSource("number", 3);
    showEditor(R"(editgradient gradient-map="number" on-key-or-mouse-event="messages")", kWidth, kHeight);
    EXPECT_TRUE(markersIn<TAEditGradientBottomElementView>(editorView()).empty());
    user.click(at(8 + 30, kStripY));
    EXPECT_EQ(sent(), Texts{"mouse-event|add-slider|30;0;"});
}

} // namespace Tavon::Ardenix::Testing
