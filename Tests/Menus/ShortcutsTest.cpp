/*
 * Covers keyboard shortcuts from the menu files to stored key sets. The first tests read tables,
 * bars and items through InitSCKHandlers and query the manager. The KeySetTest cases start from a
 * small table and an edit menu that already exists, then rebind, save, open or reset, and compare
 * three places that have to agree: the manager's table, the keys in the platform menu and the
 * resources in the host. The last test feeds the text and record readers directly, without a
 * manager, with damaged input.
 */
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
    // Four characters more than a table keeps of a GUID, so the entry is expected under the first
    // 36.
    const std::string longGuid(40, 'g');
    describe(bar("edit", items({"Loser"})), {},
        key("Early", "e") + table(key("Other", "o"), "other")
            + table(key("Redo", "VK_F&#53;", "cmd='true' shift='true'") + key("Winner", "a") + key("Loser", "a")
                + key(longGuid, "A", "alt='true' ctrl='true' cmd='True'") + key("NoText", "")
                + key("Unnamed", "F5", "shift='true'")
                + "<keySequence><key>x</key></keySequence><keySequence itemRef='NoKey'/>"
                + "<keySequence itemRef='Win' os='win'><key>w</key></keySequence>"));
    ISCKManager& manager = *framework->SCKManager();
    ASSERT_TRUE(manager.InitSCKHandlers());
    // The second reading starts over: the table is the same as after one.
    ASSERT_TRUE(manager.InitSCKHandlers());

    // The key is in the low part and the modifiers are in the top byte: 0x01 for Command, 0x02 for
    // Shift, 0x18 for Alt and Control together. Redo is Command and Shift on 0x6010, so
    // 0x03006010. cmd='True' sets no bit, as its value is not in small letters. An empty or
    // unknown key text gives code 0 and keeps its modifiers.
    EXPECT_EQ(*manager.GetSCKMap(),
        (ShortcutTable{{0x01000000, "NoText"}, {0x02000000, "Unnamed"}, {0x03006010, "Redo"}, {0x01000061, "Winner"},
            {0x18000041, longGuid.substr(0, 36)}}));
    // Winner and Loser both ask for Command-A. The table gives the key to Winner, which comes
    // first, yet Loser's menu item still shows it.
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('a')));

    auto& winner = host.addCommand("Winner");
    EXPECT_EQ(manager.GetHandler(kCommand | 'a'), &winner);
    EXPECT_EQ(manager.GetCommandGuid(kCommand | 'a'), "Winner");
    EXPECT_EQ(manager.GetCommandID("Winner"), winner.id);
    EXPECT_EQ(manager.GetHandler('a'), nullptr);

    EXPECT_TRUE(manager.SwitchTable("other"));
    EXPECT_EQ(manager.GetSCKey("Other"), kCommand | 'o');
    // A failed switch does not keep the former table: Other had a key a moment ago and now answers
    // 0.
    EXPECT_FALSE(manager.SwitchTable("unknown"));
    EXPECT_EQ(manager.GetSCKey("Other"), 0U);
}

TEST_F(ShortcutTablesTest, BarsAndItemsKeepTheirDetails)
{
    // enable-key names a host default: a stays because pro is true, and off is left out because no
    // is not set.
    host.setDefault("pro", "true");
    describe(bar("tools",
                 "<item guidRef='a' customizable='false' enable-key='pro'/><item/><item guidRef='off' enable-key='no'/>"
                 "<item guidRef='b' indent='true' readonly='true'/><item guidRef='win' os='win'/>"),
        "<itemData guid='a' alias-for='b'/><itemData guid='b' icon='own' alias-for='c'/>"
        "<itemData guid='c' icon='last' flyoutBarRef='tools' alias-for='a'/>");
    uiFiles.write("Framework/Context Menus/Empty.xml", "");
    uiFiles.write("Framework/Context Menus/More.xml", bar("more", items({"m"})));
    // The empty file makes the reading answer false, but it does not end it: the bar more from
    // More.xml is there.
    EXPECT_FALSE(keys().InitSCKHandlers());
    EXPECT_TRUE(logged("Empty.xml"));

    const auto& tools = *CSCKManager::GetBarData("tools");
    EXPECT_THAT(tools.entries, ElementsAre("a", "b"));
    EXPECT_THAT(tools.nonCustomizable, ElementsAre("a"));
    EXPECT_THAT(tools.indented, ElementsAre("b"));
    EXPECT_THAT(tools.readOnly, ElementsAre("b"));
    EXPECT_TRUE(keys().GetBarList()->contains("more"));
    // What a lacks, it takes from its aliases in turn: the icon own from b, which goes before last
    // from c, and the flyout from c. Since c points back to a, the walk also has to end on a
    // circle.
    EXPECT_EQ(keys().GetItem("a")->icon, "own");
    EXPECT_EQ(keys().GetItem("a")->flyoutBarRef, "tools");
}

