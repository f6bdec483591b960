// The example host keeps the promises of the service interfaces, on which every other test relies.

#include "DataBinding/Client/DataFormatter.h"
#include "Examples/Host/NameTable.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <limits>

namespace Tavon::Ardenix::Testing {
namespace {

using namespace DataBinding;
using ::testing::ElementsAre;

using ExampleHostTest = HostTest;

TEST_F(ExampleHostTest, CreatedSourcesLiveAsLongAsTheirOwners)
{
    // The popup source is read back as a bool, so lookup by name must yield a source of the type
    // its value had at creation.
    auto toggle = host.createPopupDataSource("toggle", true, false);
    auto name = host.createTextDataSource("name", L"first", false);
    auto sameName = host.createTextDataSource("name", L"second", false);
    // The result is not kept in a variable, and yet the source is found below. The name goes in as
    // a narrow string and is looked up as a wide one, so its letters beyond ASCII must come
    // through the conversion unharmed.
    host.createSizeDataSource("größe", {3, 4}, false);
    EXPECT_TRUE(findTypedSource<bool>("toggle")->getValue());
    EXPECT_EQ(typedSource<Utility::Size>(host.getDataSource(L"größe", false))->getValue(), Utility::Size(3, 4));

    toggle.reset();
    name.reset();
    EXPECT_EQ(findDataSource("toggle"), nullptr);
    // Creating "name" a second time joined the source that was there, so the value is still
    // "first" and not "second". Of its two owners one is gone, and the other alone keeps it
    // findable.
    EXPECT_EQ(findTypedSource<std::wstring>("name")->getValue(), L"first");
    sameName.reset();
    EXPECT_EQ(findDataSource("name"), nullptr);

    host.attachFormatSource("format", nullptr);
    // The pointer is fetched while the formatter is null and read after the second attach, so
    // attaching again under a name has to change the value of the existing source. A replacement
    // would leave this pointer dangling.
    auto* format = findTypedSource<Framework::IDataFormatter*>("format");
    host.attachFormatSource("format", std::make_unique<Framework::StringDataFormatter>());
    EXPECT_NE(format->getValue(), nullptr);
}

TEST_F(ExampleHostTest, NewerSourceHidesItsNamesakeWhileItLives)
{
    // The host owns this source, whereas the newer one registers itself from the stack and leaves
    // at the closing brace. The older one must come back into view then, not be lost with its
    // namesake.
    auto& older = host.addSource("snap", false);
    {
        DataSource<bool> newer("snap", true);
        EXPECT_EQ(findDataSource("snap"), &newer);
    }
    EXPECT_EQ(findDataSource("snap"), &older);
}

// Of namesakes the newest is found, and once it has gone the newest of those left, whichever went in between; an object
// added twice under a name goes with both.
TEST_F(ExampleHostTest, NamesakesAreFoundNewestFirstWhicheverLeaves)
{
    Example::NameTable<int> table;
    int first = 1;
    int second = 2;
    int third = 3;
    for (int* each : {&first, &second, &third, &first})
        table.add("brush", each);
    table.add("pen", &second);
    // From oldest to newest "brush" now holds 1, 2, 3, 1, so the repeated entry of first wins over
    // third.
    EXPECT_EQ(table.find("brush"), &first);
    table.remove("brush", &second);
    // With second gone from the middle, 1, 3, 1 is left. Both entries of first must go here: if
    // only the newest went, third would still be found next, but first would turn up once third is
    // removed.
    table.remove("brush", &first);
    EXPECT_EQ(table.find("brush"), &third);
    EXPECT_EQ(table.find("pen"), &second);
    table.remove("brush", &third);
    // Removing an object that is no longer there changes nothing, and a name that has run empty
    // can be filled again.
    table.remove("brush", &third);
    EXPECT_EQ(table.find("brush"), nullptr);
    table.add("brush", &second);
    EXPECT_EQ(table.find("brush"), &second);
}

TEST_F(ExampleHostTest, SavedValueOfAnotherTypeIsIgnored)
{
    // The true asks for the value to be saved, so removing the source leaves the text "large"
    // behind for the next source of that name. That one holds an int, cannot read the text, and
    // starts from the 12 it was given.
    host.addSource("size", L"large", true);
    host.removeSource("size");
    EXPECT_EQ(host.addSource("size", 12, true).getValue(), 12);
    EXPECT_THAT(takeLog(),
        ElementsAre(userFiles.path("Settings.xml")
            + ": the saved value \"large\" of 'size' is not a whole number, and "
              "is ignored."));
}

TEST_F(ExampleHostTest, SavedNumbersThatAreNotFiniteOrBeyondTheirTypeAreIgnoredWithALineNamingTheFile)
{
    // One bad part spoils the whole value: in the second case x is a proper 40px, and still the
    // default is used for both. Where both parts are bad, as in the first case, the line tells of
    // the first one, x.
    const std::pair<std::string, std::string> saved[] = {
        {"x: -1e999px; y: inf;", "lies beyond what its type holds"},
        {"x: 40px; y: nan;", "is not a finite number"},
        {"y: inf;", "is not a finite number"},
        {"x: 1e12px; y: 10px;", "lies beyond what its type holds"},
        {"x: 40px; y: 10px; z: 5px;", "is not a size"},
    };
    std::string settings = "<settings>";
    for (std::size_t index = 0; index < std::size(saved); ++index)
        settings += "<datasource name='size" + std::to_string(index) + "'>" + saved[index].first + "</datasource>";
    // The count is 4294967296, one more than a 32-bit unsigned number can hold, and would wrap to
    // 0 if it were cut down without a check.
    settings += "<datasource name='zoom'>1e999</datasource><datasource name='count'>4294967296</datasource>";
    userFiles.write("Settings.xml", settings + "</settings>");
    {
        // The inner scope matters: this host reads the settings written above, and they are
        // written back by the time it is destroyed, so the file is read only after the brace.
        Example::Host next(uiFiles.path(), userFiles.path());
        for (std::size_t index = 0; index < std::size(saved); ++index) {
            const std::string name = "size" + std::to_string(index);
            EXPECT_EQ(next.addSource(name, Utility::Size{30, 20}, true).getValue(), (Utility::Size{30, 20}));
            // Exactly one line is expected in each round, which works because takeLog hands the
            // lines over and leaves the log empty for the next name.
            EXPECT_THAT(takeLog(),
                ElementsAre(userFiles.path("Settings.xml") + ": the saved value \"" + saved[index].first + "\" of '"
                    + name + "' " + saved[index].second + ", and is ignored."));
        }
        // A value set after all replaces the saved text.
        *typedSource<Utility::Size>(next.getDataSource("size0", false)) = Utility::Size{50, 60};
        EXPECT_EQ(next.addSource("zoom", 2.0f, true).getValue(), 2.0f);
        EXPECT_TRUE(logged("Settings.xml: the saved value \"1e999\" of 'zoom' lies beyond what its type holds"));
        EXPECT_EQ(next.addSource("count", 7U, true).getValue(), 7U);
        EXPECT_TRUE(logged("Settings.xml: the saved value \"4294967296\" of 'count' lies beyond what its type holds"));
    }
    // The inner host has just been destroyed, so the global pointer is set to the fixture's host,
    // which is still alive.
    gpAppServices = &host;
    // What cannot be read is kept for another version of the host, which may read it.
    const std::string kept = userFiles.read("Settings.xml");
    // Only size0 was given a value after its text had been refused, so its new value is in the
    // file, and the loop over the texts that stay as they were starts at 1.
    EXPECT_THAT(kept, ::testing::HasSubstr(">x: 50px; y: 60px;<"));
    for (std::size_t index = 1; index < std::size(saved); ++index)
        EXPECT_THAT(kept, ::testing::HasSubstr(">" + saved[index].first + "<"));
    EXPECT_THAT(kept, ::testing::HasSubstr(">1e999<"));
    // This is the lowest 32-bit int, which an unchecked conversion of an infinite or huge number
    // often gives. It must not have found its way into the file.
    EXPECT_THAT(kept, ::testing::Not(::testing::HasSubstr("-2147483648")));
}

TEST_F(ExampleHostTest, UnreadableSettingsAreKeptAsideAndStartAfresh)
{
    // Neither element is closed, so the text is no well-formed XML, although a value could be made
    // out in it.
    const std::string damaged = "<settings><datasource name='size'>12";
    userFiles.write("Settings.xml", damaged);
    {
        Example::Host next(uiFiles.path(), userFiles.path());
        EXPECT_TRUE(logged("Settings.xml.unreadable"));
        next.addSource("size", 14, true);
    }
    gpAppServices = &host;
    // The copy has to match the damaged text to the last character, while the new file holds just
    // what was saved since.
    EXPECT_EQ(userFiles.read("Settings.xml.unreadable"), damaged);
    EXPECT_THAT(userFiles.read("Settings.xml"), ::testing::HasSubstr(">14<"));
}

TEST_F(ExampleHostTest, DeepSettingsAreKeptWholeOrAsideAndNeverGrowAtTheQuit)
{
    // Puts a readable setting before a chain of nested elements, so that one lookup of "size"
    // tells whether the file as a whole was accepted.
    const auto deepSettings = [](int depth) {
        std::string text = "<settings><datasource name='size'>12</datasource>";
        for (int level = 0; level < depth; ++level)
            text += "<a>";
        for (int level = 0; level < depth; ++level)
            text += "</a>";
        return text + "</settings>";
    };

    // What the host does not know of is kept, and written no larger than the square of its depth would make it.
    userFiles.write("Settings.xml", deepSettings(4000));
    {
        Example::Host next(uiFiles.path(), userFiles.path());
        // The saved 12 wins over the 14 offered here, which shows that a depth of 4000 is still
        // read.
        EXPECT_EQ(next.addSource("size", 14, true).getValue(), 12);
    }
    gpAppServices = &host;
    const std::string written = userFiles.read("Settings.xml");
    // The bound is 304,000 characters, 38 for each of two lines a level. Indenting by even one
    // more space at each level would add about 16 million, and the file would grow with the square
    // of its depth.
    EXPECT_LT(written.size(), 4000u * 2 * (32 + 6));
    // The declaration, two tags each for the root and the setting, and the innermost element empty.
    EXPECT_EQ(std::ranges::count(written, '<'), 1 + 2 * 2 + 2 * 4000 - 1);

    // At 50,000 levels the text is well past the 4096 that the message names, so it takes the path
    // of an unreadable file: kept aside unchanged, with fresh settings in its place.
    const std::string tooDeep = deepSettings(50'000);
    userFiles.write("Settings.xml", tooDeep);
    {
        Example::Host next(uiFiles.path(), userFiles.path());
        EXPECT_TRUE(logged("nest more than 4096 deep), and start afresh. The file is kept as"));
        next.addSource("size", 14, true);
    }
    gpAppServices = &host;
    EXPECT_EQ(userFiles.read("Settings.xml.unreadable"), tooDeep);
    EXPECT_THAT(userFiles.read("Settings.xml"), ::testing::HasSubstr(">14<"));
}

TEST_F(ExampleHostTest, EventsConnectToRespondersByName)
{
    EventClick click;
    const auto& responder = host.addResponder("onZoom", [this] { host.executeCommand("zoom", ""); });
    auto& zoom = host.addCommand("zoom");
    // Connecting to a name without a responder reports false and leaves the event usable, as the
    // next line connects the same one.
    EXPECT_FALSE(host.connectEvent("onPan", &click));
    EXPECT_TRUE(host.connectEvent("onZoom", &click));

    click.fireEvent(nullptr);
    zoom.enabled = false;
    click.fireEvent(nullptr);
    // Disabling the command stops neither the event nor the request: the responder hears both
    // clicks and the host records "zoom" twice, but the command itself runs only for the first.
    EXPECT_EQ(responder.eventCount(), 2);
    EXPECT_EQ(zoom.runCount, 1);
    EXPECT_THAT(host.executedCommands(), ElementsAre("zoom", "zoom"));
}

// The gallery runs on this host for hours: a record that kept every frame's region, stroke or command grew with each.
TEST_F(ExampleHostTest, RecordsOfCallsKeepTheLatestOnly)
{
    // The count must exceed kKept, or nothing would be dropped, and must fit the 16-bit coordinate
    // that carries the index below.
    constexpr int kCalls = 2500;
    for (int i = 0; i < kCalls; ++i) {
        host.mixer.renderCanvas(static_cast<std::int16_t>(i), 0, 1, 1, 8, 8);
        host.mixer.mouseUp(i, 0, 0);
        host.executeCommand("stroke", std::to_string(i));
    }

    constexpr int kKept = static_cast<int>(Example::RecentCalls<int>::kKept);
    const auto& regions = host.mixer.renderedRegions();
    ASSERT_EQ(regions.size(), kKept);
    // The calls are numbered 0 to 2499, so the oldest one kept has the number 2500 - kKept and the
    // newest 2499. The sizes are asserted first because front and back of an empty record are
    // undefined.
    EXPECT_EQ(regions.front().x, kCalls - kKept);
    EXPECT_EQ(regions.back().x, kCalls - 1);
    ASSERT_EQ(host.mixer.mouse().size(), kKept);
    EXPECT_EQ(host.mixer.mouse().front(), "up " + std::to_string(kCalls - kKept) + " 0");
    ASSERT_EQ(host.commandRequests().size(), kKept);
    EXPECT_EQ(host.commandRequests().front().argument, std::to_string(kCalls - kKept));
    EXPECT_EQ(host.commandRequests().back().argument, std::to_string(kCalls - 1));
}

TEST_F(ExampleHostTest, ListAnnouncesItsChangesAndABatchOnce)
{
    auto& list = host.addTextList("papers", {L"Linen", L"Canvas"});
    std::vector<std::string> changes;
    // The cast is to a reference, so arguments of another type throw instead of being passed over.
    Example::Responder handler({}, [&](const IEventSender*, const IEventArguments* arguments) {
        changes.push_back(dynamic_cast<const PropertyChangedEventArgs&>(*arguments).propertyName);
    });
    list.subscribe(nullptr, &handler, false);

    list.setSelectedIndex(1);
    // Assigning an index selects it, and as 1 is selected already, nothing is announced a second
    // time.
    list = 1;
    list.setUpdating(true);
    list.addItem(2, L"Rice");
    list.setItemVisible(2, false);
    // Adding and hiding an item within the batch are told as a single "list" when the batch ends.
    list.setUpdating(false);
    EXPECT_THAT(changes, ElementsAre("selection", "list"));

    list.unsubscribe(nullptr, &handler);
    list.removeItem(0);
    // Canvas moves from index 1 to 0 when Linen goes, and the selection has to move with it.
    // Nothing is heard of this, as the handler was unsubscribed before.
    EXPECT_EQ(list.itemText(list.getSelectedIndex()), L"Canvas");
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ExampleHostTest, ResourceStoreKeepsCopiesOfBlocks)
{
    constexpr FourCharCode kType = fourCharCode("SCKT");
    // The first letter lands in the highest byte: S is 0x53, C 0x43, K 0x4B and T 0x54.
    static_assert(kType == 0x53434B54);
    host.setResource(kType, 1, {"Stock", {}});

    ResourceHandle handle = host.newHandle(2);
    handle[1] = 42;
    const ResourceId id = host.addResource(handle, kType, "Mine");
    // The store must have taken its own copy by now, since the caller disposes of the block it
    // handed in.
    host.disposeHandle(handle);

    std::size_t size = 0;
    ASSERT_TRUE(host.getResource(kType, id, handle, size));
    // Only the second byte was ever written, so the 0 also shows that a new handle starts out
    // cleared.
    EXPECT_THAT(std::vector(handle, handle + size), ElementsAre(0, 42));
    EXPECT_STREQ(host.resourceName(kType, 1).StrGet(), "Stock");
    EXPECT_FALSE(host.getResource(fourCharCode("SCKD"), id, handle, size));
    // The one open handle is the copy that getResource gave out. The first was disposed of, and
    // the failed lookup opened none.
    EXPECT_EQ(host.openHandleCount(), 1u);

    // Once every id of a type is taken, a block is refused, and nothing that is stored is replaced.
    for (int taken = 1; taken <= std::numeric_limits<ResourceId>::max(); ++taken)
        host.setResource(kType, static_cast<ResourceId>(taken), {"Taken", {}});
    handle = host.newHandle(1);
    EXPECT_EQ(host.addResource(handle, kType, "More"), -1);
    // A refused block still belongs to the caller, who has to dispose of it.
    host.disposeHandle(handle);
    EXPECT_TRUE(logged(R"(The resource "More" is not stored: every id of its type is taken.)"));
    EXPECT_STREQ(host.resourceName(kType, 1).StrGet(), "Taken");
}

TEST_F(ExampleHostTest, TraitColorsReachTheirScheme)
{
    const Utility::Color light(250, 250, 250);
    const Utility::Color dark(20, 20, 20);
    const auto trait = Utility::Trait{};
    host.setTraitColor(trait, light);
    // Both colours go to one trait, so if the scheme were ignored, the dark one would replace the
    // light one and the first lookup below would fail.
    host.setTraitColor(trait, dark, "night");

    Utility::DrawingTraits traits;
    EXPECT_EQ(traits.getColor(trait, {}), light);
    traits.setColorScheme("night");
    EXPECT_EQ(traits.getColor(trait, {}), dark);
}

TEST_F(ExampleHostTest, ColorsConvertToHSLAndBack)
{
    // The top byte of a pixel, 0x40 in the third case, becomes the lowest byte of the converted
    // value, and 0xFE gives 0x7F, its half, one byte above. The two greys have zero in both upper
    // bytes: their equal parts leave no spread to divide by. Each pair has to convert both ways
    // without loss.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0x00FE0000, 0x55FF7F00},
        {0x0000FE00, 0xAAFF7F00},
        {0x400000FE, 0x00FF7F40},
        {0x00333333, 0x00003300},
        {0x00FFFFFF, 0x0000FF00},
    };
    for (const auto& [pixel, hsl] : cases) {
        EXPECT_EQ(host.toDisplayPixel(pixel), hsl);
        EXPECT_EQ(host.convertPixel(hsl), pixel);
    }
}

TEST_F(ExampleHostTest, FlyoutStaysOnTheScreen)
{
    host.setScreenRect({0, 0, 800, 600});
    EXPECT_EQ(host.placeRect({10, 10, 30, 20}, {10, 30, 100, 100}), Utility::Rect(10, 30, 100, 100));
    // The flyout would reach 860 across and 680 down. It is pushed left to 800 - 100 = 700, but
    // downwards it is not merely pushed: it goes above the anchor, to 560 - 100 = 460, because 500
    // would cover the anchor.
    EXPECT_EQ(host.placeRect({760, 560, 30, 20}, {760, 580, 100, 100}), Utility::Rect(700, 460, 100, 100));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
