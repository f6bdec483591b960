// What a painter sets in the gallery, its toggles and its values, is there again after a quit and a start.
#include "DataBinding/Client/IDataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Examples/Host/LayerTree.h"
#include "Examples/Host/LibraryContent.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ChannelView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ImageListView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListCellViews.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

/// A source of the gallery, and a value that none of them starts from.
struct Setting {
    const char* source;
    const wchar_t* value;
};

constexpr Setting kSettings[] = {
    {"use-pressure", L"0"},
    {"use-tilt", L"1"},
    {"use-smoothing", L"0"},
    {"show-rulers", L"0"},
    {"use-symmetry", L"0"},
    {"mirror-vertically", L"0"},
    {"mirror-horizontally", L"1"},
    {"workspace-tool", L"4"},
    {"snap-to-grid", L"0"},
    {"show-grid", L"1"},
    {"grid-shape", L"isometric"},
    {"grid-size", L"32"},
    {"groups-lock-width", L"0"},
    {"groups-lock-height", L"0"},
    {"stroke-opacity", L"0.25"},
    {"stroke-hue", L"0.75"},
    {"stroke-name", L"Wet ink"},
    {"pen-scale", L"0.5"},
    {"pen-power", L"0.25"},
    {"lights", L"0.3;0.3;1;1;0;0;0.5;1;16772744;1;|"},
    {"sharpen-amount", L"55"},
    {"sharpen-edges-only", L"0"},
    {"lists-medium", L"2"},
    {"lists-paper", L"1"},
    // The Colour panel's current colour and its second one, which a swatch or the switch button sets.
    {"current-color-rgb", L"3968208"},
    {"colour-paper", L"5924040"},
    // What is chosen in the Choices, the Libraries, the Shelf and the Layers, and the layers' eyes.
    {"selectors-color", L"4282339256"},
    {"selectors-brush", L"selectors-brushes3"},
    {"libraries-paper-chosen", L"2"},
    {"libraries-pattern-chosen", L"5"},
    {"collection-shelf-chosen", L"shelf-paper2"},
    {"layers-chosen", L"Notes"},
    {"layers-eyes-shut", L"Lines;"},
};

} // namespace

class SettingsKeptTest : public ::testing::Test {
protected:
    DataBinding::IDataSourceSerializable& setting(const char* name)
    {
        auto* found = dynamic_cast<DataBinding::IDataSourceSerializable*>(gallery->host().getDataSource(name, true));
        if (!found)
            throw std::runtime_error(std::string("The gallery has no setting ") + name);
        return *found;
    }

    /// Shows the panels, and answers the table of the list of that kind in the Lists panel.
    template <class List>
    TATableView& tableOf()
    {
        for (const char* command : {"editors-panel", "lists-panel"}) {
            if (!gallery->framework().LayoutManager()->getVisibleStatus(command))
                gallery->framework().ItemFactory()->handleCommand(command);
        }
        User().settle();
        auto* panel = Framework::ItemFactory::instance()->findObjectById("Lists");
        List* list = panel ? firstOfKindUnder<List>(*panel) : nullptr;
        if (!list)
            throw std::runtime_error("The Lists panel has no such list");
        return list->controller()->tableView();
    }

    std::string text(const char* name)
    {
        std::wstring value;
        setting(name).toString(value);
        return w_to_utf8(value);
    }

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    TemporaryFolder userFiles;
    std::optional<Example::Gallery> gallery;
};

TEST_F(SettingsKeptTest, WhatThePainterSetsIsThereAfterAQuitAndAStart)
{
    gallery.emplace(userFiles.path());
    for (const Setting& each : kSettings) {
        std::wstring first;
        setting(each.source).toString(first);
        ASSERT_NE(first, each.value) << each.source << " starts from the value that the test sets";
        setting(each.source).fromString(each.value);
    }
    gallery.reset();

    gallery.emplace(userFiles.path());
    User().settle();
    for (const Setting& each : kSettings) {
        std::wstring kept;
        setting(each.source).toString(kept);
        EXPECT_EQ(kept, each.value) << each.source;
    }
    gallery.reset();
}