TEST_F(ShortcutTablesTest, ATableNamedAgainStartsAfreshAndKeysOutsideTablesBindNothing)
{
    describe(bar("edit", items({"Cut"})), {},
        key("Early", "e") + table(key("Cut", "x")) + table(key("Cut", "y") + key("Cut", "b")));
    ASSERT_TRUE(keys().InitSCKHandlers());
    // The second main table replaces the first, so Command-X is gone. Of Cut's two keys GetSCKey
    // answers the lower, b (0x62) before y (0x79).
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
    // By plain character codes B would come before a, and fromA would be read last. The later bar
    // replaces the earlier one here, whereas in the factory's menus the entries of several files
    // add up. Notes.txt is passed over, or its broken text would fail the reading.
    EXPECT_THAT(CSCKManager::GetBarData("shared")->entries, ElementsAre("fromB"));
}

// The host's own calls: the statics that add to the instance pass over a null, and a lookup by item finds the
// lowest of its keys.
TEST_F(ShortcutTablesTest, TheHostsCallsPassOverNullsAndAnItemAnswersItsLowestKey)
{
    describe(bar("edit", items({"Cut"})), "<itemData guid='Cut' icon='scissors'/>",
        table(key("Cut", "x") + key("Cut", "VK_F5", "")));
    ASSERT_TRUE(keys().InitSCKHandlers());
    // 0x6010 is lower than Command-X, 0x01000078, because the modifier sits above the code. Once q
    // is added, 0x71 is the lowest, and the menu changes to it.
    EXPECT_EQ(keys().GetSCKey("Cut"), 0x6010U);
    EXPECT_EQ(keys().GetSCKey("Paste"), 0U);

    CSCKManager::AddBar(nullptr);
    CSCKManager::AddItem(nullptr);
    CSCKManager::AddHandler('q', nullptr);
    EXPECT_EQ(keys().GetSCKMap()->size(), 2U);
    CSCKManager::AddHandler('q', "Cut");
    EXPECT_EQ(keys().GetSCKGuid('q'), "Cut");
    EXPECT_EQ(keys().GetSCKey("Cut"), static_cast<unsigned>('q'));
    EXPECT_THAT(keysOf("edit"), ElementsAre(KeyEquivalent{'q'}));

    auto bar = std::make_unique<Framework::BarData>();
    bar->guid = "mine";
    bar->entries = {"Cut"};
    Framework::BarData* added = bar.get();
    // The manager takes the bar over, hence release(). GetBarData hands out that same object, so
    // the plain pointer serves for the comparison.
    CSCKManager::AddBar(bar.release());
    EXPECT_EQ(CSCKManager::GetBarData("mine"), added);
    EXPECT_EQ(CSCKManager::GetBarData("none"), nullptr);
    EXPECT_EQ(keys().GetItem("Cut")->icon, "scissors");

    // An unbound key is deleted all the same, and answers 1.
    EXPECT_EQ(keys().DeleteKey('z'), 1);
    EXPECT_EQ(keys().GetSCKMap()->size(), 3U);
}

class KeySetTest : public MenusTest {
protected:
    void SetUp() override
    {
        // The set stored as resource 1 takes its name from this string, so the host has to have it
        // before InitSCKHandlers runs.
        host.addStrings("Str#", {{"298_42", "My Keys"}});
        describe(bar("edit", items({"Cut", "Paste", "Crop"})), {}, table(key("Cut", "x") + key("Paste", "v")));
        ASSERT_TRUE(keys().InitSCKHandlers());
        ASSERT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));
    }

    // Handles taken from the host have to be given back by the end of a test, also where opening a
    // set fails.
    void TearDown() override { EXPECT_EQ(host.openHandleCount(), 0U); }
};

