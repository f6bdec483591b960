/*
 * Clicks, keys, bindings and drawing of a button are exercised through a simulated user and
 * through pixels read back from the window. The fixture adds one button with the counting action
 * of ControlsTest, so the counter tells how often it fired until a test installs an action of its
 * own. Most of the tests settle when the action goes out and what the button's state is by then.
 * The last two put themed check box and radio cells into the same button and compare colours at
 * fixed points of its 100 by 24 frame.
 */
#include "Platform/Views/Controls/Button.h"

#include "Platform/Foundation/Property.h"
#include "Platform/Graphics/Context.h"
#include "Tests/StandardControls/ControlsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TACheckBoxCell.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Buttons/TARadioButtonCell.h"

namespace Tavon::Ardenix::Platform {

namespace {

class ButtonTest : public ControlsTest {
protected:
    std::shared_ptr<Button> button = add<Button>({10, 10, 100, 24});
};

TEST_F(ButtonTest, OnlyAReleaseInsideAnEnabledButtonIsAClick)
{
    // The release lands 60 points from the press, outside a button only 24 points high, so it is
    // no click. Setting the state from code sends no action either.
    user.drag(button, Spot(button).movedBy(0, 60));
    button->setState(ControlState::On);
    EXPECT_EQ(actions, 0);

    user.press(button);
    EXPECT_TRUE(button->cell().isHighlighted());
    EXPECT_EQ(actions, 0);
    user.release();
    EXPECT_EQ(actions, 1);

    button->setEnabled(false);
    user.click(button);
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonTest, TheStateChangesBeforeTheAction)
{
    std::vector<bool> seen;
    // Replaces the counting action from add(), so the counter stands still in this test. The state
    // is read inside the action, which shows what a handler would see.
    button->setAction([&] { seen.push_back(button->isOn()); });
    for (const auto type : {ButtonType::Switch, ButtonType::Radio}) {
        button->setButtonType(type);
        user.click(button);
        user.click(button);
    }
    // The switch goes on, then off. The radio button goes on at its first click and stays on at
    // the second, yet the action is sent both times.
    EXPECT_THAT(seen, ElementsAre(true, false, true, true));
}

TEST_F(ButtonTest, CanActOnThePressAndShowItsAlternateImage)
{
    button->setButtonType(ButtonType::Switch);
    button->setImagePosition(ImagePosition::ImageOnly);
    button->setAlternateImage(Image::draw({8, 8}, [] { rectFill({0, 0, 8, 8}, Color::redColor()); }));
    button->sendActionOn(EventType::LeftMouseDown);
    EXPECT_EQ(user.pixel(button), Color::whiteColor());

    user.press(button);
    EXPECT_EQ(user.pixel(button), Color::redColor());
    user.release();
    // The press has already sent the action, and the release must not send a second one.
    EXPECT_EQ(actions, 1);
}

TEST_F(ButtonTest, AToggleThatIsInTakesTheSelectionColourAndOneThatIsOutStaysGrey)
{
    const auto other = add<Button>({10, 50, 100, 24});
    for (Button* each : {button.get(), other.get()}) {
        each->setButtonType(ButtonType::PushOnPushOff);
        each->setBezelStyle(BezelStyle::ShadowlessSquare);
        // Without a title no letters cover the middle of the face, the point (50, 12) where faceOf
        // samples.
        each->setTitle("");
    }
    button->setState(ControlState::On);
    user.settle();

    const auto faceOf = [&](const std::shared_ptr<Button>& which) { return user.pixel(Spot(*which, {50, 12})); };
    const Color in = faceOf(button);
    const Color out = faceOf(other);
    // Grey has equal red and blue, hence the narrow limit for the button that is out. The other
    // must lean towards blue, and the two must also differ from each other clearly, so a faint
    // tint is not enough.
    EXPECT_LT(std::abs(out.blue() - out.red()), 0.03);
    EXPECT_GT(in.blue() - in.red(), 0.12);
    EXPECT_GT(std::abs(in.blue() - out.blue()) + std::abs(in.red() - out.red()), 0.2);
}

TEST_F(ButtonTest, AnActionNeitherKeepsItsTargetNorMindsLosingItsButton)
{
    auto clicks = std::make_shared<int>(0);
    // The target is handed over apart from the function, and the action does not own it. Once the
    // last shared pointer is reset, sendAction() finds no target and returns false.
    button->setAction({clicks, [](int& count) { ++count; }});
    user.click(button);
    EXPECT_EQ(*clicks, 1);
    clicks.reset();
    EXPECT_FALSE(button->sendAction());

    const std::weak_ptr<Button> watched = button;
    // The exchange empties the fixture's pointer before the view leaves its superview, so the
    // button loses both owners while its own action is still running. It has to survive until the
    // click is over and be gone afterwards.
    button->setAction([this] { std::exchange(button, nullptr)->removeFromSuperview(); });
    user.click(button);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ButtonTest, KeysPressIt)
{
    button->setKeyEquivalent({KeyCharacter::Return});
    // Enter serves for the Return equivalent. It accounts for the single action counted below,
    // since the Tab and Space that follow add none.
    user.pressKey(KeyCharacter::Enter);
    // Tab passes a button by; as the first responder, Space presses it.
    user.type("\t ");
    EXPECT_EQ(actions, 1);
    window->makeFirstResponder(button.get());
    user.type(" ");
    EXPECT_EQ(actions, 2);

    // Hiding the button also switches off its key equivalent, so the newline leaves the count at
    // 2.
    button->setHidden(true);
    user.type("\n");
    EXPECT_EQ(actions, 2);
}

TEST_F(ButtonTest, FollowsBoundProperties)
{
    Property<String> title("Apply");
    Property<bool> enabled(false);
    button->bind(ViewBinding::Title, title);
    button->bind(ViewBinding::Enabled, enabled);
    // Binding takes over the property's present value at once; the title below shows that later
    // changes follow too.
    EXPECT_FALSE(button->isEnabled());
    title.set("Revert");
    EXPECT_EQ(button->title(), "Revert");
}

TEST_F(ButtonTest, ThemedCellsDrawTheColoursOfTheirState)
{
    struct Case {
        std::shared_ptr<TAThemedButtonCell> cell;
        Point fill;
        Point mark;
    };
    for (const auto& [cell, fill, mark] : {Case{std::make_shared<TACheckBoxCell>(), {5, 4}, {9, 8}},
             Case{std::make_shared<TARadioButtonCell>(), {8, 2}, {8, 7}}}) {
        button->setCell(cell);
        button->setEnabled(true);
        cell->setThemed(true);
        cell->setBackgroundColorStart(Color::blueColor());
        cell->setBackgroundColorEnd(Color::blueColor());
        cell->setCheckMarkColor(Color::redColor());
        // Only the end colour of the disabled background is given. One colour makes no gradient,
        // so the disabled shape is not filled and white shows at the fill point.
        cell->setDisabledBackgroundColorEnd(Color::greenColor());
        cell->setDisabledCheckMarkColor(Color::blackColor());

        // In the mixed state the red mark does not reach its usual point, and the background
        // colour shows there.
        button->setState(ControlState::Mixed);
        EXPECT_EQ(pixel(*button, mark), Color::blueColor());
        button->setState(ControlState::On);
        EXPECT_EQ(pixel(*button, fill), Color::blueColor());
        EXPECT_GT(pixel(*button, mark).red(), 0.7);

        button->setEnabled(false);
        EXPECT_EQ(pixel(*button, fill), Color::whiteColor()) << "half a gradient is none";
        EXPECT_LT(pixel(*button, mark).brightness(), 0.3);

        cell->setThemed(false);
        button->setEnabled(true);
        EXPECT_NE(pixel(*button, fill), Color::blueColor());
    }
}

/// Keeps the frames that the title is drawn in.
template <class Cell>
struct TitleFrames : Cell {
    // Notes the frame and passes the call on unchanged, so the title is drawn as it would be
    // without this class.
    Rect drawTitle(const AttributedString& title, const Rect& frame, View& view) override
    {
        last = frame;
        return Cell::drawTitle(title, frame, view);
    }

