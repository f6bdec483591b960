/*
 * Checks how a palette turns its markup, the host's defaults and its data sources into state:
 * flags, titles, colours, visibility, and above all heights. Most tests load a single palette and
 * read its properties, while those about panels write a panel file, start a layout and flip the
 * source "shown" to watch heights travel from container to panel to palette. Expected numbers
 * follow from the children's sizes plus the spacing and padding that the palette adds. Bound
 * sources are also read back, because some are written by the palette and others must stay
 * untouched.
 */
#include "Tests/Palettes/PalettesTest.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/Objects/Menus/Menu.h"
#include "Vantaframe/Source/Objects/Menus/MenuItem.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {

using namespace Framework;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Utility::kNotSet;

namespace {

class PaletteModelTest : public PalettesTest {
protected:
    // The height comes first, and both arguments are attribute texts, so a caller can pass either
    // a number or a value with its limits.
    static std::string box(const std::string& height, const std::string& width = "100")
    {
        return "<container width=\"" + width + "\" height=\"" + height + "\"/>";
    }

    static std::vector<int> heightsIn(Palette& palette)
    {
        std::vector<int> heights;
        for (const IFrameworkObject* child : palette.getChildren())
            heights.push_back(child->getObjectRect().height);
        return heights;
    }
};

} // namespace

TEST_F(PaletteModelTest, OnlyTrueIsTrueAndABindingIsLeftToItsSource)
{
    // The host's defaults apply where the element is silent. The second palette below names its
    // close button itself, and that outweighs the default of false.
    host.setDefault("supports-dragdrop", "false");
    host.setDefault("panels-have-close-button", "false");
    const auto& blocked = host.addSource("blocked", true);
    host.addSource("display", 0UL);
    const auto& palette = loadPalette(
        R"(docked="1" dynamic-content="true" block-docking="data-source:blocked;" dock-display="data-source:display;")");

    EXPECT_FALSE(palette.isDocked());
    EXPECT_TRUE(palette.usesDynamicContent());
    EXPECT_FALSE(palette.supportsDragDrop());
    EXPECT_TRUE(palette.supportsDocking());
    EXPECT_TRUE(palette.blockDocking());
    EXPECT_TRUE(blocked.getValue());
    EXPECT_FALSE(palette.hasCloseButton());

    // Text other than "true" counts as false, even for a flag that is on by default:
    // supports-docking="1" switches docking off.
    const auto& other = loadPalette(R"(supports-docking="1" panels-have-close-button="true")");
    EXPECT_FALSE(other.supportsDocking());
    EXPECT_TRUE(other.hasCloseButton());
}

TEST_F(PaletteModelTest, ABoundHeaderAndAnInvertedVisibilityFollowTheirSources)
{
    const auto& on = host.addSource("on", true);
    const auto& title = host.addSource("title", std::wstring(L"Inks"));
    const auto& away = host.addSource("away", true);
    // The two raw strings are joined into one, so the space that ends the first keeps the
    // attributes apart.
    auto& palette = loadPalette(R"(enhanceable="data-source:on;" enhanced="data-source:on;" )"
                                R"(palette-title="data-source:title;" visible="data-source:!away;")",
        box("100"));

    EXPECT_TRUE(palette.isEnhanced() && on.getValue());
    EXPECT_EQ(palette.getTitle(), L"Inks");
    EXPECT_EQ(title.getValue(), L"Inks");

    // The binding works in both directions and is inverted: showing the palette writes false to
    // "away", and hiding it writes true.
    palette.show();
    EXPECT_TRUE(windowOf(palette).isVisible());
    EXPECT_FALSE(away.getValue());
    palette.hide();
    EXPECT_FALSE(windowOf(palette).isVisible());
    EXPECT_TRUE(away.getValue());
}

