/*
 * Plays the user against selectors built from markup: it clicks, drags and presses keys, then
 * reads pixels, rectangles, source values and the notices the host received. The fixture lays down
 * the palette file, the pictures and the responders first, so that a test need only show a
 * selector and act on it. A pick travels from a palette button through its responder into the
 * shared brush source, and the selector follows that source. Steps that must happen inside a modal
 * session or a running drag are queued with user.meanwhile before the call that starts it. Tests
 * that compare notices drain them with takeNotices beforehand, so that earlier ones do not count.
 */
#include "DataBinding/Client/IImageListItem.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Panel.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryBadges.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Selectors/TASelectorView.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_NewDialog.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/DialogController.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::IFrameworkObject;
using Framework::Selector;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Packed with alpha in the top byte, then red, green and blue.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

// Compares red, green and blue and ignores alpha, so 0x3F3E3E can be given without a top byte.
// Each component may be off by less than 12 of 255: a red of 0.96 comes to 244.8 and passes for
// 0xFF, while 0.95 comes to 242.25 and does not.
bool isNear(const Platform::Color& got, std::uint32_t direct)
{
    // The product is a double, so the byte is converted before the subtraction and a darker
    // component gives a negative difference instead of wrapping round.
    const auto near = [](double component, std::uint32_t byte) { return std::abs(component * 255 - byte) < 12; };
    return near(got.red(), (direct >> 16) & 0xFF) && near(got.green(), (direct >> 8) & 0xFF)
        && near(got.blue(), direct & 0xFF);
}

// Copies by the string's length, not up to a terminator, so the zero bytes inside a PNG survive.
std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

/// A picker of brushes: a palette of two buttons, each of which has the host choose its brush.
class SelectorTest : public FrameworkTest {
protected:
    // The lambdas at the end use brush, which is already bound here because member initialisers
    // run before the constructor's body.
    SelectorTest()
    {
        uiFiles.write("Images/Oil.png", solidPNG(24, 24, kGreen));
        writeUI("Framework/Popups/Brushes.xml",
            R"(<palette id="brushes" style="caption:false;" width="120" height="80" flow="equal-vertical"
                visible="false">
                <image-button id="oil" src="Oil.png" width="24" height="24" onClick="pick-oil"
                    respect-modal-state="false"/>
                <image-button id="round" src="Oil.png" width="24" height="24" onClick="pick-round"
                    respect-modal-state="false"/>
            </palette>)");
        // The host's pictures differ from the buttons' own Oil.png: red for round and green for
        // oil, so one pixel of the selector tells which item it shows.
        host.setSelectorImage(L"round", bytesOf(solidPNG(8, 8, kRed)));
        host.setSelectorImage(L"oil", bytesOf(solidPNG(8, 8, kGreen)));
        // Picking is nothing but this write to the source; the responder does not touch the
        // selector or its palette.
        host.addResponder("pick-oil", [this] { brush = L"oil"; });
        host.addResponder("pick-round", [this] { brush = L"round"; });
    }

    // Extra attributes go in last, just before the tag closes. The data source and the palette
    // file are fixed, so two selectors made here with different ids still share one brush.
    static std::string selector(const std::string& id, const std::string& attributes = {})
    {
        return R"(<selector id=")" + id + R"(" width="32" height="32" data-source="brush" flyout="Brushes.xml" )"
            + attributes + "/>";
    }

    // Works on a closed selector too, as the palette exists before the first click. A missing
    // palette throws, and so does an object that is no selector, through the cast to a reference;
    // either way the test ends there and not on a null pointer.
    static IFrameworkObject& flyoutOf(Framework::Object& object)
    {
        IFrameworkObject* palette = dynamic_cast<Selector&>(object).flyoutPalette();
        if (!palette)
            throw std::runtime_error("The selector has no palette");
        return *palette;
    }

    // Starts at round, which is why a selector that has just been shown is expected to be red.
    DataBinding::TypedDataSource<std::wstring>& brush = host.addSource<std::wstring>("brush", L"round");
};