TEST_F(KeySetTest, MenusFollowRebindingSavingResettingAndReopening)
{
    keys().DeleteKey(kCommand | 'x');
    keys().UpdateSCK(0x6010, "Cut");
    // Command-V moves from Paste to Crop and leaves Paste without a key: a key belongs to one item
    // at a time.
    keys().UpdateSCK(kCommand | 'v', "Crop");
    const std::vector<KeyEquivalent> rebound{{Platform::KeyCharacter::F1 + 4}, kNone, command('v')};
    EXPECT_EQ(keysOf("edit"), rebound);

    const std::string file = userFiles.path("Mine.keys");
    keys().SaveSet(file);
    // Keys are written in decimal, lowest first: 24592 is 0x6010, and 16777334 is 0x01000076,
    // Command with v. Paste has no key and no line.
    EXPECT_EQ(userFiles.read("Mine.keys"), "Cut,24592\rCrop,16777334\r");
    EXPECT_THAT(takeNotices(), ::testing::Contains(::testing::HasSubstr("TAKS")));

    keys().ResetToFactoryDefault();
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));

    const auto id = static_cast<short>(keys().OpenSet(file, "Mine"));
    EXPECT_EQ(keysOf("edit"), rebound);
    const auto* stored = host.findResource(kUserSet, id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Mine");
    // Two records of 68 bytes, 64 for the name and 4 for the key, low byte first. The slice from
    // byte 64 shows the seam: 0x10, 0x60, 0, 0 is Cut's key 0x6010, and Crop's name starts at byte
    // 68.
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
    // The table is empty by now, and writing it leaves set 1 as it was: after the restart Paste
    // still has its key.
    keys().WriteToSettings(1);

    host.setResource(fourCharCode("SCKS"), 1, {"", {1, 0}});
    restart();
    ASSERT_TRUE(keys().InitSCKHandlers());
    // There is no set 7, and asking for it leaves the table as it is.
    keys().ReadFromSettings(7);
    EXPECT_THAT(keysOf("edit"), ElementsAre(kNone, command('v'), kNone));
}

TEST_F(KeySetTest, AStoredSetIsReadUpToItsLastWholeRecordAndTheMenusFollowIt)
{
    const auto record = [](const std::string& guid, std::uint8_t code) {
        std::vector<std::uint8_t> bytes(guid.begin(), guid.end());
        bytes.resize(64);
        // These four bytes are the key, low byte first: k with 0x01 on top is 0x0100006B, which is
        // kCommand | 'k'. The name before them is filled with zeros to 64 bytes.
        bytes.insert(bytes.end(), {code, 0, 0, 0x01});
        return bytes;
    };
    std::vector<std::uint8_t> two = record("Crop", 'k');
    std::ranges::copy(record("Cut", 'u'), std::back_inserter(two));
    // 136 bytes are two whole records of 68. 100 bytes hold one and 32 bytes of the next, which
    // are dropped. 60 bytes hold none, and the table becomes empty instead of keeping what it had.
    const struct {
        std::size_t size;
        ShortcutTable table;
        std::vector<KeyEquivalent> shown;
    } cases[] = {
        {136, {{kCommand | 'k', "Crop"}, {kCommand | 'u', "Cut"}}, {command('u'), kNone, command('k')}},
        {100, {{kCommand | 'k', "Crop"}}, {kNone, kNone, command('k')}},
        {60, {}, {kNone, kNone, kNone}},
    };
    for (const auto& [size, table, shown] : cases) {
        SCOPED_TRACE(size);
        host.setResource(kUserSet, 5, {"Stored", std::vector(two.begin(), two.begin() + std::ptrdiff_t(size))});
        keys().ReadFromSettings(5);
        EXPECT_EQ(*keys().GetSCKMap(), table);
        EXPECT_EQ(keysOf("edit"), shown);
    }
}

TEST_F(KeySetTest, AnItemThatNoSetBindsKeepsItsKey)
{
    (*menu("edit"))[2]->setShortcutKey({.cmd = true, .code = 'k'});
    // Cut loses its key, since the old table bound it and the new set does not. Crop's key was
    // given to the item itself and was in neither, so it stays.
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

    // Empties the list of notices, so that the check below speaks of the two failed saves alone.
    takeNotices();
    keys().SaveSet(userFiles.path("No folder/Mine.keys"));
    EXPECT_TRUE(logged("Mine.keys cannot be saved: its folder does not exist."));
    keys().SaveSet("");
    EXPECT_TRUE(logged("The key set cannot be saved: no file was named."));
    EXPECT_THAT(takeNotices(), IsEmpty());

    // After finalizing, the calls can still be made but change nothing: the file keeps its text,
    // no second set is stored and the menu keeps its keys. DeleteKey answers 1 even so.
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
    // A broken file fails the reading, and then the active set is not loaded on top. Cut has its
    // key from the files again, although set 1 lacks it.
    EXPECT_FALSE(keys().InitSCKHandlers());
    EXPECT_TRUE(logged("Broken.xml"));
    EXPECT_EQ(*keys().GetSCKMap(), (ShortcutTable{{kCommand | 'v', "Paste"}, {kCommand | 'x', "Cut"}}));
}