TEST_F(PaletteModelTest, ShowsForItsCommandAndTellsItsResponders)
{
    // The source holds a short, and the later assignments use the same type. The palette shows
    // while the value equals its command-id of 7.
    auto& tool = host.addSource("tool", short{0});
    const auto& hidden = host.addResponder("hidden");
    const auto& closed = host.addResponder("closed");
    auto& ui = load(
        R"(<palette id="p" width="80" height="80" command-id="7" data-source="tool" onHide="hidden" onClose="closed"/>)");
    const TAPalette& window = windowOf(ui.get<Palette>("p"));
    EXPECT_FALSE(window.isVisible());

    tool = short{7};
    EXPECT_TRUE(window.isVisible());
    // Counted only now, so that the comparison below covers just the hide caused by the change to
    // 8.
    const int hides = hidden.eventCount();
    tool = short{8};
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(hidden.eventCount(), hides + 1);

    // Hiding does not count as closing. The close responder hears of the palette when it is
    // destroyed.
    EXPECT_EQ(closed.eventCount(), 0);
    ui.destroy("p");
    EXPECT_EQ(closed.eventCount(), 1);
}

TEST_F(PaletteModelTest, AsksTheHostAboutKeysAndPainting)
{
    auto& palette = loadPalette(R"(key-forwarding-enabled="false")");
    host.onKey = [](int key, std::uint16_t) { return key != 'b'; };
    // SendKeyToApp changes the key in place, and the lambda's own copy takes that change. A result
    // of 0 means that the host took the key; an unchanged key means that it was not forwarded or
    // that the host declined it.
    const auto sent = [&](int key) {
        palette.SendKeyToApp(key, 0);
        return key;
    };
    EXPECT_EQ(sent('a'), 'a');
    // Key 27 reaches the host although forwarding is switched off, whereas 'a' above did not.
    EXPECT_EQ(sent(27), 0);
    palette.setKeyboardForwardingEnabled(true);
    EXPECT_EQ(sent('a'), 0);
    EXPECT_EQ(sent('b'), 'b');
    std::uint16_t modifiers = 0;
    host.onKey = [&](int, std::uint16_t held) {
        modifiers = held;
        return true;
    };
    int key = 'z';
    palette.SendKeyToApp(key, 0x10100);
    EXPECT_EQ(modifiers, 0x0100) << "the host hears the modifiers in 16 bits";

    EXPECT_FALSE(palette.startedPainting());
    // The first call after the count turns up as 3 reports painting, and the second, with the
    // count unchanged, does not.
    host.addSource("painting-focus-count", 3);
    EXPECT_TRUE(palette.startedPainting());
    EXPECT_FALSE(palette.startedPainting());
}

TEST_F(PaletteModelTest, ItsColourTextGivesItsControlsTheirColours)
{
    // Both casts are to references, so a missing attribute type or a control of another kind
    // throws instead of giving a wrong colour.
    const auto disabledColourIn = [](Palette& palette) {
        auto& selector = dynamic_cast<Object&>(*palette.findById("s"));
        return dynamic_cast<DataBinding::Attribute<unsigned int>&>(*selector.getAttributeByName("disabled-color"))
            .getValue();
    };
    const std::string selector = R"(<selector id="s" width="20" height="20"/>)";
    EXPECT_EQ(disabledColourIn(loadPalette("", selector)), 0xFF6E6E6Eu);
    EXPECT_EQ(disabledColourIn(loadPalette(R"(color="disabled:0xff112233;")", selector)), 0xFF112233u);
}