TEST_F(SelectorTest, AClickOpensThePaletteUnderItAndPickingShowsTheItemAndClosesIt)
{
    auto& ui = show(selector("s"));
    auto& picker = ui.get<Selector>("s");
    IFrameworkObject& palette = flyoutOf(picker);
    EXPECT_TRUE(isNear(user.pixel(picker), kRed));

    // Counted down from the selector's top, so 30, 30 lies near the lower right corner of its 32
    // points. Tests that go through the view count up from the bottom and reach the same triangle
    // at 30.5, 1.5.
    const Platform::Point triangle(30, 30);
    EXPECT_TRUE(isNear(user.pixel(Spot(picker, triangle)), 0x3F3E3E)) << "the triangle of the plain state";
    user.click(picker);
    ASSERT_TRUE(picker.isOpen());
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(isNear(user.pixel(Spot(picker, triangle)), 0x066FE5)) << "and of the open one";
    const Utility::Rect anchor = picker.getObjectRect();
    const Utility::Rect shown = palette.getObjectRect();
    // The palette's own rectangle is compared with the selector's global one, since the palette is
    // a window of its own. Its y grows downwards, so the selector's y plus its height is the line
    // just beneath it.
    const Utility::Rect button = picker.getGlobalRect();
    EXPECT_EQ(shown.x, button.x);
    EXPECT_EQ(shown.y, button.y + button.height);
    EXPECT_EQ(anchor.width, 32);

    // One click has three effects to check: the responder writes oil to the source, the palette
    // closes, and the selector's picture turns from red to green.
    user.click(*palette.findById("oil"));
    EXPECT_EQ(brush.getValue(), L"oil");
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(palette.isVisible());
    EXPECT_TRUE(isNear(user.pixel(picker), kGreen));

    // The first click opens it again and the second lands on a selector that is already open.
    user.click(picker);
    user.click(picker);
    EXPECT_TRUE(picker.isOpen()) << "a second click leaves it open";
    EXPECT_TRUE(palette.isVisible());
    picker.performAction();
    EXPECT_TRUE(palette.isVisible()) << "and so does the action";
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(palette.isVisible()) << "and so does Escape";
    EXPECT_EQ(brush.getValue(), L"oil");

    // Disabled while closed, so a palette that is open afterwards could only come from this click.
    picker.disable();
    user.click(picker);
    EXPECT_FALSE(picker.isOpen());
}

TEST_F(SelectorTest, ThePaletteWorksInsideAModalDialog)
{
    host.addStrings("Dialogs", {{"OK", "OK"}, {"Cancel", "Cancel"}});
    writeUI("Framework/Dialogs/Brush.xml",
        R"(<dialog caption="Brush" width="200" height="60" flow="equal-vertical">)" + selector("s") + "</dialog>");
    // The unique_ptr owns the loaded dialog. A load that gives nothing, or another type, leaves it
    // null, and the assertion below stops the test before it is used.
    std::unique_ptr<Framework::Cocoa::NewDialog> dialog(
        dynamic_cast<Framework::Cocoa::NewDialog*>(factory().loadDialog(L"Brush", false)));
    ASSERT_TRUE(dialog);

    // Queued first because doModal does not return until the dialog ends; the steps run inside its
    // session. They capture by reference, which holds because the dialog outlives that call.
    user.meanwhile([&] {
        auto& picker = dynamic_cast<Selector&>(*dialog->findById("s"));
        user.click(picker);
        IFrameworkObject& palette = *picker.flyoutPalette();
        EXPECT_TRUE(palette.isVisible());
        // The cast gives null for a window that is not a panel, hence the test of panel in each
        // expectation that follows.
        auto* panel = dynamic_cast<Platform::Panel*>(dynamic_cast<Framework::Cocoa::ICocoaObject&>(palette).window());
        EXPECT_TRUE(panel && panel->worksWhenModal());
        // Nor does it open behind the dialog, whose level the session has raised.
        const Platform::Window* modal = Platform::Application::shared().modalWindow();
        EXPECT_TRUE(panel && modal && panel->level() >= modal->level());
        user.click(*palette.findById("oil"));
        EXPECT_FALSE(palette.isVisible());
        // Ends the session, so that doModal can return its 1 for OK. Without this click the test
        // would hang there.
        user.click(dialog->controller()->okButton());
    });
    EXPECT_EQ(dialog->doModal(), 1);
    EXPECT_EQ(brush.getValue(), L"oil");
}

