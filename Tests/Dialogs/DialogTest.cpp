/*
 * Drives a dialog with a checkbox and a slider through modal and non-modal runs and checks what
 * becomes of the edits. The controls write straight to the host's data sources; a cancelled run
 * puts the values from its start back, and an accepted one leaves them. Modal input is queued with
 * meanwhile before doModal, and these queues nest where one modal window opens over another.
 * Further tests cover layout, captions, keyboard focus and the input box, which is a dialog loaded
 * from its own markup.
 */
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Public/IMessageBox.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_NewDialog.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/DialogController.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Cocoa::NewDialog;
namespace Key = Platform::KeyCharacter;

class DialogTest : public FrameworkTest {
protected:
    DialogTest() { host.addStrings("Dialogs", {{"OK", "OK"}, {"Cancel", "Cancel"}}); }

    // The attributes go into the dialog's own tag, so a caller that passes some without a width
    // leaves the width to the buttons.
    void open(const std::string& attributes = R"(width="300")")
    {
        writeUI("Framework/Dialogs/Grid.xml",
            R"(<dialog caption="Grid" height="60" flow="equal-vertical" )" + attributes
                + R"(><checkbox id="box" caption="Snap" height="20" data-source="snap"/>
                    <slider id="slider" data-source="size" min="0" max="100" height="20"/>
                </dialog>)");
        dialog.reset(dynamic_cast<NewDialog*>(factory().loadDialog(L"Grid", false)));
        ASSERT_TRUE(dialog);
    }

    void toggleSnap() { user.click(Spot(*dialog->findById("box"), {8, 8})); }
    Platform::Button& ok() { return dialog->controller()->okButton(); }
    Platform::Button& cancel() { return dialog->controller()->cancelButton(); }
    Platform::Button& other() { return dialog->controller()->otherButton(); }

    DataBinding::TypedDataSource<bool>& snap = host.addSource("snap", false);
    DataBinding::TypedDataSource<float>& size = host.addSource("size", 5.0f);
    std::unique_ptr<NewDialog> dialog;
};

TEST_F(DialogTest, EveryWayOfCancellingRestoresTheSourcesAndAcceptingKeepsThem)
{
    // The endings look up the dialog and its buttons when they are called, so the table can be
    // filled before open has loaded anything.
    const struct {
        const char* name;
        std::function<void()> end;
        int result;
    } endings[] = {
        {"Cancel", [&] { user.click(cancel()); }, 0},
        {"Escape", [&] { user.pressKey(Key::Escape); }, 0},
        {"close box", [&] { dialog->window()->performClose(); }, 0},
        {"hidden by the host", [&] { dialog->hide(); }, -1},
        {"OK", [&] { user.click(ok()); }, 1},
        {"Return", [&] { user.pressKey(Key::Return); }, 1},
    };
    auto& palette = show(R"(<checkbox id="outside" caption="Grid"/>)");
    open();

    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        // One dialog object serves all six runs, so both sources go back to their starting values,
        // which are what a cancelled run has to restore.
        snap = false;
        size = 5;
        user.meanwhile([&] {
            EXPECT_FALSE(palette["outside"].isEnabled());
            toggleSnap();
            user.click(*dialog->findById("slider"));
            EXPECT_TRUE(snap.getValue());
            ending.end();
        });
        EXPECT_EQ(dialog->doModal(), ending.result);
        // Hidden by the host, the run answers -1, which counts here as not cancelled: snap stays
        // true and size stays near 50, as after OK.
        EXPECT_EQ(snap.getValue(), ending.result != 0);
        // The click on the slider takes its middle, about 50 on a range of 0 to 100, hence the
        // tolerance of 2.
        EXPECT_NEAR(size.getValue(), ending.result != 0 ? 50 : 5, 2);
        EXPECT_FALSE(dialog->window()->isVisible());
        EXPECT_TRUE(palette["outside"].isEnabled());
    }
}

TEST_F(DialogTest, ReturnPressesTheDefaultButtonAndTheCloseBoxCanBeRefused)
{
    open(R"(width="300" default="cancel" system-closeable="false")");
    user.meanwhile([&] {
        dialog->window()->performClose();
        EXPECT_TRUE(dialog->window()->isVisible());
        user.pressKey(Key::Return);
    });
    EXPECT_EQ(dialog->doModal(), 0);
    EXPECT_FALSE(dialog->isExecutionEnabled());
}