TEST_F(PaletteModelTest, ItsTitleIsLookedUpInTheStringTableWhereItNamesAnEntry)
{
    // With no string table yet, the key comes back between question marks. Adding the tables first
    // would hide this case.
    EXPECT_EQ(loadPalette("").getTitle(), L"?DefaultTitle?");
    host.addStrings("PaletteDrawer", {{"DefaultTitle", "Drawer"}});
    host.addStrings("Drawers", {{"Inks", "Inks and washes"}});
    // A palette-title of the form table|entry is looked up, and other text stands as it is. A
    // special-title counts when the palette is enhanceable; without that the default title
    // remains.
    const std::pair<const char*, const wchar_t*> cases[] = {{"", L"Drawer"},
        {R"(palette-title="Drawers|Inks")", L"Inks and washes"}, {R"(palette-title="Wet media")", L"Wet media"},
        {R"(enhanceable="true" special-title="Drawers|Inks")", L"Inks and washes"},
        {R"(special-title="Drawers|Inks")", L"Drawer"}};
    for (const auto& [attributes, title] : cases) {
        SCOPED_TRACE(attributes);
        EXPECT_EQ(loadPalette(attributes).getTitle(), title);
    }
}

TEST_F(PaletteModelTest, AModalDialogLeavesAPaletteEnabledUnlessItsElementAsksOtherwise)
{
    auto& free = loadPalette("", box("100"));
    // This palette opts in to the modal state through its element. The first one does not, but its
    // child is disabled during the dialog all the same.
    auto& bound = load(R"(<palette id="p" respect-modal-state="true"/>)").get<Palette>("p");
    factory().notify(Messages::kShowModalDialog);
    EXPECT_TRUE(free.isEnabled());
    EXPECT_FALSE(free.getChildren().front()->isEnabled()) << "its controls follow the modal state";
    EXPECT_FALSE(bound.isEnabled());
    factory().notify(Messages::kCloseModalDialog);
    EXPECT_TRUE(bound.isEnabled());
    EXPECT_TRUE(free.getChildren().front()->isEnabled());
}

TEST_F(PaletteModelTest, ItsBackgroundIsTranslucentGreyUnlessTheLayoutNamesATraitOfTheHost)
{
    const auto colour = [](Palette& palette, const char* name) {
        return dynamic_cast<DataBinding::Attribute<unsigned int>&>(*palette.getAttributeByName(name)).getValue();
    };
    EXPECT_EQ(colour(loadPalette(""), "dock-background-color"), 0x194C4C4Cu);

    // Set after the first check, which needs the host without this trait. The empty case below
    // shows that the trait alone does not change the background; the layout has to name it.
    host.setTraitColor(Utility::Trait::DockBackgroundColor, Utility::Color::FromValue(0xFF112233));
    // The text needs a known trait, a colon and ApplicationDefaults. If any of the three is wrong
    // or absent, the grey 0xE6404040 stays.
    const std::pair<const char*, unsigned int> cases[] = {{"", 0xE6404040},
        {R"(layout-background-color="dock-background-color:ApplicationDefaults")", 0xFF112233},
        {R"(layout-background-color="ApplicationDefaults")", 0xE6404040},
        {R"(layout-background-color="no-such-trait:ApplicationDefaults")", 0xE6404040},
        {R"(layout-background-color="dock-background-color:defaults")", 0xE6404040}};
    for (const auto& [attributes, background] : cases) {
        SCOPED_TRACE(attributes);
        EXPECT_EQ(colour(loadPalette(attributes), "background-color"), background);
    }
}

TEST_F(PaletteModelTest, SpareHeightIsSharedOutWithinEachChildsLimits)
{
    const std::string pinned = "value:50;minimum:50;maximum:50;";
    // Spare height is split evenly, not by size: 10 over three children gives 4, 3 and 3. A pinned
    // child drops out, leaving 5 each for two. With -30, the first child can lose just 2 before
    // its minimum of 98, so the others lose 14 each. Where no child can grow, the 10 stays unused.
    const struct {
        std::string children;
        int spare;
        std::vector<int> heights;
    } cases[] = {
        {box("100") + box("50") + box("50"), 10, {104, 53, 53}},
        {box("100") + box(pinned) + box("50"), 10, {105, 50, 55}},
        {box("value:100;minimum:98;") + box("50") + box("50"), -30, {98, 36, 36}},
        {box("value:100;maximum:100;") + box(pinned) + box(pinned), 10, {100, 50, 50}},
    };
    for (const auto& [children, spare, heights] : cases) {
        auto& palette = loadPalette(R"(auto-size="true" width="100")", children);
        // The children add up to 200, and 208 is the height at which they fit exactly, so the
        // spare amount is what flow has to share out.
        palette.setHeight(208 + spare);
        palette.flow(true);
        EXPECT_EQ(heightsIn(palette), heights) << children;
        EXPECT_EQ(palette.getChildren().back()->getObjectRect().y, heights[0] + heights[1] + 4);
    }
}

