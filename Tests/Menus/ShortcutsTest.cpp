#include "Tests/Menus/MenusTest.h"
#include "Vantaframe/Public/KeyCodes.h"
#include "Vantaframe/Source/Objects/Menus/Shortcuts/KeySetFormats.h"

#include <sys/stat.h>

namespace Tavon::Ardenix::Testing {

using Framework::ISCKManager;
using Framework::ShortcutTable;
using Framework::KeyCodes::kCommand;

namespace {

constexpr FourCharCode kUserSet = fourCharCode("SCKT");
constexpr KeyEquivalent kNone;

constexpr KeyEquivalent command(char16_t character)
{
    return {character, kCommandKeyMask};
}

} // namespace

using ShortcutTablesTest = MenusTest;

TEST_F(ShortcutTablesTest, KeySequencesFillNamedTables)
{
    const std::string longGuid(40, 'g');
    describe(bar("edit", items({"Loser"})), {},
        key("Early", "e") + table(key("Other", "o"), "other")
            + table(key("Redo", "VK_F&#53;", "cmd='true' shift='true'") + key("Winner", "a") + key("Loser", "a")
                + key(longGuid, "A", "alt='true' ctrl='true' cmd='True'") + key("NoText", "")
                + "<keySequence><key>x</key></keySequence><keySequence itemRef='NoKey'/>"
                + "<keySequence itemRef='Win' os='win'><key>w</key></keySequence>"));
    ISCKManager& manager = *framework->SCKManager();
    ASSERT_TRUE(manager.InitSCKHandlers());
    ASSERT_TRUE(manager.InitSCKHandlers());

    EXPECT_EQ(*manager.GetSCKMap(),
        (ShortcutTable{{0x03006010, "Redo"}, {0x01000061, "Winner"}, {0x18000041, longGuid.substr(0, 36)}}));
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('a')));

    auto& winner = host.addCommand("Winner");
    EXPECT_EQ(manager.GetHandler(kCommand | 'a'), &winner);
    EXPECT_EQ(manager.GetCommandGuid(kCommand | 'a'), "Winner");
    EXPECT_EQ(manager.GetCommandID("Winner"), winner.id);
    EXPECT_EQ(manager.GetHandler('a'), nullptr);

    EXPECT_TRUE(manager.SwitchTable("other"));
    EXPECT_EQ(manager.GetSCKey("Other"), kCommand | 'o');
    EXPECT_FALSE(manager.SwitchTable("unknown"));
    EXPECT_EQ(manager.GetSCKey("Other"), 0U);
}

TEST_F(ShortcutTablesTest, BarsAndItemsKeepTheirDetails)
{
    host.setDefault("pro", "true");
    describe(bar("tools",
                 "<item guidRef='a' customizable='false' enable-key='pro'/><item/><item guidRef='off' enable-key='no'/>"
                 "<item guidRef='b' indent='true' readonly='true'/><item guidRef='win' os='win'/>"),
        "<itemData guid='a' alias-for='b'/><itemData guid='b' icon='own' alias-for='c'/>"
        "<itemData guid='c' icon='last' flyoutBarRef='tools' alias-for='a'/>");
    uiFiles.write("Framework/Context Menus/Empty.xml", "");
    uiFiles.write("Framework/Context Menus/More.xml", bar("more", items({"m"})));
    EXPECT_FALSE(keys().InitSCKHandlers());
    EXPECT_TRUE(logged("Empty.xml"));

    const auto& tools = *CSCKManager::GetBarData("tools");
    EXPECT_THAT(tools.entries, ElementsAre("a", "b"));
    EXPECT_THAT(tools.nonCustomizable, ElementsAre("a"));
    EXPECT_THAT(tools.indented, ElementsAre("b"));
    EXPECT_THAT(tools.readOnly, ElementsAre("b"));
    EXPECT_TRUE(keys().GetBarList()->contains("more"));
    EXPECT_EQ(keys().GetItem("a")->icon, "own");
    EXPECT_EQ(keys().GetItem("a")->flyoutBarRef, "tools");
}

TEST_F(ShortcutTablesTest, ATableNamedAgainStartsAfreshAndKeysOutsideTablesBindNothing)
{
    describe(bar("edit", items({"Cut"})), {},
        key("Early", "e") + table(key("Cut", "x")) + table(key("Cut", "y") + key("Cut", "b")));
    ASSERT_TRUE(keys().InitSCKHandlers());
    EXPECT_EQ(*keys().GetSCKMap(), (ShortcutTable{{kCommand | 'b', "Cut"}, {kCommand | 'y', "Cut"}}));
    EXPECT_EQ(keys().GetSCKey("Cut"), kCommand | 'b');
    EXPECT_EQ(keys().GetSCKGuid(kCommand | 'e'), "");
}

