/*
 * Drives text fields with simulated clicks and keys, then checks what reached the delegate, the
 * action counter, the clipboard and the screen. Most tests use the fixture's field, whose delegate
 * writes into a diary, so that one comparison checks both the content and the order of the calls.
 * Typed keys go to whatever has the focus, so a test clicks a field or selects its text before it
 * types.
 */
#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Controls/Formatter.h"
#include "Platform/Views/Controls/SearchField.h"
#include "Platform/Views/Menus/Menu.h"
#include "Tests/StandardControls/ControlsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Text/TATextFieldCell.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Tavon::Ardenix::Platform {

namespace {

// Records the field's whole text after each change and "end" when an edit ends. Text set by code
// leaves no entry, which the tests rely on when they prepare a field.
struct Listener : TextFieldDelegate {
    void controlTextDidChange(TextField& field) override
    {
        diary.push_back(field.stringValue().utf8());
        // This has to stay the last step: the callback may destroy the field, and `field` would
        // then refer to nothing.
        if (onChange)
            onChange();
    }
    void controlTextDidEndEditing(TextField&, Responder* nextResponder) override
    {
        diary.push_back("end");
        next = nextResponder;
    }
    bool doCommand(TextField& field, EditingCommand command) override
    {
        // Only MoveUp is claimed. For other commands the answer is false, and the field carries
        // them out itself.
        if (command == EditingCommand::MoveUp)
            field.setStringValue("stepped");
        return command == EditingCommand::MoveUp;
    }

    std::vector<std::string> diary;
    std::function<void()> onChange;
    Responder* next = nullptr;
};

struct DigitsOnly : Formatter {
    bool isPartialStringValid(const String& partial, const String&) const override
    {
        // An empty text passes too, since it holds no character to object to, so a field can still
        // be cleared.
        return partial.utf8().find_first_not_of("0123456789") == std::string::npos;
    }
};

class TextFieldTest : public ControlsTest {
protected:
    TextFieldTest() { field->setDelegate(listener); }

