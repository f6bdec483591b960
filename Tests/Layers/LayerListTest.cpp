// The layer list, through the host's changes and the user's clicks.

#include "Platform/Views/Menus/Menu.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/IButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <functional>

namespace Tavon::Ardenix::Testing {
namespace {

using Example::Layer;
using Example::LayerGroup;
using Example::LayerNode;
using Example::LayerTree;
using Rows = std::vector<LayerTree::Row>;
using Calls = std::vector<std::string>;

void paint(Utility::ImageBuffer& image, std::uint32_t color, std::size_t side = 32)
{
    image.fromRawPixels(side, side, std::vector(side * side, color).data(), 0);
}

class LayerListTest : public FrameworkTest {
protected:
    /// The list learns of the layers as the host adds them, from the top: Glaze, Sketch with Lines and Shading, and
    /// Background.
    TAOutlineView& showList()
    {
        auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"
            gridline-color="4294901760"/>)");
        list = &ui.get<Framework::Cocoa::LayerView>("layers");
        background = &tree.addLayer(L"Background");
        sketch = &tree.addGroup(L"Sketch");
        lines = &tree.addLayer(L"Lines", sketch);
        shading = &tree.addLayer(L"Shading", sketch, 1);
        glaze = &tree.addLayer(L"Glaze");
        paint(glaze->preview, 0xFF3060C0);
        tree.invalidateThumbnail(*glaze, false);
        user.settle();
        return list->controller()->layerOutlineView();
    }

    /// What the list shows, as the host's rows are written.
    static Rows shownRows(const TAOutlineView& outline)
    {
        Rows rows;
        for (int row = 0; row < outline.numberOfRows(); ++row) {
            const auto wrapper = LayerViewController::wrapperOf(outline.itemAtRow(row));
            rows.emplace_back(outline.levelForRow(row), wrapper ? wrapper->name().wide() : L"?");
        }
        return rows;
    }

