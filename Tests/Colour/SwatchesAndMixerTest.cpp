#include "DataBinding/Client/EventArguments.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Views/Cursor.h"
#include "Platform/Views/Screen.h"
#include "Tests/Colour/ColorTest.h"
#include "Vantaframe/Public/ICursor.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Colour/TAColorSwatchView.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix::Testing {

using Platform::Color;

class SwatchesAndMixerTest : public ColorTest {
protected:
    /// "R: 6i, G: 255 - 6i, B: 100" for each index i.
    static std::wstring swatchText(int index)
    {
        return L"R: " + std::to_wstring(6 * index) + L", G: " + std::to_wstring(255 - 6 * index) + L", B: 100";
    }

    static Color swatchColor(int index) { return colorWithPixel(6 * index << 16 | (255 - 6 * index) << 8 | 100); }

    Example::ListSource<int>& addSwatches(int count)
    {
        std::vector<Example::ListSource<int>::Item> items;
        items.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            items.push_back({index, swatchText(index)});
        return host.addList<int>("swatches", std::move(items));
    }
};

TEST_F(SwatchesAndMixerTest, StripShowsTheSwatchesThatFitAndReportsTheOnePressed)
{
    auto& list = addSwatches(40);
    std::vector<std::pair<int, bool>> pressed;
    host.addResponder("swatch", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        const auto& hit = dynamic_cast<const DataBinding::IColorSwatchEventArgs&>(*arguments);
        pressed.emplace_back(hit.indexOfAffectedColor(), hit.shouldPushColor());
    });
    // Twelve square slots: the first eight, the anchor 34, and the last three.
    auto& ui = showSized(R"(color-swatch-strip id="strip" data-source="swatches" onClick="swatch")", 120, 10);
    const auto& strip = ui.view("strip");
    const auto slot = [&](int index) { return Spot(strip, {10.0 * index + 5, 5}); };
    const int shown[] = {0, 1, 2, 3, 4, 5, 6, 7, 34, 37, 38, 39};
    for (int i = 0; i < std::ssize(shown); ++i)
        EXPECT_TRUE(isNear(user.pixel(slot(i)), swatchColor(shown[i]).red(), swatchColor(shown[i]).green(),
            swatchColor(shown[i]).blue()))
            << i;

    user.click(slot(8));
    user.click(slot(9), Platform::kCommandKeyMask);
    EXPECT_EQ(pressed, (std::vector<std::pair<int, bool>>{{34, true}, {37, false}}));
    // Disabled, the strip reports no swatch.
    ui["strip"].disable();
    user.click(slot(8));
    ui["strip"].enable();
    EXPECT_EQ(pressed.size(), 2U);

    // A text of any length is read and kept; a text in another form is no swatch. The two swatches share the row.
    const std::wstring longText = L"R: 255, G: 0, B: 0, " + std::wstring(300, L'x');
    list.setItems({{0, L"white"}, {1, longText}, {2, swatchText(2)}});
    user.settle();
    const Spot first(strip, {30, 5});
    EXPECT_TRUE(isNear(user.pixel(first), 1, 0, 0));
    EXPECT_EQ(user.toolTipAt(first), Platform::String(longText).utf8());
    EXPECT_TRUE(
        isNear(user.pixel(Spot(strip, {90, 5})), swatchColor(2).red(), swatchColor(2).green(), swatchColor(2).blue()));
}

// The swatches are as high as the strip was when its width last changed; a new height alone changes nothing.
TEST_F(SwatchesAndMixerTest, ANewWidthRefitsTheSwatchesAndANewHeightAloneDoesNot)
{
    addSwatches(40);
    auto& ui = show(R"(<color-swatch-strip id="strip" data-source="swatches" width="120" height="10"/>)");
    const Platform::CollectionView& swatches = *dynamic_cast<TAColorSwatchView&>(ui.view("strip")).collectionView();
    EXPECT_EQ(swatches.minItemSize(), Platform::Size(10, 10));
    EXPECT_EQ(swatches.numberOfItems(), 12);

    ui["strip"].moveAndSize(0, 0, 120, 20);
    user.settle();
    EXPECT_EQ(swatches.minItemSize(), Platform::Size(10, 10));
    EXPECT_EQ(swatches.numberOfItems(), 12);

    ui["strip"].moveAndSize(0, 0, 100, 20);
    user.settle();
    EXPECT_EQ(swatches.minItemSize(), Platform::Size(20, 20));
    EXPECT_EQ(swatches.numberOfItems(), 5);
}