    // Holds the frame of the latest drawing only, and means nothing until the cell has drawn once.
    Rect last;
};

TEST_F(ButtonTest, ThemedCellsPlaceTheirShapeAndTitleByControlSize)
{
    // Along one row of pixels, the last white and the first filled pixel on each side of the shape; then how far the
    // title is moved. The check box knows one smaller size, the radio button two.
    struct Case {
        bool isRadio;
        ControlSize size;
        int row;
        int whiteLeft, filledLeft, filledRight, whiteRight;
        Point titleOrigin;
    };
    // The columns between a white and a filled one are left unchecked, such as column 15 at the
    // right of the regular check box, where 14 is filled and 16 is white. Mini repeats the numbers
    // of Small for the check box.
    const Case cases[] = {
        {false, ControlSize::Regular, 7, 1, 2, 14, 16, {20.0, -0.5}},
        {false, ControlSize::Small, 7, 3, 4, 13, 14, {17.0, 0}},
        {false, ControlSize::Mini, 7, 3, 4, 13, 14, {17.0, 0}},
        {true, ControlSize::Regular, 7, 0, 2, 15, 17, {20.2, -0.5}},
        {true, ControlSize::Small, 8, 1, 3, 13, 15, {18.5, 0}},
        {true, ControlSize::Mini, 6, 3, 5, 12, 14, {17.2, 0}},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(testing::Message() << (shape.isRadio ? "radio " : "check box ") << static_cast<int>(shape.size));
        const auto radio = std::make_shared<TitleFrames<TARadioButtonCell>>();
        const auto checkBox = std::make_shared<TitleFrames<TACheckBoxCell>>();
        // The common base lets both kinds share the setup below, while the typed pointers stay
        // around because the recorded frame can only be reached through them.
        TAThemedButtonCell& cell = shape.isRadio ? static_cast<TAThemedButtonCell&>(*radio) : *checkBox;
        button->setCell(shape.isRadio ? std::shared_ptr<TAThemedButtonCell>(radio) : checkBox);
        cell.setTitle("Snap");
        cell.setControlSize(shape.size);
        cell.setThemed(true);
        cell.setBackgroundColorStart(Color::blueColor());
        cell.setBackgroundColorEnd(Color::blueColor());

        const auto at = [&](int x) { return pixel(*button, {static_cast<double>(x), static_cast<double>(shape.row)}); };
        EXPECT_EQ(at(shape.whiteLeft), Color::whiteColor());
        EXPECT_EQ(at(shape.filledLeft), Color::blueColor());
        EXPECT_EQ(at(shape.filledRight), Color::blueColor());
        EXPECT_EQ(at(shape.whiteRight), Color::whiteColor());

        // Read after the pixels, because the frame is recorded only when the cell draws.
        const Rect title = shape.isRadio ? radio->last : checkBox->last;
        EXPECT_NEAR(title.x(), shape.titleOrigin.x, 1e-9);
        EXPECT_NEAR(title.y(), shape.titleOrigin.y, 1e-9);
        // The title gives up on the right what it is moved by, so it still ends at the button's
        // edge: 100 - 20.2 leaves 79.8 for the regular radio button. Its height stays that of the
        // button.
        EXPECT_NEAR(title.width(), button->bounds().width() - shape.titleOrigin.x, 1e-9);
        EXPECT_EQ(title.height(), button->bounds().height());
    }
}

} // namespace

} // namespace Tavon::Ardenix::Platform