// What the painter draws in the Editors, a curve and the stops of a gradient, and hides and picks in the Lists, the
// channels shown, the chosen channel and the chosen image, is there after a quit and a start, drawn as it was left.
TEST_F(SettingsKeptTest, WhatThePainterDrawsInTheEditorsAndPicksInTheListsIsThereAfterAQuitAndAStart)
{
    gallery.emplace(userFiles.path());
    TATableView* channels = &tableOf<Framework::Cocoa::ChannelView>();
    TATableView* images = &tableOf<Framework::Cocoa::ImageListView>();
    const auto eyeOf = [&](int row) -> Platform::Button& {
        return dynamic_cast<TAVisibilityCellView&>(*channels->viewAtColumn(0, row)).button();
    };
    User user;
    const std::string curve = text("curve-red");
    const std::string gradient = text("gradient-map");
    auto* editors = Framework::ItemFactory::instance()->findObjectById("editors-curve");
    ASSERT_NE(editors, nullptr);
    user.drag(Spot(*editors, {128, 256.0 - 150}), Spot(*editors, {128, 256.0 - 190}));
    user.click(Spot(*Framework::ItemFactory::instance()->findObjectById("editors-gradient"), {8 + 60, 30}));
    user.click(eyeOf(1));
    user.click(*channels->viewAtColumn(2, 2));
    user.click(*images->viewAtColumn(1, 1));
    EXPECT_EQ(text("lists-channel"), "2");
    EXPECT_EQ(channels->selectedRow(), 2);
    const std::string drawnCurve = text("curve-red");
    const std::string drawnGradient = text("gradient-map");
    ASSERT_NE(drawnCurve, curve);
    ASSERT_NE(drawnGradient, gradient);
    gallery.reset();

    gallery.emplace(userFiles.path());
    channels = &tableOf<Framework::Cocoa::ChannelView>();
    images = &tableOf<Framework::Cocoa::ImageListView>();
    EXPECT_EQ(text("curve-red"), drawnCurve);
    EXPECT_EQ(text("gradient-map"), drawnGradient);
    EXPECT_TRUE(eyeOf(0).isOn());
    EXPECT_FALSE(eyeOf(1).isOn());
    EXPECT_TRUE(eyeOf(2).isOn());
    EXPECT_EQ(channels->selectedRow(), 2);
    EXPECT_EQ(images->selectedRow(), 1);

    // And after a switch of layouts, which makes the lists anew.
    gallery->host().executeCommand("Menus|CompactLayout", {});
    channels = &tableOf<Framework::Cocoa::ChannelView>();
    images = &tableOf<Framework::Cocoa::ImageListView>();
    EXPECT_EQ(channels->selectedRow(), 2);
    EXPECT_EQ(images->selectedRow(), 1);
    gallery.reset();
}

// A kept value that the gallery cannot use, a curve of too few points, stops out of order, a channel, a medium, a
// paper or a tool that is not there, is told in one line each and left for the value that the gallery starts from.
TEST_F(SettingsKeptTest, AKeptValueThatMakesNoSenseIsToldAndLeftForTheFirstOne)
{
    const struct {
        const char* source;
        const char* kept;
    } refused[] = {
        {"curve-red-points", "0;80;150;208"},
        {"curve-red-points", "0;80;150;208;nan"},
        {"curve-red-points", "0;80;150;208;257"},
        {"gradient-map-stops", "0;200;100;255|0;1;2;16777215"},
        {"gradient-map-stops", "0;127;255|0;8421504"},
        {"gradient-map-stops", "0;255|0;16777216"},
        {"lists-channels-shown", "1;0"},
        {"lists-channels-shown", "1;2;1"},
        {"lists-channel", "3"},
        {"lists-image", "2"},
        {"lists-medium", "6"},
        {"lists-medium", "-2"},
        {"lists-paper", "2"},
        {"lists-paper", "4"},
        {"workspace-tool", "7"},
        {"selectors-color", "12"},
        {"selectors-brush", "selectors-brushes9"},
        {"libraries-paper-chosen", "12"},
        {"collection-shelf-chosen", "shelf-pencil8"},
        {"libraries-papers-content", "paper Canvas;paper Nowhere"},
        {"shelf-paper-content", "shelf-paper1;shelf-paper2;shelf-paper1"},
    };
    gallery.emplace(userFiles.path());
    std::map<std::string, std::string> firstValues;
    for (const auto& each : refused)
        firstValues[each.source] = text(each.source);
    gallery.reset();

    for (const auto& each : refused) {
        SCOPED_TRACE(std::string(each.source) + " " + each.kept);
        userFiles.write("Settings.xml",
            std::string(R"(<?xml version="1.0" encoding="UTF-8"?><settings><datasource name=")") + each.source + "\">"
                + each.kept + "</datasource></settings>");
        const std::string file = userFiles.path("Settings.xml");
        gallery.emplace(userFiles.path());
        EXPECT_THAT(takeLog(),
            testing::ElementsAre(
                testing::StartsWith(file + ": the saved value \"" + each.kept + "\" of '" + each.source + "' ")));
        EXPECT_EQ(text(each.source), firstValues[each.source]);
        gallery.reset();
    }
}

