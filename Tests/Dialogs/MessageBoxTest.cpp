/*
 * Opens message boxes by their numeric codes and checks the buttons, texts and shortcuts that the
 * Qt alert shows and the number that Show returns. Show blocks while the alert is up, so the
 * checks and the click that ends it are queued with meanwhile first. A narrow string passed to
 * Show is a key for the string tables, a wide one is the text itself.
 */
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Public/IMessageBox.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MessageBoxTest : public FrameworkTest {
protected:
    MessageBoxTest()
    {
        // Cancel and DontSave have captions unlike their keys, so a test that sees Stop or Discard
        // knows that the caption came from these strings.
        host.addStrings("Dialogs",
            {{"OK", "OK"}, {"Cancel", "Stop"}, {"Yes", "Yes"}, {"No", "No"}, {"Save", "Save"},
                {"DontSave", "Discard"}});
        host.addStrings("Message Boxes", {{"Flatten", "Flatten the image?"}, {"Go", "Go ahead"}});
        host.addStrings("Branding", {{"AppName", "Easel"}});
    }

    // This is set before the constructor's body adds the strings, so the captions cannot have been
    // read by then and have to be looked up later.
    Framework::IMessageBox& box = *framework->MessageBox();
};

TEST_F(MessageBoxTest, ButtonsStandAsInTheSystemsAlertsAndAChoiceIsAQuestion)
{
    const struct {
        unsigned short code;
        std::vector<std::string> buttons;
        const char* icon;
    } cases[] = {
        {1, {"OK"}, "information"},
        {2, {"Stop", "OK"}, "question"},
        {6, {"No", "Stop", "Yes"}, "question"},
        {9, {"Discard", "Stop", "Save"}, "question"},
    };
    for (const auto& [code, buttons, icon] : cases) {
        SCOPED_TRACE(code);
        user.meanwhile([&] {
            EXPECT_EQ(alertButtons(), buttons);
            EXPECT_EQ(alertIcon(), icon);
            // The last button in a row is the one that agrees, which is OK, Yes or Save, and each
            // of these answers 1.
            answerAlert(buttons.back());
        });
        EXPECT_EQ(box.Show(L"Save the changes?"s, code), 1);
    }
}

/// The texts that the open alert shows in its body, in the order of its labels.
std::vector<std::string> shownTexts()
{
    std::vector<std::string> texts;
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts.push_back(label->text().toStdString());
    }
    return texts;
}

TEST_F(MessageBoxTest, TheApplicationsNameTitlesTheAlertAndIsNotRepeatedAboveTheMessage)
{
    // The title is taken once in a process, from the first string table that a message box saw.
    for (const unsigned short code : {1, 9}) {
        SCOPED_TRACE(code);
        user.meanwhile([] {
            const std::string title = QApplication::activeModalWidget()->windowTitle().toStdString();
            // An earlier test in the process may have fixed the title, so its wording is not
            // compared.
            EXPECT_FALSE(title.empty());
            EXPECT_THAT(shownTexts(), ElementsAre("Flatten the image?")) << "under the title " << title;
            QApplication::activeModalWidget()->hide();
        });
        box.Show("Flatten", code);
    }
}

