#include "Platform/Views/Cursor.h"
#include "Tests/Editors/EditorsTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Public/ICursor.h"

namespace Tavon::Ardenix::Testing {

TEST_F(EditorsTest, ActiveImageReportsWhereThePictureIsDrawn)
{
    picture.makeSolidPicture(20, 20, 0xFF0000FF);
    host.addSource("image", &picture);
    record("down");
    record("drag");
    record("up");
    showEditor(R"(active-image src="data-source:image;" align="top" scale="none" src-index="3")"
               R"( onMouseDown="down" onDrag="drag" onMouseUp="up")",
        100, 100);

    // At the top, in the middle.
    EXPECT_TRUE(looksLike(rgbAt(45, 92), 0xFF0000));
    EXPECT_FALSE(looksLike(rgbAt(45, 8), 0xFF0000));

    user.press(at(45, 92));
    user.dragTo(at(30, 50));
    user.release();
    EXPECT_EQ(heard.front(), "down 5 7");
    EXPECT_EQ(heard[heard.size() - 2], "drag -10 49");
    EXPECT_EQ(heard.back(), "up -10 49");
    EXPECT_EQ(host.cursorId(), -1);
}

TEST_F(EditorsTest, ActiveImageSetsTheHostsCursorAsTheMouseIsReleased)
{
    picture.makeSolidPicture(20, 20, 0xFF0000FF);
    host.addSource("image", &picture);
    auto& cursor = host.addSource("cursor", 7);
    record("down");
    showEditor(
        R"(active-image src="data-source:image;" cursor-source="data-source:cursor;" onMouseDown="down")", 40, 40);

    host.setCursor(0);
    user.press(at(20, 20));
    EXPECT_EQ(host.cursorId(), 0);
    user.release();
    EXPECT_EQ(host.cursorId(), 7);

    cursor = 9;
    user.click(at(25, 25));
    EXPECT_EQ(host.cursorId(), 9);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(EditorsTest, ActiveImageScalesThePictureAsItsSettingAsks)
{
    // A picture of 20 by 10 in a view of 100 square.
    struct Case {
        const char* scale;
        bool filledAtTheSide; // a point 40 right of the centre
        bool filledAbove;     // a point 40 above the centre
    };
    const Case cases[] = {{"none", false, false}, {"proportionally", true, false}, {"independently", true, true}};
    picture.makeSolidPicture(20, 10, 0xFF0000FF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const std::string source = std::string("image-") + c.scale;
        host.addSource(source, &picture);
        showEditor("active-image src='data-source:" + source + ";' scale='" + c.scale + "'", 100, 100);
        EXPECT_TRUE(looksLike(rgbAt(50, 50), 0xFF0000));
        EXPECT_EQ(looksLike(rgbAt(90, 50), 0xFF0000), c.filledAtTheSide);
        EXPECT_EQ(looksLike(rgbAt(50, 90), 0xFF0000), c.filledAbove);
    }
}

TEST_F(EditorsTest, ActiveImageShowsTheCursorItsSourceNames)
{
    picture.makeSolidPicture(20, 20, 0xFF0000FF);
    auto& image = host.addSource("image", &picture);
    auto& cursor = host.addSource("cursor", Framework::ICursor::kArrow);
    showEditor(R"(active-image src="data-source:image;" cursor-source="data-source:cursor;")", 40, 40);
    cursor = Framework::ICursor::kCrosshair;
    EXPECT_EQ(Platform::Cursor::currentCursor().shape(), Platform::Cursor::Shape::Crosshair);
    cursor = Framework::ICursor::kArrow;
    EXPECT_EQ(Platform::Cursor::currentCursor().shape(), Platform::Cursor::Shape::Arrow);

    // A new picture from the host is shown at once.
    Utility::ImageBuffer green;
    green.makeSolidPicture(20, 20, 0xFF00FF00);
    ASSERT_TRUE(looksLike(rgbAt(20, 20), 0xFF0000));
    image.setValue(&green, nullptr);
    user.settle();
    EXPECT_TRUE(looksLike(rgbAt(20, 20), 0x00FF00));
}

TEST_F(EditorsTest, ActiveImageOfAnEmptyPictureDrawsNothingAndStillHearsTheMouse)
{
    host.addSource("image", &picture);
    record("down");
    showEditor(R"(active-image src="data-source:image;" onMouseDown="down")", 40, 40);
    const unsigned int background = rgbAt(38, 38);
    EXPECT_EQ(rgbAt(20, 20), background);
    user.click(at(20, 20));
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(EditorsTest, ActiveImageKeepsShowingAPictureThatTheHostHasFreed)
{
    const std::string file = uiFiles.write("Sky.png", solidPNG(20, 20, 0xFFFF0000));
    auto& path = host.addSource("path", std::wstring(file.begin(), file.end()));
    showEditor(R"(active-image src="data-source:path;" scale="none")", 100, 100);
    EXPECT_TRUE(looksLike(rgbAt(50, 50), 0xFF0000));

    // A path that cannot be read frees the model's picture, and the view is not told.
    path = std::wstring(L"/nowhere/Sky.png");
    editorView().setNeedsDisplay();
    EXPECT_TRUE(looksLike(rgbAt(50, 50), 0xFF0000));
}

TEST_F(EditorsTest, ActiveImagePublishesItsRectangleAgainOnceTheLayoutHasSettled)
{
    auto& rect = host.addSource("rect", Utility::Rect());
    auto& ui = showEditor(R"(active-image rect-src="data-source:rect;")", 40, 30);
    const Utility::Rect placed = rect.getValue();
    EXPECT_EQ(placed.width, 40);
    EXPECT_EQ(placed.height, 30);

    rect = Utility::Rect(1, 2, 3, 4);
    user.wait(0.2);
    EXPECT_EQ(rect.getValue(), Utility::Rect(1, 2, 3, 4));
    user.wait(0.1);
    EXPECT_EQ(rect.getValue(), placed);

    // Once is all.
    rect = Utility::Rect(1, 2, 3, 4);
    user.wait(1);
    EXPECT_EQ(rect.getValue(), Utility::Rect(1, 2, 3, 4));

    // Of three moves in quick succession, the last is published again, a quarter of a second after it.
    Utility::Rect last;
    for (const int x : {1, 2, 3}) {
        ui["e"].moveAndSize(x, 0, 40, 30);
        last = rect.getValue();
        user.wait(0.1);
    }
    rect = Utility::Rect(1, 2, 3, 4);
    user.wait(0.1);
    EXPECT_EQ(rect.getValue(), Utility::Rect(1, 2, 3, 4));
    user.wait(0.1);
    EXPECT_EQ(rect.getValue(), last);
    EXPECT_NE(last.x, placed.x);
    rect = Utility::Rect(1, 2, 3, 4);
    user.wait(1);
    EXPECT_EQ(rect.getValue(), Utility::Rect(1, 2, 3, 4));
}

} // namespace Tavon::Ardenix::Testing
