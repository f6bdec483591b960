/*
 * Checks how cursor ids turn into the current cursor, which is one for the whole process. The
 * fixture writes a small table with one picture and has the framework read it, then each test sets
 * or transforms cursors by id and inspects the result. What was read or transformed lasts until
 * reinitialize(), so a test that alters the table file calls it again.
 */
#include "Platform/Views/Cursor.h"

#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Public/ICursor.h"

#include <array>
#include <cstdio>
#include <numbers>

namespace Tavon::Ardenix::Testing {

using Platform::Cursor;
using Shape = Cursor::Shape;

class CursorTest : public FrameworkTest {
protected:
    static constexpr int kBrush = 10;

    CursorTest()
    {
        uiFiles.write("Framework/Cursors/cursors.xml", R"(
            <cursors>
                <cursor id="10" img="Brush.png" hotspot-x="1" hotspot-y="2"/>
                <cursor id="-1" img="Brush.png" hotspot-x="left"/>
                <cursor id="2" img="Brush.png"/><cursor id="2"/>
                <cursor id="11" img="Missing.png"/>
                <cursor img="Brush.png"/><other id="12" img="Brush.png"/>
            </cursors>)");
        uiFiles.write("Framework/Cursors/Brush.png", solidPNG(16, 8));
        // The framework already exists when these files are written, so the table has to be read
        // again.
        cursors.reinitialize();
    }

    // The current cursor outlives the fixture, so the arrow is put back for the next test.
    ~CursorTest() override { Cursor::arrowCursor().set(); }

    Framework::ICursor& cursors = *framework->Cursor();
};

TEST_F(CursorTest, PicturesWinOverSystemCursorsAndUnknownIdsChangeNothing)
{
    cursors.setCursor(kBrush);
    EXPECT_EQ(Cursor::currentCursor().hotSpot(), Platform::Point(1, 2));

    cursors.setCursor(Framework::ICursor::kArrow);
    EXPECT_EQ(Cursor::currentCursor().shape(), Shape::Picture);
    EXPECT_EQ(Cursor::currentCursor().hotSpot(), Platform::Point(0, 0));

    // The first id sets the crosshair and the others must leave it: 11 names a picture that does
    // not exist, 12 is not a cursor element, and the entry without an id does not count as 0.
    for (const int id : {Framework::ICursor::kCrosshair, 11, 12, 0}) {
        cursors.setCursor(id);
        EXPECT_EQ(Cursor::currentCursor().shape(), Shape::Crosshair) << id;
    }

    cursors.showCursor(false);
    EXPECT_TRUE(Cursor::isHidden());
    cursors.showCursor(true);
    EXPECT_FALSE(Cursor::isHidden());
}

TEST_F(CursorTest, ATransformedCursorStaysUntilTheTableIsReadAgain)
{
    unsigned int red = 0x00FF0000;
    cursors.transformCursor(kBrush, red, 0.0005f);
    const auto tinted = Cursor::currentCursor();
    std::array<std::uint8_t, Platform::kBytesPerPixel> pixel{};
    tinted.image().subImage(4, 4, 1, 1).copyPixels(pixel.data(), Platform::PixelFormat::RGBA);
    EXPECT_GT(pixel[0], pixel[2]);
    EXPECT_EQ(tinted.image().size(), Platform::Size(16, 8));
    EXPECT_EQ(tinted.hotSpot(), Platform::Point(1, 2));

    // A quarter turn makes 16x8 into 8x16. The hot spot (1, 2) lies (-7, -2) from the old centre
    // (8, 4); turned, that is (2, -7) from the new centre (4, 8), which gives (6, 1).
    cursors.transformCursor(kBrush, red, std::numbers::pi_v<float> / 2);
    const auto turned = Cursor::currentCursor();
    EXPECT_NEAR(turned.image().size().height, 16, 1);
    EXPECT_NEAR(turned.hotSpot().x, 6, 1);

    cursors.setCursor(Framework::ICursor::kCrosshair);
    cursors.setCursor(kBrush);
    EXPECT_EQ(Cursor::currentCursor(), turned);

    cursors.reinitialize();
    cursors.setCursor(kBrush);
    EXPECT_EQ(Cursor::currentCursor().image().size(), Platform::Size(16, 8));
}

TEST_F(CursorTest, WithoutATableOnlyTheArrowAndTheCrosshairAreSet)
{
    std::remove(uiFiles.path("Framework/Cursors/cursors.xml").c_str());
    cursors.reinitialize();
    cursors.setCursor(Framework::ICursor::kCrosshair);
    cursors.setCursor(kBrush);
    EXPECT_EQ(Cursor::currentCursor().shape(), Shape::Crosshair);
    cursors.setCursor(Framework::ICursor::kArrow);
    EXPECT_EQ(Cursor::currentCursor(), Cursor::arrowCursor());

    unsigned int red = 0x00FF0000;
    cursors.transformCursor(kBrush, red, 0.5f);
    EXPECT_EQ(Cursor::currentCursor(), Cursor::arrowCursor());
}

TEST_F(CursorTest, GivesWayToACursorThatAViewHasPushed)
{
    Cursor::openHandCursor().push();
    cursors.setCursor(Framework::ICursor::kCrosshair);
    EXPECT_EQ(Cursor::currentCursor().shape(), Shape::OpenHand);

    // The crosshair set beneath the pushed cursor was kept, so it shows once the stack is empty
    // again.
    Cursor::pop();
    EXPECT_EQ(Cursor::currentCursor().shape(), Shape::Crosshair);
}

} // namespace Tavon::Ardenix::Testing
