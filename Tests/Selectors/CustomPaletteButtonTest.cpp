/*
 * Drives custom palette buttons with simulated mouse and keyboard input and checks what the host
 * is told, what the model reports and which pixels are drawn. The fixture writes the layouts,
 * starts the workspace and makes one empty palette; each test adds its buttons to that palette and
 * acts on them through the simulated user. The host logs its callbacks as lines of text, and
 * takeNotices() hands them over and empties the log, so each check covers only what happened since
 * the previous call. Geometry, modes and colours are read from the model button, while fading,
 * badge and title are read from its view.
 */
#include "Platform/Views/Window.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACustomPaletteButton.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::AttributeMap;
using Framework::CustomPaletteButton;
using Framework::IFrameworkObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// In the buffer form, 0xAABBGGRR.
constexpr std::uint32_t kRed = 0xFF0000FF;

// Keeps the calls as text in one list, so that a test can check their order as well as their
// values. The parameters are 16 bits wide, so a larger number has already been cut down when it is
// written here.
struct GridEntry : Framework::ICustomPalCommand {
    void setGridRow(std::int16_t row) override { calls.push_back("row " + std::to_string(row)); }
    void setGridCol(std::int16_t column) override { calls.push_back("col " + std::to_string(column)); }
    void setGridSpanCol(std::int16_t columns) override { calls.push_back("span " + std::to_string(columns)); }

    std::vector<std::string> calls;
};

/// The host's custom palette 7, which it fills with buttons for its items.
class CustomPaletteButtonTest : public WorkspaceTest {
protected:
    // The layout files and the items' pictures are in place before start(), and layouts() is used
    // only after it.
    CustomPaletteButtonTest()
    {
        writeUI("Framework/Palettes/Custom/panel.xml",
            R"(<panel flow="grid" flow-cell-width="32" flow-cell-height="32" width="140" height="80"/>)");
        // The file's name is the "button" that add() asks for when it makes a button.
        writeUI("Framework/Palettes/Custom/button.xml", R"(<custom-pal-button caption="Item"/>)");
        for (const char* item : {"brush", "eraser", "smudge"})
            host.customPaletteItem(item).icon.makeSolidPicture(32, 32, kRed);
        start({});
        AttributeMap attributes{{"custom-palette-id", "7"}, {"caption", "Mine"}};
        palette = layouts().createNewCustomPalette({300, 200, 1, 1}, attributes);
        // Drops whatever the start and the new palette logged, since the tests count notices
        // exactly.
        takeNotices();
    }

    // Makes a button for the item in the given column of row 0, unless the caller's attributes
    // name another row: a map's insert keeps a key that is already there. The palette is flowed
    // and the user settled before the button is returned, because the tests aim at its place at
    // once.
    CustomPaletteButton& add(const std::string& item, int column, AttributeMap attributes = {})
    {
        attributes.insert({{"item-id", item}, {"grid-row", "0"}, {"grid-col", std::to_string(column)}});
        IFrameworkObject* made = layouts().createCustomPaletteObject("button", palette, &attributes);
        palette->flow();
        user.settle();
        return dynamic_cast<CustomPaletteButton&>(*made);
    }

    // Goes from the model to its Cocoa side and from there to the view. Both casts are to
    // references, so a button or view of another type throws std::bad_cast instead of giving null.
    static TACustomPaletteButton& viewOf(CustomPaletteButton& button)
    {
        return dynamic_cast<TACustomPaletteButton&>(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(button).view());
    }

    /// Whether the host heard of a move of the item to within a few points of the spot. The picture stays where it
    /// was when the pointer had gone far enough to start the move, some points from the press.
    static bool movedNear(const std::string& notice, const std::string& item, const Spot& spot)
    {
        // The item's name is matched as part of the prefix, and only then are the two numbers
        // read; a notice that lacks either of them is no match. Spots count y from the bottom of a
        // screen 1080 points high and notices from the top, so a drop at (900, 300) matches x from
        // 890 to 910 and y from 770 to 790.
        int x = 0;
        int y = 0;
        const std::string start = "moveCustomPaletteButton(" + item + ", ";
        if (!notice.starts_with(start) || std::sscanf(notice.c_str() + start.size(), "%d, %d)", &x, &y) != 2)
            return false;
        // Screen points, counted from the top.
        return std::abs(x - spot.point.x) <= 10 && std::abs(y - (1080 - spot.point.y)) <= 10;
    }

    IFrameworkObject* palette = nullptr;
};