    int rowOf(const TAOutlineView& outline, const std::wstring& name) const
    {
        const Rows rows = shownRows(outline);
        const auto found = std::ranges::find(rows, name, &LayerTree::Row::second);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    template <class Cell>
    Cell& cellOf(const TAOutlineView& outline, int column, const std::wstring& name)
    {
        user.settle();
        return dynamic_cast<Cell&>(*outline.viewAtColumn(column, rowOf(outline, name)));
    }

    LayerTree& tree = host.addLayerTree("layers");
    Layer* background = nullptr;
    LayerGroup* sketch = nullptr;
    Layer* lines = nullptr;
    Layer* shading = nullptr;
    Layer* glaze = nullptr;
    Framework::Cocoa::LayerView* list = nullptr;
};

TEST_F(LayerListTest, TheRowsFollowEveryKindOfChangeOfTheHost)
{
    auto& outline = showList();
    ASSERT_EQ(shownRows(outline), tree.rows());
    ASSERT_EQ(shownRows(outline).size(), 5U);
    const auto selected = [&] {
        std::vector<std::wstring> names;
        for (const int row : outline.selectedRowIndexes())
            names.push_back(shownRows(outline)[static_cast<std::size_t>(row)].second);
        return names;
    };

    const struct {
        const char* change;
        std::function<void()> make;
        std::function<void()> check;
    } steps[] = {
        {"an insertion", [&] { tree.addLayer(L"Ink", sketch, 1); }, [&] { EXPECT_EQ(rowOf(outline, L"Ink"), 3); }},
        {"an insertion at no index", [&] { tree.addLayer(L"Varnish", nullptr, LayerTree::kNoIndex); },
            [&] { EXPECT_EQ(rowOf(outline, L"Varnish"), 0); }},
        {"a deletion", [&] { tree.remove(*shading); }, [&] { EXPECT_EQ(rowOf(outline, L"Shading"), -1); }},
        {"a move", [&] { tree.move(*background, sketch, 0); },
            [&] { EXPECT_EQ(outline.levelForRow(rowOf(outline, L"Background")), 1); }},
        {"a hidden layer", [&] { tree.show(*lines, false); },
            [&] {
                EXPECT_FALSE(cellOf<TALayerVisibilityCellView>(outline, 0, L"Lines").layerVisibilityButton().isOn());
            }},
        {"a locked layer", [&] { tree.lock(*lines, true); },
            [&] { EXPECT_TRUE(cellOf<TALayerLockingCellView>(outline, 2, L"Lines").lockButton().isOn()); }},
        {"a closed group", [&] { tree.expand(*sketch, false); },
            [&] { EXPECT_FALSE(outline.isItemExpanded(outline.itemAtRow(rowOf(outline, L"Sketch")))); }},
        {"a new name", [&] { tree.rename(*glaze, L"Gloss"); }, [&] { EXPECT_EQ(rowOf(outline, L"Glaze"), -1); }},
        {"a selected layer", [&] { tree.selectOnly(*glaze); },
            [&] { EXPECT_EQ(selected(), std::vector<std::wstring>{L"Gloss"}); }},
        {"an extended selection", [&] { tree.setSelected(*sketch, true); },
            [&] {
                EXPECT_EQ(selected(), (std::vector<std::wstring>{L"Gloss", L"Sketch"}));
            }},
        {"a new thumbnail",
            [&] {
                paint(glaze->preview, 0xFFC03030, 20);
                tree.invalidateThumbnail(*glaze, false);
            },
            [&] {
                EXPECT_EQ(cellOf<TALayerDetailCellView>(outline, 1, L"Gloss").previewImageView().image().size(),
                    Platform::Size(20, 20));
            }},
        {"a refreshed mask",
            [&] {
                glaze->maskApplied = true;
                paint(glaze->maskPreview, 0xFF000000, 24);
                tree.refreshLayerMask(*glaze);
            },
            [&] {
                auto& cell = cellOf<TALayerDetailCellView>(outline, 1, L"Gloss");
                EXPECT_EQ(cell.layerMaskImageView().image().size(), Platform::Size(24, 24));
                EXPECT_NE(cell.layerMaskImageView().superview(), nullptr);
            }},
        {"a change the list does not know", [&] { tree.reportUnknownChange(); }, [] {}},
        {"no thumbnails", [&] { tree.setThumbnailSize(0); },
            [&] { EXPECT_EQ(outline.rectOfRow(rowOf(outline, L"Gloss")).height(), 18 + 2); }},
        {"selection left to the list",
            [&] {
                tree.setInterpretsSelection(false);
                glaze->selected = false;
                tree.rename(*lines, L"Pencil");
            },
            [&] {
                EXPECT_EQ(selected(), (std::vector<std::wstring>{L"Gloss", L"Sketch"}));
            }},
        {"a cleared document", [&] { tree.clear(); }, [&] { EXPECT_EQ(outline.numberOfRows(), 0); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        user.settle();
        EXPECT_EQ(shownRows(outline), tree.rows());
        step.check();
    }
}

TEST_F(LayerListTest, DuringABatchTheRowsFollowEachChangeAndTheFirstChangeAfterItReloadsTheList)
{
    auto& outline = showList();
    const auto glazeAlone = Platform::IndexSet{rowOf(outline, L"Glaze")};
    tree.selectOnly(*glaze);
    // A state that the host reports for the list itself, and one that its own controls change back, send nothing
    // back to the layers.
    tree.show(*lines, false);
    tree.expand(*sketch, true);
    ASSERT_EQ(outline.selectedRowIndexes(), glazeAlone);
    EXPECT_EQ(tree.takeCalls(), Calls{});

    // The host selects the background without telling: only a reload of the whole list shows it.
    tree.setBatchInProgress(true);
    background->selected = true;
    tree.rename(*lines, L"Pen");
    EXPECT_EQ(rowOf(outline, L"Pen"), rowOf(outline, L"Sketch") + 1);
    EXPECT_EQ(outline.selectedRowIndexes(), glazeAlone);
    tree.setBatchInProgress(false);
    EXPECT_EQ(outline.selectedRowIndexes(), glazeAlone);
    tree.rename(*lines, L"Pencil");
    EXPECT_EQ(
        outline.selectedRowIndexes(), (Platform::IndexSet{rowOf(outline, L"Glaze"), rowOf(outline, L"Background")}));

    // A change that the list does not know still ends in the reload.
    glaze->selected = false;
    tree.reportUnknownChange();
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});
    EXPECT_EQ(tree.takeCalls(), Calls{});
}

TEST_F(LayerListTest, EyeLockAndNameReachTheLayerAndARefusalShowsTheHostsStateAgain)
{
    auto& outline = showList();
    user.click(cellOf<TALayerVisibilityCellView>(outline, 0, L"Lines"));
    user.click(cellOf<TALayerLockingCellView>(outline, 2, L"Lines").lockButton());
    EXPECT_FALSE(lines->visible);
    EXPECT_TRUE(lines->locked);
    EXPECT_EQ(tree.takeCalls(), (Calls{"hide Lines", "lock Lines"}));
    EXPECT_TRUE(outline.selectedRowIndexes().empty());

    lines->refusesEdits = true;
    auto& eye = cellOf<TALayerVisibilityCellView>(outline, 0, L"Lines").layerVisibilityButton();
    user.click(eye);
    EXPECT_TRUE(eye.isOn());
    tree.rename(*glaze, L"Glaze");
    EXPECT_FALSE(cellOf<TALayerVisibilityCellView>(outline, 0, L"Lines").layerVisibilityButton().isOn());
    lines->refusesEdits = false;
    tree.takeCalls();

    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").nameTextField());
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").nameTextField());
    user.pressKey(u'a', Platform::kCommandKeyMask);
    user.type("Varnish\n");
    EXPECT_EQ(glaze->text, L"Varnish");
    EXPECT_EQ(shownRows(outline), tree.rows());

    // An empty name, and the name of a layer of the fixed kind, do not reach the host.
    tree.takeCalls();
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Varnish").nameTextField());
    user.pressKey(u'a', Platform::kCommandKeyMask);
    user.pressKey(Platform::KeyCharacter::Backspace);
    user.type("\n");
    EXPECT_EQ(glaze->text, L"Varnish");
    background->type = DataBinding::ILayerListItem::kFixedLayerType;
    tree.rename(*background, L"Paper");
    EXPECT_FALSE(cellOf<TALayerDetailCellView>(outline, 1, L"Paper").nameTextField().isEditable());
    EXPECT_EQ(tree.takeCalls(), Calls{});
}

TEST_F(LayerListTest, ClicksSelectOnlyWithTheConsentOfTheToolAndTheDocument)
{
    auto& outline = showList();
    const auto nameOf = [&](const std::wstring& name) -> Platform::View& {
        return cellOf<TALayerDetailCellView>(outline, 1, name).nameTextField();
    };
    user.click(nameOf(L"Glaze"));
    user.click(nameOf(L"Lines"), Platform::kCommandKeyMask);
    // A row that stays selected is reported again, as an extension.
    EXPECT_EQ(tree.takeCalls(), (Calls{"select Glaze", "extend Glaze", "extend Lines"}));
    user.click(nameOf(L"Background"));
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Glaze", "retract Lines", "select Background"}));
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});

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
    host.setToolAcceptsLayerSelection(true);
    auto& detail = cellOf<TALayerDetailCellView>(outline, 1, L"Lines");
    user.doubleClick({detail, {detail.bounds().maxX() - 2, detail.bounds().midY()}});
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Background", "select Lines", "doubleClick Lines"}));
}

