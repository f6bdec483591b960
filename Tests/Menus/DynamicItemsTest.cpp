/*
 * Checks menu entries that come from lists the host holds: a menu's description names a list and a
 * behaviour, and the tests change the list or choose an entry and then read the menu again. In the
 * texts from look, a star marks an entry that is chosen or switched on, and parentheses one that
 * is disabled. The steps within a test build on each other, so their order matters.
 */
#include "Tests/Menus/MenusTest.h"

namespace Tavon::Ardenix::Testing {

using DynamicItemsTest = MenusTest;

namespace {

struct ChangeCounter {
    explicit ChangeCounter(DataBinding::IListDataSource& list)
    {
        // The relayer is bound to this object's address, so a counter has to stay where it was
        // built.
        relayer.bind(list.propertyChangedEvent(), this, &ChangeCounter::onChange);
    }
    void onChange(const DataBinding::IEventSender*, const DataBinding::IEventArguments*) { ++changes; }

    DataBinding::VirtualEventRelayer relayer;
    int changes = 0;
};

} // namespace

TEST_F(DynamicItemsTest, EachBehaviourShowsAndChangesItsList)
{
    auto& sizes = host.addTextList("sizes", {L"Small", L"Large", L"Huge"});
    auto& guides = host.addTextList("guides", {L"Rulers", L"Grid"});
    auto& recent = host.addTextList("recent", {L"a.png"});
    sizes.setItemVisible(2, false);
    describe(bar("view",
        list("sizes", "select") + list("guides", "toggle-enable") + list("recent", "click-notify")
            + list("sizes", "unknown")));

    choose("view", {"Large"});
    choose("view", {"Rulers"});
    // The counter starts after the other choices. Choosing a.png a second time leaves the
    // selection at 0 but still notifies, hence two changes.
    const ChangeCounter counter(recent);
    choose("view", {"a.png"});
    choose("view", {"a.png"});
    EXPECT_THAT(look("view"), ElementsAre("Small", "*Large", "(Huge)", "Rulers", "*Grid", "*a.png"));
    EXPECT_EQ(recent.getSelectedIndex(), 0U);
    EXPECT_EQ(counter.changes, 2);

    // A list's command decides for all of its entries.
    sizes.setCommand("resize");
    guides.setCommand("guide");
    host.command("guide").enabled = false;
    EXPECT_THAT(look("view"), ElementsAre("Small", "*Large", "Huge", "(Rulers)", "(*Grid)", "*a.png"));
}

TEST_F(DynamicItemsTest, EachListStaysTogetherAtItsPlace)
{
    auto& first = host.addTextList("first", {});
    auto& second = host.addTextList("second", {});
    describe(bar("both", items({"Top"}) + list("first", "select") + list("second", "select") + items({"End"})));
    Menu* both = menu("both");

    second.addItem(0, L"x");
    first.setItems({{0, L"a"}, {1, L"b"}, {2, L"c"}});
    second.addItem(1, L"y");
    EXPECT_THAT(titles(both), ElementsAre("Top", "a", "b", "c", "x", "y", "End"));

    // A weak pointer can show whether the entry for a survives the update, since a shared one
    // would itself keep it alive.
    const auto unchanged = dynamic_cast<Framework::MenuItem*>((*both)[1])->weak_from_this();
    first.setItems({{0, L"a"}, {1, L"B"}});
    both->remove(std::size_t{0});
    second.setItems({{0, L"z"}});
    EXPECT_THAT(titles(both), ElementsAre("a", "B", "z", "End"));
    EXPECT_FALSE(unchanged.expired());
}

TEST_F(DynamicItemsTest, ItemsFollowTheListThatHasTheName)
{
    describe(bar("sizes", list("sizes", "select") + items({"End"})));
    EXPECT_THAT(titles(menu("sizes")), ElementsAre("End"));

    host.addTextList("sizes", {L"Small"});
    EXPECT_THAT(look("sizes"), ElementsAre("Small", "End"));
    host.removeSource("sizes");
    EXPECT_THAT(titles(menu("sizes")), ElementsAre("End"));

    Example::ListSource<int> earlier("sizes", {{0, L"Small"}});
    host.registerDataSource(&earlier);
    menu("sizes")->refreshItemProperties();
    host.unregisterDataSource(&earlier);
    // This list reads the same as the one just taken away, so the title cannot show which of them
    // the entry serves; the selection can.
    auto& later = host.addTextList("sizes", {L"Small"});
    choose("sizes", {"Small"});
    EXPECT_EQ(later.getSelectedIndex(), 0U);
    EXPECT_EQ(earlier.getSelectedIndex(), earlier.kNoSelection);
}

TEST_F(DynamicItemsTest, FlyoutsShowTheirListsOnceAndMayGoWhileTheyRun)
{
    struct Renamer {
        void onChange(const DataBinding::IEventSender*, const DataBinding::IEventArguments*)
        {
            categories.setItems({{0, L"Used pens"}});
        }
        Example::ListSource<int>& categories;
        DataBinding::VirtualEventRelayer relayer{};
    };
    auto& categories = host.addTextList("categories", {L"Pens", L"Chalks"});
    // The command and the entry's place, counted from one, name the flyout's list: Pens opens
    // brush1 and Chalks brush2.
    categories.setCommand("brush");
    auto& pens = host.addTextList("brush1", {L"Fine", L"Broad"});
    host.addTextList("brush2", {L"Soft"});
    describe(bar("brushes", list("categories", "flyouts")));
    EXPECT_THAT(look("brushes", {"Chalks"}), ElementsAre("Soft"));

    Renamer renamer{categories};
    renamer.relayer.bind(pens.propertyChangedEvent(), &renamer, &Renamer::onChange);
    // Choosing Broad changes pens, whose event makes Renamer replace the Pens entry while its own
    // flyout is still handling the choice.
    choose("brushes", {"Pens", "Broad"});
    EXPECT_THAT(titles(menu("brushes")), ElementsAre("Used pens"));
    EXPECT_THAT(look("brushes", {"Used pens"}), ElementsAre("Fine", "*Broad"));
}

} // namespace Tavon::Ardenix::Testing