TEST_F(PaletteModelTest, TakesItsSizeAndLimitsFromItsVisibleChildren)
{
    auto& palette = loadPalette(R"(auto-size="true" spacing="x:3;y:4;")",
        box("value:70;minimum:50;maximum:90;", "value:120;minimum:100;maximum:300;")
            + box("value:80;minimum:60;", "value:150;minimum:80;maximum:200;")
            + R"(<container width="900" height="900" visible="false"/>)");

    // The width is that of the widest visible child, 150. The height is 70 + 80 plus 10 for
    // spacing and padding. The hidden child of 900 counts for neither.
    EXPECT_EQ(palette.layoutConstraints(true), Utility::Size(150, 160));
    // The minimums add up in the same way: 50 + 60 + 10 = 120. One child without a maximum is
    // enough to leave the palette's height without one.
    EXPECT_EQ(palette.Height().minimum(), 120);
    EXPECT_EQ(palette.Height().maximum(), kNotSet);
    EXPECT_EQ(windowOf(palette).frame().size, Platform::Size(154, 176));
    // Across, the strictest child decides: the larger minimum of 100 and the smaller maximum of
    // 200, each with 10 added. Down, the window adds 16 to the 120.
    EXPECT_EQ(windowOf(palette).minSize(), Platform::Size(110, 136));
    EXPECT_EQ(windowOf(palette).maxSize().width, 210);
    // A size may fall short of the minimum by half a point but no more: 109.5 passes for 110, and
    // 109.49 does not.
    EXPECT_TRUE(palette.isValidSize(109.5f, 136));
    EXPECT_FALSE(palette.isValidSize(109.49f, 136));

    palette.layoutConstraints(false);
    EXPECT_EQ(palette.Height().minimum(), kNotSet);
}

TEST_F(PaletteModelTest, ReorderingLeavesTheSizeAloneAndOtherChangesMeasureAgain)
{
    start(palette(100, 100, group(panel("A")) + group(panel("B"))));
    Palette& palette = paletteOf("A");
    const int minimum = palette.Height().minimum();
    // A marker that no measuring would give. If 7 is still there after a change, the palette was
    // not measured again.
    palette.setMinHeight(7);

    palette.layoutChanged(Palette::LayoutChangeType::Reordered, nullptr);
    EXPECT_EQ(palette.Height().minimum(), 7);
    EXPECT_EQ(tabsOf("A").getObjectRect().y, palette.panelPadding());

    tabsOf("A").hide();
    palette.layoutChanged(Palette::LayoutChangeType::Removed, tabsOf("A").getLayoutObject());
    // Two equal groups of height m with padding p need 2m + 3p. Adding p and halving gives m + 2p,
    // the need of the single group that is left.
    EXPECT_EQ(palette.Height().minimum(), (minimum + palette.panelPadding()) / 2);
    EXPECT_EQ(tabsOf("B").getObjectRect().y, palette.panelPadding());
    EXPECT_EQ(palette.getObjectRect().height, tabsOf("B").getObjectRect().height + 2 * palette.panelPadding());
    tabsOf("A").show();
}