TEST_F(DialogTest, ADisabledOKButtonIsNotPressedByAClickOrReturn)
{
    open();
    // Disabled before the run starts, the button has to stay so when the window opens; neither a
    // click nor Return may end the run until it is enabled.
    dialog->disableOKButton();
    EXPECT_FALSE(dialog->isOKButtonEnabled());
    user.meanwhile([&] {
        user.click(ok());
        user.pressKey(Key::Return);
        EXPECT_TRUE(dialog->window()->isVisible());
        dialog->enableOKButton();
        EXPECT_TRUE(dialog->isOKButtonEnabled());
        user.pressKey(Key::Return);
    });
    EXPECT_EQ(dialog->doModal(), 1);
}

TEST_F(DialogTest, TheWindowIsAsWideAsTheDialogOrItsButtons)
{
    // The widths fit buttons of 80 with gaps of 12: one takes 80, two take 2 * 80 + 12 = 172,
    // three take 3 * 80 + 2 * 12 = 264. A width of 50 is therefore raised to 172, while 300 is
    // kept.
    const std::pair<const char*, int> cases[] = {
        {R"(width="300")", 300},
        {R"(width="50")", 172},
        {R"(other-caption="More")", 264},
        {R"(cancel-caption="")", 80},
    };
    for (const auto& [attributes, width] : cases) {
        open(attributes);
        EXPECT_EQ(dialog->getObjectRect().width, width) << attributes;
        // A margin of 20 on either side makes a dialog of 300 a window of 340, with the right edge
        // of OK at 320.
        EXPECT_EQ(dialog->window()->frame().size.width, width + 40) << attributes;
        EXPECT_EQ(ok().frame().maxX(), width + 20) << attributes;
    }
}