TEST_F(KeySetTest, ASetThatLosesLinesIsOpenedWithWhatIsWholeAndSaysSo)
{
    // These lines bind key 120 again after Cut has it. The first binding keeps the key, and the
    // log tells the number in one line instead of 99999.
    std::string repeated;
    for (int line = 0; line < 99999; ++line)
        repeated += "Crop,120\r";
    // Blank lines are not counted, so none is the one lost line of the second set. In the third,
    // -1, a number past 32 bits and 1e5 are lost. Crop,1677 lacks its carriage return and might be
    // the start of a longer number, so it is told apart and not bound.
    const std::pair<std::string, std::string> sets[] = {
        {"Cut,120\nPaste,118\nCrop,107\n",
            "without 2 lines that are no binding (a key set ends each line with a carriage return)."},
        {"Cut,120\rnone\r\r  \rCrop,107\r", "without 1 line that is no binding."},
        {"Cut,120\rPaste,-1\rCrop,4294967296\rCrop,1e5\rPaste,16777334\rCrop,1677",
            "without 3 lines that are no binding and a last line that has no end, as if the file were cut short."},
        {"Cut,120\r" + repeated, "without 99999 lines that bind keys bound before."},
    };
    for (const auto& [text, told] : sets) {
        SCOPED_TRACE(told);
        EXPECT_NE(keys().OpenSet(userFiles.write("Mine.keys", text), "Mine"), ISCKManager::kNoKeySet);
        EXPECT_THAT(takeLog(), ElementsAre("The key set " + userFiles.path("Mine.keys") + " is opened " + told));
        EXPECT_EQ(keys().GetSCKey("Cut"), 120U);
        EXPECT_EQ(keys().GetSCKGuid(120), "Cut");
    }
    // As editors write them, with a byte-order mark and line feeds after the carriage returns.
    EXPECT_NE(keys().OpenSet(userFiles.write("Mine.keys",
                                 "\xEF\xBB\xBF"
                                 "Cut,120\r\nPaste,118\r\n"),
                  "Mine"),
        ISCKManager::kNoKeySet);
    EXPECT_EQ(*keys().GetSCKMap(), (ShortcutTable{{118, "Paste"}, {120, "Cut"}}));
}

TEST_F(KeySetTest, ASetOfWhichNoLineCanBeTakenIsNotOpenedAndSaysWhy)
{
    using namespace std::literals;
    const ShortcutTable before = *keys().GetSCKMap();
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The literals are
    // split because an octal escape would take in a digit that follows it, and a hexadecimal one
    // the letter C.
    const std::pair<std::string, std::string> sets[] = {
        {"Cut,-1\rPaste,1e5\r", "holds no binding (2 lines that are no binding)"},
        {"Cut,1677", "holds no binding (a last line that has no end, as if the file were cut short)"},
        {std::string("\xFF\xFE"
                     "C\0u\0t\0,\0"
                     "6\0"
                     "5\0\r\0"sv),
            "is UTF-16 text, where a key set is UTF-8"},
    };
    for (const auto& [text, told] : sets) {
        EXPECT_EQ(keys().OpenSet(userFiles.write("Bad.keys", text), "Bad"), ISCKManager::kNoKeySet);
        EXPECT_THAT(
            takeLog(), ElementsAre("The key set " + userFiles.path("Bad.keys") + " " + told + ", and is not opened."));
    }
    EXPECT_EQ(*keys().GetSCKMap(), before);
}

TEST_F(KeySetTest, ASetThatTheHostHasNoRoomForIsNotOpened)
{
    // One gives no block to fill, the other will not store a block that it was given.
    struct NoBlockHost : Example::Host {
        using Host::Host;
        ResourceHandle newHandle(std::size_t) override { return nullptr; }
    };
    struct FullStoreHost : Example::Host {
        using Host::Host;
        ResourceId addResource(ResourceHandle, FourCharCode, const TVXStringUTF8&) override { return -1; }
    };
    const ShortcutTable before = *keys().GetSCKMap();
    const auto openWith = [&](Example::Host&& fullHost) {
        CreateUserExperience(&fullHost);
        EXPECT_EQ(keys().OpenSet(userFiles.write("Good.keys", "Crop,65\r"), "Good"), ISCKManager::kNoKeySet);
        EXPECT_EQ(*keys().GetSCKMap(), before);
    };
    openWith(NoBlockHost(uiFiles.path(), userFiles.path()));
    openWith(FullStoreHost(uiFiles.path(), userFiles.path()));
    // Both hosts above are temporaries that end with their statements, so the fixture's own host
    // is put back before the manager is asked again.
    CreateUserExperience(&host);

    EXPECT_EQ(keys().GetSCKey("Cut"), kCommand | 'x');
    EXPECT_THAT(keysOf("edit"), ElementsAre(command('x'), command('v'), kNone));
}