TEST_F(SwatchesAndMixerTest, ASwatchIsARoundedSquareOnePointInAndAStripWithoutRoomOrItemsShowsNone)
{
    auto& list = addSwatches(40);
    auto& ui = show(R"(<color-swatch-strip id="strip" data-source="swatches" width="120" height="20"/>)");
    auto& strip = ui.view("strip");
    const Platform::CollectionView& swatches = *dynamic_cast<TAColorSwatchView&>(strip).collectionView();
    // The first slot is 20 wide: the swatch is 18 square, 1 point in from each edge, with a black border and round
    // corners.
    const Color first = swatchColor(0);
    const auto shows = [&](Platform::Point point, const Color& color) {
        return isNear(user.pixel(Spot(strip, point)), color.red(), color.green(), color.blue());
    };
    const Color background = user.pixel(Spot(strip, {10, 0.5}));
    EXPECT_FALSE(shows({10, 0.5}, first));
    EXPECT_FALSE(shows({10, 19.5}, first));
    EXPECT_TRUE(shows({10, 10}, first));
    EXPECT_TRUE(isNear(user.pixel(Spot(strip, {1.5, 10})), first.red() / 2, first.green() / 2, first.blue() / 2, 0.04));
    const Color corner = user.pixel(Spot(strip, {1.5, 1.5}));
    EXPECT_FALSE(isNear(corner, first.red() / 2, first.green() / 2, first.blue() / 2, 0.04));
    EXPECT_FALSE(isNear(corner, background.red(), background.green(), background.blue(), 0.04));

    // A strip narrower than it is high has room for no slot and shows the anchor alone; an empty list shows none.
    ui["strip"].moveAndSize(0, 0, 15, 20);
    user.settle();
    EXPECT_EQ(swatches.numberOfItems(), 1);
    ui["strip"].moveAndSize(0, 0, 120, 20);
    user.settle();
    EXPECT_EQ(swatches.numberOfItems(), 6);
    list.setItems({});
    user.settle();
    EXPECT_EQ(swatches.numberOfItems(), 0);
}

TEST_F(SwatchesAndMixerTest, ThePadShowsTheToolsCursorWhileThePointerIsOverIt)
{
    auto& tool = host.addSource<int>("current-mixer-tool", 0);
    auto& changed = host.addSource("mixer-changed", false);
    host.mixer.announceTo(&changed);
    host.mixer.setToolCursor(Framework::ICursor::kCrosshair);
    const auto& pad = showSized(R"(colormixer id="mixer" data-source="mixer-changed")", 100, 80).view("mixer");
    Platform::Cursor::arrowCursor().set();

    user.hover(Spot(pad, {30, 30}));
    user.hover(Spot(pad, {40, 30}));
    EXPECT_EQ(Platform::Cursor::currentCursor().shape(), Platform::Cursor::Shape::Crosshair);
    // Another tool shows its own cursor at once; leaving the pad gives back the cursor it found.
    host.mixer.setToolCursor(Framework::ICursor::kArrow);
    tool = 1;
    EXPECT_NE(Platform::Cursor::currentCursor().shape(), Platform::Cursor::Shape::Crosshair);
    host.mixer.setToolCursor(Framework::ICursor::kCrosshair);
    user.hover(Spot(pad, {50, 30}));
    EXPECT_EQ(Platform::Cursor::currentCursor().shape(), Platform::Cursor::Shape::Crosshair);
    user.hover(Spot(Platform::Point(1500, 900)));
    EXPECT_EQ(Platform::Cursor::currentCursor(), Platform::Cursor::arrowCursor());
}

TEST_F(SwatchesAndMixerTest, ThePadBlendsTheHostsPaintByItsOpacity)
{
    auto& changed = host.addSource("mixer-changed", false);
    host.mixer.announceTo(&changed);
    auto& ui = show(R"(<colormixer id="mixer" data-source="mixer-changed" width="value:100;minimum:20;" height=)"
        + fixed(80) + "/>");
    const auto& pad = ui.view("mixer");
    const auto padPixel = [&](int x, int y) { return user.pixel(Spot(pad, {x + 0.5, 80 - y - 0.5})); };
    host.mixer.setPixel(30, 30, 0x80FF0000);
    host.mixer.setPixel(40, 30, 0x00FF0000);
    host.mixer.setPixel(50, 30, 0xFF0000FF);
    // A new width renders the whole pad again.
    ui["mixer"].moveAndSize(0, 0, 90, 80);
    user.settle();
    const double half = 0x80 / 255.0;
    EXPECT_TRUE(isNear(padPixel(30, 30), half + (1 - half) * 0xF4 / 255.0, (1 - half) * 0xF0 / 255.0,
        (1 - half) * 0xE8 / 255.0, 2.0 / 255));
    EXPECT_TRUE(isNear(padPixel(40, 30), 0xF4 / 255.0, 0xF0 / 255.0, 0xE8 / 255.0));
    EXPECT_TRUE(isNear(padPixel(50, 30), 0, 0, 1));
    // The border: two points of mid grey all round.
    EXPECT_TRUE(isNear(padPixel(45, 0), 160 / 255.0, 160 / 255.0, 160 / 255.0));
}