    std::shared_ptr<TextField> addThemed(const Rect& frame, const Color& selection)
    {
        const auto cell = std::make_shared<TATextFieldCell>();
        cell->setEditable(true);
        cell->setTextInset(2);
        cell->setTextSelectionColor(selection);
        // Blank text gives selectText() something to select without drawing glyphs, so a pixel
        // inside the selection shows the plain selection colour.
        cell->setStringValue("        ");
        return add<TextField>(frame, cell);
    }

    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<TextField> field = add<TextField>({10, 10, 150, 22});
};

// The "a" set by code is not reported, so the diary starts with "ab". Tab ends the edit and hands
// the editor to the other field, which the delegate is told as the next responder, and sends no
// action.
TEST_F(TextFieldTest, ReportsEachChangeAndTheEndOfAnEdit)
{
    const auto other = add<TextField>({10, 50, 150, 22});
    field->setStringValue("a");
    user.click(field);
    user.type("bc\t");
    EXPECT_THAT(listener->diary, ElementsAre("ab", "abc", "end"));
    EXPECT_EQ(listener->next, other.get());
    EXPECT_FALSE(field->currentEditor());
    EXPECT_TRUE(other->currentEditor());
    EXPECT_EQ(actions, 0);
}

// The last entry is "b" and not "ab" because Return leaves the whole text selected, so the next
// key replaces it. The delegate hears the end of the edit before the button acts.
TEST_F(TextFieldTest, ReturnCommitsOnceThenPressesTheDefaultButtonAndSelectsAll)
{
    const auto ok = add<Button>({200, 10, 80, 24});
    ok->setKeyEquivalent({KeyCharacter::Return});
    ok->setAction([this] { listener->diary.push_back("ok"); });
    user.click(field);
    user.type("a\nb");
    EXPECT_THAT(listener->diary, ElementsAre("a", "end", "ok", "b"));
    EXPECT_EQ(actions, 1);
}

// The x is refused without losing the selection, so 1 replaces all of "50%"; y is refused and 2
// gives "12". A paste is judged as a whole: "3z4" adds nothing, not even its digits, while "34"
// gives "1234". Refused edits leave no entry in the diary.
TEST_F(TextFieldTest, TheFormatterRefusesTypedAndPastedEdits)
{
    field->setFormatter(std::make_shared<DigitsOnly>());
    field->setStringValue("50%");
    field->selectText();
    user.type("x1y2");
    QGuiApplication::clipboard()->setText("3z4");
    user.pressKey(u'v', kCommandKeyMask);
    QGuiApplication::clipboard()->setText("34");
    user.pressKey(u'v', kCommandKeyMask);
    EXPECT_THAT(listener->diary, ElementsAre("1", "12", "1234"));
}

// The delegate turns the up arrow into "stepped". It leaves PageUp to the field, which moves the
// caret to the front, so "!" lands before the text. Aborting then brings back "stepped", and the
// diary gets neither a change nor an "end" for it.
TEST_F(TextFieldTest, TheDelegateMayTakeACommandAndAbortingTellsNobody)
{
    user.click(field);
    user.pressKey(KeyCharacter::UpArrow);
    user.pressKey(KeyCharacter::PageUp);
    user.type("!");
    EXPECT_TRUE(field->abortEditing());
    EXPECT_EQ(field->stringValue(), "stepped");
    EXPECT_THAT(listener->diary, ElementsAre("!stepped"));
}

// The menu has a bare b as a key, which must not take letters from a field being edited. The first
// b is therefore typed, Command-S still reaches the menu, and the second b does so once nothing
// has the focus: "sb".
TEST_F(TextFieldTest, HasItsKeysBeforeTheMainMenu)
{
    std::string commands;
    const auto menu = std::make_shared<Menu>();
    menu->addItemWithTitle("Brush", [&] { commands += 'b'; }, {u'b'});
    menu->addItemWithTitle("Save", [&] { commands += 's'; }, {u's', kCommandKeyMask});
    Application::shared().setMainMenu(menu);

    user.click(field);
    user.type("b");
    user.pressKey(u's', kCommandKeyMask);
    window->makeFirstResponder(nullptr);
    user.type("b");
    EXPECT_EQ(commands, "sb");
    EXPECT_EQ(field->stringValue(), "b");
}

TEST_F(TextFieldTest, ASecureTextCannotBeCopied)
{
    // A known text goes in first, so that a copy that got through would show as a change of the
    // clipboard.
    QGuiApplication::clipboard()->setText("before");
    field->setSecure(true);
    user.click(field);
    user.type("secret");
    user.pressKey(u'a', kCommandKeyMask);
    user.pressKey(u'c', kCommandKeyMask);
    EXPECT_EQ(field->stringValue(), "secret");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(TextFieldTest, AChangeMayDestroyTheFieldAndItsWindow)
{
    // A weak pointer, since a shared one would itself keep the field alive and the check could not
    // succeed.
    const std::weak_ptr<TextField> watched = field;
    user.click(field);
    listener->onChange = [this] {
        field.reset();
        window.reset();
    };
    // The field goes away inside the report of "a", while its own editing code is still running;
    // "b" then arrives with no window left.
    user.type("ab");
    EXPECT_TRUE(watched.expired());
}

// The five actions are a, b, the click near the right end that empties the field, c, and Escape.
TEST_F(TextFieldTest, ASearchFieldActsOnEveryChangeAndCanBeEmptied)
{
    const auto search = add<SearchField>({10, 50, 150, 22});
    user.click(search);
    user.type("ab");
    user.click({*search, {140, 11}});
    EXPECT_EQ(search->stringValue(), "");
    user.type("c");
    user.pressKey(KeyCharacter::Escape);
    EXPECT_EQ(search->stringValue(), "");
    EXPECT_EQ(actions, 5);
}

// The order of the cases matters. The third cell is given no colour and shows the blue that the
// second one left in the shared editor. The fields lie at y 80, 110 and 140, so none covers
// another.
TEST_F(TextFieldTest, ThemedCellsShareAnEditorThatKeepsTheLastSelectionColour)
{
    double y = 50;
    for (const auto& [given, shown] : {std::pair{Color::redColor(), Color::redColor()},
             {Color::blueColor(), Color::blueColor()}, {Color(), Color::blueColor()}}) {
        const auto themed = addThemed({10, y += 30, 150, 22}, given);
        themed->selectText();
        EXPECT_EQ(pixel(*themed, {10, 10}), shown);
    }
}

// A hint longer than its field ends in an ellipsis, as one of a field that truncates does, not cut at the edge.
TEST_F(TextFieldTest, AHintTooLongForItsFieldEndsInAnEllipsis)
{
    // Samples one pixel per unit of width at half the height, which is enough to tell an ellipsis
    // from a cut letter.
    const auto rowOf = [this](const TextField& hinted) {
        std::vector<Color> row;
        for (double x = 0; x < hinted.bounds().width(); ++x)
            row.push_back(pixel(hinted, {x, hinted.bounds().height() / 2}));
        return row;
    };
    const auto hinted = [this](double y, std::optional<LineBreakMode> mode) {
        const auto made = add<TextField>(Rect(10, y, 70, 22));
        if (mode)
            made->cell().setLineBreakMode(*mode);
        made->setPlaceholderString("Search brushes and more");
        return made;
    };
    const auto plain = hinted(80, std::nullopt);
    const auto truncating = hinted(110, LineBreakMode::TruncatingTail);
    EXPECT_EQ(rowOf(*plain), rowOf(*truncating));
}

// The inset of 2 moves the rectangle and does not shrink it: the width stays 150 while x goes from
// 2 to -2 with the alignment. The y of 2 is the same for both.
TEST_F(TextFieldTest, AThemedCellMovesItsTextAwayFromTheAlignedEdge)
{
    const auto themed = addThemed({10, 50, 150, 22}, {});
    EXPECT_EQ(themed->cell().drawingRectForBounds(themed->bounds()), Rect(2, 2, 150, 22));
    themed->setAlignment(TextAlignment::Right);
    EXPECT_EQ(themed->cell().drawingRectForBounds(themed->bounds()), Rect(-2, 2, 150, 22));
}

} // namespace

} // namespace Tavon::Ardenix::Platform
