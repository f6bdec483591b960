#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Editors/EditorsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAApplyLightingView.h"
#include "Vantaframe/Source/Objects/Controls/Editors/Base_ApplyLighting.h"

#include <algorithm>
#include <numbers>

namespace Tavon::Ardenix::Testing {

namespace Key = Platform::KeyCharacter;

// A picture of 200 by 100 lies at (100, 100) in the preview of 400 by 300, so a light at (fx, fy) of the picture shows
// at (100 + 200 fx, 200 - 100 fy), counted from the preview's bottom left.
class LightingTest : public EditorsTest {
protected:
    LightingTest() { picture.makeSolidPicture(200, 100, 0xFF00FFFF); }

    DataBinding::DataSource<std::string>& showLights(const char* list, const std::string& more = {})
    {
        auto& source = host.addSource("list", list);
        host.addSource("image", &picture);
        showEditor(R"(applylighting image-source="image" fireflies-list="list")" + more, 400, 300);
        return source;
    }

    static constexpr unsigned int kYellow = 0xFFFF00;
};

TEST_F(LightingTest, TheHostsLightsAreAddedMovedTurnedAndDeleted)
{
    auto& list = showLights("");
    EXPECT_EQ(rgbAt(110, 110), kYellow);

    const std::string two = "0.25;0.5;1;1;0;0;0.5;0.75;255;1;|0.75;0.5;1;0;-1;0;0.5;0.75;65280;2;|";
    list = two;
    EXPECT_EQ(rgbAt(150, 150), 0x0000FFU);
    EXPECT_EQ(rgbAt(250, 150), 0x00FF00U);

    // The new light copies the selected one, which is the last of the host's, and points along +x.
    user.click(at(200, 175));
    EXPECT_EQ(list.getValue(), two + "0.5;0.25;1;1;0;0;0.5;0.75;65280;4;|");
    EXPECT_EQ(rgbAt(200, 175), 0x00FF00U);

    user.drag(at(200, 175), at(150, 125));
    EXPECT_EQ(list.getValue(), two + "0.25;0.75;1;1;0;0;0.5;0.75;65280;4;|");
    EXPECT_EQ(rgbAt(150, 125), 0x00FF00U);

    // Its handle points to the right, 23 points from its middle; turned towards the bottom, it follows.
    user.drag(at(173, 125), at(150, 60));
    EXPECT_EQ(list.getValue(), two + "0.25;0.75;1;0;1;0;0.5;0.75;65280;4;|");
    EXPECT_EQ(rgbAt(150, 125 - 23), 0x00FF00U);

    user.pressKey(Key::Backspace);
    EXPECT_EQ(list.getValue(), two);
    EXPECT_EQ(rgbAt(150, 125), kYellow);

    // Outside the picture nothing is added, and a move stops at its edge.
    user.click(at(50, 50));
    EXPECT_EQ(list.getValue(), two);
    user.drag(at(150, 150), at(390, 10));
    EXPECT_EQ(list.getValue(), "1;1;1;1;0;0;0.5;0.75;255;1;|0.75;0.5;1;0;-1;0;0.5;0.75;65280;2;|");
}

TEST_F(LightingTest, TheSelectedLightIsOutlinedInBlueAndItsFrameAloneTakesNoPress)
{
    // The light points up. Its body has its left edge at 194 of the preview; its marker's frame reaches 36 above its
    // middle.
    auto& list = showLights("0.5;0.5;1;0;-1;0;0.5;0.75;255;1;|");
    constexpr unsigned int kSelected = 58 << 16 | 100 << 8 | 153;
    EXPECT_TRUE(looksLike(rgbAt(194.25, 150), kSelected));
    const std::string before = list.getValue();
    user.click(at(188, 184));
    EXPECT_EQ(list.getValue(), before);
    EXPECT_TRUE(looksLike(rgbAt(194.25, 150), kSelected));

    // A new light takes the selection, and the first is outlined in black.
    user.click(at(120, 120));
    EXPECT_NE(list.getValue(), before);
    const Platform::Color unselected = user.pixel(at(194.25, 150));
    EXPECT_LT(std::max({unselected.red(), unselected.green(), unselected.blue()}), 0.05);

    // The preview is outlined in black, picture or not.
    const Platform::Color edge = user.pixel(at(0, 150));
    const Platform::Color inside = user.pixel(at(5, 150));
    EXPECT_LT(edge.red() + edge.green() + edge.blue(), inside.red() + inside.green() + inside.blue() - 0.5);
}

// The handle stands 23 points from the light's middle in the light's direction, with y downwards in the host's
// numbers; a light without a direction points to the right.
TEST_F(LightingTest, ALightsHandlePointsWhereItsDirectionLies)
{
    auto& list = showLights("");
    const struct {
        const char* direction;
        Platform::Point handle;
    } cases[] = {
        {"0;-1", {0, 23}},
        {"1;0", {23, 0}},
        {"0;1", {0, -23}},
        {"-1;0", {-23, 0}},
        {"0;0", {23, 0}},
    };
    const Platform::Point middle(200, 150);
    for (const auto& [direction, handle] : cases) {
        SCOPED_TRACE(direction);
        list = std::string("0.5;0.5;1;") + direction + ";0;0.5;0.75;255;1;|";
        EXPECT_EQ(rgbAt(middle.x + handle.x, middle.y + handle.y), 0x0000FFU);
        EXPECT_EQ(rgbAt(middle.x - handle.x, middle.y - handle.y), kYellow);
    }
}

TEST_F(LightingTest, WithoutAPictureEveryLightStandsInTheMiddle)
{
    host.addSource("list", "0.25;0.75;1;0;-1;0;0.5;0.75;255;1;|0.75;0.25;1;0;-1;0;0.5;0.75;65280;2;|");
    showEditor(R"(applylighting fireflies-list="list")", 400, 300);
    // The second light lies over the first.
    EXPECT_EQ(rgbAt(200, 150), 0x00FF00U);
    EXPECT_NE(rgbAt(150, 125), 0x0000FFU);
    EXPECT_NE(rgbAt(250, 175), 0x00FF00U);
}

TEST_F(LightingTest, TheSelectedLightsValuesGoBothWays)
{
    auto& brightness = host.addSource("brightness", 0.0f);
    auto& distance = host.addSource("distance", 0.0f);
    auto& elevation = host.addSource("elevation", 0.0f);
    auto& spreads = host.addSource("spreads", 0.0f);
    auto& color = host.addSource("color", 0U);
    auto& list = showLights("0.25;0.5;2;0.6;0.8;0;0.5;0.75;255;1;|0.75;0.5;1;1;0;0;0.25;0.5;65280;2;|",
        R"( brightness="brightness" distance="distance" elevation="elevation" spreads="spreads")"
        R"( directional-color="color")");
    TextRecorder written(list);

    user.click(at(150, 150));
    EXPECT_EQ(brightness.getValue(), 0.75f);
    EXPECT_EQ(distance.getValue(), 2.0f);
    EXPECT_EQ(elevation.getValue(), 0.0f);
    EXPECT_EQ(spreads.getValue(), 0.5f);
    EXPECT_EQ(color.getValue(), 255U);
    EXPECT_EQ(written.texts, Texts{});

    brightness = 0.25f;
    color = 0xFF0000U;
    elevation = static_cast<float>(std::numbers::pi / 2);
    // Straight up, the light keeps its heading of (0.6, 0.8), shrunk to almost nothing: turned round, two editors of
    // one list would turn it back and forth for each other without end.
    EXPECT_EQ(written.texts.size(), 3U);
    EXPECT_EQ(written.texts.back(),
        "0.25;0.5;2;2.62268e-08;3.49691e-08;1;0.5;0.25;16711680;1;|"
        "0.75;0.5;1;1;0;0;0.25;0.5;65280;2;|");
    EXPECT_EQ(rgbAt(150, 150), 0xFF0000U);

    // A new light, with no light selected, takes its values from the sources.
    user.pressKey(Key::Backspace);
    user.pressKey(Key::Backspace);
    EXPECT_EQ(list.getValue(), "");
    distance = 3.0f;
    elevation = 0.0f;
    user.click(at(200, 150));
    EXPECT_EQ(list.getValue(), "0.5;0.5;3;1;0;0;0.25;0.5;65280;4;|");
}

TEST_F(LightingTest, ANewLightWithoutSourcesHasZeroes)
{
    auto& list = showLights("0;0;1;1;0;0;1;1;255;5;|");
    user.click(at(100, 199));
    user.pressKey(Key::Backspace);
    EXPECT_EQ(list.getValue(), "");

    // With no light left, a delete writes nothing.
    TextRecorder written(list);
    user.pressKey(Key::Backspace);
    EXPECT_EQ(written.texts, Texts{});
    user.click(at(200, 150));
    EXPECT_EQ(list.getValue(), "0.5;0.5;0;1;0;0;0;0;0;7;|");
}

TEST_F(LightingTest, AListInTheHostsOwnSpellingIsTakenOnceAndKept)
{
    auto& list = showLights("0.50;0.5;1;1;0;0;1;1;255;9;|0.5;0.25;1;1;0;0;1;1;65280;3");
    EXPECT_EQ(rgbAt(200, 150), 0x0000FFU);
    EXPECT_EQ(rgbAt(200, 175), 0x00FF00U);
    EXPECT_EQ(list.getValue(), "0.50;0.5;1;1;0;0;1;1;255;9;|0.5;0.25;1;1;0;0;1;1;65280;3");

    list = std::string("0.25;0.5;1;1;0;0;1;1;255;9|");
    EXPECT_EQ(rgbAt(150, 150), 0x0000FFU);
    EXPECT_EQ(rgbAt(200, 175), kYellow);
    EXPECT_EQ(list.getValue(), "0.25;0.5;1;1;0;0;1;1;255;9|");

    user.click(at(200, 175));
    EXPECT_EQ(list.getValue(), "0.25;0.5;1;1;0;0;1;1;255;9;|0.5;0.25;1;1;0;0;1;1;255;11;|");
}

TEST_F(LightingTest, AListThatCannotBeReadChangesNothing)
{
    auto& list = showLights("1;2;3|");
    EXPECT_TRUE(logged("list of lights"));
    EXPECT_EQ(rgbAt(200, 150), kYellow);

    const std::string good = "0.5;0.5;1;1;0;0;1;1;255;1;|";
    list = good;
    EXPECT_EQ(rgbAt(200, 150), 0x0000FFU);

    for (const char* bad : {"1;2;3", "a;b", "0;0;1;1;0;0;1;1;255;1e20;", "0;0;1;1;0;0;1;1;255;2147483600;",
             "0;0;1;1;0;0;1;1;1e20;1;", "0;0;1;1;0;0;1;1;255;1;|junk"}) {
        SCOPED_TRACE(bad);
        list = std::string(bad);
        EXPECT_TRUE(logged("list of lights"));
        EXPECT_EQ(rgbAt(200, 150), 0x0000FFU);
        EXPECT_EQ(rgbAt(101, 199), kYellow);
    }

    // The editor still listens, and still has its light.
    list = std::string("0;0;1;1;0;0;1;1;65280;1;|");
    EXPECT_EQ(rgbAt(101, 199), 0x00FF00U);
    EXPECT_EQ(rgbAt(200, 150), kYellow);
}

TEST_F(LightingTest, AListThatCannotBeReadIsToldWithTheFileThatKeptIt)
{
    // Saved in the settings as the source goes, and read from them by the next one of its name.
    host.addSource("list", std::string("1;2;3|"), true);
    host.removeSource("list");
    auto& list = host.addSource("list", std::string(), true);
    host.addSource("image", &picture);
    showEditor(R"(applylighting image-source="image" fireflies-list="list")", 400, 300);
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(userFiles.path("Settings.xml")
            + ": the list of lights of 'list' is ignored: it has a light with too few fields."));

