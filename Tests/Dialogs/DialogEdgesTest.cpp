/*
 * Runs small dialogs written as markup and checks the cases at their limits: controls nested deep,
 * a missing height, hidden buttons, and keys in a run that is not modal. A test hands its markup
 * to open, which keeps the loaded dialog in the fixture, and then drives it with simulated input.
 * For a modal run that input has to be queued with meanwhile first, since doModal does not return
 * until the dialog has ended.
 */
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_NewDialog.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/DialogController.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Cocoa::NewDialog;
namespace Key = Platform::KeyCharacter;

class DialogEdgesTest : public FrameworkTest {
protected:
    DialogEdgesTest() { host.addStrings("Dialogs", {{"OK", "OK"}, {"Cancel", "Cancel"}}); }

    // The markup must be written before the factory looks the dialog up by the name Edge. A second
    // call in one test replaces the dialog, so references taken from the first one are no longer
    // usable.
    NewDialog& open(const std::string& markup)
    {
        writeUI("Framework/Dialogs/Edge.xml", markup);
        dialog.reset(dynamic_cast<NewDialog*>(factory().loadDialog(L"Edge", false)));
        EXPECT_TRUE(dialog);
        return *dialog;
    }
    Platform::Button& ok() { return dialog->controller()->okButton(); }
    Platform::Button& cancel() { return dialog->controller()->cancelButton(); }

    DataBinding::TypedDataSource<bool>& snap = host.addSource("snap", false);
    std::unique_ptr<NewDialog> dialog;
};

// The snapshot takes in every control of the tree, however deep, and the answer of one run outlasts the next.
TEST_F(DialogEdgesTest, CancelRestoresWhatControlsDeepInTheTreeEditedAndItsFlagsStaySo)
{
    open(R"(<dialog caption="Deep" width="200" height="40" flow="fill">
                <container flow="fill"><groupbox caption="Group" flow="fill">
                    <checkbox id="box" caption="Snap" data-source="snap"/>
                </groupbox></container>
            </dialog>)");
    // One dialog object serves both runs, the cancelled one first. The OK run after it keeps its
    // edit, yet isExecutionEnabled is still false at its end.
    for (const int result : {0, 1}) {
        SCOPED_TRACE(result);
        snap = false;
        user.meanwhile([&] {
            user.click(Spot(*dialog->findById("box"), {8, 8}));
            ASSERT_TRUE(snap.getValue());
            user.click(result == 1 ? ok() : cancel());
        });
        EXPECT_EQ(dialog->doModal(), result);
        EXPECT_EQ(snap.getValue(), result == 1);
        EXPECT_FALSE(dialog->isExecutionEnabled());
        EXPECT_FALSE(dialog->isEffectPerformEnable());
    }
}

TEST_F(DialogEdgesTest, ADialogWithoutAHeightIsOnlyItsMarginsAndButtonsAndAClosedOneHasNoCloseBox)
{
    open(R"(<dialog caption="Flat" width="200" system-closeable="false"/>)");
    EXPECT_EQ(dialog->getClientRect(), Utility::Rect(0, 0, 200, 0));
    const Platform::Window& window = *dialog->window();
    EXPECT_EQ(window.contentView()->frame().size.height, ok().frame().maxY() + 2 * 20);
    EXPECT_FALSE(window.hasStyle(Platform::Window::Closable));

    open(R"(<dialog caption="Closable" width="200"/>)");
    // The window is asked for again because the reference above belongs to the dialog just
    // replaced.
    EXPECT_TRUE(dialog->window()->hasStyle(Platform::Window::Closable));
}

TEST_F(DialogEdgesTest, KeysOfANonModalRunGoNowhereWithoutTheHostsHandler)
{
    open(R"(<dialog caption="Free" width="200" height="20"/>)");
    ASSERT_TRUE(dialog->doNonModal(nullptr, nullptr));
    user.pressKey(u'q');
    // Escape would cancel a modal run; here it does nothing, as no responder named
    // semiModalKeyboardHandler is registered.
    user.pressKey(Key::Escape);
    EXPECT_TRUE(dialog->window()->isVisible());
    dialog->endNonModal();
    EXPECT_FALSE(host.isModal());
}

TEST_F(DialogEdgesTest, AHiddenButtonIsNotPressedByItsKey)
{
    for (const char* attributes : {R"(ok-caption="")", R"(cancel-caption="" default="cancel")"}) {
        SCOPED_TRACE(attributes);
        open(std::string(R"(<dialog caption="Keys" width="200" height="20" )") + attributes + "/>");
        user.meanwhile([&] {
            user.pressKey(Key::Return);
            EXPECT_TRUE(dialog->window()->isVisible());
            dialog->hide();
        });
        // Return found its default button hidden, so it was hide that ended the run, which gives
        // -1 and not the 0 or 1 of a button.
        EXPECT_EQ(dialog->doModal(), -1);
    }
}

// A control placed by its own frame in a dialog without a flow gets the frame that it gets in any other container.
TEST_F(DialogEdgesTest, AControlPlacedByItsFrameGetsTheSameFrameAsInAContainer)
{
    // The checkbox has a position but no width or height, so its size has to be worked out. Both
    // parents get the same string and the same 200 by 60.
    const std::string children =
        R"(<checkbox id="box" x="10" y="8" caption="Keep the edges of every stroke sharp while dragging"/>)";
    auto& ui = show(R"(<container width="200" height="60">)" + children + "</container>");
    const Utility::Rect inContainer = ui["box"].asObject()->getObjectRect();
    open(R"(<dialog caption="Long" width="200" height="60">)" + children + "</dialog>");
    EXPECT_EQ(dialog->findById("box")->asObject()->getObjectRect(), inContainer);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
