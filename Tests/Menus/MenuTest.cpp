/*
 * Drives menus from the outside: a test writes menu markup with describe, opens the menu by a
 * right-click, a key press or the factory, and compares what the platform menu showed with what
 * reached the host. A popped-up menu blocks its caller, so what happens while it is open is
 * planned beforehand through user.meanwhile, directly or inside look and choose. Later tests turn
 * to the lifetime of menus and items, edits of a menu, the merging of files, and the translation
 * of key texts and key codes.
 */
#include "Platform/Views/Application.h"
#include "Tests/Menus/MenusTest.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_MenuItem.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <optional>

namespace Tavon::Ardenix::Testing {

using Framework::MenuItem;
using MenuTest = MenusTest;
using Request = Example::Commands::Request;

TEST_F(MenuTest, AChoiceOrItsKeyRunsAnEnabledCommandWithBothGuids)
{
    // Save lives in the bar files, which the main bar reaches through File's flyout and the
    // checkbox names as its context menu. One item can so be run by a choice and by Command-S.
    describe(bar(kMainBar, items({"File"})) + bar("files", items({"Save"})), flyout("File", "files"),
        table(key("Save", "s")));
    auto& ui = show(R"(<checkbox id="box" caption="Box" menu="files"/>)");
    factory().installTopLevelMenu(kMainBar);
    user.click(ui["box"]);

    user.wait(5);
    user.meanwhile([] { chooseFromMenu({"Save"}); });
    user.rightClick(ui["box"]);
    EXPECT_EQ(host.lastMenuActionTimestamp(), Platform::monotonicTime());
    user.pressKey('s', kCommandKeyMask);
    // Both ways give the same pair. The key press, too, reports files, the bar that holds Save,
    // and not the installed main bar.
    EXPECT_THAT(host.commandRequests(), ElementsAre(Request{"Save", "files"}, Request{"Save", "files"}));

    host.command("Save").enabled = false;
    user.pressKey('s', kCommandKeyMask);
    // Parentheses mark a disabled item and the tab parts title from shortcut. Save stays visible
    // with its key, but the key runs nothing: the count below is still 2.
    EXPECT_THAT(look("files"), ElementsAre("(Save\tCtrl+S)"));
    EXPECT_EQ(host.commandRequests().size(), 2U);
}

TEST_F(MenuTest, ADisabledViewOfAnyKindShowsNoContextMenu)
{
    describe(bar("inner", items({"Tidy"})));
    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 4);
    host.addList<DataBinding::ILibrary*>("shelf").setItems({{&papers}});
    auto& layers = host.addLayerTree("layers");
    layers.addLayer(L"Background");