TEST_F(LayerListTest, AClickIntoAnInactiveWindowSelectsAtOnce)
{
    auto& outline = showList();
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
    tree.selectOnly(*glaze);
    tree.takeCalls();

    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").layerMaskImageView());
    EXPECT_TRUE(glaze->maskFocused);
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
    tree.onCall = [&](LayerNode& node, const std::string& operation) {
        if (operation == "select" || operation == "focusLayer")
            tree.remove(node);
    };
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Lines").nameTextField());
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").previewImageView());
    EXPECT_EQ(shownRows(outline), tree.rows());
    EXPECT_EQ(rowOf(outline, L"Lines"), -1);
    EXPECT_EQ(rowOf(outline, L"Glaze"), -1);
}

TEST_F(LayerListTest, ADraggedLayerIsMovedByTheHost)
{
    auto& outline = showList();
    // Beside the name, which takes a press on a selected row for itself.
    const auto inRow = [&](const std::wstring& name, double fraction = 0.5) {
        const Platform::Rect rect = outline.frameOfCell(1, rowOf(outline, name));
        return Spot(outline, {rect.maxX() - 2, rect.minY() + rect.height() * fraction});
    };
    const auto belowTheRows = [&] {
        return Spot(outline, {150, outline.rectOfRow(outline.numberOfRows() - 1).maxY() + 8});
    };
    tree.takeCalls();

    user.drag(inRow(L"Glaze"), inRow(L"Sketch"));
    EXPECT_EQ(tree.takeCalls(), (Calls{"select Glaze", "moveItems 1 to Sketch at 0"}));
    EXPECT_EQ(
        shownRows(outline), (Rows{{0, L"Sketch"}, {1, L"Glaze"}, {1, L"Lines"}, {1, L"Shading"}, {0, L"Background"}}));

    // Just below itself, the layer stays where it is.
    user.drag(inRow(L"Glaze"), inRow(L"Shading", 0.1));
    EXPECT_EQ(tree.takeCalls(), (Calls{"moveItems 1 to Sketch at 1"}));
    user.drag(inRow(L"Background"), inRow(L"Sketch", 0.1));
    EXPECT_EQ(tree.takeCalls(), (Calls{"retract Glaze", "select Background", "moveItems 1 to top at 0"}));
    EXPECT_EQ(shownRows(outline), tree.rows());

    // Below the last row, into a layer, an open group, a group into itself and a layer of the fixed kind: refused.
    glaze->type = DataBinding::ILayerListItem::kFixedLayerType;
    const std::pair<Spot, Spot> refused[] = {
        {inRow(L"Lines"), belowTheRows()},
        {inRow(L"Lines"), inRow(L"Background")},
        {inRow(L"Sketch"), inRow(L"Background", 0.1)},
        {inRow(L"Glaze"), inRow(L"Background", 0.1)},
    };
    for (const auto& [from, to] : refused)
        user.drag(from, to);
    tree.expand(*sketch, false);
    user.drag(inRow(L"Sketch"), inRow(L"Sketch", 0.6));
    const Calls calls = tree.takeCalls();
    EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("moveItems"); }), 0);

    // A closed group goes with what it holds.
    user.drag(inRow(L"Sketch"), inRow(L"Background", 0.1));
    EXPECT_EQ(tree.takeCalls(), (Calls{"moveItems 1 to top at 0"}));
    EXPECT_EQ(shownRows(outline), (Rows{{0, L"Sketch"}, {0, L"Background"}}));
}