TEST(KeySetFormatsTest, DamagedInputYieldsWhatIsWhole)
{
    using namespace Framework::KeySetFormats;
    using namespace std::literals;
    struct Text {
        std::string text;
        Bindings bindings;
        std::size_t lostLines;
        std::size_t repeatedKeys = 0;
        std::size_t cutLines = 0;
    };
    // The longest name that a line may have: the third case below loses its line with 37
    // characters and keeps the one with 36.
    const std::string guid(36, 'g');
    // Ten characters a line, so that the bound of 511 falls within the 52nd.
    std::string feeds;
    for (int line = 0; line < 100; ++line)
        feeds += "Crop,1200\n";
    // Bindings keep the order of the text, repeated keys included: in the case that binds 65 and
    // 66 twice there are four bindings and repeatedKeys is 2. Choosing between them is left to the
    // caller. Spaces around a name or number are dropped, so " 66 " reads 66.
    const Text texts[] = {
        {"a,65\rb, 66 \rc,67\r", {{65, "a"}, {66, "b"}, {67, "c"}}, 0},
        {"a,65\nb,66\n", {{65, "a"}}, 1},
        {",1\rnone\ra,\r\r" + std::string(37, 'g') + ",2\r" + guid + ",3\r", {{3, guid}}, 4},
        {"a,65" + std::string(600, ' ') + "\rb,66\r", {{65, "a"}}, 1},
        // A line that the bound cuts within its number binds nothing, and each line that it runs on is lost once.
        {"a," + std::string(509, '0') + "65\rb,66\r", {}, 2},
        {feeds, {{1200, "Crop"}}, 99},
        // Numbers are digits alone, after a plus sign at most, within 32 bits.
        {"a,-1\rb,4294967296\rc,1e5\rd,+5\re,0x41\rf,66 and more\rg,4294967295\rh,++6\r", {{5, "d"}, {4294967295, "g"}},
            6},
        // As editors write them.
        {"\xEF\xBB\xBF"
         "a,65\r\nb,66\r\n",
            {{65, "a"}, {66, "b"}}, 0},
        // A file cut short, or with a zero byte, names no key that it does not hold.
        {"a,65\rb,16777334\rc,1677", {{65, "a"}, {16777334, "b"}}, 0, 0, 1},
        {std::string("a,1677\0"
                     "334\rb\0,66\rc,67\r"sv),
            {{67, "c"}}, 2},
        {"a,65\rb,65\rc,66\ra,66\r", {{65, "a"}, {65, "b"}, {66, "c"}, {66, "a"}}, 0, 2},
        {"Caf\xE9,65\rCaf\xC3\xA9,66\r", {{66, "Caf\xC3\xA9"}}, 1},
        // A byte-order mark past the file's start is no part of a name, which no key set could write.
        {"a,1\r\xEF\xBB\xBF"
         "b,2\r",
            {{1, "a"}}, 1},
    };
    for (const auto& [text, bindings, lostLines, repeatedKeys, cutLines] : texts) {
        const TextReading reading = fromText(text);
        EXPECT_EQ(reading.bindings, bindings) << text;
        EXPECT_EQ(reading.lostLines, lostLines) << text;
        EXPECT_EQ(reading.repeatedKeys, repeatedKeys) << text;
        EXPECT_EQ(reading.cutLines, cutLines) << text;
        EXPECT_FALSE(reading.wideText);
    }
    const TextReading wide = fromText("\xFF\xFE"
                                      "a\0,\0"
                                      "6\0"
                                      "5\0\r\0"sv);
    EXPECT_TRUE(wide.wideText);
    EXPECT_THAT(wide.bindings, IsEmpty());

    // 70 characters are cut to 63, so that the name field of 64 bytes still ends in a zero. Of 100
    // bytes the first record of 68 is whole and the rest is dropped; 60 bytes hold none. The key's
    // top bit survives both ways.
    const std::string records = toRecords({{0x81000041, std::string(70, 'g')}, {0x82000000, "b"}});
    EXPECT_EQ(fromRecords(records.substr(0, 100)), (Bindings{{0x81000041, std::string(63, 'g')}}));
    EXPECT_THAT(fromRecords(records.substr(0, 60)), IsEmpty());
}

} // namespace Tavon::Ardenix::Testing