    // Where a kind has something of its own to right-click; the middle when none is given. A collection stays enabled
    // while its libraries are disabled, so the click goes to an item of its library.
    const struct {
        const char* markup;
        std::optional<Platform::Point> at;
    } kinds[] = {
        {R"(<checkbox id="c" caption="Box" menu="inner"/>)", std::nullopt},
        {R"(<button id="c" caption="Go" menu="inner"/>)", std::nullopt},
        {R"(<simple-button id="c" caption="Go" menu="inner"/>)", std::nullopt},
        {R"(<slider id="c" width="120" menu="inner"/>)", std::nullopt},
        {R"(<modernslider id="c" width="120" menu="inner"/>)", std::nullopt},
        {R"(<masked-edit id="c" width="80" menu="inner"/>)", std::nullopt},
        {R"(<list id="c" width="160" height="80" items="A;B;C" menu="inner"/>)", std::nullopt},
        {R"(<libraryview id="c" width="160" height="80" data-source="papers" menu="inner"/>)", Platform::Point{20, 20}},
        {R"(<librarycollectionview id="c" width="160" height="120" data-source="shelf" menu="inner"/>)",
            Platform::Point{20, 30}},
        {R"(<recent-items id="c" width="160" height="80" list="data-source:papers" menu="inner"/>)",
            Platform::Point{18, 18}},
        {R"(<layerview id="c" width="160" height="80" data-source="layers" menu="inner"/>)", std::nullopt},
        {R"(<channelview id="c" width="160" height="80" menu="inner"/>)", std::nullopt},
        {R"(<imagelistview id="c" width="160" height="80" menu="inner"/>)", std::nullopt},
        {R"(<colorwheel id="c" width="80" height="80" menu="inner"/>)", std::nullopt},
        {R"(<rgbcurve id="c" width="80" height="80" menu="inner"/>)", std::nullopt},
        {R"(<color-indicator id="c" width="60" height="60" ui-style="use-circular-swatches" menu="inner"/>)",
            std::nullopt},
        {R"(<color-indicator id="c" width="60" height="60" menu="inner"/>)", std::nullopt},
        {R"(<color-swatch-strip id="c" width="120" height="20" menu="inner"/>)", std::nullopt},
        {R"(<colormixer id="c" width="100" height="100" menu="inner"/>)", std::nullopt},
        {R"(<active-image id="c" width="100" height="100" menu="inner"/>)", std::nullopt},
        {R"(<editgradient id="c" width="272" height="80" menu="inner"/>)", std::nullopt},
        {R"(<applylighting id="c" width="400" height="300" menu="inner"/>)", std::nullopt},
        {R"(<brushtracker id="c" width="200" height="100" menu="inner"/>)", std::nullopt},
        {R"(<pressurecurve id="c" width="100" height="100" menu="inner"/>)", std::nullopt},
        {R"(<groupbox id="c" caption="Group" width="120" height="60" menu="inner"/>)", std::nullopt},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.markup);
        auto& ui = show(kind.markup);
        const Spot spot = kind.at ? Spot(ui["c"], *kind.at) : Spot(ui["c"]);
        // Proves that the planned steps ran while the view was enabled. Without it, a view that
        // has no context menu at all would pass, since the second right-click expects none.
        bool shown = false;
        user.meanwhile([&shown] {
            shown = true;
            EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
            dismissMenu();
        });
        user.rightClick(spot);
        ASSERT_TRUE(shown);

        // Disabled, no menu opens: one would block with nothing planned, and fail the test.
        ui["c"].disable();
        user.rightClick(spot);
    }
}

TEST_F(MenuTest, ItemsShowWhatTheHostSaysEachTimeTheMenuOpens)
{
    host.addStrings("Edit", {{"undo", "Undo"}});
    describe(bar("edit", items({"Edit|undo", kSeparator, "Grid"})));
    host.command("Edit|undo").caption = L"Undo Stroke";
    host.command("Grid").checked = true;
    EXPECT_THAT(look("edit"), ElementsAre("Undo Stroke", "-", "*Grid"));

    // With the caption emptied, the title falls back to the host's strings: Edit|undo is undo in
    // the table Edit and reads Undo. The star that marks a checked item goes with the check.
    host.command("Edit|undo").caption.clear();
    host.command("Grid").checked = false;
    EXPECT_THAT(look("edit"), ElementsAre("Undo", "-", "Grid"));
}

TEST_F(MenuTest, RefreshingAMenuRefreshesTheMenusBelowItAndAnItemNotInItIsAtZero)
{
    describe(bar("outer", items({"More"})) + bar("inner", items({"Grid"})), flyout("More", "inner"));
    host.command("Grid").caption = L"Show Grid";
    menu("outer")->refreshItemProperties();
    EXPECT_THAT(titles(menu("inner")), ElementsAre("Show Grid"));

    const auto stranger = MenuItem::create("Cut", L"Cut", nullptr);
    // index_of answers 0 for an item that the menu does not hold, the same number as for its first
    // item, so the index cannot tell the two apart. Removing the stranger by its pointer has to
    // leave More, which sits at 0.
    EXPECT_EQ(menu("outer")->index_of(stranger.get()), 0U);
    menu("outer")->remove(stranger.get());
    EXPECT_THAT(titles(menu("outer")), ElementsAre("More"));
}

TEST_F(MenuTest, ACommandMayDeleteTheMenuThatRunsIt)
{
    describe(bar("popup", items({"Vanish"})));
    auto& ui = show(R"(<checkbox id="box" caption="Box" menu="popup"/>)");
    const auto& vanish = host.addCommand("Vanish", [] { factory().deleteContextMenu("popup"); });

    choose("popup", {"Vanish"});
    // The first choice deleted the menu while its own item was running. A second works because
    // showContextMenu asks by GUID and gets a menu again.
    choose("popup", {"Vanish"});
    EXPECT_EQ(vanish.runCount, 2);
    EXPECT_EQ(ui["box"].asObject()->contextMenu(), nullptr);
}