TEST_F(LayerListTest, ARenameEndsAsAFieldEditorsEditDoes)
{
    auto& outline = showList();
    const auto name = [&](const std::wstring& layer) -> Platform::TextField& {
        return cellOf<TALayerDetailCellView>(outline, 1, layer).nameTextField();
    };
    user.click(name(L"Glaze"));
    EXPECT_FALSE(name(L"Glaze").currentEditor()) << "the first click only selects";

    // A click on the selected layer's name renames it, with the whole name selected; a click on another row keeps
    // what was typed.
    user.click(name(L"Glaze"));
    user.type("Gloss");
    user.click(name(L"Lines"));
    EXPECT_EQ(glaze->text, L"Gloss");
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Lines")});

    // A name that the host refuses, an empty one and one given up with Escape leave the host's name shown.
    lines->refusesEdits = true;
    for (const char* ending : {"Xper\n", "\n", "Xper\x1B"}) {
        user.click(name(L"Lines"));
        user.pressKey(u'a', Platform::kCommandKeyMask);
        user.pressKey(Platform::KeyCharacter::Backspace);
        user.type(ending);
        EXPECT_EQ(name(L"Lines").stringValue(), "Lines") << ending;
        EXPECT_FALSE(name(L"Lines").currentEditor()) << ending;
    }
    lines->refusesEdits = false;
    tree.takeCalls();
    user.click(name(L"Lines"));
    user.type("Ink\x1B");
    EXPECT_EQ(tree.takeCalls(), Calls{}) << "Escape tells the host nothing";

    // The selected layer is dragged by its name too.
    const Platform::Rect sketchRow = outline.rectOfRow(rowOf(outline, L"Sketch"));
    user.drag(name(L"Lines"), Spot(outline, {sketchRow.midX(), sketchRow.minY() + 2}));
    EXPECT_EQ(tree.takeCalls(), (Calls{"moveItems 1 to top at 1"}));
    EXPECT_FALSE(name(L"Lines").currentEditor());
}

// The list refuses the keyboard, and so do the names in it until one is clicked: Tab opens no name for the next
// letters to replace.
TEST_F(LayerListTest, TabOpensNoLayersNameForTheNextLettersToReplace)
{
    auto& outline = showList();
    Platform::Window& window = *outline.window();
    for (const Platform::ModifierFlags keys : {Platform::ModifierFlags{0}, Platform::kShiftKeyMask}) {
        window.makeFirstResponder(nullptr);
        const Platform::Responder* before = window.firstResponder();
        user.pressKey(Platform::KeyCharacter::Tab, keys);
        EXPECT_EQ(window.firstResponder(), before) << keys;
        user.type("Xy");
    }
    for (const wchar_t* layer : {L"Glaze", L"Lines", L"Shading", L"Background"})
        EXPECT_FALSE(cellOf<TALayerDetailCellView>(outline, 1, layer).nameTextField().currentEditor());
    EXPECT_EQ(glaze->text, L"Glaze");
}

TEST_F(LayerListTest, TheSelectionKeepsItsGradientWhereOnlyTheNameIsDrawnAgain)
{
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"
        selected-item-highlight-start-color="16711680" selected-item-highlight-end-color="65280"/>)");
    Layer& background = tree.addLayer(L"Background");
    user.settle();
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    auto& name = cellOf<TALayerDetailCellView>(outline, 1, L"Background").nameTextField();
    user.click(name);
    // Right of the name, a point below the top of its field: a third of the way down the row.
    const Platform::Rect cell = outline.frameOfCell(1, 0);
    const Spot behindTheName(outline, {cell.maxX() - 6, cell.minY() + 10.5});
    const Platform::Color shown = user.pixel(behindTheName);
    ASSERT_GT(shown.green(), 0.2);

    // A refused name is shown again in the field, which alone is drawn anew.
    background.refusesEdits = true;
    user.click(cellOf<TALayerDetailCellView>(outline, 1, L"Background").nameTextField());
    user.type("Ground\n");
    EXPECT_TRUE(isNear(user.pixel(behindTheName), shown));
}