    userFiles.write("Presets/Lights.xml", R"(<presets ID="Lights"><preset-format><datasource name="list"/>
        </preset-format><preset-list><preset name="Bad"><datasource name="list">0;0;1;1;0;0;1;1;255;x;</datasource>
        </preset></preset-list></presets>)");
    EXPECT_TRUE(Framework::PresetsSerializer::Instance("Lights")->SelectNamedPreset(L"Bad"));
    EXPECT_THAT(takeLog(),
        testing::ElementsAre(userFiles.path("Presets/Lights.xml")
            + ": the list of lights of 'list' is ignored: it has a field that is not a usable number."));

    // The host's own list came from no file.
    list = std::string("1;2;3|");
    EXPECT_THAT(takeLog(), testing::ElementsAre("The list of lights is ignored: it has a light with too few fields."));
    EXPECT_EQ(rgbAt(200, 150), kYellow);
}

TEST_F(LightingTest, DirectionsOfAnyLengthGiveNumbers)
{
    auto& elevation = host.addSource("elevation", 0.0f);
    auto& list = showLights("0.5;0.5;1;1;0;7;1;1;255;1;|0.25;0.5;1;0;0;-3;1;1;255;2;|", R"( elevation="elevation")");
    EXPECT_EQ(elevation.getValue(), static_cast<float>(-std::numbers::pi / 2));

    user.click(at(200, 150));
    EXPECT_EQ(elevation.getValue(), static_cast<float>(std::numbers::pi / 2));
    user.click(at(250, 175));
    user.drag(at(173, 150), at(150, 100));
    EXPECT_EQ(list.getValue().find("nan"), std::string::npos) << list.getValue();
    EXPECT_EQ(list.getValue().find("inf"), std::string::npos) << list.getValue();
}