TEST_F(CustomPaletteButtonTest, AClickRunsTheItemAControlClickOnlyRightClicksAndAMoveDragReportsThePlace)
{
    ASSERT_TRUE(palette);
    CustomPaletteButton& brush = add("brush", 0);
    CustomPaletteButton& eraser = add("eraser", 1);
    CustomPaletteButton& smudge = add("smudge", 2);
    EXPECT_GT(Spot(eraser).point.x, Spot(brush).point.x) << "the grid places them side by side";

    user.click(brush);
    user.click(eraser, Platform::kControlKeyMask);
    // The centre is worked out before the later move and in whole numbers, as the notice gives it:
    // a width of 33 would add 16.
    const Utility::Rect rect = smudge.getGlobalRect();
    const std::string centre =
        std::to_string(rect.x + rect.width / 2) + ", " + std::to_string(rect.y + rect.height / 2);
    user.rightClick(smudge);
    const Spot drop(Platform::Point(900, 300));
    // Takes two drags: the first, of 8 points, is past the seven that start a move, and the second
    // carries the picture to its goal. The keys go down before the press and stay down until after
    // the release.
    const auto move = [&](CustomPaletteButton& button, const Spot& to, Platform::ModifierFlags keys) {
        user.holdKeys(keys);
        user.press(button);
        user.dragTo(Spot(button).movedBy(8, 0));
        user.dragTo(to);
        user.release();
        user.holdKeys(0);
    };
    move(smudge, drop, Platform::kShiftKeyMask);
    move(brush, Spot(brush).movedBy(60, 0), Platform::kOptionKeyMask);

    const Utility::Rect eraserRect = eraser.getGlobalRect();
    const std::string eraserCentre = std::to_string(eraserRect.x + eraserRect.width / 2) + ", "
        + std::to_string(eraserRect.y + eraserRect.height / 2);
    // Five notices for five gestures: the Control click gives a right click and no plain click
    // besides, and neither move ends in a click. The first three are compared word for word, the
    // moves only by nearness.
    const std::vector<std::string> notices = takeNotices();
    ASSERT_EQ(notices.size(), 5u);
    EXPECT_THAT(std::vector(notices.begin(), notices.begin() + 3),
        ElementsAre("customPaletteButtonClicked(brush)",
            "customPaletteButtonRightClicked(eraser, " + eraserCentre + ")",
            "customPaletteButtonRightClicked(smudge, " + centre + ")"));
    EXPECT_TRUE(movedNear(notices[3], "smudge", drop)) << notices[3];
    EXPECT_TRUE(movedNear(notices[4], "brush", Spot(brush).movedBy(60, 0))) << notices[4];
    EXPECT_EQ(viewOf(smudge).alphaValue(), 1.0);
}

TEST_F(CustomPaletteButtonTest, APressThatLeavesOrOnlyArmsAMoveIsJudgedByWhereItIsReleased)
{
    CustomPaletteButton& brush = add("brush", 0);
    TACustomPaletteButton& view = viewOf(brush);

    user.press(brush);
    // 80 points are well beyond a cell 32 points high, so the pointer has left the button.
    user.dragTo(Spot(brush).movedBy(0, -80));
    user.release();
    EXPECT_THAT(takeNotices(), IsEmpty()) << "released outside, it is no click";

    user.holdKeys(Platform::kShiftKeyMask);
    user.press(brush);
    // 4 across and 5 up is about 6.4 points, short of the seven that start a move. The button is
    // already faded to 0.25, yet the release still counts as a click and restores it.
    user.dragTo(Spot(brush).movedBy(4, 5));
    EXPECT_EQ(view.alphaValue(), 0.25);
    user.holdKeys(0);
    user.release();
    EXPECT_EQ(view.alphaValue(), 1.0);
    EXPECT_THAT(takeNotices(), ElementsAre("customPaletteButtonClicked(brush)"));

    // 40 points from the middle is outside the button too, so the release gives no click either.
    user.drag(brush, Spot(brush).movedBy(40, 0));
    EXPECT_THAT(takeNotices(), IsEmpty()) << "without Shift or Option nothing moves";

    brush.disable();
    user.click(brush);
    EXPECT_THAT(takeNotices(), IsEmpty());
}