TEST_F(DialogTest, AnEmptyCaptionRemovesItsButtonAndTheOtherButtonReachesTheHostsHandler)
{
    int heard = 0;
    host.addResponder("more", [&] { ++heard; });
    const struct {
        const char* attributes;
        bool ok;
        bool cancel;
        bool other;
    } cases[] = {
        {R"(width="300")", true, true, false},
        {R"(width="300" ok-caption="" cancel-caption="")", false, false, false},
        {R"(width="300" cancel-caption="" other-caption="More" other-click="more")", true, false, true},
    };
    for (const auto& [attributes, hasOk, hasCancel, hasOther] : cases) {
        SCOPED_TRACE(attributes);
        open(attributes);
        EXPECT_EQ(!ok().isHidden(), hasOk);
        EXPECT_EQ(!cancel().isHidden(), hasCancel);
        EXPECT_EQ(!other().isHidden(), hasOther);
    }
    // A handler of the host's takes the third button's event, and no command is run for it.
    EXPECT_EQ(other().title(), "More");
    // The dialog is still the one from the table's last row, so that row has to stay the one whose
    // third button names the responder. That button does not end the run, which is why OK is
    // clicked after it.
    user.meanwhile([&] {
        user.click(other());
        EXPECT_TRUE(dialog->window()->isVisible());
        user.click(ok());
    });
    EXPECT_EQ(dialog->doModal(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(host.executedCommands().empty());
}

// Tab goes from the field to Cancel and to OK and round again, Shift-Tab the other way, and Space presses the button
// that has the keyboard, as in a message box: Cancel gives the edit up, OK keeps it.
TEST_F(DialogTest, TabReachesTheButtonsAfterTheFieldAndSpacePressesTheOneItIsOn)
{
    auto& name = host.addSource<std::wstring>("name", L"Sky");
    writeUI("Framework/Dialogs/Name.xml",
        R"(<dialog caption="Name" width="200" height="22" flow="fill"><masked-edit data-source="name"/></dialog>)");
    for (const int result : {0, 1}) {
        SCOPED_TRACE(result);
        name = std::wstring(L"Sky");
        dialog.reset(dynamic_cast<NewDialog*>(factory().loadDialog(L"Name", false)));
        ASSERT_TRUE(dialog);
        user.meanwhile([&] {
            Platform::Window& window = *ok().window();
            const auto* field = dynamic_cast<Platform::TextField*>(window.firstResponder());
            EXPECT_TRUE(field);
            user.type("Sea");
            user.pressKey(Key::Tab);
            EXPECT_EQ(window.firstResponder(), &cancel());
            user.pressKey(Key::Tab);
            EXPECT_EQ(window.firstResponder(), &ok());
            user.pressKey(Key::Tab);
            EXPECT_EQ(window.firstResponder(), field);
            user.pressKey(Key::Tab, Platform::kShiftKeyMask);
            EXPECT_EQ(window.firstResponder(), &ok());
            // For the cancelled run one more Shift-Tab goes from OK back to Cancel, so the same
            // Space gives 0 there and 1 on OK.
            if (result == 0)
                user.pressKey(Key::Tab, Platform::kShiftKeyMask);
            user.pressKey(u' ');
        });
        EXPECT_EQ(dialog->doModal(), result);
        EXPECT_EQ(name.getValue(), result == 1 ? L"Sea" : L"Sky");
    }
}

TEST_F(DialogTest, OKTakesTheTextBeingTypedAndCancelDoesNot)
{
    auto& name = host.addSource<std::wstring>("name", L"Sky");
    struct Written : DataBinding::IDataListener {
        void onSourceChanged(const DataBinding::IDataSource* source) override
        {
            texts.push_back(DataBinding::typedSource<std::wstring>(source)->getValue());
        }
        std::vector<std::wstring> texts;
    } written;
    written.listenTo(&name, false);
    writeUI("Framework/Dialogs/Name.xml",
        R"(<dialog caption="Name" width="200" height="22" flow="fill"><masked-edit data-source="name"/></dialog>)");
    const struct {
        const char* end;
        int result;
        std::vector<std::wstring> written;
    } cases[] = {{"OK", 1, {L"Sea"}}, {"Cancel", 0, {}}};
    for (const auto& [end, result, heard] : cases) {
        SCOPED_TRACE(end);
        name = std::wstring(L"Sky");
        // The list is cleared after the source is set back, so that this write does not count as
        // one of the run's.
        written.texts.clear();
        dialog.reset(dynamic_cast<NewDialog*>(factory().loadDialog(L"Name", false)));
        ASSERT_TRUE(dialog);
        // The field has the keyboard, its text chosen, as the dialog opens.
        user.meanwhile([&] {
            user.type("Sea");
            user.click(result == 1 ? ok() : cancel());
        });
        EXPECT_EQ(dialog->doModal(), result);
        // Just the writes of Sea are counted: one for OK, none for Cancel. Other values that the
        // listener may have heard make no difference.
        EXPECT_EQ(std::ranges::count(written.texts, L"Sea"), std::ssize(heard));
        EXPECT_EQ(name.getValue(), result == 1 ? L"Sea" : L"Sky");
        // Either answer ends the effect; only Cancel ends the execution.
        EXPECT_FALSE(dialog->isEffectPerformEnable());
        EXPECT_EQ(dialog->isExecutionEnabled(), result == 1);
    }
}

TEST_F(DialogTest, ItsPlaceIsTheMiddleOfTheMainWindowAndTheHostMayResizeIt)
{
    host.setMainWindowRect({0, 0, 1000, 701});
    open(R"(width="301")");
    // The place is half of what is left over, rounded toward zero: (1000 - 301) / 2 gives 349 and
    // (701 - 60) / 2 gives 320. A dialog larger than the main window gets negative places: (100 -
    // 301) / 2 gives -100 and (50 - 60) / 2 gives -5.
    EXPECT_EQ(std::pair(dialog->getDefaultX(), dialog->getDefaultY()), std::pair(349, 320));
    host.setMainWindowRect({0, 0, 100, 50});
    EXPECT_EQ(std::pair(dialog->getDefaultX(), dialog->getDefaultY()), std::pair(-100, -5));

    // The place it is given is the window's to choose; an unset side is kept.
    const double contentHeight = dialog->window()->contentView()->frame().size.height;
    const Utility::Rect before = dialog->getObjectRect();
    constexpr int kUnset = static_cast<int>(0x80000000);
    // The width stays 301 and the client height goes from 60 to 0, so the content loses those 60
    // and keeps its margins and buttons.
    dialog->moveAndSize(55, 66, kUnset, 0);
    EXPECT_EQ(dialog->getClientRect(), Utility::Rect(0, 0, 301, 0));
    EXPECT_EQ(dialog->window()->contentView()->frame().size.height, contentHeight - 60);
    dialog->moveAndSize(55, 66, 250, kUnset);
    EXPECT_EQ(dialog->getClientRect(), Utility::Rect(0, 0, 250, 0));
    EXPECT_EQ(dialog->getObjectRect(), Utility::Rect(before.x, before.y, 250, 0));
    EXPECT_EQ(ok().frame().maxX(), 270);
}

TEST_F(DialogTest, ANonModalRunReportsButtonsAndKeysAndKeepsEditsOnlyAfterOK)
{
    std::vector<int> keys;
    host.addResponder("semiModalKeyboardHandler", [&](const auto*, const DataBinding::IEventArguments* arguments) {
        keys.push_back(dynamic_cast<const Framework::KeyboardEventArguments&>(*arguments).keyCode);
    });
    // In a non-modal run the button's responder has to end the run and hide the window itself;
    // with no responder a click leaves both as they are.
    auto& done = host.addResponder("done", [&] {
        dialog->endNonModal();
        dialog->hide();
    });
    open();

    ASSERT_TRUE(dialog->doNonModal(&done, &done));
    toggleSnap();
    // Escape goes to the host's handler as a key code and does not cancel, so the edit is still
    // there for OK to keep.
    user.pressKey(Key::Escape);
    EXPECT_EQ(keys, std::vector{static_cast<int>(Platform::KeyCode::Escape)});
    user.click(ok());
    EXPECT_TRUE(snap.getValue());
    EXPECT_FALSE(host.isModal());

    dialog->doNonModal(&done, &done);
    // Starting a run that is already going adds no second one: a single endNonModal ends the
    // modality. No OK came before it, so snap returns to the true that it had before the toggle.
    dialog->doNonModal(&done, &done);
    toggleSnap();
    EXPECT_FALSE(snap.getValue());
    dialog->endNonModal();
    EXPECT_TRUE(snap.getValue());
    EXPECT_FALSE(host.isModal());
}

TEST_F(DialogTest, ANonModalDialogFloatsAndStaysOpenWhenItsButtonsHaveNoResponder)
{
    open();
    ASSERT_TRUE(dialog->doNonModal(nullptr, nullptr));
    Platform::Window& window = *dialog->window();
    EXPECT_EQ(window.level(), Platform::WindowLevel::Floating);
    EXPECT_TRUE(window.hidesOnDeactivate());
    host.setCursor(7);
    user.hover(Spot(*dialog->findById("box"), {4, 4}));
    EXPECT_EQ(host.cursorId(), ICursorServices::kNoCursor);

    for (Platform::Button* button : {&ok(), &cancel()}) {
        user.click(*button);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(host.isModal());
    }
    EXPECT_FALSE(dialog->isEffectPerformEnable());
    EXPECT_FALSE(dialog->isExecutionEnabled());
    dialog->endNonModal();
    EXPECT_FALSE(host.isModal());
}

TEST_F(DialogTest, AfterCancelTheDialogCanStillBeResetButNotAfterOK)
{
    open();
    snap = true;
    user.meanwhile([&] {
        toggleSnap();
        user.click(cancel());
    });
    EXPECT_EQ(dialog->doModal(), 0);
    snap = false;
    // The values from the start of the cancelled run are still held, so snap returns to true from
    // the false written after it. After the accepted run below there is nothing to go back to, and
    // the false stays.
    dialog->resetDialog();
    EXPECT_TRUE(snap.getValue());

    user.meanwhile([&] { user.click(ok()); });
    EXPECT_EQ(dialog->doModal(), 1);
    snap = false;
    dialog->resetDialog();
    EXPECT_FALSE(snap.getValue());
}

TEST_F(DialogTest, AnAnswerEndsOnlyItsOwnDialogsRun)
{
    open();
    // Moving the pointer out leaves the fixture's empty, so the next open does not destroy this
    // dialog.
    const auto floating = std::move(dialog);
    floating->doNonModal(nullptr, nullptr);
    open();
    const auto outer = std::move(dialog);
    open();

    // The outer run starts first; its queued actions start the inner one, whose own actions are
    // queued just before it. Inside the inner run the floating dialog is cancelled and the outer
    // one accepted, yet the inner goes on until its own OK. The outer run then returns 1 from the
    // answer it was given meanwhile.
    user.meanwhile([&] {
        user.meanwhile([&] {
            floating->doCancelAction();
            outer->doOkAction();
            user.click(ok());
        });
        EXPECT_EQ(dialog->doModal(), 1);
    });
    EXPECT_EQ(outer->doModal(), 1);
}

TEST_F(DialogTest, AResponderMayDeleteTheDialogInEitherKindOfRun)
{
    auto& destroy = host.addResponder("destroy", [&] { dialog.reset(); });

    open(R"(other-caption="Delete" other-click="destroy")");
    user.meanwhile([&] { user.click(other()); });
    // The dialog is deleted while its own doModal is still on the stack, so the run has to end and
    // return 0 without using the object again.
    EXPECT_EQ(dialog->doModal(), 0);
    EXPECT_FALSE(host.isModal());

    open();
    dialog->doNonModal(&destroy, nullptr);
    user.click(ok());
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(host.isModal());
}

TEST_F(DialogTest, ADialogDestroyedInItsNonModalRunKeepsTheEditsAndEndsTheModality)
{
    open();
    ASSERT_TRUE(dialog->doNonModal(nullptr, nullptr));
    toggleSnap();
    EXPECT_TRUE(host.isModal());
    dialog.reset();
    // Unlike endNonModal without an OK, which restores the sources, destruction leaves the toggled
    // value in place.
    EXPECT_TRUE(snap.getValue());
    EXPECT_FALSE(host.isModal());
}

TEST_F(DialogTest, AnInputBoxLooksItsKeysUpAndTakesAKeyWithoutACategoryAsItsText)
{
    writeUI("Framework/Dialogs/InputBox.xml",
        R"(<dialog caption="data-source:input-box-title;" width="200" height="22" flow="fill">
               <masked-edit data-source="input-box-value"/>
           </dialog>)");
    host.addStrings("Effects", {{"Title", "Sign it"}, {"Value", "Anon"}});
    // The keys of the first row have a category before the bar, so the string table gives the
    // texts; those of the second have none, so the keys themselves are shown and returned.
    const struct {
        std::string titleKey;
        std::string valueKey;
        const char* title;
        const wchar_t* value;
    } cases[] = {{"Effects|Title", "Effects|Value", "Sign it", L"Anon"}, {"Sign", "Nobody", "Sign", L"Nobody"}};
    for (const auto& [titleKey, valueKey, title, value] : cases) {
        user.meanwhile([&] {
            EXPECT_EQ(Platform::Application::shared().modalWindow()->title(), title);
            user.pressKey(Key::Return);
        });
        EXPECT_EQ(framework->MessageBox()->ShowInputBox("Message", titleKey, valueKey), value);
    }
}

TEST_F(DialogTest, AnInputBoxOverADialogReturnsItsTextAndLeavesTheHostModal)
{
    writeUI("Framework/Dialogs/InputBox.xml",
        R"(<dialog caption="data-source:input-box-title;" width="200" height="22" flow="fill">
               <masked-edit data-source="input-box-value"/>
           </dialog>)");
    std::vector<std::wstring> answers;
    host.addCommand(
        "rename", [&] { answers.push_back(framework->MessageBox()->ShowInputBox(L"Name", L"Rename", L"Old")); });
    open(R"(other-caption="Rename" other-click="rename")");

    // A click on the third button runs the command, and the command blocks in the input box, so
    // the typing is queued before the click. The newline accepts and answers Sky; Escape answers
    // an empty string even though Sea was typed.
    user.meanwhile([&] {
        user.meanwhile([&] {
            EXPECT_EQ(Platform::Application::shared().modalWindow()->title(), "Rename");
            user.type("Sky\n");
        });
        user.click(other());
        user.meanwhile([&] {
            user.type("Sea");
            user.pressKey(Key::Escape);
        });
        user.click(other());
        EXPECT_TRUE(host.isModal());
        user.click(ok());
    });
    EXPECT_EQ(dialog->doModal(), 1);
    EXPECT_EQ(answers, (std::vector<std::wstring>{L"Sky", L""}));
    EXPECT_FALSE(host.isModal());
    // The sources of a box last only as long as it does.
    for (const char* name : {"input-box-value", "input-box-message", "input-box-title"})
        EXPECT_EQ(host.getDataSource(std::string(name), true), nullptr) << name;
}

TEST_F(DialogTest, ACaptionIsLookedUpWhereItNamesACategoryAndTheClientAreaIsTheContainer)
{
    host.addStrings("Effects", {{"More", "More..."}});
    open(R"(width="300" ok-caption="Dialogs|Missing" cancel-caption="Abort" other-caption="Effects|More")");
    // A caption with a category but an unknown key shows the key between question marks; a caption
    // without a category is its own text.
    EXPECT_EQ(ok().title(), "?Missing?");
    EXPECT_EQ(cancel().title(), "Abort");
    EXPECT_EQ(other().title(), "More...");
    EXPECT_EQ(dialog->window()->title(), "Grid");
    EXPECT_EQ(dialog->getClientRect(), Utility::Rect(0, 0, 300, 60));
}

TEST_F(DialogTest, AnInputBoxWithoutItsFileAnswersNothing)
{
    // No InputBox.xml is written in this test, so no box opens and nothing has to be queued to
    // answer it.
    EXPECT_EQ(framework->MessageBox()->ShowInputBox(L"Name", L"Rename", L"Old"), L"");
    EXPECT_FALSE(host.isModal());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