TEST_F(LightingTest, ThePreviewKeepsACopyOfThePicture)
{
    auto& image = host.addSource<Utility::ImageBuffer*>("image", &picture);
    host.addSource("list", "");
    showEditor(R"(applylighting image-source="image" fireflies-list="list")", 400, 300);

    // A buffer without pixels counts as none: the picture and its size stay.
    picture.releaseMemory();
    image.notify(nullptr);
    image = nullptr;
    user.click(at(200, 175));
    EXPECT_EQ(rgbAt(110, 110), kYellow);
    EXPECT_EQ(
        DataBinding::typedSource<std::string>(host.getDataSource("list", false))->getValue().substr(0, 8), "0.5;0.25");
}

TEST_F(LightingTest, TheCornersOfThePictureTakeALightAndALightTurnedToItselfLosesItsHeading)
{
    // The host's light 1 sets the counter of ids, whichever editors came before; deleting it leaves none selected.
    auto& list = host.addSource("list", "0.5;0.5;1;1;0;0;1;1;255;1;|");
    host.addSource("image", &picture);
    auto& model = showEditor(R"(applylighting image-source="image" fireflies-list="list")", 400, 300)
                      .get<Framework::ApplyLighting>("e");
    model.onControlDelete(1);
    TextRecorder written(list);
    // The preview's points count from its top left; the picture lies from (100, 100) to (300, 200).
    model.onControlAdd(99, 150);
    model.onControlAdd(200, 200.5);
    EXPECT_EQ(written.texts, Texts{});
    model.onControlAdd(100, 100);
    model.onControlAdd(300, 200);
    EXPECT_EQ(list.getValue(), "0;0;0;1;0;0;0;0;0;3;|1;1;0;1;0;0;0;0;0;4;|");

    model.onControlRotate(300, 200, 4);
    EXPECT_EQ(list.getValue(), "0;0;0;1;0;0;0;0;0;3;|1;1;0;0;0;0;0;0;0;4;|");
    model.onControlMove(400, 300, 3);
    EXPECT_EQ(list.getValue(), "1;1;0;1;0;0;0;0;0;3;|1;1;0;0;0;0;0;0;0;4;|");

    written.texts.clear();
    model.onControlSelected(77);
    model.onControlRotate(0, 0, 77);
    EXPECT_EQ(written.texts, Texts{});
    model.onControlDelete(3);
    model.onControlDelete(4);
    model.onControlDelete(4);
    EXPECT_EQ(written.texts, (Texts{"1;1;0;0;0;0;0;0;0;4;|", ""}));
}