// As the drag of a tab: Escape gives the move up, and the host hears of none.
TEST_F(CustomPaletteButtonTest, EscapeGivesUpAMove)
{
    CustomPaletteButton& brush = add("brush", 0);
    user.holdKeys(Platform::kShiftKeyMask);
    user.press(brush);
    user.dragTo(Spot(brush).movedBy(8, 0));
    user.dragTo(Spot(Platform::Point(900, 300)));
    // Escape comes while the mouse button is still down and the move is under way. The release
    // after it must report neither a move nor a click, and the button must be opaque again.
    user.pressKey(Platform::KeyCharacter::Escape);
    user.release();
    user.holdKeys(0);
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_EQ(viewOf(brush).alphaValue(), 1.0);
}

TEST_F(CustomPaletteButtonTest, AMoveStartsOnceThePointerHasGoneSevenPointsAndEnteringFocusesTheButton)
{
    CustomPaletteButton& brush = add("brush", 0);
    user.hover(brush);
    EXPECT_EQ(viewOf(brush).window()->firstResponder(), &viewOf(brush));

    // Seven points itself is enough: 6.0 and 6.9 end as clicks, 7.0 as a move. Shift is let go
    // before the release, so a move that has started no longer needs the key.
    for (const double by : {6.0, 6.9, 7.0}) {
        user.holdKeys(Platform::kShiftKeyMask);
        user.press(brush);
        user.dragTo(Spot(brush).movedBy(by, 0));
        user.holdKeys(0);
        user.release();
        const std::vector<std::string> notices = takeNotices();
        ASSERT_EQ(notices.size(), 1u) << by;
        EXPECT_EQ(notices.front().starts_with("moveCustomPaletteButton(brush"), by >= 7) << notices.front();
    }
}

TEST_F(CustomPaletteButtonTest, AMovedButtonShowsItsIconFadedOrABarePillInTextMode)
{
    // Red over blue, so that a picture turned upside down shows.
    std::vector<std::uint32_t> halves(32 * 32, 0xFF0000FF);
    // Turns the first 512 of the 1024 pixels blue, which is 16 of the 32 rows. In the floating
    // picture that half lies at the low y values.
    std::fill(halves.begin(), halves.begin() + 32 * 16, 0xFFFF0000);
    host.customPaletteItem("brush").icon.fromRawPixels(32, 32, halves.data(), 0);
    CustomPaletteButton& brush = add("brush", 0);
    user.hover(brush);
    ASSERT_EQ(user.pixel(Spot(brush, {16, 8})), Platform::Color::redColor());
    // Leaves the mouse button down, so that the floating picture is still there to be read;
    // endMove() has to follow before the next gesture.
    const auto startMove = [&](CustomPaletteButton& button) {
        user.holdKeys(Platform::kShiftKeyMask);
        user.press(button);
        user.dragTo(Spot(button).movedBy(8, 0));
        user.dragTo(Spot(Platform::Point(900, 300)));
    };
    const auto endMove = [&] {
        user.release();
        user.holdKeys(0);
    };

    startMove(brush);
    {
        Platform::View& image = floatingViewOfSize({32, 32});
        // The points at 15 and 17 lie close to either side of the border at 16, so a picture
        // shifted or scaled by little more than a point fails as well as one turned over.
        for (const auto& [point, color] :
            {std::pair{Platform::Point(4, 28), Platform::Color::redColor()}, {{28, 17}, Platform::Color::redColor()},
                {{4, 4}, Platform::Color::blueColor()}, {{28, 15}, Platform::Color::blueColor()}}) {
            EXPECT_TRUE(isNear(user.pixel(Spot(image, point)), color.withAlpha(0.75))) << point.x << ", " << point.y;
        }
    }
    endMove();

    // The pill alone, without the caption, across the middle 18 points of the height.
    brush.setTextMode();
    // Text mode spans three columns, so the palette is laid out again before the size is read that
    // the floating picture is looked up by.
    palette->flow();
    user.settle();
    const Platform::Size size = viewOf(brush).frame().size;
    startMove(brush);
    {
        Platform::View& image = floatingViewOfSize(size);
        const Platform::Color grey = Platform::Color::fromWhite(0.53);
        // Samples the middle line every two points, so that letters of a caption would show up as
        // another colour.
        for (double x = 8.5; x < size.width - 8; x += 2)
            EXPECT_TRUE(isNear(user.pixel(Spot(image, {x, size.height / 2})), grey)) << x;
        // The pill reaches from 9 to 27: 9.5 and 26.5 are grey, 8.5 and 27.5 clear. The points
        // half a point from the sides are clear although their heights are within the pill,
        // because its ends are round.
        for (const Platform::Point point : {Platform::Point(size.width / 2, 9.5), {size.width / 2, 26.5}, {8, 20}})
            EXPECT_TRUE(isNear(user.pixel(Spot(image, point)), grey)) << point.x << ", " << point.y;
        for (const Platform::Point point :
            {Platform::Point(size.width / 2, 8.5), {size.width / 2, 27.5}, {0.5, 9.5}, {size.width - 0.5, 26.5}}) {
            EXPECT_TRUE(isNear(user.pixel(Spot(image, point)), Platform::Color::clearColor()))
                << point.x << ", " << point.y;
        }
    }
    endMove();
}

