// The layer list's clicks: what selects a layer, what focuses it or its mask, and what a disabled list takes.

#include "Tests/Layers/LayerList.h"

namespace Tavon::Ardenix::Testing {
namespace {

// Each step reads the host's log with takeCalls, which also empties it, so an expected list holds
// only what happened since the last read.
TEST_F(LayerListTest, ClicksSelectOnlyWithTheConsentOfTheToolAndTheDocument)
{
    auto& outline = showList();
    // The name cell is looked up anew for each click: cellOf lets pending updates settle first and
    // finds the row by its name, so a changed row order does no harm.
    const auto nameOf = [&](const std::wstring& name) -> Platform::View& {
        return cellOf<TALayerDetailCellView>(outline, 1, name).nameTextField();
    };
    user.click(nameOf(L"Glaze"));
    user.click(nameOf(L"Lines"), Platform::kCommandKeyMask);
    // A row that stays selected is reported again, as an extension.
    EXPECT_EQ(tree.takeCalls(), (Calls{"select Glaze", "extend Glaze", "extend Lines"}));
    // A click without a modifier replaces the selection: the host hears one retract for each layer
    // that was selected, and only then the select.
    user.click(nameOf(L"Background"));
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Glaze", "retract Lines", "select Background"}));
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});

    // The document's refusal is tried on an extending click and the tool's on a plain one. Neither
    // may reach the host's log or move the selection off Background.
    host.canExtendLayerSelection = [](DataBinding::ILayerListItem*) { return false; };
    user.click(nameOf(L"Glaze"), Platform::kShiftKeyMask);
    host.setToolAcceptsLayerSelection(false);
    user.click(nameOf(L"Glaze"));
    EXPECT_EQ(tree.takeCalls(), Calls{});
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});

    // A click with Control is the host's alone, whatever the tool says.
    const struct {
        Platform::ModifierFlags keys;
        const char* call;
    } chords[] = {
        {Platform::kControlKeyMask, "controlClick Lines"},
        {Platform::kControlKeyMask | Platform::kShiftKeyMask, "controlShiftClick Lines"},
        {Platform::kControlKeyMask | Platform::kOptionKeyMask, "controlOptionClick Lines"},
        {Platform::kControlKeyMask | Platform::kShiftKeyMask | Platform::kOptionKeyMask,
            "controlShiftOptionClick Lines"},
    };
    for (const auto& chord : chords) {
        user.click(nameOf(L"Lines"), chord.keys);
        EXPECT_EQ(tree.takeCalls(), Calls{chord.call});
    }
    // The tool's consent comes back only after the chords, which have to reach the host while it
    // is withheld.
    host.setToolAcceptsLayerSelection(true);
    auto& detail = cellOf<TALayerDetailCellView>(outline, 1, L"Lines");
    // Two points from the right edge lies beside the name field, which ends 4 points before it.
    // The first click of the pair selects, so retract and select come once, ahead of doubleClick.
    user.doubleClick({detail, {detail.bounds().maxX() - 2, detail.bounds().midY()}});
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Background", "select Lines", "doubleClick Lines"}));
}

TEST_F(LayerListTest, AClickIntoAnInactiveWindowSelectsAtOnce)
{
    auto& outline = showList();
    // A second window takes the key status from the list's; without it the click would not be a
    // first click into an inactive window.
    const auto other = std::make_shared<Platform::Window>(
        Platform::Rect(1200, 600, 200, 100), Platform::Window::Titled | Platform::Window::Closable);
    other->makeKeyAndOrderFront();
    ASSERT_FALSE(outline.window()->isKeyWindow());
    tree.takeCalls();

    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Lines").nameTextField());
    EXPECT_EQ(tree.takeCalls(), Calls{"select Lines"});
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Lines")});
    other->close();
}

// A click with Control on a thumbnail is the host's alone: it neither selects nor moves the focus.
TEST_F(LayerListTest, AControlClickOnAThumbnailIsTheHostsAlone)
{
    auto& outline = showList();
    glaze->maskApplied = true;
    // The flag is set directly on the layer, so the list has to be told before the cell shows a
    // mask thumbnail to click.
    tree.refreshLayerMask(*glaze);
    tree.takeCalls();
    for (const bool mask : {false, true}) {
        auto& cell = cellOf<TALayerDetailCellView>(outline, 1, L"Glaze");
        user.click(mask ? cell.layerMaskImageView() : cell.previewImageView(), Platform::kControlKeyMask);
        EXPECT_EQ(tree.takeCalls(), Calls{"controlClick Glaze"}) << mask;
    }
    EXPECT_TRUE(outline.selectedRowIndexes().empty());
}