// What the painter moves and copies between the libraries, and onto the Shelf, is there after a quit and a start, with
// what is chosen on the Shelf: a paper dragged onto the Shelf was back in Libraries.
TEST_F(SettingsKeptTest, WhatThePainterMovesAndCopiesBetweenTheLibrariesIsThereAfterAQuitAndAStart)
{
    const auto contents = [this] {
        std::map<std::string, std::vector<std::wstring>> items;
        for (Example::Library* library : gallery->host().libraries()) {
            for (const auto& item : library->contents())
                items[library->items()->getName()].push_back(item->uniqueId() + L" " + item->name());
        }
        return items;
    };
    gallery.emplace(userFiles.path());
    const auto first = contents();
    auto& host = gallery->host();
    ASSERT_TRUE(host.moveLibraryItem(L"paper Canvas", L"shelf-paper5"));
    ASSERT_TRUE(host.copyLibraryItem(L"shelf-pencil2", L"pattern Bricks"));
    ASSERT_TRUE(host.copyLibraryItem(L"shelf-pencil2 copy", L""));
    ASSERT_TRUE(host.moveLibraryItem(L"pattern Weave", L""));
    setting("collection-shelf-chosen").fromString(L"paper Canvas");
    const auto moved = contents();
    ASSERT_NE(moved, first);
    EXPECT_THAT(moved.at("shelf-paper"), testing::Contains(L"paper Canvas Canvas"));
    EXPECT_THAT(moved.at("libraries-patterns"), testing::Contains(L"shelf-pencil2 copy copy Pencils 2 copy copy"));
    gallery.reset();

    gallery.emplace(userFiles.path());
    User().settle();
    EXPECT_EQ(contents(), moved);
    EXPECT_EQ(text("collection-shelf-chosen"), "paper Canvas");
    gallery.reset();
}

// What the painter chooses in a library, a selector and the layers, and the layers' eyes, shows so after a quit and a
// start: the lists choose what was kept, and the layers show and hide as they were left.
TEST_F(SettingsKeptTest, WhatThePainterChoosesInTheListsOfItemsAndTheLayersShowsSoAfterAQuitAndAStart)
{
    const auto list = [&](const char* name) -> Example::Library::List& {
        return dynamic_cast<Example::Library::List&>(*gallery->host().getDataSource(name, true));
    };
    const auto layers = [&]() -> Example::LayerTree& {
        return dynamic_cast<Example::LayerTree&>(*gallery->host().getDataSource("layers-document", true));
    };
    const auto layer = [&](const wchar_t* name) -> Example::LayerNode& {
        for (Example::LayerNode* node : layers().topLevel()) {
            if (node->text == name)
                return *node;
        }
        throw std::runtime_error("The document has no such layer at its top");
    };
    gallery.emplace(userFiles.path());
    User().settle();
    list("libraries-papers").setSelectedIndex(4);
    list("selectors-brushes").setSelectedIndex(2);
    layer(L"Glaze").setVisible(true);
    layer(L"Paper").setVisible(false);
    layer(L"Notes").select(true);
    gallery.reset();

    gallery.emplace(userFiles.path());
    User().settle();
    EXPECT_EQ(list("libraries-papers").getSelectedIndex(), 4U);
    EXPECT_EQ(list("selectors-brushes").getSelectedIndex(), 2U);
    EXPECT_EQ(text("selectors-brush"), "selectors-brushes3");
    EXPECT_TRUE(layer(L"Glaze").visible);
    EXPECT_FALSE(layer(L"Paper").visible);
    EXPECT_TRUE(layer(L"Notes").selected);
    gallery.reset();
}