TEST_F(LayerListTest, ADragShowsWhereTheLayerWouldGoOverTheRows)
{
    auto& outline = showList();
    const Platform::Rect linesRow = outline.rectOfRow(rowOf(outline, L"Lines"));
    const Platform::Rect shadingRow = outline.rectOfRow(rowOf(outline, L"Shading"));
    // The line between Lines and Shading lies half on the dragged row, which is selected, and half on the next, both
    // right of the dragged row's image, which hangs from the pointer.
    const Spot onTheDraggedRow(outline, {shadingRow.maxX() - 3, shadingRow.minY() - 0.5});
    const Spot onTheNextRow(outline, {shadingRow.maxX() - 3, shadingRow.minY() + 0.5});
    const Platform::Color line = Platform::Color::keyboardFocusIndicatorColor();
    tree.selectOnly(*lines);

    user.press(Spot(outline, {linesRow.maxX() - 2, linesRow.midY()}));
    user.dragTo(Spot(outline, {linesRow.maxX() - 2, linesRow.midY() + 4}));
    EXPECT_FALSE(isNear(user.pixel(onTheDraggedRow), line));
    EXPECT_FALSE(isNear(user.pixel(onTheNextRow), line));
    user.dragTo(Spot(outline, {shadingRow.midX(), shadingRow.minY() + 2}));
    EXPECT_TRUE(isNear(user.pixel(onTheDraggedRow), line));
    EXPECT_TRUE(isNear(user.pixel(onTheNextRow), line));
    user.dragTo(Spot(Platform::Point(1500, 500)));
    EXPECT_FALSE(isNear(user.pixel(onTheDraggedRow), line));
    EXPECT_FALSE(isNear(user.pixel(onTheNextRow), line));
    user.release();
}

TEST_F(LayerListTest, ADraggedRowShowsEveryColumnOfItFaded)
{
    auto& outline = showList();
    const int row = rowOf(outline, L"Glaze");
    const Platform::Rect rect = outline.rectOfRow(row);
    tree.takeCalls();
    user.press(Spot(outline, {rect.maxX() - 2, rect.midY()}));
    std::vector<std::pair<Platform::Point, Platform::Color>> shown;
    for (double x = 0.5; x < rect.width(); x += 9) {
        for (const double down : {3.5, rect.height() / 2, rect.height() - 3.5})
            shown.emplace_back(
                Platform::Point(x, down), user.pixel(Spot(outline, {rect.minX() + x, rect.minY() + down})));
    }
    user.dragTo(Spot(outline, {rect.maxX() - 2, rect.midY() + 8}));
    user.dragTo(Spot(Platform::Point(1500, 500)));

    Platform::View& image = floatingViewOfSize(rect.size);
    for (const auto& [point, color] : shown) {
        const Platform::Point inImage(point.x, rect.height() - point.y);
        EXPECT_TRUE(isNear(user.pixel(Spot(image, inImage)), color.withAlpha(0.7 * color.alpha())))
            << point.x << ", " << point.y;
    }
    user.release();
    EXPECT_EQ(tree.takeCalls(), Calls{}) << "dropped outside, it moves nothing";
}

TEST_F(LayerListTest, ARightClickOnAMaskAsksTheHostForItsMenu)
{
    std::vector<Platform::Point> menus;
    host.addResponder(
        "onLayerMaskMenu", [&](const DataBinding::IEventSender* sender, const DataBinding::IEventArguments* arguments) {
            const auto* mouse = dynamic_cast<const Framework::MouseEventArguments*>(arguments);
            ASSERT_TRUE(mouse);
            EXPECT_EQ(sender, nullptr);
            menus.emplace_back(mouse->x, mouse->y);
        });
    auto& outline = showList();
    glaze->maskApplied = true;
    tree.refreshLayerMask(*glaze);

    const Spot mask(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").layerMaskImageView());
    user.rightClick(mask);
    ASSERT_EQ(menus.size(), 1U);
    // From the top left of the screen.
    EXPECT_NEAR(menus[0].x, mask.point.x, 1);
    EXPECT_NEAR(menus[0].y, 1080 - mask.point.y, 1);

    // The layer's own thumbnail has no menu of the host's, and neither has a click with Option held.
    user.rightClick(cellOf<TALayerDetailCellView>(outline, 1, L"Glaze").previewImageView());
    user.holdKeys(Platform::kOptionKeyMask);
    user.rightClick(mask);
    user.holdKeys(0);
    EXPECT_EQ(menus.size(), 1U);
}

TEST_F(LayerListTest, TheGridTheSelectionInClosedGroupsAndMissingPicturesShowSoundly)
{
    auto& outline = showList();
    const Platform::Rect first = outline.rectOfRow(0);
    EXPECT_GT(user.pixel({outline, {120, first.maxY() - 0.5}}).red(), 0.9);
    EXPECT_LT(user.pixel({outline, {120, first.maxY() - 0.5}}).green(), 0.1);

    // A bar a level of nesting, each in the next colour of the cycle.
    LayerGroup& inner = tree.addGroup(L"Inner", sketch, 2);
    tree.addLayer(L"Deep", &inner);
    user.settle();
    const auto barAt = [&](const std::wstring& name, double x) {
        return user.pixel({outline, {x, outline.rectOfRow(rowOf(outline, name)).midY()}});
    };
    EXPECT_NEAR(barAt(L"Lines", 22).red(), 0xB8 / 255.0, 0.02);
    EXPECT_NEAR(barAt(L"Deep", 22).blue(), 0x4C / 255.0, 0.02);
    EXPECT_NEAR(barAt(L"Deep", 32).blue(), 1.0, 0.02);
    EXPECT_NEAR(barAt(L"Glaze", 22).red(), 1.0, 0.02);

    // Neither a thumbnail nor an icon of its kind: no picture.
    EXPECT_FALSE(cellOf<TALayerDetailCellView>(outline, 1, L"Background").previewImageView().image());

    // A layer in a closed group has no row to select; one that the host deselects loses its row's selection, also
    // during a batch.
    tree.selectOnly(*background);
    tree.expand(*sketch, false);
    tree.setSelected(*lines, true);
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});
    tree.setBatchInProgress(true);
    tree.setSelected(*background, false);
    EXPECT_TRUE(outline.selectedRowIndexes().empty());
    tree.setBatchInProgress(false);
    // The host reports a group's new state before it is made, and the list makes it.
    EXPECT_EQ(tree.takeCalls(), Calls{"collapse Sketch"});
}