TEST_F(MenuTest, NobodyKeepsAMenuThatHasBeenDeleted)
{
    describe(bar(kMainBar, items({"File"})) + bar("files", items({"Save"})), flyout("File", "files"));
    Menu::mainMenu()->installMainMenu();
    auto* file = (*Menu::mainMenu())[0];
    ASSERT_EQ(file->getSubmenu(), menu("files"));
    EXPECT_EQ(file->getSubmenu()->title(), L"File");

    // The deletion has to reach both sides: the item's pointer in the model and the submenu of the
    // matching platform item.
    menus().deleteMenuWithGUID("files");
    EXPECT_EQ(file->getSubmenu(), nullptr);
    EXPECT_FALSE(Platform::Application::shared().mainMenu()->itemAtIndex(0)->submenu());

    describe(bar(kMainBar, items({"Help"})));
    // The files were read with the first menu, so the new description counts after a restart. The
    // platform then has no main menu until one is installed, while Menu::mainMenu() answers the
    // model made from the new files.
    restart();
    EXPECT_FALSE(Platform::Application::shared().mainMenu());
    EXPECT_THAT(titles(Menu::mainMenu()), ElementsAre("Help"));
}

TEST_F(MenuTest, DeletingACallersMenuFreesItsItemsAndSparesTheFactorysNamesake)
{
    host.addTextList("sizes", {L"Small"});
    describe(bar("tools", list("sizes", "select")));
    // The token comes from the factory's menu, before a second menu with the same GUID exists. If
    // deleting the second one went by name, the token or the lookup of tools below would show it.
    const auto kept = menu("tools")->livenessToken();
    const Menu* namesake = menu("tools");
    const auto item = MenuItem::create("Cut", L"Cut", nullptr);

    std::unique_ptr<Menu> own(menus().createMenu("tools", L""));
    own->append(item);
    own.reset();

    EXPECT_TRUE(kept);
    EXPECT_EQ(menu("tools"), namesake);
    // The test's own pointer keeps the item alive after its menu. Performed without a menu, it
    // still sends its request, with an empty bar GUID.
    item->performAction();
    EXPECT_THAT(host.commandRequests(), ElementsAre(Request{"Cut", ""}));
}

TEST_F(MenuTest, ADynamicItemAsksItsInfoWhileThatLivesAndTellsItWhenTheItemGoes)
{
    struct Info : Framework::IDynamicMenuItemInfo {
        void performAction() override { ++actions; }
        bool isCommandEnabled() const override { return enabled; }
        bool isItemChecked() const override { return true; }
        std::wstring getItemCaption() const override { return L"Brush"; }
        void Sever(MenuItem* item) override { severed.push_back(item); }
        bool enabled = true;
        int actions = 0;
        std::vector<MenuItem*> severed;
    };
    const auto info = std::make_shared<Info>();
    auto item = MenuItem::createDynamic(info, L"Tool", nullptr);
    // Nothing but the temporary pointer owns this info, so it is gone when the statement ends and
    // the item falls back to its title Gone. The item above shows Brush from its living info, not
    // the given title Tool.
    auto orphan = MenuItem::createDynamic(std::make_shared<Info>(), L"Gone", nullptr);
    std::unique_ptr<Menu> own(Menu::create("own", L""));
    own->append(item);
    own->append(orphan);

    for (const char* title : {"Brush", "Gone"}) {
        user.meanwhile([title] { chooseFromMenu({title}); });
        own->show();
    }
    // Both items were chosen, yet one action is counted and the host got no request: a dynamic
    // item runs its info, and one whose info is gone does nothing.
    EXPECT_EQ(info->actions, 1);
    EXPECT_TRUE(host.commandRequests().empty());
    info->enabled = false;
    std::vector<std::string> seen;
    user.meanwhile([&] {
        seen = openMenuItems();
        dismissMenu();
    });
    own->show();
    EXPECT_THAT(seen, ElementsAre("(*Brush)", "Gone"));

    // The address is saved to be compared, not dereferenced: the item is gone by then. Both the
    // menu and the test have to let go of it before Sever is due.
    MenuItem* const raw = item.get();
    own.reset();
    item.reset();
    EXPECT_THAT(info->severed, ElementsAre(raw));
}