TEST_F(PaletteModelTest, GearMenuEnhancesAndOnlyAnEnhancedPaletteCollapses)
{
    host.addStrings("Drawers", {{"Colour", "Colours"}});
    auto& palette = loadPalette(R"(enhanceable="true" auto-size="true" special-title="Drawers|Colour")", box("100"));
    EXPECT_EQ(palette.getTitle(), L"Colours");
    Menu& menu = *palette.createGearButtonMenu();
    // The items are reached by position: enhancing is the first entry and renaming the third.
    auto& enhance = dynamic_cast<MenuItem&>(*menu[0]);
    const auto& rename = dynamic_cast<MenuItem&>(*menu[2]);

    palette.notifyHeaderDoubleClick();
    EXPECT_FALSE(palette.isCollapsed());
    EXPECT_FALSE(rename.isCommandEnabled());

    enhance.performAction();
    EXPECT_TRUE(palette.isEnhanced() && enhance.isItemChecked() && rename.isCommandEnabled());
    EXPECT_EQ(palette.getHeaderHeight(), 24);
    EXPECT_FALSE(palette.isValidDockPosition(DockStyle::Left));
    // Taking the notices also empties the list, which is why the last check can tell that leaving
    // the enhanced state reports no second creation.
    EXPECT_THAT(takeNotices(), Contains("recordUsageEvent(PaletteDrawerCreated)"));

    palette.notifyHeaderDoubleClick();
    // Collapsing brings the palette's own height to 0, so just the header is left. While
    // collapsed, it cannot leave the enhanced state.
    EXPECT_EQ(palette.getObjectRect().height, 0);
    EXPECT_FALSE(enhance.isCommandEnabled());
    palette.expand();
    EXPECT_EQ(palette.getObjectRect().height, 104);

    enhance.performAction();
    EXPECT_FALSE(palette.isEnhanced());
    EXPECT_THAT(takeNotices(), Not(Contains("recordUsageEvent(PaletteDrawerCreated)")));
}

TEST_F(PaletteModelTest, ACollapsibleContainerTakesItsHeightFromItsOwnGroupAndGivesItBack)
{
    const std::string constraints =
        R"(visible-height-constraints="minimum:100;maximum:400;" hidden-height-constraints="minimum:40;maximum:400;")";
    auto& shown = host.addSource("shown", true);
    // Both rounds expect the same heights. The panel goes from 120 to 70, which lies within the
    // hidden limits of 40 to 400, and back to 120, which lies within the visible ones.
    for (const std::string& limits : {std::string(), constraints}) {
        SCOPED_TRACE(limits);
        writePanel("A",
            R"(<container/><container visible="data-source:shown;" collapse="size" height="value:50;minimum:50;maximum:50;" )"
                + limits + "/>");
        start(palette(100, 100, group(panel("A")) + group(panel("B"))));
        const int height = paletteOf("A").Height();
        const auto state = [] {
            return std::vector<int>{paletteOf("A").Height(), panelOf("A").Height(), panelOf("B").Height()};
        };

        shown = false;
        // The container's 50 comes off its own panel and off the palette. Panel B keeps its 120,
        // since the loss must not be shared with the other group.
        EXPECT_THAT(state(), ElementsAre(height - 50, 70, 120));
        shown = true;
        EXPECT_THAT(state(), ElementsAre(height, 120, 120));
    }
}