// A group's own row has a bar for its level too, and a cycle shorter than the nesting starts again.
TEST_F(LayerListTest, GroupRowsBarTheirOwnLevelAndTheColoursRepeatPastTheCycle)
{
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"
        rainbow-control-colors-array="&lt;10&gt;0xffff0000&lt;10&gt;0xff0000ff"/>)");
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    LayerGroup& top = tree.addGroup(L"Top");
    tree.addLayer(L"Leaf", &top);
    LayerGroup& middle = tree.addGroup(L"Middle", &top, 1);
    tree.addGroup(L"Bottom", &middle);
    tree.addLayer(L"Loose");
    user.settle();

    const Platform::Color red = Platform::Color::redColor();
    const Platform::Color blue = Platform::Color::blueColor();
    const double indent = outline.indentationPerLevel();
    const struct {
        const wchar_t* row;
        std::vector<Platform::Color> bars;
    } rows[] = {
        {L"Top", {red}}, {L"Leaf", {red}}, {L"Middle", {red, blue}}, {L"Bottom", {red, blue, red}}, {L"Loose", {}}};
    for (const auto& [name, bars] : rows) {
        SCOPED_TRACE(Platform::String(name).utf8());
        const Platform::Rect row = outline.rectOfRow(rowOf(outline, name));
        // Near the top of the row, clear of a disclosure triangle.
        for (std::size_t bar = 0; bar <= bars.size(); ++bar) {
            const Platform::Color shown = user.pixel({outline, {19 + (bar + 0.5) * indent, row.minY() + 2}});
            if (bar < bars.size())
                EXPECT_TRUE(isNear(shown, bars[bar])) << "bar " << bar;
            else
                EXPECT_FALSE(isNear(shown, red) || isNear(shown, blue)) << "no bar " << bar;
        }
    }
}

// From the left of the name cell: the thumbnail, the mask's thumbnail where a mask is applied, and the name, 16 high
// and centred, 4 apart. A layer of kind 10 stands 4 further right and counts as a group for the nesting bars; a
// group has no thumbnails.
TEST_F(LayerListTest, TheNameCellLinesUpTheThumbnailsAndTheNameByKind)
{
    auto& ui = show(R"(<layerview id="layers" width="240" height="320" data-source="layers"/>)");
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    tree.addLayer(L"Plain");
    tree.addLayer(L"Framed").type = 10;
    tree.addLayer(L"Masked").maskApplied = true;
    tree.addGroup(L"Group");
    user.settle();

    const struct {
        const wchar_t* row;
        int thumbnails;
        double thumbnailX;
        double nameX;
    } rows[] = {{L"Plain", 1, 0, 1}, {L"Framed", 1, 4, 1}, {L"Masked", 2, 0, 2}, {L"Group", 0, 0, 0}};
    for (const auto& [name, thumbnails, thumbnailX, side] : rows) {
        SCOPED_TRACE(Platform::String(name).utf8());
        auto& cell = cellOf<TALayerDetailCellView>(outline, 1, name);
        const Platform::Rect bounds = cell.bounds();
        const double h = bounds.height();
        const double nameX = side * h + thumbnails * 4 + thumbnailX;
        EXPECT_EQ(cell.nameTextField().frame(), Platform::Rect(nameX, (h - 16) / 2, bounds.width() - nameX - 4, 16));
        EXPECT_EQ(cell.previewImageView().superview() == &cell, thumbnails > 0);
        EXPECT_EQ(cell.layerMaskImageView().superview() == &cell, thumbnails > 1);
        if (thumbnails > 0) {
            EXPECT_EQ(cell.previewImageView().frame(), Platform::Rect(thumbnailX, 0, h, h));
        }
        if (thumbnails > 1) {
            EXPECT_EQ(cell.layerMaskImageView().frame(), Platform::Rect(h + 4, 0, h, h));
        }
    }
    // The top-level layer of kind 10 has the bar of a group of the first level.
    const Platform::Rect framed = outline.rectOfRow(rowOf(outline, L"Framed"));
    const Platform::Rect plain = outline.rectOfRow(rowOf(outline, L"Plain"));
    const double barX = 19 + outline.indentationPerLevel() / 2;
    EXPECT_NEAR(user.pixel({outline, {barX, framed.minY() + 2}}).red(), 0xB8 / 255.0, 0.02);
    EXPECT_FALSE(
        isNear(user.pixel({outline, {barX, plain.minY() + 2}}), user.pixel({outline, {barX, framed.minY() + 2}})));
}