// A layout saved under the painter's own name is offered at the next start, by the Workspace panel's Load and Delete
// as by the Window menu's item.
TEST_F(SettingsKeptTest, ALayoutOfThePaintersOwnIsOfferedAfterAQuitAndAStart)
{
    gallery.emplace(userFiles.path());
    User user;
    user.meanwhile([&] { user.type("Evening\n"); });
    gallery->host().executeCommand("save-my-layout", {});
    gallery.reset();

    gallery.emplace(userFiles.path());
    user.settle();
    // Looked at before the menu's item is asked, which would set them.
    for (const char* offered : {"workspace-can-load-mine", "workspace-can-delete-mine"}) {
        std::wstring value;
        setting(offered).toString(value);
        EXPECT_EQ(value, L"1") << offered;
    }
    EXPECT_TRUE(gallery->host().isCommandEnabled("Workspace|Mine", {}));
    gallery.reset();
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A theme that squeezes a selector's palette, by a padding wider than the palette or by a width binding of a few
// points, leaves the size that the selector keeps of it what it was: one start and quit saved it below zero, or as 0,
// which the next start took or refused.
TEST_F(SettingsKeptTest, ASelectorsPaletteSqueezedByAThemeKeepsTheSizeItHad)
{
    gallery.emplace(userFiles.path());
    const std::string colours = text("PaintColors-size");
    const std::string brushes = text("BrushLibrary-size");
    gallery.reset();

    for (const char* squeeze : {R"(palette-padding="1000")", R"(width-binding="12")", R"(width-binding="0")"}) {
        SCOPED_TRACE(squeeze);
        userFiles.write("UI/Themes/T.xml",
            std::string(R"(<ui-theme name="default"><control type="palette" )") + squeeze + "/></ui-theme>");
        gallery.emplace(userFiles.path());
        User().settle();
        gallery.reset();
        takeLog();

        std::filesystem::remove(userFiles.path("UI/Themes/T.xml"));
        gallery.emplace(userFiles.path());
        EXPECT_THAT(takeLog(), testing::IsEmpty());
        EXPECT_EQ(text("PaintColors-size"), colours);
        EXPECT_EQ(text("BrushLibrary-size"), brushes);
        gallery.reset();
    }
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

// A selector's palette kept larger than the screen is cut to the screen while it shows; the painter changed nothing,
// so the size kept stays what it was, where one start and quit saved the cut size over it.
TEST_F(SettingsKeptTest, ASelectorsPaletteCutToTheScreenKeepsTheSizeKeptOfIt)
{
    for (const wchar_t* kept : {L"x: 2000px; y: 1200px;", L"x: 1917px; y: 96px;", L"x: 110px; y: 1065px;"}) {
        SCOPED_TRACE(w_to_utf8(kept));
        gallery.emplace(userFiles.path());
        for (const char* key : {"PaintColors-size", "BrushLibrary-size"})
            setting(key).fromString(kept);
        const std::string colours = text("PaintColors-size");
        const std::string brushes = text("BrushLibrary-size");
        gallery.reset();

        for (int start = 0; start < 2; ++start) {
            gallery.emplace(userFiles.path());
            User().settle();
            gallery.reset();
        }
        gallery.emplace(userFiles.path());
        EXPECT_EQ(text("PaintColors-size"), colours);
        EXPECT_EQ(text("BrushLibrary-size"), brushes);
        gallery.reset();
    }
}

} // namespace Tavon::Ardenix::Testing