TEST_F(SelectorTest, ThePaletteOpensAtTheSizeItLastHad)
{
    auto& ui = show(selector("s"));
    IFrameworkObject& palette = flyoutOf(ui["s"]);
    // The file asks for 120 x 80, but a selector that remembers its size goes by the size source,
    // and that has just been created with its default.
    EXPECT_EQ(palette.getObjectRect().width, 210) << "a new size source starts at the default";
    EXPECT_EQ(palette.getObjectRect().height, 340);

    user.click(ui["s"]);
    // The origin is passed back unchanged, so only the size differs when Escape closes the
    // palette.
    const Utility::Rect rect = palette.getObjectRect();
    palette.moveAndSize(rect.x, rect.y, 150, 100);
    user.pressKey(Platform::KeyCharacter::Escape);

    // The source is named after the palette's file without its extension: Brushes.xml gives
    // Brushes-size.
    auto* size = DataBinding::typedSource<Utility::Size>(host.getDataSource(std::string("Brushes-size"), true));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->getValue().width, 150);
    EXPECT_EQ(size->getValue().height, 100);
    // Another selector with another id, but the same file and so the same size source: it gets the
    // 150 x 100 left by the first.
    auto& later = show(selector("t"));
    EXPECT_EQ(flyoutOf(later["t"]).getObjectRect().width, 150);
    EXPECT_EQ(flyoutOf(later["t"]).getObjectRect().height, 100);

    // Without remembering, the file's width of 120 counts again, although the source still holds
    // 150.
    auto& own = show(selector("u", R"(remember-size="false")"));
    EXPECT_EQ(flyoutOf(own["u"]).getObjectRect().width, 120);

    // A second file name brings a size source of its own, untouched by the 150 x 100 above.
    writeUI("Framework/Popups/Inks.xml", R"(<palette id="inks" width="120" height="80" visible="false"/>)");
    // In this attribute x is the width and y the height. The 90 x 70 wins over the 120 x 80 of the
    // file as well as over the general default.
    auto& inks = show(R"(<selector id="v" width="32" height="32" data-source="brush" flyout="Inks.xml" )"
                      R"(default-flyout-size="x:90;y:70;" color-scheme="dark"/>)");
    IFrameworkObject& inksPalette = flyoutOf(inks["v"]);
    EXPECT_EQ(inksPalette.getObjectRect().width, 90) << "a new size source starts at the size the selector names";
    EXPECT_EQ(inksPalette.getObjectRect().height, 70);
    EXPECT_TRUE(host.getDataSource(std::string("Inks-size"), false));
    EXPECT_EQ(dynamic_cast<Framework::Object&>(inksPalette).getColorScheme(), "dark") << "and the selector's colours";
}

// With a close event named, a changed item no longer closes the palette; the host's event does.
// The responder for it exists only while the palette is open.
TEST_F(SelectorTest, ANamedCloseEventClosesThePaletteOnceAndTellsTheHost)
{
    auto& ui = show(selector("s", R"(flyout-close-event="close-brushes")"));
    auto& picker = ui.get<Selector>("s");
    IFrameworkObject& palette = flyoutOf(picker);
    // Looks the responder up afresh at each call, since every opening registers one and closing
    // removes it. A failed ASSERT_TRUE leaves just this lambda, not the test.
    const auto fireClose = [&] {
        DataBinding::IEventResponder* responder = host.findResponder("close-brushes");
        ASSERT_TRUE(responder);
        responder->onEvent(nullptr, nullptr, nullptr);
    };
    takeNotices();

    user.click(picker);
    user.click(*palette.findById("oil"));
    EXPECT_TRUE(palette.isVisible()) << "a picked item does not close it";
    fireClose();
    EXPECT_FALSE(palette.isVisible());
    EXPECT_FALSE(host.findResponder("close-brushes"));

    // This opening ends by hiding the palette directly, without the event. It must still clean up
    // its responder, which the third opening checks.
    user.click(picker);
    palette.hide();
    EXPECT_FALSE(picker.isOpen());
    user.click(picker);
    DataBinding::IEventResponder* handler = host.findResponder("close-brushes");
    // Takes the current responder away for a moment to see whether an older one of the same name
    // was left beneath it. Unregistering does not destroy it, so the same pointer can be
    // registered again.
    host.unregisterResponder(handler);
    EXPECT_FALSE(host.findResponder("close-brushes")) << "the handler of the earlier opening is gone";
    host.registerResponder(handler);
    fireClose();
    // The two fired events account for the two notices; the closing by hide in between adds none.
    EXPECT_THAT(takeNotices(), ElementsAre("flyoutClosed()", "flyoutClosed()"));
}