TEST_F(MenuTest, TemporaryItemsComeAndGoWithTheirSeparators)
{
    describe(bar(kMainBar, items({"File", kSeparator})) + bar("extra", items({"Movie", kSeparator, "Script"})));
    factory().appendTopLevelMenu("extra");
    factory().appendTopLevelMenu("no such bar");
    Menu::mainMenu()->appendSeparator();
    EXPECT_THAT(titles(Menu::mainMenu()), ElementsAre("File", "-", "Movie", "-", "Script", "-"));

    // The argument does not choose what goes: under the unrelated name any, Movie, Script and a
    // separator leave. File and two separators stay, so six entries become three.
    factory().removeTopLevelMenu("any");
    EXPECT_THAT(titles(Menu::mainMenu()), ElementsAre("File", "-", "-"));
}

TEST_F(MenuTest, EditsKeepThePlatformMenuInStep)
{
    const std::unique_ptr<Menu> edited(Menu::create("ServicesMenu", L""));
    const auto shown = Framework::Cocoa::platformMenuOf(edited.get());
    EXPECT_EQ(Platform::Application::shared().servicesMenu(), shown);

    const auto first = MenuItem::create("a", L"A", nullptr);
    edited->append(first);
    edited->insert(MenuItem::create("b", L"B", nullptr), 0);
    edited->insertSeparator(1);
    EXPECT_EQ(edited->index_of(first.get()), 2U);
    // The item is already in the menu, so this moves it: B, separator, A becomes A, B, separator.
    // With three entries, index 3 is past the end; remove logs that and changes nothing, while
    // operator[] throws.
    edited->insert(first, 0);
    edited->remove(3);
    EXPECT_TRUE(logged("Out of range menu item removed: "));
    EXPECT_THAT(titles(edited.get()), ElementsAre("A", "B", "-"));
    EXPECT_THROW((*edited)[3], std::out_of_range);

    // The title is the separator mark, so the platform gets a separator for this item, and that
    // one does not count as a framework menu item.
    edited->append(MenuItem::create("c", L"MenuFile|(-", nullptr));
    EXPECT_TRUE(shown->itemAtIndex(3)->isSeparatorItem());
    EXPECT_TRUE(Framework::Cocoa::MenuItem::isFrameworkMenuItem(shown->itemAtIndex(0).get()));
    EXPECT_FALSE(Framework::Cocoa::MenuItem::isFrameworkMenuItem(shown->itemAtIndex(3).get()));
}

TEST_F(MenuTest, FilesAddUpToBarsAndWhatDoesNotApplyIsLeftOut)
{
    // Four things here must stay out of the menu: the item for another os, the item without a
    // GUID, the item outside of a bar, and the content of a toolbar with the same GUID.
    describe(bar("tools", items({"Pen"}) + "<item guidRef='Win' os='win'/><item guidRef='Mac' os='mac'/><item/>")
        + items({"Outside"}) + "<commandBarData type='toolbar' guid='tools'>" + items({"Ribbon"})
        + "</commandBarData>");
    uiFiles.write(
        "Framework/Context Menus/a.XML", "<any><commandBars>" + bar("tools", items({"A"})) + "</commandBars></any>");
    // The file breaks off after a complete bar. What came before the break still counts, so B is
    // in the menu, and the log names the file. The extension .XML is taken as well, but .txt is
    // passed over.
    uiFiles.write("Framework/Context Menus/B.xml", "<still-in-bars>" + bar("tools", items({"B"})) + "<broken");
    uiFiles.write("Framework/Context Menus/c.txt", bar("tools", items({"C"})));

    EXPECT_THAT(titles(menu("tools")), ElementsAre("Pen", "Mac", "A", "B"));
    EXPECT_TRUE(logged("B.xml"));
    EXPECT_EQ(menu("unknown"), nullptr);
    // Nothing is planned here, so the call has to return without opening a menu.
    factory().showContextMenu("unknown");
}

TEST_F(MenuTest, AFlyoutThatLeadsBackOpensNothing)
{
    // In opens inner, and Out would open outer again. Following that would nest menus without end,
    // so Out is shown as an item without a submenu.
    describe(bar("outer", items({"In"})) + bar("inner", items({"Out", "Last"})),
        flyout("In", "inner") + flyout("Out", "outer"));
    EXPECT_THAT(look("outer", {"In"}), ElementsAre("Out", "Last"));
    EXPECT_EQ((*menu("inner"))[0]->getSubmenu(), nullptr);
}