TEST_F(PaletteModelTest, HeightConstraintsBoundThePanelOfACollapsibleContainerUnlessAutoHeightIsNamed)
{
    auto& shown = host.addSource("shown", true);
    // The last tag is left open on purpose: each start below closes it, the second one after
    // adding another attribute.
    const std::string container = box("value:30;minimum:30;maximum:30;")
        + R"(<container visible="data-source:shown;" collapse="size" height="value:50;minimum:50;maximum:50;" )"
          R"(visible-height-constraints="minimum:100;maximum:300;" hidden-height-constraints="minimum:50;maximum:60;")";
    const auto limits = [] {
        const Utility::UnitValue<int>& height = panelOf("A").Height();
        return std::pair(height.minimum(), height.maximum());
    };

    // The hidden limits hold the panel at 60 where 70 would be left, and the palette loses that too.
    writePanel("A", container + "/>");
    start(palette(100, 100, group(panel("A"))));
    const int height = paletteOf("A").Height();
    shown = false;
    EXPECT_EQ(limits(), std::pair(50, 60));
    EXPECT_EQ(panelOf("A").Height(), 60);
    EXPECT_EQ(paletteOf("A").Height(), height - 60);
    shown = true;
    EXPECT_EQ(limits(), std::pair(100, 300));
    // Showing adds the container's 50 to the 60 at which the panel was held, giving 110 and not
    // the 120 it began with. The palette therefore ends 10 short.
    EXPECT_EQ(panelOf("A").Height(), 110);
    EXPECT_EQ(paletteOf("A").Height(), height - 10);

    // Naming the automatic height at all, even as false, sets the limits aside: the panel keeps its own, less the
    // height that the container took, and no less than nothing.
    writePanel("A", container + R"( visibility-auto-height-constraints="false"/>)");
    start(palette(100, 100, group(panel("A"))));
    shown = false;
    EXPECT_EQ(limits(), std::pair(0, kNotSet));
    EXPECT_EQ(panelOf("A").Height(), 70);
    EXPECT_EQ(paletteOf("A").Height(), height - 50);
}

TEST_F(PaletteModelTest, AnAutoHeightContainerThatStartsShownGivesItsPanelItsVisibleMinimumAndNoMaximum)
{
    // Else the panel keeps the minimum of 40 that it was given.
    const std::pair<std::string, int> cases[] = {{R"(visibility-auto-height-constraints="true")", 90}, {"", 40},
        {R"(visibility-auto-height-constraints="true" visible="false")", 40}};
    for (const auto& [attributes, minimum] : cases) {
        SCOPED_TRACE(attributes);
        writePanel("A", R"(<container visible-height-constraints="minimum:90;maximum:95;" )" + attributes + "/>");
        start(palette(100, 100, group(panel("A"))));
        EXPECT_EQ(panelOf("A").Height().minimum(), minimum);
        EXPECT_EQ(panelOf("A").Height().maximum(), kNotSet);
    }
}

TEST_F(PaletteModelTest, ACollapsibleContainerWithoutAHeightLeavesThePaletteAsItIs)
{
    auto& shown = host.addSource("shown", true);
    // The collapse attribute names this source, to which the container writes its size. Starting
    // from 1 by 1 lets the assertion below prove that an unset height was really written.
    const auto& size = host.addSource("size", Utility::Size(1, 1));
    writePanel("A", R"(<container/><container visible="data-source:shown;" collapse="size" flowable="false"/>)");
    start(palette(100, 100, group(panel("A"))));
    const int height = paletteOf("A").Height();

    shown = false;
    ASSERT_EQ(size.getValue().height, kNotSet);
    EXPECT_EQ(paletteOf("A").getObjectRect().height, height);
    shown = true;
    EXPECT_EQ(paletteOf("A").getObjectRect().height, height);
}

TEST_F(PaletteModelTest, AnAutoHeightContainerHasItsPanelMeasuredAgain)
{
    auto& shown = host.addSource("shown", true);
    // There is no collapse attribute here. The panel has an automatic height of its own, so it is
    // measured again without the container, and the palette loses the same 50.
    writePanel("A",
        box("value:30;minimum:30;maximum:30;")
            + R"(<container visible="data-source:shown;" visibility-auto-height-constraints="true" height="value:50;minimum:50;maximum:50;"/>)",
        R"(flow="equal-vertical" width="200" auto-height="true")");
    start(palette(100, 100, group(panel("A"))));
    const int height = paletteOf("A").Height();

    shown = false;
    EXPECT_EQ(paletteOf("A").getObjectRect().height, height - 50);
    shown = true;
    EXPECT_EQ(paletteOf("A").getObjectRect().height, height);
}

} // namespace Tavon::Ardenix::Testing