namespace {

/// Replaces the lights once, when the host hears the first new brightness.
struct LightsReplacer : DataBinding::IDataListener {
    LightsReplacer(DataBinding::IDataSource& brightness, DataBinding::DataSource<std::string>& list)
        : list(list)
    {
        listenTo(&brightness, false);
    }

    void onSourceChanged(const DataBinding::IDataSource*) override
    {
        if (!std::exchange(replaced, true))
            list = "0.5;0.5;1;1;0;0;0.25;0.5;255;5;|";
    }

    DataBinding::DataSource<std::string>& list;
    bool replaced = false;
};

} // namespace

TEST_F(LightingTest, ASelectionThatTheHostAnswersWithNewLightsWritesNoList)
{
    auto& brightness = host.addSource("brightness", 0.0f);
    for (const char* name : {"distance", "elevation", "spreads"})
        host.addSource(name, 0.0f);
    host.addSource("color", 0U);
    auto& list = showLights("0.25;0.5;2;0.6;0.8;0;0.5;0.75;255;1;|0.75;0.5;1;1;0;0;0.25;0.5;65280;2;|",
        R"( brightness="brightness" distance="distance" elevation="elevation" spreads="spreads")"
        R"( directional-color="color")");
    const LightsReplacer host(brightness, list);
    TextRecorder written(list);

    // The new lights are selected while the first selection still writes its values, which write no list either.
    user.click(at(150, 150));
    EXPECT_EQ(written.texts, Texts{"0.5;0.5;1;1;0;0;0.25;0.5;255;5;|"});
}

// The host answers the selection of the first new light with a list of its own: the editor shows that list and
// nothing more of the list it was taking.
TEST_F(LightingTest, ANewerListTakenWhileANewLightIsSelectedEndsTheOlderOne)
{
    auto& brightness = host.addSource("brightness", 0.0f);
    for (const char* name : {"distance", "elevation", "spreads"})
        host.addSource(name, 0.0f);
    auto& list = showLights("",
        R"( brightness="brightness" distance="distance" elevation="elevation")"
        R"( spreads="spreads")");
    const LightsReplacer host(brightness, list);

    list = "0.25;0.5;1;0;-1;0;0.5;0.75;255;1;|0.75;0.5;1;0;-1;0;0.5;0.75;65280;2;|";
    std::vector<int> shown;
    for (const auto& subview : editorView().subviews()) {
        if (const auto* marker = dynamic_cast<const TAApplyLightingElementView*>(subview.get()))
            shown.push_back(marker->itemId());
    }
    EXPECT_EQ(shown, std::vector<int>{5});
    EXPECT_EQ(list.getValue(), "0.5;0.5;1;1;0;0;0.25;0.5;255;5;|");
}

} // namespace Tavon::Ardenix::Testing