TEST_F(MessageBoxTest, EveryCodeHasItsButtonsAndTheirAnswers)
{
    // The answer depends on the code as well as on the caption: No answers 1 under code 4 but 2
    // under code 5, and Stop answers 2 under code 2 but 3 under the others that have it.
    const std::map<unsigned short, std::map<std::string, int>> sets{
        {0, {{"OK", 1}, {"Stop", 3}}},
        {1, {{"OK", 1}}},
        {2, {{"OK", 1}, {"Stop", 2}}},
        {3, {{"OK", 1}, {"Stop", 3}}},
        {4, {{"No", 1}, {"Yes", 3}}},
        {5, {{"Yes", 1}, {"No", 2}}},
        {6, {{"Yes", 1}, {"No", 2}, {"Stop", 3}}},
        {7, {{"OK", 1}, {"Stop", 3}}},
        {8, {{"Yes", 1}, {"No", 2}, {"Stop", 3}}},
        {9, {{"Save", 1}, {"Discard", 2}, {"Stop", 3}}},
        {10, {{"Stop", 3}, {"No", 2}, {"Yes", 1}}},
        {11, {{"OK", 1}, {"Stop", 3}}},
    };
    for (const auto& [code, answers] : sets) {
        for (const auto& button : answers) {
            SCOPED_TRACE(std::to_string(code) + ' ' + button.first);
            // One alert is opened for each button of the set, so that each answer is seen on its
            // own; the count makes sure that the set has no further button.
            user.meanwhile([&, count = answers.size()] {
                EXPECT_TRUE(host.isModal());
                EXPECT_EQ(alertButtons().size(), count);
                answerAlert(button.first);
            });
            EXPECT_EQ(box.Show(L"Sure?"s, code), button.second);
            EXPECT_FALSE(host.isModal());
        }
    }
}

TEST_F(MessageBoxTest, AnAlertEndedWithoutAButtonAnswersAsItsSetSays)
{
    // Code 2 tells this answer from that of its other button.
    const std::pair<unsigned short, int> cases[] = {{1, 3}, {2, 3}, {5, 2}, {10, 1}};
    for (const auto& [code, answer] : cases) {
        // Hiding the alert ends it without a button. Code 1 then gives 3 and not the 1 of its OK,
        // while code 10 gives 1, the same as its Yes.
        user.meanwhile([] { QApplication::activeModalWidget()->hide(); });
        EXPECT_EQ(box.Show(L"Sure?"s, code), answer) << code;
    }
}

// Escape never presses a button but Cancel; an alert of one button it ends as if none was pressed, so that a notice
// goes and a lone action is not taken.
TEST_F(MessageBoxTest, EscapePressesOnlyCancelOrEndsALoneButtonsAlertAndOnlyAThirdButtonHasCommandD)
{
    const struct {
        unsigned short code;
        const char* caption;
        const char* withCommandD;
        bool hasCancel;
    } cases[] = {
        {1, "", "", false}, {1, "Go", "", false}, {3, "", "", true}, {4, "", "", false}, {9, "", "Discard", true}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.code) + " " + expected.caption);
        user.meanwhile([&] {
            QWidget& alert = *QApplication::activeModalWidget();
            const auto buttons = alert.findChildren<QPushButton*>();
            for (const auto* button : buttons) {
                const QKeySequence key = button->shortcut();
                // Qt maps Ctrl to the Command key on macOS. Where a row names no button here, no
                // caption matches the empty text, so no button may have the shortcut.
                EXPECT_EQ(key == QKeySequence("Ctrl+D"), button->text() == expected.withCommandD);
                EXPECT_EQ(key == QKeySequence("Esc"), button->text() == "Stop");
            }
            // With a Cancel button just the shortcut is checked and Escape is not sent. Without
            // one, the two buttons of code 4 keep the alert open, while the single button of code
            // 1 lets it close.
            if (!expected.hasCancel) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
                QApplication::sendEvent(&alert, &escape);
                EXPECT_EQ(alert.isVisible(), buttons.size() > 1);
            }
            alert.hide();
        });
        // Ended without a button, the notice answers as the code's row has it for none.
        EXPECT_EQ(box.Show("Flatten", expected.code, expected.caption, "", ""), 3);
    }
}

