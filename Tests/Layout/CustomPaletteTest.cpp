/*
 * Checks how custom palettes are made, shown, toggled, remembered and removed through the layout.
 * A test starts the framework, makes palettes by id and then compares the list behind count, the
 * nodes of the layout tree and the outline of what is on screen. These can differ on purpose: a
 * closed palette is listed but not in the outline, and a remembered one has a node before it is
 * listed again.
 */
#include "Tests/Support/WorkspaceTest.h"
#include "Vantaframe/Source/Layout/CustomPalettePanelLayout.h"

namespace Tavon::Ardenix::Testing {

using namespace Framework;

class CustomPaletteTest : public WorkspaceTest {
protected:
    CustomPaletteTest()
    {
        writeUI("Framework/Palettes/Custom/panel.xml", R"(<panel flow="equal-horizontal" width="200" height="80"/>)");
        writeUI("Framework/Palettes/Custom/item.xml", R"(<container width="20" height="20"/>)");
    }

    // Gives back null when no palette can be made. The id is set last and so replaces one passed
    // in the attributes.
    static IFrameworkObject* create(const std::string& id, AttributeMap attributes = {})
    {
        attributes["custom-palette-id"] = id;
        return layouts().createNewCustomPalette({304, 214, 1, 1}, attributes);
    }

    static std::size_t count() { return layouts().getCustomPaletteAccess()->getCustomPalettes().size(); }

    DataBinding::DataSource<int>& iconSize = host.addSource("custom-palette-icon-size", 32);
};

TEST_F(CustomPaletteTest, APaletteIsMadeOnceFilledAndGoesWithItsLastItem)
{
    start({});
    IFrameworkObject* custom = create("7", {{"caption", "Mine"}});
    ASSERT_TRUE(custom);
    // The same id gives the same object. The new caption is taken over, but the false visibility
    // does not close the open palette.
    EXPECT_EQ(create("7", {{"caption", "Renamed"}, {"visible", "false"}}), custom);
    EXPECT_EQ(custom->getCaption(), L"Renamed");
    EXPECT_EQ(count(), 1u);
    EXPECT_TRUE(layouts().isCustomPaletteVisible(0));
    EXPECT_FALSE(layouts().isCustomPaletteVisible(-1) || layouts().isCustomPaletteVisible(1));

    IFrameworkObject* first = layouts().createCustomPaletteObject("item", custom, nullptr);
    IFrameworkObject* second = layouts().createCustomPaletteObject("item", custom, nullptr);
    iconSize = 64;
    EXPECT_GT(second->getObjectRect().x, first->getObjectRect().x) << "a new icon size lays the items out";

    // The result tells whether the palette went too: not while the second item is left, but with
    // the last one.
    EXPECT_FALSE(layouts().removeCustomPaletteObject(first));
    EXPECT_TRUE(layouts().removeCustomPaletteObject(second));
    EXPECT_EQ(count(), 0u);
    EXPECT_TRUE(factory().topLevelObjects().empty());
}

TEST_F(CustomPaletteTest, RefreshingAPaletteDoesNotListenToTheIconSizeAgain)
{
    struct FlowCounter : Object {
        using Object::Object;
        bool flow() override { return ++flows > 0; }
        int flows = 0;
    };
    start({});
    auto* item = new FlowCounter(create("7"));
    // Counts the flows that happen during the assignment itself. The two calls use different
    // sizes, so that there is a change to hear each time.
    const auto flowsFor = [&](int size) {
        item->flows = 0;
        iconSize = size;
        return item->flows;
    };

    const int once = flowsFor(48);
    // Without this, two counts of zero would pass as equal. The number of flows for one change is
    // measured rather than assumed; a second listener would push the later count above it.
    ASSERT_GT(once, 0);
    create("7");
    EXPECT_EQ(flowsFor(64), once);
}

TEST_F(CustomPaletteTest, WhatCannotBeMadeIsNotListed)
{
    start({});
    EXPECT_FALSE(create("") || create("seven"));
    EXPECT_TRUE(layouts().tree().mPalettes.empty());

    writeUI("Framework/Palettes/Custom/panel.xml", {});
    EXPECT_FALSE(create("7"));
    EXPECT_EQ(count(), 0u);
}

TEST_F(CustomPaletteTest, AClosedOneStaysClosedAcrossARestartUntilItIsToggled)
{
    start({});
    create("7", {{"visible", "false"}});
    EXPECT_FALSE(layouts().isCustomPaletteVisible(0));
    iconSize = 48;

    EndUserExperience();
    // The host's value changes after the session has ended, so the 48 below has to come from what
    // was remembered.
    iconSize = 32;
    restart();
    EXPECT_EQ(iconSize.getValue(), 48);
    EXPECT_EQ(count(), 0u);
    IFrameworkObject* custom = create("7");
    EXPECT_EQ(outline(), "");
    // The remembered node is taken up again instead of a second one being added.
    EXPECT_EQ(layouts().tree().mPalettes.size(), 1u);

    for (const bool shown : {true, false, true}) {
        // The result tells that the toggle worked, not the new state: it is true when the palette
        // closes as well.
        EXPECT_TRUE(layouts().toggleCustomPalette(custom));
        EXPECT_EQ(layouts().isCustomPaletteVisible(0), shown);
    }
}

TEST_F(CustomPaletteTest, OneBesideAnOpenPanelNeitherReopensNorCoversIt)
{
    start(palette(100, 100, group(panel("Color") + R"(<custom-panel id="7"/>)"), R"(visible="false")"));
    const IFrameworkObject* custom = create("7");
    EXPECT_FALSE(isOnScreen("Color"));
    EXPECT_EQ(outline(), "");

    factory().handleCommand("Color");
    EXPECT_TRUE(isOnScreen("Color"));
    // The palette counts as open, while its own object stays hidden because Color is in front.
    EXPECT_TRUE(layouts().isCustomPaletteVisible(0));
    EXPECT_FALSE(custom->isVisible());
}

TEST_F(CustomPaletteTest, ANewOneFloatsAtTheCornerItWasGivenAndARemovedOneIsForgotten)
{
    start(palette(100, 100, group(panel("Color"))));
    IFrameworkObject* shown = create("4", {{"active", "true"}});
    IFrameworkObject* closed = create("5", {{"visible", "false"}});
    ASSERT_TRUE(shown && closed);
    const auto paletteOf = [](int id) { return layouts().tree().mCustomPalettes.at(id)->getPaletteLayout(); };
    // The palette's corner lies 4 left of and 14 above the point given to create: 304 - 4 = 300
    // and 214 - 14 = 200.
    EXPECT_EQ(paletteOf(4)->getAttributes()["x"], "value:300;");
    EXPECT_EQ(paletteOf(4)->getAttributes()["y"], "value:200;");
    EXPECT_TRUE(layouts().tree().mCustomPalettes.at(4)->isActive());
    EXPECT_FALSE(closed->isVisible() || paletteOf(5)->isVisible());
    layouts().insertCustomPalette(shown);
    EXPECT_EQ(count(), 2u);

    EXPECT_TRUE(layouts().removeCustomPalette(shown));
    EXPECT_FALSE(layouts().tree().mCustomPalettes.contains(4));
    EXPECT_EQ(count(), 1u);
    EXPECT_FALSE(layouts().toggleCustomPalette(shown) || layouts().toggleCustomPalette(nullptr));
    EXPECT_EQ(outline(), "palette([*Color])");
}

} // namespace Tavon::Ardenix::Testing