// Until the host's canvas is ready the pad asks it for nothing and shows its background in its border; once it is,
// the next display renders the whole pad.
TEST_F(SwatchesAndMixerTest, APadWhoseCanvasIsNotReadyShowsOnlyItsBackgroundAndBorder)
{
    auto& changed = host.addSource("mixer-changed", false);
    host.mixer.announceTo(&changed);
    host.mixer.setPreparable(false);
    host.mixer.setPixel(50, 40, 0xFFFF0000);
    auto& pad = showSized(R"(colormixer id="mixer" data-source="mixer-changed")", 100, 80).view("mixer");
    const auto padPixel = [&](int x, int y) { return user.pixel(Spot(pad, {x + 0.5, 80 - y - 0.5})); };
    EXPECT_TRUE(isNear(padPixel(50, 40), 0xF4 / 255.0, 0xF0 / 255.0, 0xE8 / 255.0));
    EXPECT_TRUE(isNear(padPixel(50, 0), 160 / 255.0, 160 / 255.0, 160 / 255.0));
    EXPECT_TRUE(host.mixer.renderedRegions().empty());

    host.mixer.setPreparable(true);
    host.mixer.prepare();
    pad.setNeedsDisplay();
    EXPECT_TRUE(isNear(padPixel(50, 40), 1, 0, 0));
    EXPECT_EQ(host.mixer.renderedRegions(), (std::vector<Utility::Rect>{{0, 0, 100, 80}}));
}

// The pad was disabled when the button went down and is enabled before it comes up: the drags that follow belong to
// no stroke of the pad, and the host hears none of them.
TEST_F(SwatchesAndMixerTest, APadPassesOnNoDragWithoutItsPress)
{
    auto& changed = host.addSource("mixer-changed", false);
    auto& allowed = host.addSource("pad-allowed", false);
    host.mixer.announceTo(&changed);
    const auto& pad =
        showSized(R"(colormixer id="mixer" data-source="mixer-changed" enabled="data-source:pad-allowed")", 100, 80)
            .view("mixer");
    user.press(Spot(pad, {20.5, 40.5}));
    allowed = true;
    user.dragTo(Spot(pad, {60.5, 40.5}));
    user.release();
    // The release itself is passed on, as every release is.
    EXPECT_EQ(host.mixer.mouse(), std::vector<std::string>{"up 60 39"});

    // The next press starts a stroke that is heard all along.
    user.drag(Spot(pad, {20.5, 40.5}), Spot(pad, {60.5, 40.5}));
    EXPECT_EQ(host.mixer.mouse().back(), "up 60 39");
    EXPECT_NE(std::ranges::find(host.mixer.mouse(), std::string("down 20 39")), host.mixer.mouse().end());
}

TEST_F(SwatchesAndMixerTest, MixerStrokeRendersOnlyTheHostsDirtyRectangle)
{
    auto& changed = host.addSource("mixer-changed", false);
    host.mixer.announceTo(&changed);
    const auto& pad = showSized(R"(colormixer id="mixer" data-source="mixer-changed")", 100, 80).view("mixer");
    const auto padPixel = [&](int x, int y) { return user.pixel(Spot(pad, {x + 0.5, 80 - y - 0.5})); };
    const Color background = padPixel(80, 70);
    EXPECT_TRUE(isNear(background, 0xF4 / 255.0, 0xF0 / 255.0, 0xE8 / 255.0));
    EXPECT_EQ(host.mixer.renderedRegions(), (std::vector<Utility::Rect>{{0, 0, 100, 80}}));

    // The host changes a pixel without saying so, and the colour of its background with the next stroke.
    host.mixer.setPixel(80, 70, 0xFFFF0000);
    host.mixer.setBackgroundColor(static_cast<int>(0xFF00FF00));
    user.drag(Spot(pad, {20.5, 60.5}), Spot(pad, {40.5, 60.5}));
    user.click(Spot(pad, {50, 80}));

    const auto& regions = host.mixer.renderedRegions();
    ASSERT_GT(regions.size(), 3U);
    for (std::size_t i = 1; i < regions.size(); ++i)
        EXPECT_LE(regions[i].width * regions[i].height, 13 * 13) << i;
    // The dab at the top edge reached above the pad: moved down onto it, and not cut.
    EXPECT_EQ(regions.back(), Utility::Rect(44, 0, 13, 13));
    EXPECT_EQ(host.mixer.mouse().front(), "enter");
    EXPECT_EQ(host.mixer.mouse()[1], "down 20 19");
    EXPECT_EQ(host.mixer.mouse().back(), "up 50 0");
    EXPECT_TRUE(isNear(padPixel(30, 19), 0x20 / 255.0, 0x60 / 255.0, 0xC0 / 255.0));
    EXPECT_TRUE(isNear(padPixel(80, 70), 0, 1, 0));
    EXPECT_TRUE(isNear(padPixel(90, 10), 0, 1, 0));
}