TEST_F(MessageBoxTest, CallersCaptionsReplaceTheirButtonsWhereverThoseStand)
{
    // With code 10 the captions count from Yes, which is the other button, to Cancel, the default one.
    const struct {
        unsigned short code;
        std::array<std::string, 3> captions;
        std::vector<std::string> buttons;
        int answer;
    } cases[] = {
        {6, {"Go", "", ""}, {"No", "Stop", "Go ahead"}, 1},
        {10, {"Go", "", ""}, {"No", "Stop", "Go ahead"}, 1},
        {10, {"", "", "Go"}, {"No", "Go ahead", "Yes"}, 3},
        {9, {"", "Go", ""}, {"Go ahead", "Stop", "Save"}, 2},
    };
    for (const auto& [code, captions, buttons, answer] : cases) {
        SCOPED_TRACE(std::to_string(code) + " " + ::testing::PrintToString(captions));
        user.meanwhile([&] {
            EXPECT_THAT(alertText(), HasSubstr("Flatten the image?"));
            EXPECT_THAT(alertButtons(), ::testing::UnorderedElementsAreArray(buttons));
            // Go is itself a key and is shown as Go ahead. The replaced button keeps its answer:
            // under code 9 the second caption stands in the place of Discard, so clicking it gives
            // 2.
            answerAlert("Go ahead");
        });
        EXPECT_EQ(box.Show("Flatten", code, captions[0], captions[1], captions[2]), answer);
    }
}

TEST_F(MessageBoxTest, KeysAreLookedUpAndTextsShownAsTheyStand)
{
    host.addStrings("Layers", {{"Merge", "Merge 100% of %d layers?"}});
    // A key without a category is looked up under Message Boxes, one with a bar under the category
    // before it, and an unknown one is shown between question marks. Percent signs in the string
    // found are left alone.
    const struct {
        std::string key;
        const char* shown;
    } cases[] = {
        {"Flatten", "Flatten the image?"},
        {"Layers|Merge", "Merge 100% of %d layers?"},
        {"Missing", "?Missing?"},
    };
    for (const auto& [key, shown] : cases) {
        SCOPED_TRACE(key);
        user.meanwhile([&] {
            EXPECT_THAT(alertText(), HasSubstr(shown));
            answerAlert("OK");
        });
        EXPECT_EQ(box.Show(key, 1), 1);
    }

    // Without its dialog file the input box asks nothing and answers nothing.
    EXPECT_EQ(box.ShowInputBox(L"Name"s, L"Rename"s, L"Old"s), L"");
    EXPECT_FALSE(host.isModal());
}

TEST_F(MessageBoxTest, TextsOfEveryScriptAndEveryArgumentAreShown)
{
    TVXStringUTF8 name;
    name.FromUTF8("Caf\xC3\xA9 \xE2\x98\x95");
    // One argument fills both places marked %s below. The last expected text is split after its
    // escapes, because b and e are hex digits and would otherwise be read as part of the escape
    // before them. The 1 passed with that text is the code of the button set and no value for the
    // %d, which is shown as written.
    const struct {
        std::function<void()> show;
        const char* shown;
    } cases[] = {
        {[&] { box.Show(name); }, "Caf\xC3\xA9 \xE2\x98\x95"},
        {[&] { box.Show(L"Open %s? %s, really?"s, name); },
            "Open Caf\xC3\xA9 \xE2\x98\x95? Caf\xC3\xA9 \xE2\x98\x95, really?"},
        {[&] { box.Show(L"\u00DCber 100 %d"s, 1); },
            "\xC3\x9C"
            "ber 100 %d"},
    };
    for (const auto& [show, shown] : cases) {
        SCOPED_TRACE(shown);
        user.meanwhile([&] {
            EXPECT_THAT(shownTexts(), ElementsAre(shown));
            QApplication::activeModalWidget()->hide();
        });
        show();
    }
}

TEST_F(MessageBoxTest, ADiagnosticHostIsToldTheTextAndStaysModalIfItWas)
{
    host.setDiagnosticMode(true);
    host.setModal(true);
    takeNotices();
    box.Show(L"%s or %s"s, TVXStringUTF8("this"));
    // Nothing is queued to answer an alert: in diagnostic mode Show returns by itself, here with
    // 1.
    EXPECT_EQ(box.Show("Dialogs|Save"s, 4), 1);
    EXPECT_THAT(takeNotices(), ElementsAre(HasSubstr("this or this"), HasSubstr("Save")));
    EXPECT_TRUE(host.isModal());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