TEST_F(MenuTest, ItemsThatOpenTheSameBarEachShowIt)
{
    describe(bar("outer", items({"Brush", "Eraser"})) + bar("sizes", items({"Fine", "Broad"})),
        flyout("Brush", "sizes") + flyout("Eraser", "sizes"));
    // Brush comes again after Eraser, to show that Eraser did not take the shared content away
    // from it.
    for (const char* item : {"Brush", "Eraser", "Brush"})
        EXPECT_THAT(look("outer", {item}), ElementsAre("Fine", "Broad")) << item;
}

TEST_F(MenuTest, AnItemOpensTheBarItsLastItemDataNamesAndAListMenuIsMadeAnewEachTime)
{
    // Of the two entries for Twice the later one counts, so it opens second with Y and not first
    // with X. Lost names a bar that is not described and gets no submenu.
    describe(bar("outer", items({"Lost", "Twice"})) + bar("first", items({"X"})) + bar("second", items({"Y"})),
        flyout("Lost", "nowhere") + flyout("Twice", "first") + flyout("Twice", "second"));
    EXPECT_EQ((*menu("outer"))[0]->getSubmenu(), nullptr);
    EXPECT_THAT(look("outer", {"Twice"}), ElementsAre("Y"));

    // The caller owns what produceDynamicMenu returns. The host has no list named sizes yet; the
    // refresh below fills the menu once the list is there.
    const std::unique_ptr<Menu> one(menus().produceDynamicMenu("sizes"));
    const std::unique_ptr<Menu> other(menus().produceDynamicMenu("sizes"));
    ASSERT_NE(one, other);
    EXPECT_EQ(one->title(), L"flyout-non-localizable");
    host.addTextList("sizes", {L"Small"});
    other->refreshItemProperties();
    EXPECT_THAT(titles(other.get()), ElementsAre("Small"));
}

TEST_F(MenuTest, APressOfANamedKeyRunsTheItemThatTheFilesGiveIt)
{
    namespace Key = Platform::KeyCharacter;
    // One text serves as item GUID and as key text, so a request names the case that sent it.
    // Function keys follow one another from F1, so F5 is F1 + 4 and F12 is F1 + 11.
    const struct {
        const char* text;
        const char* flags;
        char16_t pressed;
        Platform::ModifierFlags modifiers;
    } cases[] = {
        {"VK_F5", "", Key::F1 + 4, 0},
        {"VK_F1", "cmd='true'", Key::F1, kCommandKeyMask},
        {"VK_F12", "shift='true'", Key::F1 + 11, Platform::kShiftKeyMask},
        {"VK_DELETE", "cmd='true'", Key::Delete, kCommandKeyMask},
        {"VK_BACKSPACE", "cmd='true'", Key::Backspace, kCommandKeyMask},
        {"VK_INSERT", "cmd='true'", Key::Insert, kCommandKeyMask},
        {"VK_HOME", "cmd='true'", Key::Home, kCommandKeyMask},
        {"VK_PAGEDOWN", "cmd='true'", Key::PageDown, kCommandKeyMask},
        {"VK_UP", "cmd='true'", Key::UpArrow, kCommandKeyMask},
        {"VK_SPACE", "cmd='true'", u' ', kCommandKeyMask},
        {"z", "alt='true' cmd='true'", u'z', kCommandKeyMask | Platform::kOptionKeyMask},
    };
    std::string entries;
    std::string sequences;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        entries += items({cases[index].text});
        sequences += key(cases[index].text, cases[index].text, cases[index].flags);
    }
    describe(bar(kMainBar, items({"Keys"})) + bar("keys", entries), flyout("Keys", "keys"), table(sequences));
    auto& ui = show(R"(<checkbox id="box" caption="Box"/>)");
    factory().installTopLevelMenu(kMainBar);
    user.click(ui["box"]);

    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const std::size_t before = host.commandRequests().size();
        user.pressKey(each.pressed, each.modifiers);
        ASSERT_EQ(host.commandRequests().size(), before + 1);
        EXPECT_EQ(host.commandRequests().back(), (Request{each.text, "keys"}));
    }
}