TEST_F(LayerListTest, AThumbnailLiesOnWhiteInItsOutlineAndADisabledMaskIsCrossedOut)
{
    auto& outline = showList();
    glaze->maskApplied = glaze->floating = glaze->maskDisabled = true;
    tree.selectOnly(*glaze);
    tree.refreshLayerMask(*glaze);
    auto& cell = cellOf<TALayerDetailCellView>(outline, 1, L"Glaze");
    const auto shows = [&](const Platform::View& view, Platform::Point point, std::uint32_t rgb) {
        const Platform::Color color = user.pixel(Spot(view, point));
        const Platform::Color expected = colorWithPixel(rgb);
        // The edges of thin lines are smoothed.
        return std::abs(color.red() - expected.red()) < 0.1 && std::abs(color.green() - expected.green()) < 0.1
            && std::abs(color.blue() - expected.blue()) < 0.1;
    };
    constexpr std::uint32_t kHalfBlack = 0x808080;
    constexpr std::uint32_t kPicture = 0x3060C0;

    // The focused layer: the heavy outline, half of it inside, over white around the smaller picture.
    const TABorderedImageView& preview = cell.previewImageView();
    ASSERT_TRUE(preview.isBordered());
    ASSERT_EQ(preview.bounds().size, Platform::Size(36, 36));
    for (const auto& [point, rgb] :
        {std::pair{Platform::Point(18, 0.5), 0x000000U}, {{18, 1.5}, kHalfBlack}, {{0.5, 18}, 0x000000U},
            {{35.5, 18}, 0x000000U}, {{18, 34.5}, kHalfBlack}, {{18, 2.5}, kPicture}, {{18, 18}, kPicture}}) {
        EXPECT_TRUE(shows(preview, point, rgb)) << point.x << ", " << point.y;
    }

    // The mask has no picture: white, the light outline, and the red cross from corner to corner.
    const TABorderedImageView& mask = cell.layerMaskImageView();
    ASSERT_FALSE(mask.isBordered());
    for (const auto& [point, rgb] : {std::pair{Platform::Point(18, 0.5), kHalfBlack}, {{18, 1.5}, 0xFFFFFFU},
             {{35.5, 18}, kHalfBlack}, {{10.5, 10.5}, 0xFF0000U}, {{25.5, 10.5}, 0xFF0000U}, {{10.5, 25.5}, 0xFF0000U},
             {{25.5, 25.5}, 0xFF0000U}, {{18, 10.5}, 0xFFFFFFU}, {{10.5, 18}, 0xFFFFFFU}}) {
        EXPECT_TRUE(shows(mask, point, rgb)) << point.x << ", " << point.y;
    }

    // The focus moves to the mask, which the host enables: the outlines change places and the cross goes.
    glaze->maskDisabled = false;
    user.click(mask);
    auto& again = cellOf<TALayerDetailCellView>(outline, 1, L"Glaze");
    EXPECT_TRUE(shows(again.layerMaskImageView(), {18, 1.5}, kHalfBlack));
    EXPECT_TRUE(shows(again.layerMaskImageView(), {10.5, 10.5}, 0xFFFFFFU));
    EXPECT_TRUE(shows(again.previewImageView(), {18, 0.5}, kHalfBlack));
    EXPECT_TRUE(shows(again.previewImageView(), {18, 1.5}, 0xFFFFFFU));
}

TEST_F(LayerListTest, TheMenuComesFromTheGUIDThatTheSourceNames)
{
    uiFiles.write("CommandBars.xml",
        "<uiConfig><commandBars><commandBarData type='menu' guid='LayersMenu'><item guidRef='Merge'/>"
        "<item guidRef='Flatten'/></commandBarData></commandBars></uiConfig>");
    auto& guid = host.addSource<std::string>("layers-menu", "");
    auto& ui = show(R"(<layerview id="layers" width="240" height="200" data-source="layers"
        menu-guid="data-source:layers-menu"/>)");
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    EXPECT_EQ(outline.menu(), nullptr);

    guid.setValue("LayersMenu", nullptr);
    ASSERT_NE(outline.menu(), nullptr);
    EXPECT_EQ(outline.menu()->numberOfItems(), 2);
    guid.setValue("", nullptr);
    EXPECT_EQ(outline.menu()->numberOfItems(), 2);
}

