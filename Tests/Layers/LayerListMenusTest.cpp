// The layer list's context menus: the host's menu for a mask, the element's menu by its GUID, and when a right click
// opens one.

#include "Tests/Layers/LayerList.h"
#include "Tests/Support/MenuFiles.h"

namespace Tavon::Ardenix::Testing {
namespace {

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
    writeMenuFiles(uiFiles, "M", "<item guidRef='Tidy'/>");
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
