/*
 * Checks where a UI object's colours, colour lists and texts come from: its own values, its
 * parents, the host's defaults or the caller's fallback. The fixture links three nodes, and a
 * query on the leaf can climb through the branch to the root. A colour scheme puts its name and a
 * slash before the host keys and cuts the leaf off from that climb. Cases change the sources step
 * by step, so the order of the calls within a case matters.
 */
#include "Vantakit/Public/DrawingTraits.h"
#include "Tests/Support/HostTest.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

using testing::ElementsAre;
using Utility::Color;
using Utility::Trait;

constexpr Color kFallback(1, 2, 3);
constexpr Color kRed(255, 0, 0);
constexpr Color kGreen(0, 255, 0);
constexpr Color kBlue(0, 0, 255);

// The limit is given in pointers, so it scales with the platform: 80 bytes where a pointer has 8.
static_assert(sizeof(Utility::DrawingTraits) <= 10 * sizeof(void*), "Every UI object holds one.");

// Is both the traits and the client that leads to them, so that one node can be passed as the
// parent of the next.
struct Node : Utility::DrawingTraits, Utility::IDrawingClient {
    using DrawingTraits::DrawingTraits;

    IDrawingTraits* getTraits() const override { return const_cast<Node*>(this); }
};

class DrawingTraitsTest : public HostTest {
protected:
    // The order of declaration matters: each node points to the one before it, and members are
    // destroyed in reverse, so a parent outlives its child.
    Node root;
    Node branch{static_cast<Utility::IDrawingClient*>(&root)};
    Node leaf{static_cast<Utility::IDrawingClient*>(&branch)};
};

TEST_F(DrawingTraitsTest, ALeafFollowsItsChainUntilItIsGivenAScheme)
{
    const auto background = [&] { return leaf.getColor(Trait::BackgroundColor, kFallback); };
    EXPECT_EQ(background(), kFallback);
    host.setDefault("background-color", "0xff00ff00");
    EXPECT_EQ(background(), kGreen);

    root.setColor(Trait::BackgroundColor, kRed);
    EXPECT_EQ(background(), kRed);
    // With true the question includes the parents; with false it concerns the leaf alone, which
    // has no colour of its own yet.
    EXPECT_TRUE(leaf.isCustom(Trait::BackgroundColor, true));
    EXPECT_FALSE(leaf.isCustom(Trait::BackgroundColor, false));

    leaf.setColorScheme("dark");
    // Under a scheme neither the root's red nor the default without a prefix is used.
    EXPECT_EQ(background(), kFallback);
    host.setDefault("dark/background-color", "0xff0000ff");
    leaf.setColor(Trait::BackgroundColor, kGreen);
    // The scheme's default even wins over the leaf's own green, which shows again once the scheme
    // is cleared.
    EXPECT_EQ(background(), kBlue);

    leaf.setColorScheme("");
    EXPECT_EQ(background(), kGreen);

    branch.detachHost();
    // Detached, the branch no longer sees the root's red and takes the host's default.
    EXPECT_EQ(branch.getColor(Trait::BackgroundColor, kFallback), kGreen);
}

TEST_F(DrawingTraitsTest, ListsAndTextsStayCachedAndOnlyTextsObeyALeafsScheme)
{
    const Trait list = Trait::ModernsliderBackgroundColorsArray;
    // Falling back stores nothing: the defaults set afterwards are still picked up.
    EXPECT_THAT(leaf.getColorVector(list, {kFallback}), ElementsAre(kFallback));
    EXPECT_EQ(leaf.getApplicationDeafultsValue(Trait::ComboboxAppearance, "white"), "white");

    // The first pass loads the values, and the second changes the defaults and must still get the
    // old ones. Commas and semicolons both separate list items, and the closing semicolon adds no
    // item.
    for (const bool isFirst : {true, false}) {
        host.setDefault("modernslider-background-colors-array", isFirst ? " 0xffff0000, 0xff00ff00;0xff0000ff;" : "0");
        host.setDefault("combobox-appearance", isFirst ? "grey" : "changed");
        EXPECT_THAT(leaf.getColorVector(list, {}), ElementsAre(kRed, kGreen, kBlue));
        EXPECT_EQ(leaf.getApplicationDeafultsValue(Trait::ComboboxAppearance, "white"), "grey");
    }

    host.setDefault("dark/modernslider-background-colors-array", "0");
    host.setDefault("dark/combobox-appearance", "black");
    leaf.setColorScheme("dark");
    EXPECT_THAT(leaf.getColorVector(list, {}), ElementsAre(kRed, kGreen, kBlue));
    EXPECT_EQ(leaf.getApplicationDeafultsValue(Trait::ComboboxAppearance, "white"), "black");
}

TEST_F(DrawingTraitsTest, ADescriptionSetsTheItemsThatAreClosed)
{
    host.setDefault("toolbar-background-color", "0xff0000ff");
    root.setColor(Trait::ForegroundColor, kGreen);
    // The frame item has no closing semicolon and is therefore dropped. The text
    // ApplicationDefaults asks for the host's value.
    root.setTraitsFromString(L"grip: 0xffff0000 ; background:ApplicationDefaults; foreground:ApplicationDefaults;"
                             L"hot-track:ApplicationDefaults; selected:; frame:0xffff0000");

    // The background finds a host default; the foreground has none and keeps its green. Hot-track
    // has neither, so the word itself is read as hexadecimal up to its first other character,
    // giving 0xA.
    const std::pair<Trait, Color> expected[] = {{Trait::GripColor, kRed}, {Trait::BackgroundColor, kBlue},
        {Trait::ForegroundColor, kGreen}, {Trait::HotTrackColor, Color::FromValue(0xA)},
        {Trait::SelectedColor, kFallback}, {Trait::FrameColor, kFallback}};
    for (const auto& [trait, color] : expected)
        EXPECT_EQ(root.getColor(trait, kFallback), color) << root.getTraitStringFromEnum(trait);
}

TEST_F(DrawingTraitsTest, EveryNameLeadsBackToItsOwnValue)
{
    Trait trait = Trait::Unnamed;
    for (int value = 0; value < 223; ++value) {
        ASSERT_TRUE(root.getTraitEnumFromString(trait, root.getTraitStringFromEnum(static_cast<Trait>(value))));
        ASSERT_EQ(static_cast<int>(trait), value);
    }
    EXPECT_TRUE(root.getTraitEnumFromString(trait, "colorwheel-swatch-active-outter"));
    // Names are case-sensitive, and a failed lookup leaves the output untouched, so the 81 checked
    // below is from the lookup before.
    EXPECT_FALSE(root.getTraitEnumFromString(trait, "Background-Color"));
    EXPECT_EQ(static_cast<int>(trait), 81);

    host.setDefault("dark/", "0xffff0000");
    root.setColorScheme("dark");
    // Unnamed gives the fallback even though a default is stored under the bare scheme prefix.
    EXPECT_EQ(root.getColor(Trait::Unnamed, kFallback), kFallback);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