// Below the last row a press neither selects nor tells the host anything, and a right click shows the element's menu,
// as a right click on a row does; also in a list that the element made disabled and that was enabled later.
TEST_F(LayerListTest, BelowTheRowsAPressChangesNothingAndARightClickShowsTheElementsMenu)
{
    const auto write = [this](const char* file, const std::string& section, const std::string& content) {
        uiFiles.write(file, "<uiConfig><" + section + ">" + content + "</" + section + "></uiConfig>");
    };
    write("CommandBars.xml", "commandBars",
        "<commandBarData type='menu' guid='M'><item guidRef='Tidy'/></commandBarData>");
    write("ItemData.xml", "items", "");
    write("Framework/ItemData.xml", "items", "");
    write("ShortcutKeyTable.xml", "shortcutKeyTables", "");
    tree.addLayer(L"Background");
    Layer& top = tree.addLayer(L"Glaze");
    for (const std::string enabled : {"true", "false"}) {
        SCOPED_TRACE("enabled=" + enabled);
        auto& ui = show(R"(<layerview id="layers" width="240" height="200" data-source="layers" menu="M" enabled=")"
            + enabled + R"("/>)");
        auto& layers = ui.get<Framework::Cocoa::LayerView>("layers");
        layers.enable();
        user.settle();
        auto& outline = layers.controller()->layerOutlineView();
        tree.selectOnly(top);
        user.settle();
        const Platform::IndexSet selected = outline.selectedRowIndexes();
        ASSERT_EQ(selected, Platform::IndexSet{rowOf(outline, L"Glaze")});
        tree.takeCalls();

        const Spot below(outline, {120, outline.rectOfRow(outline.numberOfRows() - 1).maxY() + 20});
        user.click(below);
        EXPECT_EQ(outline.selectedRowIndexes(), selected);
        EXPECT_EQ(tree.takeCalls(), Calls{});

        for (const Spot& spot : {below, Spot(cellOf<TALayerDetailCellView>(outline, 1, L"Background"))}) {
            int menus = 0;
            user.meanwhile([&] {
                ++menus;
                EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
                dismissMenu();
            });
            user.rightClick(spot);
            EXPECT_EQ(menus, 1);
        }
        ui.destroy("layers");
    }
}

// A leaf row's name starts where the triangle of a group would stand: further left by the base width of the
// disclosure less one level of indentation.
TEST_F(LayerListTest, ALeafTakesTheRoomOfTheTriangleThatItLacks)
{
    auto& outline = showList();
    const Platform::Rect leaf = outline.frameOfCell(1, rowOf(outline, L"Glaze"));
    const Platform::Rect group = outline.frameOfCell(1, rowOf(outline, L"Sketch"));
    const double room = outline.baseDisclosureWidth() - outline.indentationPerLevel();
    EXPECT_EQ(outline.baseDisclosureWidth(), 16);
    EXPECT_EQ(leaf.x(), group.x() - room);
    EXPECT_EQ(leaf.maxX(), group.maxX());
}

TEST_F(LayerListTest, TheListsMenuOpensOnlyForARightClickWithoutControlOrOption)
{
    uiFiles.write("CommandBars.xml",
        "<uiConfig><commandBars><commandBarData type='menu' guid='LayersMenu'><item guidRef='Merge'/>"
        "<item guidRef='Flatten'/></commandBarData></commandBars></uiConfig>");
    auto& ui = show(R"(<layerview id="layers" width="240" height="200" data-source="layers" menu-guid="LayersMenu"/>)");
    tree.addLayer(L"Background");
    user.settle();
    auto& outline = ui.get<Framework::Cocoa::LayerView>("layers").controller()->layerOutlineView();
    int menus = 0;
    user.whenBlocked([&] {
        ++menus;
        EXPECT_EQ(openMenuItems(), (std::vector<std::string>{"Merge", "Flatten"}));
        dismissMenu();
    });

    // The list declines the click, and nothing around it may show its menu instead.
    const struct {
        Platform::ModifierFlags keys;
        int menus;
    } cases[] = {
        {0, 1},
        {Platform::kOptionKeyMask, 0},
        {Platform::kControlKeyMask, 0},
        {Platform::kShiftKeyMask, 1},
    };
    for (const auto& each : cases) {
        menus = 0;
        user.holdKeys(each.keys);
        user.rightClick(cellOf<TALayerDetailCellView>(outline, 1, L"Background").nameTextField());
        user.holdKeys(0);
        EXPECT_EQ(menus, each.menus) << each.keys;
    }
    user.whenBlocked({});
}

} // namespace
} // namespace Tavon::Ardenix::Testing
