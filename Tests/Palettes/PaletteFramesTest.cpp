/*
 * Drives palettes with a simulated mouse and checks what each kind of window frame allows: with a
 * title bar, horizontal, chromeless, enhanced, docked, or round as the temporal palette is. A test
 * loads markup or starts a layout, acts through the user object at spots measured from a window's
 * top left corner, then reads back the palette's rectangle, its views or the host's cursor id. The
 * rectangle of a framed palette leaves out the frame, so window sizes are larger by the padding.
 * Platform points count y upwards, palette rectangles downwards.
 */
#include "Tests/Palettes/PalettesTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TemporalPalette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAEnhanceablePaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TATemporalPaletteView.h"

namespace Tavon::Ardenix::Testing {

using Framework::Cocoa::TemporalPalette;
using Utility::Rect;

namespace {

class PaletteFramesTest : public PalettesTest {
protected:
    // The width carries limits while the height is a plain 200. A test that stretches the palette
    // past 300 therefore meets the width's maximum, and the height follows it.
    TemporalPalette& loadTemporal(const std::string& attributes)
    {
        return load(
            R"(<temporal-palette id="t" width="value:200;minimum:150;maximum:300;" height="200" )" + attributes + "/>")
            .get<TemporalPalette>("t");
    }

    static TAEnhanceablePaletteView& headerOf(const std::string& tag)
    {
        return dynamic_cast<TAEnhanceablePaletteView&>(windowOf(tag).nonClientView());
    }