TEST_F(MenuTest, KeyTextsBecomeKeyEquivalents)
{
    namespace Key = Platform::KeyCharacter;
    // A flag counts when its value is true in small letters: cmd='TRUE' leaves the 0 key with
    // Control alone. F5 without VK_ is no key name, so its character is 0, but its modifier stays.
    const struct {
        const char* text;
        const char* flags;
        KeyEquivalent expected;
    } cases[] = {
        {"s", "shift='true' alt='true'", {'s', Platform::kShiftKeyMask | Platform::kOptionKeyMask}},
        {"0", "ctrl='true' cmd='TRUE'", {'0', Platform::kControlKeyMask}},
        {"VK_F&#53;", "", {Key::F1 + 4}}, // The reference makes the parser deliver two pieces.
        {"VK_F12", "", {Key::F1 + 11}},
        {"F5", "cmd='true'", {0, kCommandKeyMask}},
        {"VK_LEFT", "", {Key::LeftArrow}},
        {"VK_SPACE", "", {' '}},
        {"VK_BACKSPACE", "", {Key::Backspace}},
        {"VK_PAGEDOWN", "", {Key::PageDown}},
        {"VK_DELETE", "", {0xF728}},
        {"VK_INSERT", "", {0xF727}},
        {"VK_NUMLOCK", "", {0xF739}},
    };
    std::string entries;
    std::string sequences;
    std::vector<KeyEquivalent> expected;
    for (const auto& each : cases) {
        const std::string guid = std::to_string(expected.size());
        entries += items({guid});
        sequences += key(guid, each.text, each.flags);
        expected.push_back(each.expected);
    }
    // The added sequence binds x to item 0 for another os. If the os were not looked at, x could
    // replace the s that the first case expects.
    describe(
        bar("keys", entries), {}, table(sequences + "<keySequence itemRef='0' os='win'><key>x</key></keySequence>"));
    EXPECT_EQ(keysOf("keys"), expected);

    host.addStrings("FunctionKeys", {{"VK_F5", "F5"}, {"VK_TAB", "Tab"}});
    // The host's strings FunctionKeys name a key by its VK_ text: 0x6010 is VK_F5 and reads F5,
    // 0x3009 is VK_TAB and reads Tab. A plain character is shown as a capital, q as Q.
    EXPECT_EQ(menus().keyName(0x6010) + menus().keyName(0x3009) + menus().keyName(L'q'), L"F5TabQ");
}

// Codes that the host hands over carry their virtual key: the keys of the two tables show as their own characters,
// any other as the code's low 16 bits.
TEST_F(MenuTest, AKeyFromTheHostShowsAsTheCharacterOfItsVirtualKey)
{
    namespace Key = Platform::KeyCharacter;
    describe(bar("keys", items({"Grid"})));
    // Asking for the menu builds it, so the keys added below have to reach a menu that exists
    // already.
    ASSERT_TRUE(menu("keys"));
    // The high byte alone does not make a named key. 0x7A10 is F1, but 0x7A01, with another low
    // byte, is shown as 0x7A01 itself; likewise 0x240D is Return and 0x2410 is not.
    const struct {
        std::uint32_t code;
        char16_t shown;
    } cases[] = {{0x7A10, Key::F1}, {0x6910, Key::F1 + 12}, {0x5010, Key::F1 + 18}, {0x351B, Key::Escape},
        {0x7E1E, Key::UpArrow}, {0x7C1D, Key::RightArrow}, {0x240D, Key::Return}, {0x3009, Key::Tab}, {0x3120, u' '},
        {0x3308, Key::Backspace}, {0x7301, Key::Home}, {0x7704, Key::End}, {0x740B, Key::PageUp},
        {0x790C, Key::PageDown}, {0x73, u's'}, {0x2410, 0x2410}, {0x7A01, 0x7A01}};
    for (const auto& [code, shown] : cases) {
        SCOPED_TRACE(code);
        menus().addSck("Grid", {.cmd = true, .code = code});
        EXPECT_THAT(keysOf("keys"), ElementsAre(KeyEquivalent{shown, kCommandKeyMask}));
    }
    menus().addSck("Grid", {.shift = true, .code = 0});
    EXPECT_THAT(keysOf("keys"), ElementsAre(KeyEquivalent{0, Platform::kShiftKeyMask}));
}

} // namespace Tavon::Ardenix::Testing