TEST_F(ShortcutTablesTest, ContextMenuFilesAreReadInTheOrderOfTheirNamesWhateverTheCase)
{
    describe({});
    uiFiles.write("Framework/Context Menus/a.xml", "<x>" + bar("shared", items({"fromA"})) + "</x>");
    uiFiles.write("Framework/Context Menus/B.XML", "<x>" + bar("shared", items({"fromB"})) + "</x>");
    uiFiles.write("Framework/Context Menus/Notes.txt", "not a menu <");
    uiFiles.write("Framework/Context Menus/Old.xml/Inside.xml", "<x/>");
    EXPECT_TRUE(keys().InitSCKHandlers());
    EXPECT_THAT(CSCKManager::GetBarData("shared")->entries, ElementsAre("fromB"));
}

class KeySetTest : public MenusTest {
protected:
    void SetUp() override
    {
        host.addStrings("Str#", {{"298_42", "My Keys"}});
        describe(bar("edit", items({"Cut", "Paste", "Crop"})), {}, table(key("Cut", "x") + key("Paste", "v")));
        ASSERT_TRUE(keys().InitSCKHandlers());
        ASSERT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));
    }

    void TearDown() override { EXPECT_EQ(host.openHandleCount(), 0U); }
};

TEST_F(KeySetTest, MenusFollowRebindingSavingResettingAndReopening)
{
    keys().DeleteKey(kCommand | 'x');
    keys().UpdateSCK(0x6010, "Cut");
    keys().UpdateSCK(kCommand | 'v', "Crop");
    const std::vector<KeyEquivalent> rebound{{Platform::KeyCharacter::F1 + 4}, kNone, command('v')};
    EXPECT_EQ(keysOf("edit"), rebound);

    const std::string file = userFiles.path("Mine.keys");
    keys().SaveSet(file);
    EXPECT_EQ(userFiles.read("Mine.keys"), "Cut,24592\rCrop,16777334\r");
    EXPECT_THAT(takeNotices(), ::testing::Contains(::testing::HasSubstr("TAKS")));

    keys().ResetToFactoryDefault();
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));

    const auto id = static_cast<short>(keys().OpenSet(file, "Mine"));
    EXPECT_EQ(keysOf("edit"), rebound);
    const auto* stored = host.findResource(kUserSet, id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Mine");
    ASSERT_EQ(stored->bytes.size(), 136U);
    EXPECT_THAT(
        std::vector(&stored->bytes[64], &stored->bytes[73]), ElementsAre(0x10, 0x60, 0, 0, 'C', 'r', 'o', 'p', 0));
}

TEST_F(KeySetTest, TheNextStartLoadsTheActiveSet)
{
    EXPECT_EQ(host.findResource(kUserSet, 1)->name, "My Keys");
    keys().DeleteKey(kCommand | 'x');
    keys().WriteToSettings(1);
    keys().WriteToSettings(7);
    EXPECT_FALSE(host.hasResource(kUserSet, 7));
    keys().DeleteKey(kCommand | 'v');
    keys().WriteToSettings(1);

    host.setResource(fourCharCode("SCKS"), 1, {"", {1, 0}});
    restart();
    ASSERT_TRUE(keys().InitSCKHandlers());
    keys().ReadFromSettings(7);
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, command('v'), kNone));
}

TEST_F(KeySetTest, AnItemThatNoSetBindsKeepsItsKey)
{
    (*menu("edit"))[2]->setShortcutKey({.cmd = true, .code = 'k'});
    EXPECT_NE(keys().OpenSet(userFiles.write("Paste.keys", "Paste,16777334\r"), "Paste"), ISCKManager::kNoKeySet);
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, command('v'), command('k')));
}