// The selector compares the library of the newly selected item with that of the selection before,
// and closes only if they are equal. From round in Brushes, oil is in Brushes too and closes it.
// Then pencil changes to Pencils, round changes back to Brushes, and only the next oil finds the
// library unchanged.
TEST_F(SelectorTest, ACloseSourceClosesItOnlyWhileTheHostsOverrideStaysTheSame)
{
    auto& selection = host.addSource<std::wstring>("library-selection", L"round");
    host.setLibraryOfItem(L"round", L"Brushes");
    host.setLibraryOfItem(L"oil", L"Brushes");
    host.setLibraryOfItem(L"pencil", L"Pencils");
    auto& ui = show(selector("s", R"(close-data-source="library-selection")"));
    auto& picker = ui.get<Selector>("s");

    user.click(picker);
    // The picture follows brush while closing follows library-selection, so this write changes the
    // one without the other.
    brush = L"oil";
    EXPECT_TRUE(picker.isOpen()) << "only the close source closes it";
    EXPECT_TRUE(isNear(user.pixel(picker), kGreen));
    brush = L"chalk";
    EXPECT_TRUE(isNear(user.pixel(picker), 0xFFFFFF)) << "an item that the host has no picture of shows blank";
    brush = L"oil";
    selection = L"oil";
    EXPECT_FALSE(picker.isOpen()) << "the library is the one of the last change, at the start";

    user.click(picker);
    selection = L"pencil";
    EXPECT_TRUE(picker.isOpen()) << "another library";
    selection = L"round";
    EXPECT_TRUE(picker.isOpen());
    selection = L"oil";
    EXPECT_FALSE(picker.isOpen());
}

// The value carries alpha in its top byte, which the picture disregards: 0x2000FF00 is nearly
// transparent but shows as full green. 0xFFFFFFFF stands for no colour, while 0xFFFFFFFE, one less
// in blue, is drawn as a colour.
TEST_F(SelectorTest, AColourShowsItselfOpaqueAndNoColourShowsTheCross)
{
    // Solid blue, so that the cross cannot be mistaken for the green or the near white used here.
    uiFiles.write("Images/Common/cross.png", solidPNG(8, 8, 0xFF0000FF));
    auto& color = host.addSource<unsigned int>("color", 0x2000FF00);
    auto& ui = show(R"(<selector id="s" width="32" height="32" data-source="color"/>)");
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), kGreen));
    color = 0xFFFFFFFF;
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), 0xFF0000FF));
    color = 0xFFFFFFFE;
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), 0xFFFFFFFE));
}

// The least a list entry needs for the selector: a flag and a picture. Names are neither kept nor
// given.
struct Entry : DataBinding::IImageListItem {
    std::wstring name() const override { return {}; }
    void setName(const std::wstring&) override {}
    bool isSelected() const override { return selected; }
    void setSelected(bool wanted) override { selected = wanted; }
    // Answers for a size of 30 alone, and only once the picture has been filled; otherwise null,
    // which is how an entry without an icon looks to the selector.
    Utility::ImageBuffer* icon(int size) override { return size == 30 && picture.getPixels() ? &picture : nullptr; }

    Utility::ImageBuffer picture;
    bool selected = false;
};

