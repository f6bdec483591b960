// The layer list, through the host's changes and the user's edits of eyes, locks and names.

#include "Tests/Layers/LayerList.h"

namespace Tavon::Ardenix::Testing {
namespace {

TEST_F(LayerListTest, TheRowsFollowEveryKindOfChangeOfTheHost)
{
    auto& outline = showList();
    // The steps share one tree and run in order, so a step starts from what the ones before it
    // left. The later checks look for Gloss, for instance, because an earlier step renamed Glaze;
    // moving or dropping a step can break those after it.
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
                // The columns are told apart by number: 0 holds the eye, 1 the thumbnails and the
                // name, 2 the lock.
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
                // The preview is painted before the change is reported, so that an image fetched
                // in answer is already the new one; the check knows it by its size of 20.
                paint(glaze->preview, 0xFFC03030, 20);
                tree.invalidateThumbnail(*glaze, false);
            },
            [&] {
                EXPECT_EQ(cellOf<TALayerDetailCellView>(outline, 1, L"Gloss").previewImageView().image().size(),
                    Platform::Size(20, 20));
            }},
        {"a refreshed mask",
            [&] {
                // The mask is switched on and painted before the refresh. Its 24 differs from the
                // preview's 20, so a mix-up of the two images would show.
                glaze->maskApplied = true;
                paint(glaze->maskPreview, 0xFF000000, 24);
                tree.refreshLayerMask(*glaze);
            },
            [&] {
                auto& cell = cellOf<TALayerDetailCellView>(outline, 1, L"Gloss");
                EXPECT_EQ(cell.layerMaskImageView().image().size(), Platform::Size(24, 24));
                // An image alone would not prove that the mask is shown; its view must also sit
                // inside another view.
                EXPECT_NE(cell.layerMaskImageView().superview(), nullptr);
            }},
        {"a change the list does not know", [&] { tree.reportUnknownChange(); }, [] {}},
        {"no thumbnails", [&] { tree.setThumbnailSize(0); },
            [&] { EXPECT_EQ(outline.rectOfRow(rowOf(outline, L"Gloss")).height(), 18 + 2); }},
        {"selection left to the list",
            [&] {
                // With this off, the list keeps its own selection. The layer's flag is cleared
                // silently and the rename makes the list update, yet Gloss must stay selected.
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
        // This comparison runs after each step, and it is the whole proof for the unknown change,
        // whose own check is empty.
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
    // Writing the field directly reports nothing, unlike tree.setSelected, so the list cannot know
    // of it yet.
    background->selected = true;
    tree.rename(*lines, L"Pen");
    EXPECT_EQ(rowOf(outline, L"Pen"), rowOf(outline, L"Sketch") + 1);
    // The rename reached its row, but the old selection shows that the whole list was not
    // reloaded.
    EXPECT_EQ(outline.selectedRowIndexes(), glazeAlone);
    tree.setBatchInProgress(false);
    // The end of the batch does not reload by itself; the rename below does.
    EXPECT_EQ(outline.selectedRowIndexes(), glazeAlone);
    tree.rename(*lines, L"Pencil");
    EXPECT_EQ(
        outline.selectedRowIndexes(), (Platform::IndexSet{rowOf(outline, L"Glaze"), rowOf(outline, L"Background")}));

    // A change that the list does not know still ends in the reload.
    glaze->selected = false;
    tree.reportUnknownChange();
    EXPECT_EQ(outline.selectedRowIndexes(), Platform::IndexSet{rowOf(outline, L"Background")});
    // Taking over the host's selection in a reload must not go back to the host as an edit.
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
    // Clicks on the eye and the lock leave the selection alone.
    EXPECT_TRUE(outline.selectedRowIndexes().empty());

    lines->refusesEdits = true;
    auto& eye = cellOf<TALayerVisibilityCellView>(outline, 0, L"Lines").layerVisibilityButton();
    user.click(eye);
    // The button flips at the click although Lines stays hidden, so for now it disagrees with the
    // host.
    EXPECT_TRUE(eye.isOn());
    // Renaming Glaze to its own name alters nothing but still reports a change, and that is enough
    // to turn the eye of Lines off again.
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
    // The type is set silently; the rename after it makes the list look at the layer again.
    background->type = DataBinding::ILayerListItem::kFixedLayerType;
    tree.rename(*background, L"Paper");
    EXPECT_FALSE(cellOf<TALayerDetailCellView>(outline, 1, L"Paper").nameTextField().isEditable());
    EXPECT_EQ(tree.takeCalls(), Calls{});
}

TEST_F(LayerListTest, ARenameEndsAsAFieldEditorsEditDoes)
{
    auto& outline = showList();
    // Finds the field anew at each call, so that a check does not look at a cell kept from before
    // a change.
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
        // Lines is already selected, so a single click opens its name in each round.
        user.click(name(L"Lines"));
        user.pressKey(u'a', Platform::kCommandKeyMask);
        // Emptying the field lets the bare newline commit an empty name.
        user.pressKey(Platform::KeyCharacter::Backspace);
        user.type(ending);
        EXPECT_EQ(name(L"Lines").stringValue(), "Lines") << ending;
        EXPECT_FALSE(name(L"Lines").currentEditor()) << ending;
    }
    lines->refusesEdits = false;
    tree.takeCalls();
    user.click(name(L"Lines"));
    // Lines accepts edits again, so the silence comes from Escape and not from a refusal.
    user.type("Ink\x1B");
    EXPECT_EQ(tree.takeCalls(), Calls{}) << "Escape tells the host nothing";

    // The selected layer is dragged by its name too.
    const Platform::Rect sketchRow = outline.rectOfRow(rowOf(outline, L"Sketch"));
    // A drop this close to the top of Sketch's row goes before Sketch, not into it: to the top
    // level at index 1, since Glaze holds index 0.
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
        // Each round starts with no view focused, so that Tab would have to pick one.
        window.makeFirstResponder(nullptr);
        const Platform::Responder* before = window.firstResponder();
        user.pressKey(Platform::KeyCharacter::Tab, keys);
        EXPECT_EQ(window.firstResponder(), before) << keys;
        // Had Tab opened a name, these letters would have replaced it.
        user.type("Xy");
    }
    for (const wchar_t* layer : {L"Glaze", L"Lines", L"Shading", L"Background"})
        EXPECT_FALSE(cellOf<TALayerDetailCellView>(outline, 1, layer).nameTextField().currentEditor());
    EXPECT_EQ(glaze->text, L"Glaze");
}

} // namespace
} // namespace Tavon::Ardenix::Testing