TEST_F(CustomPaletteButtonTest, RemovingTheLastButtonFromItsOwnRightClickRemovesThePalette)
{
    CustomPaletteButton& brush = add("brush", 0);
    CustomPaletteButton& eraser = add("eraser", 1);
    // Removes the button while its own right click is still being reported. Neither button may be
    // used after its notice, and the test does not touch them again.
    host.onButtonRightClicked = [&](const std::string& item) {
        layouts().removeCustomPaletteObject(item == "brush" ? &brush : &eraser);
    };

    user.rightClick(brush);
    // The eraser still holds the palette open here; it goes only with the second removal, which a
    // Control click brings about.
    ASSERT_EQ(layouts().getCustomPaletteAccess()->getCustomPalettes().size(), 1u);
    user.click(eraser, Platform::kControlKeyMask);
    user.settle();
    EXPECT_TRUE(layouts().getCustomPaletteAccess()->getCustomPalettes().empty());
    EXPECT_TRUE(layouts().tree().mPalettes.empty());
}

TEST_F(CustomPaletteButtonTest, TheHostSwitchesModesWhereTheButtonHasAnIcon)
{
    // Registers an item without a picture, so that its button has no icon.
    host.customPaletteItem("copy");
    CustomPaletteButton& brush = add("brush", 0);
    CustomPaletteButton& copy = add("copy", 1);
    GridEntry entry;
    // The button calls the entry at each later change, so the entry has to outlive those changes.
    brush.setCustomPalCommand(&entry);

    struct Mode {
        bool text;
        bool icon;
        bool wide;
        int columns;
    };
    const auto modeOf = [](const CustomPaletteButton& button) {
        return Mode{button.isTextMode(), button.isIconMode(), button.isWideIconMode(), button.getGridSpanCol()};
    };
    const auto expect = [&](const CustomPaletteButton& button, Mode mode) {
        const Mode got = modeOf(button);
        EXPECT_EQ(got.text, mode.text);
        EXPECT_EQ(got.icon, mode.icon);
        EXPECT_EQ(got.wide, mode.wide);
        EXPECT_EQ(got.columns, mode.columns);
    };

    EXPECT_TRUE(brush.hasIcon());
    brush.setWideIconMode();
    expect(brush, {false, false, true, 3});
    brush.setIconMode();
    expect(brush, {false, true, false, 1});
    brush.setTextMode();
    expect(brush, {true, false, false, 3});
    EXPECT_TRUE(viewOf(brush).textMode());
    EXPECT_THAT(entry.calls, ElementsAre("span 3", "span 1", "span 3"));

    EXPECT_FALSE(copy.hasIcon());
    // Without an icon the wide mode is not taken up: the button stays in icon mode with one
    // column. Text mode needs no icon.
    copy.setIconMode();
    copy.setWideIconMode();
    expect(copy, {false, true, false, 1});
    copy.setTextMode();
    expect(copy, {true, false, false, 3});

    // The button keeps the whole number, but the command takes 16 bits: 70000 - 65536 = 4464. The
    // row span that follows adds no call to the list.
    brush.setGridCol(70000);
    brush.setGridRow(2);
    brush.setGridSpanRow(2);
    EXPECT_EQ(brush.getGridCol(), 70000);
    EXPECT_THAT(entry.calls, ElementsAre("span 3", "span 1", "span 3", "col 4464", "row 2"));
}