TEST_F(SelectorTest, AnImageListShowsItsSelectedIconAndKeepsThePictureForAnEntryWithout)
{
    std::array<Entry, 3> entries;
    // Here red is the lowest byte, unlike in kRed: 0xFF0000FF is expected on the screen as red.
    // The middle entry is left unfilled on purpose.
    entries[0].picture.makeSolidPicture(30, 30, 0xFF0000FF);
    entries[2].picture.makeSolidPicture(30, 30, 0xFF00FF00);
    auto& list = host.addList<DataBinding::IImageListItem*>("list", {{&entries[0]}, {&entries[1]}, {&entries[2]}});
    auto& ui = show(R"(<selector id="s" width="32" height="32" data-source="list" flyout="Brushes.xml"/>)");
    auto& picker = ui.get<Selector>("s");
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), kGreen)) << "with none selected, the last";

    // The flag is a plain field that tells nobody of its change. It is set before
    // setSelectedIndex, so that whoever hears of the new index finds the flag already right.
    entries[0].selected = true;
    list.setSelectedIndex(0);
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), kRed));
    user.click(picker);
    ASSERT_TRUE(picker.isOpen());
    entries[0].selected = false;
    entries[1].selected = true;
    list.setSelectedIndex(1);
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), kRed)) << "an entry without an icon keeps the picture";
    EXPECT_FALSE(picker.isOpen()) << "and picking it closes the palette all the same";
}

// The drop counts only with Shift held and outside the selector's own window. The notice carries
// the item and the point with y counted from the top: 300 up from the bottom of a screen 1080 high
// is 780.
TEST_F(SelectorTest, AShiftDragOutOfItsWindowGivesTheHostTheDropPoint)
{
    auto& ui = show(selector("s"));
    takeNotices();
    user.drag(ui["s"], Spot(ui["s"]).movedBy(40, 0));
    EXPECT_TRUE(ui.get<Selector>("s").isOpen()) << "without Shift a drag is a click";
    EXPECT_THAT(takeNotices(), IsEmpty());
    user.pressKey(Platform::KeyCharacter::Escape);
    ASSERT_FALSE(ui.get<Selector>("s").isOpen());

    // Five points in from the window's bottom left corner, so the second drag leaves the selector
    // but not its window.
    const Platform::Rect window = ui.view("s").window()->frame();
    const Spot inside(Platform::Point(window.origin.x + 5, window.origin.y + 5));
    user.drag(ui["s"], inside, Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), IsEmpty());
    user.drag(ui["s"], Spot(Platform::Point(900, 300)), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("itemDroppedOutside(round, 900, 780)"));
}

// As the drag of a tab: Escape gives it up, the host hears of no drop, and the next drag is whole.
TEST_F(SelectorTest, EscapeGivesUpAShiftDrag)
{
    auto& ui = show(selector("s"));
    takeNotices();
    // Queued before the press, because the drag runs until the button is released and takes these
    // steps while it does. The point is one where a drop would be reported, so the empty notices
    // below are due to Escape.
    user.meanwhile([&] {
        user.dragTo(Spot(Platform::Point(900, 300)));
        user.pressKey(Platform::KeyCharacter::Escape);
        user.release();
    });
    user.holdKeys(Platform::kShiftKeyMask);
    user.press(ui["s"]);
    // Ten points are enough to turn the press into a drag, which then plays the queued steps.
    user.dragTo(Spot(ui["s"]).movedBy(10, 0));
    user.holdKeys(0);
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_FALSE(ui.get<Selector>("s").isOpen());

    user.drag(ui["s"], Spot(Platform::Point(900, 300)), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("itemDroppedOutside(round, 900, 780)"));
}

TEST_F(SelectorTest, ADisabledSelectorFadesAndTakesNeitherAClickNorAShiftDrag)
{
    auto& ui = show(selector("s"));
    takeNotices();
    // The starting colour is asserted so that the check after disabling proves a change.
    ASSERT_TRUE(isNear(user.pixel(ui["s"]), kRed));

    ui["s"].disable();
    EXPECT_FALSE(isNear(user.pixel(ui["s"]), kRed)) << "it fades";
    user.click(ui["s"]);
    EXPECT_FALSE(ui.get<Selector>("s").isOpen());
    user.drag(ui["s"], Spot(Platform::Point(900, 300)), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), IsEmpty());

    ui["s"].enable();
    EXPECT_TRUE(isNear(user.pixel(ui["s"]), kRed));
    user.drag(ui["s"], Spot(Platform::Point(900, 300)), Platform::kShiftKeyMask);
    EXPECT_THAT(takeNotices(), ElementsAre("itemDroppedOutside(round, 900, 780)"));
}