TEST_F(SwatchesAndMixerTest, APadMadeNarrowerAndWideAgainStillShowsThePaintItHid)
{
    auto& changed = host.addSource("mixer-changed", false);
    host.mixer.announceTo(&changed);
    auto& ui = show(R"(<colormixer id="mixer" data-source="mixer-changed" width="value:100;minimum:20;" height=)"
        + fixed(80) + "/>");
    const auto& pad = ui.view("mixer");
    const auto padPixel = [&](int x, int y) { return user.pixel(Spot(pad, {x + 0.5, 80 - y - 0.5})); };
    user.drag(Spot(pad, {70.5, 40.5}), Spot(pad, {90.5, 40.5}));
    ASSERT_TRUE(isNear(padPixel(90, 40), 0x20 / 255.0, 0x60 / 255.0, 0xC0 / 255.0));

    for (const int width : {50, 100}) {
        ui["mixer"].moveAndSize(0, 0, width, 80);
        user.settle();
    }
    EXPECT_EQ(pad.frame().width(), 100);
    EXPECT_TRUE(isNear(padPixel(90, 40), 0x20 / 255.0, 0x60 / 255.0, 0xC0 / 255.0));
    EXPECT_TRUE(isNear(padPixel(30, 40), 0xF4 / 255.0, 0xF0 / 255.0, 0xE8 / 255.0));
}

// On a screen of two pixels a point the pad has as many: the host paints in them and hears of the pointer in them, and
// each of its pixels is one on the screen, as sharp as everything around it.
TEST_F(SwatchesAndMixerTest, OnAScreenOfTwoPixelsAPointThePadHasTwoPixelsAPoint)
{
    std::vector<Platform::Screen> sharp = Platform::Screen::screens();
    ASSERT_FALSE(sharp.empty());
    for (Platform::Screen& screen : sharp)
        screen.backingScaleFactor = 2;
    const Platform::Handle screens = Platform::Screen::replaceScreens(sharp);

    auto& changed = host.addSource("mixer-changed", false);
    host.mixer.announceTo(&changed);
    auto& pad = showSized(R"(colormixer id="mixer" data-source="mixer-changed")", 100, 80).view("mixer");
    user.settle();
    EXPECT_EQ(host.mixer.renderedRegions(), (std::vector<Utility::Rect>{{0, 0, 200, 160}}));

    user.click(Spot(pad, {20.25, 60.25}));
    EXPECT_EQ(host.mixer.mouse()[1], "down 40 39");

    // The dab of radius 6 ends between the two pixels of one point.
    const Platform::Bitmap shown(pad.snapshot(2), Platform::PixelFormat::PremultipliedARGB);
    const auto shownPixel = [&](int x, int y) {
        const std::uint8_t* bytes = shown.pixelAt(x, y);
        return std::vector<int>{bytes[1], bytes[2], bytes[3]};
    };
    EXPECT_EQ(shownPixel(46, 39), (std::vector<int>{0x20, 0x60, 0xC0}));
    EXPECT_EQ(shownPixel(47, 39), (std::vector<int>{0xF4, 0xF0, 0xE8}));
}

// A pad that a user's file makes larger than a canvas of 4096 pixels a side has fewer pixels a point, the same both
// ways, and the pointer reaches the host in them: what the pad and the host keep stays bounded.
TEST_F(SwatchesAndMixerTest, APadLargerThanACanvasCanBeHasFewerPixelsAPoint)
{
    auto& pad = show(R"(<container width="300" height="200"><colormixer id="mixer" x="0" y="0" width="8192")"
                     R"( height="6144"/></container>)")
                    .view("mixer");
    user.settle();
    ASSERT_FALSE(host.mixer.renderedRegions().empty());
    EXPECT_EQ(host.mixer.renderedRegions().front(), (Utility::Rect{0, 0, 4096, 3072}));

    user.click(Spot(pad, {20.25, 6100.25}));
    EXPECT_EQ(host.mixer.mouse()[1], "down 10 21");
}

} // namespace Tavon::Ardenix::Testing