TEST_F(CustomPaletteButtonTest, AMenuCommandIsTintedOnlyWhenItsButtonIsMade)
{
    // Has the same picture as the brush and differs in the flag, so a difference in colour between
    // the two comes from the tint.
    host.customPaletteItem("undo") = {host.customPaletteItem("brush").icon, true};
    CustomPaletteButton& brush = add("brush", 0);
    // The colours are decimal numbers: 4278190335 is 0xFF0000FF and 4278255360 is 0xFF00FF00.
    CustomPaletteButton& undo = add("undo", 1,
        {{"button-mouse-over-command-icon-color", "4278190335"}, {"button-active-command-icon-color", "4278255360"}});
    TACustomPaletteButton& view = viewOf(undo);

    const Platform::Color red = Platform::Color::fromRGB(1, 0, 0);
    // Read before the pointer is over the button, to compare with the hovered state later.
    const Platform::Color plain = user.pixel(Spot(view, {16, 16}));
    user.hover(brush);
    EXPECT_EQ(user.pixel(Spot(brush, {16, 16})), red);
    EXPECT_NE(user.pixel(Spot(view, {16, 16})), user.pixel(Spot(brush, {16, 16})));
    user.hover(undo);
    EXPECT_NE(user.pixel(Spot(view, {16, 16})), red) << "tinted";
    EXPECT_NE(user.pixel(Spot(view, {16, 16})), plain);

    Utility::ImageBuffer picture;
    picture.makeSolidPicture(32, 32, kRed);
    // The pointer is still over the button, so the tint would show if it were applied to the new
    // picture.
    undo.updateImage(&picture);
    user.settle();
    EXPECT_EQ(user.pixel(Spot(view, {16, 16})), red) << "a new picture is not tinted";
}

TEST_F(CustomPaletteButtonTest, TheViewShowsTheCaptionPillAndABadgeOnlyAboveZero)
{
    CustomPaletteButton& none = add("brush", 0, {{"badge-number", "0"}});
    // Row 1 leaves row 0 free for the first button, which spans three columns once it is in text
    // mode.
    CustomPaletteButton& three = add("eraser", 1, {{"badge-number", "3"}, {"grid-row", "1"}});
    EXPECT_TRUE(viewOf(none).badgeNumber().isEmpty());
    EXPECT_EQ(viewOf(three).badgeNumber(), Platform::String("3"));

    none.setCaption(L"Brush tool");
    EXPECT_EQ(viewOf(none).title(), Platform::String("Brush tool"));
    none.setTextMode();
    user.hover(none);
    EXPECT_EQ(user.pixel(Spot(none, {12, 16})), Platform::Color::fromRGB(0xB7 / 255.0, 0xB6 / 255.0, 0xB6 / 255.0))
        << "the pill has the colour of the hovered state";
    // Height 3 is outside the pill and 16 inside it, so the two must differ.
    EXPECT_NE(user.pixel(Spot(none, {12, 3})), user.pixel(Spot(none, {12, 16})));
}

TEST_F(CustomPaletteButtonTest, ItsColoursComeFromTheTraitsAndTheHostsDefaults)
{
    host.setDefault("custom-palette-button-invert-command-icon-color", "true");
    CustomPaletteButton& inverted = add("brush", 0);
    // The default is read when a button is made: the first one keeps its value after this change,
    // and only the lower-case spelling turns the flag on.
    host.setDefault("custom-palette-button-invert-command-icon-color", "TRUE");
    CustomPaletteButton& plain = add("eraser", 1);
    const auto inverts = [](const CustomPaletteButton& button) {
        // An attribute that is missing or of another type counts as false.
        const auto* flag =
            dynamic_cast<DataBinding::Attribute<bool>*>(button.getAttributeByName("invert-command-icon-color"));
        return flag && flag->getValue();
    };
    EXPECT_TRUE(inverts(inverted));
    EXPECT_FALSE(inverts(plain));

    using Color = CustomPaletteButton::ViewColor;
    // The top byte is the alpha: this white is fully transparent, the grey below it opaque.
    EXPECT_EQ(plain.viewColor(Color::ActiveBackgroundStart), 0x00FFFFFFU);
    EXPECT_EQ(plain.viewColor(Color::MouseOverBorder), 0xFF808080U);
    // The view takes them with their alpha, once: a later change of the colour stays with the model.
    EXPECT_EQ(viewOf(plain).activeBackgroundStartColor().alpha(), 0);
    EXPECT_EQ(viewOf(plain).mouseOverBorderColor(), Platform::Color::fromWhite(0x80 / 255.0));
    auto& border = dynamic_cast<DataBinding::Attribute<unsigned int>&>(
        *plain.getAttributeByName("button-mouse-over-border-color"));
    border = 0xFF00FF00U;
    EXPECT_EQ(viewOf(plain).mouseOverBorderColor(), Platform::Color::fromWhite(0x80 / 255.0));
    EXPECT_EQ(plain.getSpanSize(), 32);
    // Unlike the colours, the size is looked up at each call, so a source added after the button
    // was made counts at once.
    host.addSource("custom-palette-icon-size", 48);
    EXPECT_EQ(plain.getSpanSize(), 48) << "the size the layout file keeps";
}

} // namespace
} // namespace Tavon::Ardenix::Testing