TEST_F(LayerListTest, ADisabledListTakesNoPressUntilItIsEnabledAgain)
{
    auto& outline = showList();
    tree.takeCalls();
    // The same presses run against the disabled and the enabled list, so the second run proves
    // that they hit their targets. Glaze's name comes first: by the last press Glaze is selected,
    // and its thumbnail reports focusLayer without another select. Hiding and locking Lines leave
    // the selection alone.
    const auto press = [&] {
        user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").nameTextField());
        user.click(cellOf<TALayerVisibilityCellView>(outline, 0, L"Lines").layerVisibilityButton());
        user.click(cellOf<TALayerLockingCellView>(outline, 2, L"Lines").lockButton());
        user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").previewImageView());
    };
    list->disable();
    press();
    EXPECT_EQ(tree.takeCalls(), Calls{});
    EXPECT_TRUE(outline.selectedRowIndexes().empty());

    list->enable();
    press();
    EXPECT_EQ(tree.takeCalls(), (Calls{"select Glaze", "hide Lines", "lock Lines", "focusLayer Glaze"}));
}

TEST_F(LayerListTest, AListDisabledByItsElementStartsDisabled)
{
    // The element itself carries enabled="false", so showList does not serve here and the member
    // list stays null. The layer is added afterwards: a disabled list still takes in new rows.
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers" enabled="false"/>)");
    auto& layers = ui.get<Framework::Cocoa::LayerView>("layers");
    tree.addLayer(L"Background");
    user.settle();
    auto& outline = layers.controller()->layerOutlineView();
    tree.takeCalls();
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Background").nameTextField());
    EXPECT_EQ(tree.takeCalls(), Calls{});
    EXPECT_TRUE(outline.selectedRowIndexes().empty());
}

TEST_F(LayerListTest, APressOnAThumbnailFocusesTheLayerOrItsMask)
{
    auto& outline = showList();
    glaze->maskApplied = glaze->floating = true;
    paint(glaze->maskPreview, 0xFFFFFFFF);
    // With Glaze selected beforehand, the presses below report a change of focus and nothing else.
    tree.selectOnly(*glaze);
    tree.takeCalls();

    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").layerMaskImageView());
    EXPECT_TRUE(glaze->maskFocused);
    // The border marks which of the two thumbnails has the focus, so one has it and the other does
    // not.
    auto& cell = cellOf<TALayerDetailCellView>(outline, 1, L"Glaze");
    EXPECT_TRUE(cell.layerMaskImageView().isBordered());
    EXPECT_FALSE(cell.previewImageView().isBordered());

    user.click(cell.previewImageView());
    EXPECT_FALSE(glaze->maskFocused);
    EXPECT_TRUE(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").previewImageView().isBordered());
    EXPECT_EQ(tree.takeCalls(), (Calls{"focusMask Glaze", "focusLayer Glaze"}));

    // A press on a thumbnail of a layer that is not selected selects the layer, and the focus follows the press.
    for (Layer* layer : {lines, shading}) {
        layer->maskApplied = true;
        // Each layer starts with the focus opposite to the thumbnail that will be pressed: Lines
        // on its mask, Shading on its layer. Both presses thus have to change something.
        layer->maskFocused = layer == lines;
        tree.refreshLayerMask(*layer);
    }
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Lines").previewImageView());
    EXPECT_FALSE(lines->maskFocused);
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Glaze", "select Lines", "focusLayer Lines"}));
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Shading").layerMaskImageView());
    EXPECT_TRUE(shading->maskFocused);
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Lines", "select Shading", "focusMask Shading"}));
}

TEST_F(LayerListTest, AHostThatDeletesTheLayerThatIsClickedLeavesNothingBehind)
{
    auto& outline = showList();
    // The host removes the layer from inside its own notification, while the list is still
    // handling the click. A press on the thumbnail of an unselected layer reports select before
    // focusLayer, so Glaze goes at the select.
    tree.onCall = [&](LayerNode& node, const std::string& operation) {
        if (operation == "select" || operation == "focusLayer")
            tree.remove(node);
    };
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Lines").nameTextField());
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").previewImageView());
    // The layers are looked up by name from here on, not through the fixture's pointers. Levels
    // and names both have to match the host's rows, and rowOf gives -1 for a name that no row
    // bears.
    EXPECT_EQ(shownRows(outline), tree.rows());
    EXPECT_EQ(rowOf(outline, L"Lines"), -1);
    EXPECT_EQ(rowOf(outline, L"Glaze"), -1);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