TEST_F(SelectorTest, AShiftDragShowsItsPictureFadedWithTheMoveBadgeAroundThePointer)
{
    auto& ui = show(selector("s"));
    // Taken before the drag, to have the unfaded picture to compare the floating one with.
    const Platform::Image picture = ui.view<TASelectorView>("s").image();
    ASSERT_FALSE(picture.isNull());
    const Platform::Point to(900, 300);
    // Two queued blocks: this one moves the pointer, and the next looks at the floating view once
    // it has arrived.
    user.meanwhile([&] { user.dragTo(Spot(to)); });
    user.meanwhile([&] {
        // Centred on the pointer: the picture in the top 32 points, the badge of a move at the bottom right over it.
        Platform::View& view = floatingViewOfSize({40, 40});
        // Half of 40 x 40 is 20 each way, so a pointer at 900, 300 puts the window's origin at
        // 880, 280.
        EXPECT_EQ(view.window()->frame().origin, to - Platform::Point(20, 20));
        // The picture fills y 8 to 40 of the view and the badge y 0 to 16. Only y 16 to 40 is
        // compared, where the badge does not cover it, at an opacity of 0.75.
        EXPECT_EQ(pixelsUnlike(user, view, {0, 8, 32, 32}, picture, {0, 16, 32, 24}, 0.75), 0);
        EXPECT_EQ(pixelsUnlike(user, view, {24, 0, 16, 16}, libraryBadge("move_badge")), 0);
        // x 36 is right of the picture and y 30 above the badge, so nothing is drawn there. The
        // qualified name picks the function that compares two colours over the one above, which
        // takes a packed number.
        EXPECT_TRUE(Testing::isNear(user.pixel(Spot(view, {36, 30})), Platform::Color::clearColor()));
        user.release();
    });
    takeNotices();
    user.holdKeys(Platform::kShiftKeyMask);
    user.press(ui["s"]);
    user.dragTo(Spot(ui["s"]).movedBy(10, 0));
    user.holdKeys(0);
    EXPECT_THAT(takeNotices(), ElementsAre("itemDroppedOutside(round, 900, 780)"));
}

// The distance counts along each axis by itself: 6 and -6 together are about 8.5 points in a
// straight line and still a click, while 7 along one axis is a drag.
TEST_F(SelectorTest, AShiftDragStartsOnlyOnceThePointerHasGoneSevenPoints)
{
    auto& ui = show(selector("s"));
    auto& picker = ui.get<Selector>("s");
    takeNotices();
    user.drag(picker, Spot(picker).movedBy(6, -6), Platform::kShiftKeyMask);
    EXPECT_TRUE(picker.isOpen()) << "six points are still a click";
    user.pressKey(Platform::KeyCharacter::Escape);
    ASSERT_FALSE(picker.isOpen());

    for (const Platform::Point by : {Platform::Point(7, 0), Platform::Point(0, -7)}) {
        user.drag(picker, Spot(picker).movedBy(by.x, by.y), Platform::kShiftKeyMask);
        EXPECT_FALSE(picker.isOpen()) << "seven points start a drag, which is no click";
    }
    EXPECT_THAT(takeNotices(), IsEmpty()) << "dropped in its own window";
}

// Three selectors, one notice: the first tracks and has a palette, the second does not track, and
// the third tracks but has no palette to show.
TEST_F(SelectorTest, TheHostHearsOfAnOpeningOnlyWhereItTracksThem)
{
    auto& ui = show(selector("s", R"(IPP-Tracking="true")") + selector("t")
        + R"(<selector id="u" width="32" height="32" data-source="brush" flyout="Missing.xml" IPP-Tracking="true"/>)");
    takeNotices();
    user.click(ui["s"]);
    user.click(ui["t"]);
    user.click(ui["u"]);
    EXPECT_THAT(takeNotices(), ElementsAre("selectorFlyoutWillShow()"));
}

TEST_F(SelectorTest, FocusReachesTheHostsResponders)
{
    int focused = 0;
    int left = 0;
    host.addResponder("focused", [&] { ++focused; });
    host.addResponder("left", [&] { ++left; });
    auto& ui = show(selector("s", R"(onGotFocus="focused" onLostFocus="left")") + selector("t"));
    user.click(ui["s"]);
    // Closes the palette while the selector keeps the focus, so the loss counted below comes from
    // the click on the other one. Opening and closing must not add to either count.
    user.pressKey(Platform::KeyCharacter::Escape);
    user.click(ui["t"]);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(left, 1);
}