TEST_F(KeySetTest, FailuresChangeNothing)
{
    const ShortcutTable before = *keys().GetSCKMap();
    const std::string good = userFiles.write("Good.keys", "Crop,65\r");
    EXPECT_EQ(keys().OpenSet(good, ""), ISCKManager::kNoKeySet);
    // Of these, the pipe would never end, the zero device would fill the memory and the large set take as long.
    const std::string pipe = userFiles.path("Pipe.keys");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string large;
    while (large.size() <= 1 << 20)
        large += "Crop,65\r";
    for (const auto& bad : {userFiles.write("Letter.txt", "Dear Sir, thanks\r"), userFiles.path("Missing.keys"), pipe,
             std::string("/dev/zero"), userFiles.write("Large.keys", large), userFiles.write("Empty.keys", "")}) {
        EXPECT_EQ(keys().OpenSet(bad, "Bad"), ISCKManager::kNoKeySet);
        EXPECT_THAT(takeLog(), ElementsAre(::testing::HasSubstr(bad))) << bad;
    }
    EXPECT_EQ(*keys().GetSCKMap(), before);

    takeNotices();
    keys().SaveSet(userFiles.path("No folder/Mine.keys"));
    EXPECT_TRUE(logged("Mine.keys cannot be saved: its folder does not exist."));
    keys().SaveSet("");
    EXPECT_TRUE(logged("The key set cannot be saved: no file was named."));
    EXPECT_THAT(takeNotices(), IsEmpty());

    keys().FinalizeSCKManager();
    keys().SaveSet(good);
    keys().ResetToFactoryDefault();
    keys().UpdateSCK('k', "Crop");
    EXPECT_EQ(keys().DeleteKey(kCommand | 'x'), 1);
    EXPECT_EQ(keys().OpenSet(good, "Good"), ISCKManager::kNoKeySet);
    EXPECT_EQ(userFiles.read("Good.keys"), "Crop,65\r");
    EXPECT_FALSE(host.hasResource(kUserSet, 2));
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));
}

TEST_F(KeySetTest, AReadingThatFailsLeavesTheUsersSetUnread)
{
    keys().DeleteKey(kCommand | 'x');
    keys().WriteToSettings(1);
    host.setResource(fourCharCode("SCKS"), 1, {"", {1, 0}});
    ASSERT_TRUE(keys().InitSCKHandlers());
    EXPECT_EQ(*keys().GetSCKMap(), (ShortcutTable{{kCommand | 'v', "Paste"}}));

    uiFiles.write("Framework/Context Menus/Broken.xml", "<x>");
    EXPECT_FALSE(keys().InitSCKHandlers());
    EXPECT_TRUE(logged("Broken.xml"));
    EXPECT_EQ(*keys().GetSCKMap(), (ShortcutTable{{kCommand | 'v', "Paste"}, {kCommand | 'x', "Cut"}}));
}

TEST_F(KeySetTest, ASetThatLosesLinesIsOpenedWithWhatIsWholeAndSaysSo)
{
    const std::pair<std::string, std::size_t> sets[] = {
        {"Cut,120\nPaste,118\nCrop,107\n", 2},
        {"Cut,120\rnone\r\r  \rCrop,107\r", 1},
    };
    for (const auto& [text, lost] : sets) {
        SCOPED_TRACE(text);
        EXPECT_NE(keys().OpenSet(userFiles.write("Mine.keys", text), "Mine"), ISCKManager::kNoKeySet);
        EXPECT_TRUE(logged("Mine.keys holds " + std::to_string(lost) + (lost == 1 ? " line" : " lines")));
        EXPECT_EQ(keys().GetSCKey("Cut"), 120U);
    }
}

TEST_F(KeySetTest, ASetThatTheHostHasNoRoomForIsNotOpened)
{
    struct FullHost : Example::Host {
        using Host::Host;
        ResourceHandle newHandle(std::size_t) override { return nullptr; }
    };
    {
        FullHost fullHost(uiFiles.path(), userFiles.path());
        CreateUserExperience(&fullHost);
        EXPECT_EQ(keys().OpenSet(userFiles.write("Good.keys", "Crop,65\r"), "Good"), ISCKManager::kNoKeySet);
    }
    CreateUserExperience(&host);

    EXPECT_EQ(keys().GetSCKey("Cut"), kCommand | 'x');
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));
}

TEST(KeySetFormatsTest, DamagedInputYieldsWhatIsWhole)
{
    using namespace Framework::KeySetFormats;
    struct Text {
        std::string text;
        Bindings bindings;
        std::size_t lostLines;
    };
    const Text texts[] = {
        {"a,65\rb, 66 and more\rc,67", {{65, "a"}, {66, "b"}, {67, "c"}}, 0},
        {"a,65\nb,66\n", {{65, "a"}}, 1},
        {",1\rnone\ra,\r\r" + std::string(37, 'g') + ",2\r" + std::string(36, 'g') + ",3", {{3, std::string(36, 'g')}},
            4},
        {"a,65" + std::string(600, ' ') + "\rb,66\r", {{65, "a"}}, 1},
    };
    for (const auto& [text, bindings, lostLines] : texts) {
        std::size_t lost = 99;
        EXPECT_EQ(fromText(text, &lost), bindings) << text;
        EXPECT_EQ(lost, lostLines) << text;
    }

    const std::string records = toRecords({{0x81000041, std::string(70, 'g')}, {0x82000000, "b"}});
    EXPECT_EQ(fromRecords(records.substr(0, 100)), (Bindings{{0x81000041, std::string(63, 'g')}}));
    EXPECT_THAT(fromRecords(records.substr(0, 60)), IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