    // Returns void because ASSERT_NE leaves its function with a bare return. The palette must be
    // enhanceable, or the cast in headerOf throws.
    void chooseFromGearMenu(const std::string& tag, const std::string& title)
    {
        const Platform::View* gear = headerOf(tag).contextMenuButtonView();
        ASSERT_NE(gear, nullptr);
        const double width = windowOf(tag).frame().width();
        const double middle = headerOf(tag).titleBarHeight() / 2;
        // The gear is 16 wide and starts 18 from the right edge, so the click at width - 10 hits
        // its middle. With a header 24 high, the middle is 12 and the gear's top lies at 7.
        EXPECT_EQ(gear->frame(), Platform::Rect(width - 18, middle - 5, 16, 10));

        // The choice has to be registered before the click, since it is made while the click is
        // still being handled.
        user.meanwhile([title] { chooseFromMenu({title}); });
        user.click(spotIn(windowOf(tag), width - 10, middle));
    }
};

} // namespace

TEST_F(PaletteFramesTest, TheStyleDecidesTheBorderAndWhatTheMouseCanDo)
{
    const struct {
        std::string attributes;
        // What the frame adds to the palette's size in total, both sides together: a palette 200
        // wide with a padding of 4 has a window 204 wide.
        Platform::Size padding;
        bool moves;
        bool resizes;
    } frames[] = {
        {R"(enhanceable="true")", {4, 16}, true, true},
        {R"(style="orientation:horizontal;")", {13, 2}, true, false},
        {R"(style="border:chromeless;resize:true;")", {4, 4}, false, true},
        {R"(style="border:chromeless;orientation:horizontal;")", {2, 2}, false, false},
    };
    for (const auto& [attributes, padding, moves, resizes] : frames) {
        SCOPED_TRACE(attributes);
        auto& palette = loadPalette(R"(x="300" y="300" width="200" height="100" )" + attributes);
        palette.show();
        EXPECT_EQ(palette.paletteViewPadding(), padding);

        // One spot serves all four frames: 11 down lies in the title bar on top, and 9 across lies
        // in the 13 wide grip of a horizontal one. It is also clear of the resize zone along the
        // left edge.
        const Spot grip = spotIn(windowOf(palette), 9, 11);
        user.drag(grip, grip.movedBy(50, 0));
        // The last point inside the right edge, for instance 203 in a window 204 wide.
        const Spot edge = spotIn(windowOf(palette), 199 + padding.width, 50);
        user.drag(edge, edge.movedBy(30, 0));
        EXPECT_EQ(palette.getObjectRect(), Rect(moves ? 350 : 300, 300, resizes ? 230 : 200, 100));
        palette.hide();
    }
}

TEST_F(PaletteFramesTest, EachFrameShowsTheCursorOfWhatThePointerCanDoThere)
{
    auto& round = loadTemporal({});
    round.show();
    // The first spot is on the ring, 84 from the centre. The second is outside the ring but near
    // the right edge of the square window, and takes the cursor of a side edge. The third is in
    // the middle.
    for (const auto& [x, y, cursor] : {std::tuple{184.0, 100.0, 400}, {198, 190, 149}, {100, 100, -1}}) {
        user.hover(spotIn(windowOf(round), x, y));
        EXPECT_EQ(host.cursorId(), cursor) << x << ", " << y;
    }
    round.hide();

    auto& bar = loadPalette(R"(x="300" y="300" width="200" height="100" style="orientation:horizontal;")");
    bar.show();
    const Platform::Size size = windowOf(bar).frame().size;
    for (const auto& [x, y] :
        {std::pair{size.width - 1, 50.0}, {100, size.height - 1}, {size.width - 1, size.height - 1}}) {
        user.hover(spotIn(windowOf(bar), x, y));
        EXPECT_EQ(host.cursorId(), ICursorServices::kNoCursor) << x << ", " << y;
    }
}

TEST_F(PaletteFramesTest, AnEnhancedHeaderCentresItsButtonsAndADoubleClickBelowItCollapsesNothing)
{
    start(palette(300, 200, group(panel("A")), R"(enhanceable="true")"));
    auto& palette = dynamic_cast<Framework::Cocoa::Palette&>(paletteOf("A"));
    palette.setEnhanced(true);
    const TAEnhanceablePaletteView& header = headerOf("A");
    // The palette begins 2 below the header of 24. The buttons are centred in those 24, so a gear
    // 10 high starts at 7.
    EXPECT_EQ(header.paletteViewOrigin(), Platform::Point(2, 26));
    for (const Platform::View* button :
        std::initializer_list<const Platform::View*>{header.contextMenuButtonView(), windowOf("A").closeButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->frame().y(), (24 - button->frame().height()) / 2);
    }

    const double height = windowOf("A").frame().height();
    // The spots at 25 and 23 lie on either side of the header's lower edge at 24.
    user.doubleClick(spotIn(windowOf("A"), 100, 25));
    EXPECT_FALSE(palette.isCollapsed());
    EXPECT_EQ(windowOf("A").frame().height(), height);
    user.doubleClick(spotIn(windowOf("A"), 100, 23));
    EXPECT_TRUE(palette.isCollapsed());
    EXPECT_EQ(header.paletteViewPadding(), Platform::Size(4, 24));
}

TEST_F(PaletteFramesTest, ATemporalPaletteIsCentredInWholePixelsAndItsRingTakesItsRadiiFromTheWidth)
{
    host.setScreenRect({0, 0, 1441, 900});
    auto& palette = load(R"(<temporal-palette id="t" width="200" height="120"/>)").get<TemporalPalette>("t");
    // Centring gives (1441 - 200) / 2 = 620.5, which is cut to 620, and (900 - 120) / 2 = 390.
    EXPECT_EQ(palette.getObjectRect(), Rect(620, 390, 200, 120));
    for (const auto& [x, inRing] : {std::pair{180, false}, {181, true}, {187, true}, {188, false}})
        EXPECT_EQ(palette.isCursorInResizeArea(x, 60), inRing) << x;
}

TEST_F(PaletteFramesTest, DocksLieFlatSideBySide)
{
    start(dock("top", bar("Top")) + dock("right", group(panel("A"))));
    const Platform::Rect frame = windowOf("A").frame();
    EXPECT_EQ(frame.maxY(), windowOf("Top").frame().minY());
    EXPECT_FALSE(windowOf("A").hasShadow());
    // In a floating palette a spot 2 from the left edge would resize it. A docked one must neither
    // resize nor move.
    user.drag(spotIn(windowOf("A"), 2, 600), Platform::Point(900, 500));
    EXPECT_EQ(windowOf("A").frame(), frame);
}

TEST_F(PaletteFramesTest, AnEnhancedPaletteIsRenamedAndCollapsedAndComesBackSo)
{
    host.addStrings("MenuEnhancedPaletteGear", {{"EnhancedGroup", "Enhance"}, {"Rename", "Rename"}});
    start(palette(300, 200, group(panel("A")), R"(enhanceable="true")"));
    const double plainHeight = windowOf("A").frame().height();
    // The palette is not enhanced yet, so this must collapse nothing, or the height compared below
    // would be off. Enhancing then raises the frame's share from 16 to 28, which is the 12 more.
    user.doubleClick(titleBarOf("A"));
    chooseFromGearMenu("A", "Enhance");
    EXPECT_EQ(windowOf("A").frame().height(), plainHeight + 12);

    chooseFromGearMenu("A", "Rename");
    user.type("Inks\n");
    EXPECT_EQ(paletteOf("A").getTitle(), L"Inks");
    EXPECT_TRUE(headerOf("A").titleViewController().titleTextField().isHidden());

    user.doubleClick(spotIn(windowOf("A"), 100, 12));
    EXPECT_EQ(windowOf("A").frame().height(), 24);

    restartAndReadLayout();
    EXPECT_TRUE(paletteOf("A").isEnhanced() && paletteOf("A").isCollapsed());
    EXPECT_EQ(windowOf("A").frame().height(), 24);
    EXPECT_EQ(headerOf("A").titleViewController().titleLabel().stringValue().utf8(), "Inks");
}

TEST_F(PaletteFramesTest, ATemporalPaletteAppearsRoundWhereItsSourceSays)
{
    auto& centered = host.addSource("centered-temporal-palette", false);
    auto& palette = loadTemporal(R"(data-source="centered-temporal-palette" alpha="0.5" style="close:true;")");
    EXPECT_EQ(palette.getObjectRect(), Rect(860, 440, 200, 200));
    // The client area runs from 19 to 181, where the ring begins. The close style brings no button
    // here.
    EXPECT_EQ(palette.getClientRect(), Rect(19, 19, 162, 162));
    EXPECT_EQ(windowOf(palette).closeButton(), nullptr);

    palette.move(10, 10);
    palette.show();
    EXPECT_EQ(palette.getObjectRect().x, 10);
    // While the source is false the palette stays where it was moved. Once it is true, showing
    // centres the palette again, even though it is already on the screen.
    centered.setValue(true, nullptr);
    palette.show();
    user.settle();
    EXPECT_EQ(palette.getObjectRect().x, 860);
    EXPECT_NEAR(user.pixel(spotIn(windowOf(palette), 100, 100)).alpha(), 0.5, 0.01);
    // This spot is 80 across and 80 down from the centre, about 113 away, and so outside the
    // circle.
    EXPECT_EQ(user.pixel(spotIn(windowOf(palette), 20, 180)).alpha(), 0);

    host.addSource("pinned-temporal-palette", false);
    auto& pinned = loadTemporal(R"(data-source="pinned-temporal-palette")");
    // The pointer is at 400 across and, on a screen 1080 high, 400 down. A palette of 200 centred
    // there starts at (300, 300).
    user.hover(Platform::Point(400, 680));
    pinned.show();
    EXPECT_EQ(pinned.getObjectRect(), Rect(300, 300, 200, 200));
}

TEST_F(PaletteFramesTest, TheRimResizesAboutTheCentreByThePointersPlaceAlone)
{
    auto& palette = loadTemporal({});
    palette.show();
    EXPECT_TRUE(palette.isCursorInResizeArea(181, 100) && palette.isCursorInResizeArea(187, 100));
    EXPECT_FALSE(palette.isCursorInResizeArea(180, 100) || palette.isCursorInResizeArea(188, 100));

    const Spot rim = spotIn(windowOf(palette), 184, 100);
    user.press(rim);
    // Going out, back and out again must give the same as going out once. At 10 outwards each side
    // moves by 10, so 200 becomes 220 and x goes from 860 to 850.
    for (const double outwards : {10, 5, 10})
        user.dragTo(rim.movedBy(outwards, 0));
    EXPECT_EQ(palette.getObjectRect(), Rect(850, 430, 220, 220));
    // The maximum of 300 stops the growth, and the centre stays at (960, 540): 960 - 150 = 810.
    user.dragTo(rim.movedBy(400, 0));
    user.release();
    EXPECT_EQ(palette.getObjectRect(), Rect(810, 390, 300, 300));

    const Spot middle = spotIn(windowOf(palette), 150, 150);
    user.drag(middle, middle.movedBy(-800, 0));
    EXPECT_EQ(palette.getObjectRect(), Rect(10, 390, 300, 300));
}

TEST_F(PaletteFramesTest, TheIconOfATemporalPaletteOpensItsMenu)
{
    uiFiles.write("CommandBars.xml",
        "<uiConfig><commandBars><commandBarData type='menu' guid='ColorWheelContextMenu'><item guidRef='Save'/>"
        "</commandBarData></commandBars></uiConfig>");
    auto& palette = loadTemporal({});
    palette.show();

    std::vector<std::string> seen;
    user.meanwhile([&] {
        seen = openMenuItems();
        dismissMenu();
    });
    // The icon lies about 85 from the centre, as far out as the ring, yet a click there opens the
    // menu.
    user.click(spotIn(windowOf(palette), 160, 40));
    EXPECT_EQ(seen.size(), 1U);

    const Spot middle = spotIn(windowOf(palette), 100, 100);
    user.drag(middle, middle.movedBy(-800, 0));
    EXPECT_EQ(palette.getObjectRect(), Rect(60, 440, 200, 200));
}

TEST_F(PaletteFramesTest, ATemporalPaletteHidesUnlessItsSourcePinsIt)
{
    auto& pinned = host.addSource("pinned", true);
    auto& name = host.addSource<std::string>("name", "pinned");
    // Two steps lead to the pin: the attribute is bound to the source "name", whose text in turn
    // names the source "pinned".
    auto& palette = loadTemporal(R"(auto-hide-data-source="data-source:name;" style="auto-hide:true;")");
    EXPECT_EQ(name.getValue(), "pinned");

    palette.show();
    palette.onLostFocus();
    EXPECT_TRUE(windowOf(palette).isVisible());
    pinned.setValue(false, nullptr);
    user.click(Platform::Point(10, 10));
    EXPECT_FALSE(windowOf(palette).isVisible());
}

} // namespace Tavon::Ardenix::Testing