// A palette file that cannot be found costs the selector its palette and nothing more: lookups
// give null, a click opens nothing, and the picture still comes from the data source.
TEST_F(SelectorTest, WithoutItsFileItStillShowsItsItem)
{
    auto& ui = show(R"(<selector id="s" width="32" height="32" data-source="brush" flyout="Missing.xml"/>)");
    auto& picker = ui.get<Selector>("s");
    user.click(picker);
    EXPECT_FALSE(picker.flyoutPalette());
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(picker.findById("oil"));
    EXPECT_TRUE(isNear(user.pixel(picker), kRed));
}

// The outline takes the element's colour at rest, its hover colour under the pointer and its pressed colour while the
// palette is open; its corners are rounded by the application's radius, outside which the picture does not show.
TEST_F(SelectorTest, ItsOutlineTakesTheColourOfItsStateAndTheApplicationsRadius)
{
    // Set before the selector is shown, so that it is built with the radius already in force.
    host.setDefault("corner-radius", "8");
    // Decimal forms of packed colours: 4278190335 is 0xFF0000FF, blue at rest; 4278255360 is
    // 0xFF00FF00, green under the pointer; 4294967295 is white while open.
    auto& ui = show(selector("s",
                        R"(selectorbutton-outline-color="4278190335" selectorbutton-outline-hover-color="4278255360"
                            selectorbutton-outline-pressed-color="4294967295")")
        + R"(<label id="far"/>)");
    auto& view = ui.view<TASelectorView>("s");
    // The line lies over the left edge of the red picture, half of it outside.
    const auto edge = [&] { return user.pixel(Spot(view, {0.25, 16})); };
    user.hover(ui["far"]);
    EXPECT_GT(edge().blue(), 0.4);
    EXPECT_LT(edge().green(), 0.1);
    user.hover(ui["s"]);
    EXPECT_GT(edge().green(), 0.4);
    EXPECT_LT(edge().blue(), 0.1);
    user.click(ui["s"]);
    ASSERT_TRUE(ui.get<Selector>("s").isOpen());
    // White is told from the other two by having both green and blue, where hover has no blue and
    // rest no green.
    EXPECT_GT(edge().green(), 0.4);
    EXPECT_GT(edge().blue(), 0.4);

    // Outside the rounded corner there is no picture.
    EXPECT_FALSE(isNear(user.pixel(Spot(view, {1.5, 30.5})), kRed));
    // With a radius of 8 the corner's arc is centred on 8, 24. The point 1.5, 30.5 is about 9.2
    // away from it and so cut off; this one is next to the centre and shows the picture.
    EXPECT_TRUE(isNear(user.pixel(Spot(view, {8.5, 24.5})), kRed));
}

TEST_F(SelectorTest, ItsTriangleShowsTheStateAndFocusCountsAsThePointerOverIt)
{
    auto& ui = show(selector("s") + R"(<label id="far"/>)");
    auto& view = ui.view<TASelectorView>("s");
    // The triangle in the lower right corner.
    const auto triangle = [&] { return user.pixel(Spot(view, {30.5, 1.5})); };
    user.hover(ui["far"]);
    EXPECT_EQ(triangle(), colorWithPixel(0x3F3E3E));
    user.hover(ui["s"]);
    EXPECT_EQ(triangle(), colorWithPixel(0x0078FF));
    user.click(ui["s"]);
    ASSERT_TRUE(ui.get<Selector>("s").isOpen());
    EXPECT_EQ(triangle(), colorWithPixel(0x066FE5));

    user.pressKey(Platform::KeyCharacter::Escape);
    user.hover(ui["far"]);
    // The pointer has gone and the palette is closed, so focus is all that is left to give the
    // triangle its hover colour. Asserted first, as the next check means nothing without it.
    ASSERT_EQ(view.window()->firstResponder(), &view);
    EXPECT_EQ(triangle(), colorWithPixel(0x0078FF));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
