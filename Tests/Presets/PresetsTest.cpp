/*
 * Checks how presets kept as XML in a user folder are read, chosen, saved and reported, by driving
 * PresetsSerializer against a host whose sources hold the live values. The fixture writes a Brush
 * file before a test body runs; the test then changes sources or files and compares names, values,
 * file text and log lines. Instance shares one object per name, so FinalizeInstances must come
 * before a changed file is read again under the same name. Taking the log empties it, so the order
 * of the log checks matters. The last test works without the fixture and runs two hosts in turn
 * over the same folders.
 */
#include "DataBinding/Client/DataFormatter.h"
#include "DataBinding/Client/PresetObjectList.h"
#include "DataBinding/Client/PresetsSerializer.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::PresetsSerializer;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Relative to the user folder; the stem, Brush, is the name that Instance is asked for.
constexpr const char* kBrushFile = "Presets/Brush.xml";
// The tests lean on the oddities in here: no source is called absent, Wash has no tip, and the
// opacity of Broken is not a number while the tip after it is good. One format and one list are
// protected, and one of each is open to additions.
constexpr std::string_view kBrushPresets = R"(<presets ID="Brush">
    <preset-format protected="true"><datasource name="opacity"/><datasource name="absent"/></preset-format>
    <preset-format><datasource name="tip"/></preset-format>
    <preset-list protected="true">
        <preset name="Hard" default="false">
            <datasource name="opacity">1</datasource><datasource name="tip">chisel</datasource>
        </preset>
        <preset name="Wash" default="true"><datasource name="opacity">0.25</datasource></preset>
    </preset-list>
    <preset-list>
        <preset name="Broken" default="true">
            <datasource name="opacity">much</datasource><datasource name="tip">flat</datasource>
        </preset>
    </preset-list>
</presets>)";

std::vector<std::wstring> presetNames(const PresetsSerializer& presets)
{
    // The stale entry shows that GetPresetListNames replaces what the vector holds; if it
    // appended, the comparisons would fail on the extra name.
    std::vector<DataBinding::WString> names{L"stale"};
    presets.GetPresetListNames(&names);
    return {names.begin(), names.end()};
}

class PresetsTest : public HostTest {
protected:
    // The file has to be there before the first call of brush(). A test that wants other content
    // overwrites it before that call.
    PresetsTest() { userFiles.write(kBrushFile, kBrushPresets); }

    // Asks for the instance anew on each call, so that a call after FinalizeInstances gets the one
    // made from the file as it is then.
    static PresetsSerializer& brush() { return *PresetsSerializer::Instance("Brush"); }
    /// The presets as another run would find them at this moment.
    std::vector<std::wstring> savedNames()
    {
        // The copy is read by a serializer of its own, so what the shared Brush instance holds in
        // memory has no part in the answer. Lines logged by this reading name Copy.xml and not
        // Brush.xml.
        const std::string copy = userFiles.write("Copy.xml", userFiles.read(kBrushFile));
        return presetNames(PresetsSerializer(TVXStringUTF8(copy).GetWide()));
    }

    // Neither 0.5 nor round occurs in the Brush file, so a source that still holds its initial
    // value has not been written by one of its presets.
    DataBinding::DataSource<float>& opacity = host.addSource("opacity", 0.5f);
    DataBinding::DataSource<std::wstring>& tip = host.addSource("tip", L"round");
};

TEST_F(PresetsTest, ListsWhatTheFileHolds)
{
    EXPECT_EQ(&brush(), &brush());
    EXPECT_THAT(presetNames(brush()), ElementsAre(L"Hard", L"Wash", L"Broken"));
    // Broken is marked as the default too, but comes later: the first one marked counts.
    EXPECT_EQ(brush().getDefault(), L"Wash");

    std::vector<DataBinding::WString> protectedNames;
    brush().GetProtectedPresetListNames(&protectedNames);
    EXPECT_THAT(protectedNames, ElementsAre(L"Hard", L"Wash"));

    const auto* sources = Framework::PresetObjectList::instance("Brush");
    // Names follow the order of the formats. The absent source keeps its place with a null
    // pointer, so both lists can be walked with one index: entry 1 is absent here and nullptr
    // below.
    EXPECT_THAT(sources->getPresetNames(), ElementsAre("opacity", "absent", "tip"));
    EXPECT_THAT(sources->getPresetSources(), ElementsAre(&opacity, nullptr, &tip));
}

TEST_F(PresetsTest, SelectingWritesTheSourcesThatThePresetHolds)
{
    EXPECT_TRUE(brush().SelectNamedPreset(L"Wash"));
    EXPECT_EQ(opacity.getValue(), 0.25f);
    // Wash stores no tip, so the source keeps its value instead of being reset.
    EXPECT_EQ(tip.getValue(), L"round");

    // A refused name, unknown or empty, leaves Wash as the preset in use, which is why 0.25 can
    // still be taken from it below.
    EXPECT_FALSE(brush().SelectNamedPreset(L"Unknown"));
    EXPECT_FALSE(brush().SelectNamedPreset(L""));
    auto& other = host.addSource("other", 0.0);
    // The second argument names the stored value, not the target: the source called other receives
    // what Wash holds for opacity.
    brush().SetDSObjectFromPreset(&other, "opacity");
    EXPECT_EQ(other.getValue(), 0.25);

    // The selection succeeds although one value is damaged. Opacity keeps the 0.25 from Wash.
    EXPECT_TRUE(brush().SelectNamedPreset(L"Broken"));
    EXPECT_TRUE(logged(
        "Brush.xml: the preset \"Broken\" holds \"much\" for \"opacity\", which is not a number; it is skipped."));
    EXPECT_EQ(opacity.getValue(), 0.25f);
    EXPECT_EQ(tip.getValue(), L"flat") << "the values after the damaged one are written";
}

TEST_F(PresetsTest, UserPresetsAreSavedAtOnceAndNeverTouchProtectedOnes)
{
    // The brackets must be escaped in XML and the umlaut encoded; the same text is expected back
    // once the file has been read again.
    tip = L"<Fächer>";
    // The only Hard so far is protected, so this adds a second one to the user's list rather than
    // changing the first.
    brush().AddNamedPreset(L"Hard");
    brush().AddNamedPreset(L"Öl");
    opacity = 1234567.0f;
    // Saving under a name the user's list already has replaces that preset: Öl is listed once and
    // holds 1234567, not 0.5. A float holds this number exactly, but six significant digits would
    // turn it into 1234570.
    brush().AddNamedPreset(L"Öl");
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken", L"Hard", L"Öl"));
    // The user's Hard is the protected one's namesake, which a reading of the file tells.
    constexpr std::string_view kNamesake = ": 1 preset has the name of a protected one in a list before its own: it "
                                           "cannot be chosen, and a preset control does not delete it.";
    EXPECT_TRUE(logged("Copy.xml" + std::string(kNamesake)));

    // Drops the instances, so that the checks below see what was stored and not what was still in
    // memory.
    PresetsSerializer::FinalizeInstances();
    brush().SelectNamedPreset(L"Hard");
    EXPECT_TRUE(logged("Brush.xml" + std::string(kNamesake)));
    // The user's Hard was saved with the bracketed tip, so chisel can only come from the protected
    // one.
    EXPECT_EQ(tip.getValue(), L"chisel");
    brush().SelectNamedPreset(L"Öl");
    EXPECT_EQ(tip.getValue(), L"<Fächer>");
    EXPECT_EQ(opacity.getValue(), 1234567.0f);

    // The first call removes the user's Hard. The second finds just the protected one by that name
    // and is refused.
    EXPECT_TRUE(brush().DeleteNamedPreset(L"Hard"));
    EXPECT_FALSE(brush().DeleteNamedPreset(L"Hard"));
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken", L"Öl"));
}

TEST_F(PresetsTest, SourceIsAddedOnceAndOnlyToAnUnprotectedFormat)
{
    // Opacity is already named by the protected format, so it counts as present there too. The new
    // name grain goes to the open format, after tip, and reaches the file without a further call.
    EXPECT_FALSE(brush().AddPresetDataSourceName("opacity"));
    EXPECT_TRUE(brush().AddPresetDataSourceName("grain"));
    EXPECT_THAT(userFiles.read(kBrushFile), HasSubstr("grain"));
    EXPECT_THAT(Framework::PresetObjectList::instance("Brush")->getPresetNames(),
        ElementsAre("opacity", "absent", "tip", "grain"));

    // The only format and the only list are both protected, which leaves no place for a new source
    // or preset.
    userFiles.write("Presets/Stock.xml",
        R"(<presets ID="Stock"><preset-format protected="true"/><preset-list protected="true"/></presets>)");
    PresetsSerializer& stock = *PresetsSerializer::Instance("Stock");
    EXPECT_FALSE(stock.AddPresetDataSourceName("grain"));
    // Told once, however often a preset of that name is asked for.
    EXPECT_FALSE(stock.AddNamedPreset(L"Mine"));
    EXPECT_FALSE(stock.AddNamedPreset(L"Mine"));
    EXPECT_THAT(presetNames(stock), IsEmpty());
    // The exact match also shows that refusing the source name grain leaves no line of its own.
    EXPECT_THAT(takeLog(),
        ElementsAre("The preset \"Mine\" is not saved: every list of presets in \""
            + userFiles.path("Presets/Stock.xml") + "\" is protected."));

    // A file of another kind in the place of the presets holds none.
    userFiles.write("Presets/Other.xml", R"(<settings><datasource name="opacity">1</datasource></settings>)");
    // The file is well-formed but has no preset elements, so two lines are due: one for reading it
    // and one for the preset it cannot take.
    EXPECT_FALSE(PresetsSerializer::Instance("Other")->AddNamedPreset(L"Mine"));
    EXPECT_THAT(takeLog(),
        ElementsAre(userFiles.path("Presets/Other.xml")
                + ": it holds neither a preset-format nor a preset-list, so it has no presets to choose, and takes "
                  "none.",
            "The preset \"Mine\" is not saved: \"" + userFiles.path("Presets/Other.xml")
                + "\" holds no list of presets."));
    EXPECT_EQ(userFiles.read("Presets/Other.xml"), R"(<settings><datasource name="opacity">1</datasource></settings>)");
}

TEST_F(PresetsTest, ListenersMayUseThePresetsOrDestroySourcesDuringASelection)
{
    // Runs its action from inside a change notification, and so in the middle of the selection
    // that caused the change.
    struct Meddler : DataBinding::IDataListener {
        std::function<void()> action;
        void onSourceChanged(const DataBinding::IDataSource*) override
        {
            // The action is swapped out before it runs, because it may change opacity itself and
            // would then be started again from within. The empty lambda left behind keeps later
            // notifications harmless, whereas calling an empty std::function throws.
            std::exchange(action, [] {})();
        }
    } meddler;
    // No action is set yet, so opacity must not change before the assignment below.
    meddler.listenTo(&opacity, false);

    // Hard writes opacity 1 first, which triggers the selection of Wash. The outer selection then
    // goes on and still writes the tip of Hard.
    meddler.action = [] { brush().SelectNamedPreset(L"Wash"); };
    brush().SelectNamedPreset(L"Hard");
    EXPECT_EQ(tip.getValue(), L"chisel");

    // What a listener stores or deletes while the preset is written is what the rest of it is written from.
    const struct {
        std::function<void()> action;
        float opacityAfter;
        std::wstring tipAfter;
    } meddlings[] = {
        {[] { brush().AddNamedPreset(L"Mine"); }, 0.5f, L"flat"},
        {[] { brush().DeleteNamedPreset(L"Mine"); }, 0.5f, L"flat"},
        {[] { brush().SelectNamedPreset(L"Wash"); }, 0.25f, L"round"},
    };
    // Mine is saved with 0.5 and round, then the sources move to 0.75 and flat, so selecting Mine
    // changes opacity and runs the action before tip is written. Storing Mine at that point saves
    // flat over round; deleting it leaves no tip to write; either way flat stays. Selecting Wash
    // sets opacity to 0.25, after which the tip of Mine, round, is still written.
    for (const auto& [action, opacityAfter, tipAfter] : meddlings) {
        opacity = 0.5f;
        tip = L"round";
        brush().AddNamedPreset(L"Mine");
        opacity = 0.75f;
        tip = L"flat";
        // Set after the assignments to opacity, which notify the listener as well and would use
        // the action up too early.
        meddler.action = action;
        EXPECT_TRUE(brush().SelectNamedPreset(L"Mine"));
        EXPECT_EQ(opacity.getValue(), opacityAfter);
        EXPECT_EQ(tip.getValue(), tipAfter);
    }

    // The last round left opacity at 0.25 and Hard stores 1, so the action does run before tip is
    // due. The reference tip must not be used from here on.
    meddler.action = [this] { host.removeSource("tip"); };
    EXPECT_TRUE(brush().SelectNamedPreset(L"Hard"));
    EXPECT_EQ(host.getDataSource("tip", true), nullptr);
    EXPECT_TRUE(
        logged("the preset \"Hard\" holds a value for \"tip\", which no source of the host takes; it is skipped."));
}

TEST_F(PresetsTest, MissingOrMalformedFileHasNoPresetsAndIsNeverWritten)
{
    // The cut leaves two elements unclosed. All three presets still stand complete in the text,
    // yet none of them may be offered.
    const std::string_view truncated = kBrushPresets.substr(0, kBrushPresets.rfind("</preset-list>"));
    userFiles.write(kBrushFile, truncated);
    // For the caller a malformed file and a missing one behave alike; they differ only in the log.
    for (const char* kind : {"Brush", "Missing"}) {
        PresetsSerializer& presets = *PresetsSerializer::Instance(kind);
        // Two rounds, so that a line repeated at each attempt would show in the log.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(presets.AddNamedPreset(L"Mine"));
            EXPECT_FALSE(presets.AddPresetDataSourceName("grain"));
        }
        EXPECT_THAT(presetNames(presets), IsEmpty());
        EXPECT_EQ(presets.getDefault(), L"");
        EXPECT_FALSE(presets.SelectNamedPreset(L"Hard"));
        EXPECT_FALSE(presets.DeleteNamedPreset(L"Broken"));
    }
    // Finalizing also writes pending changes, so it comes before the comparison of the file: the
    // refused preset and source must not slip out here.
    PresetsSerializer::FinalizeInstances();

    // A save asked of the file that cannot be read is told once, and one of a file that is not there not at all.
    const std::string file = userFiles.path(kBrushFile);
    const std::string kept = "is not saved: its file \"" + file + "\" cannot be read, and is kept as it is.";
    EXPECT_THAT(takeLog(),
        ElementsAre(AllOf(HasSubstr(file), HasSubstr("cannot be read (line")), "The preset \"Mine\" " + kept,
            "The new source \"grain\" of the presets " + kept));
    EXPECT_EQ(userFiles.read(kBrushFile), truncated);
    EXPECT_FALSE(std::filesystem::exists("Missing.xml"));
}

TEST_F(PresetsTest, ADeepFileIsSavedNoLargerThanItsDepthOrLeftWhole)
{
    // Puts nested empty elements before the closing tag of the root; a depth of 2 adds two opening
    // tags and then two closing ones.
    const auto deepPresets = [](int depth) {
        std::string text(kBrushPresets.substr(0, kBrushPresets.rfind("</presets>")));
        for (int level = 0; level < depth; ++level)
            text += "<a>";
        for (int level = 0; level < depth; ++level)
            text += "</a>";
        return text + "</presets>";
    };

    // 4000 levels stay below the limit of 4096 named in the message further down, and 10'000
    // exceed it.
    userFiles.write(kBrushFile, deepPresets(4000));
    brush().AddNamedPreset(L"Mine");
    const std::string saved = userFiles.read(kBrushFile);
    // The allowance grows only in step with the depth: 8000 tags at 38 characters make 304000,
    // plus twice the original text. Indentation that deepened by even one space a level would add
    // about 16 million characters.
    EXPECT_LT(saved.size(), 4000u * 2 * (32 + 6) + kBrushPresets.size() * 2);
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken", L"Mine"));
    // Without this, brush() would go on with the presets in memory and not read the deeper file.
    PresetsSerializer::FinalizeInstances();

    const std::string tooDeep = deepPresets(10'000);
    userFiles.write(kBrushFile, tooDeep);
    EXPECT_FALSE(brush().AddNamedPreset(L"Mine"));
    EXPECT_THAT(presetNames(brush()), IsEmpty());
    // Finalized before the log and the file are checked, so that a write or a further line at this
    // point would be noticed.
    PresetsSerializer::FinalizeInstances();
    EXPECT_THAT(takeLog(),
        ElementsAre(AllOf(HasSubstr(kBrushFile), HasSubstr("nest more than 4096 deep")),
            AllOf(HasSubstr("The preset \"Mine\" is not saved"), HasSubstr(kBrushFile))));
    EXPECT_EQ(userFiles.read(kBrushFile), tooDeep);
}

TEST_F(PresetsTest, ChangeThatCannotBeSavedIsLoggedAndGoesOutWithTheNextSave)
{
    // Taken while the folder still exists, so the presets are read before their file disappears.
    PresetsSerializer& presets = brush();
    std::filesystem::remove_all(userFiles.path("Presets"));
    // False means that the save failed, not that the change is dropped: grain stays in memory and
    // is written at the end.
    EXPECT_FALSE(presets.AddPresetDataSourceName("grain"));
    EXPECT_TRUE(logged("Brush.xml"));
    // Told once: the next save that fails for the same reason says nothing new. A preset that the file cannot lose
    // is kept, so that the presets are what the file will hold.
    EXPECT_FALSE(presets.DeleteNamedPreset(L"Broken"));
    EXPECT_TRUE(presets.deleteRefused());
    EXPECT_THAT(takeLog(), IsEmpty());
    std::vector<DataBinding::WString> names;
    presets.GetPresetListNames(&names);
    EXPECT_THAT(names, Contains(L"Broken"));

    userFiles.makeFolder("Presets");
    // Writes what is still pending now that the folder is back. The reference presets must not be
    // used after this.
    PresetsSerializer::FinalizeInstances();
    EXPECT_THAT(userFiles.read(kBrushFile), HasSubstr("grain"));
    EXPECT_THAT(savedNames(), ElementsAre(L"Hard", L"Wash", L"Broken"));
}

TEST_F(PresetsTest, AStoredNumberThatIsNotFiniteOrBeyondItsSourceIsRefusedWithALine)
{
    auto& count = host.addSource("count", 3);
    auto& size = host.addSource("size", Utility::Size{24, 24});
    auto& tint = host.addSource("tint", Utility::Color::FromValue(0xFF336699));
    // A source that takes what its slider does.
    auto& amount = host.addCheckedSource("amount", 20.0f, Example::within(0.0f, 100.0f, "is not from 0 to 100"));
    struct Stored {
        std::string source;
        std::string text;
        std::string reason;
    };
    // Each row is refused for one reason, and where a size has two faults the first one is told,
    // as with -1e999 before inf. 4294967296 is 2 to the power of 32 and would become 0 if cut to
    // 32 bits. 1e5 has a whole value, but its spelling is not accepted for a count. 0x1FF336699
    // has a ninth digit; without it, it would equal the tint that the source already has, so only
    // the log can show the refusal.
    const Stored values[] = {
        {"opacity", "nan", "is not a finite number"},
        {"opacity", "inf", "is not a finite number"},
        {"opacity", "-inf", "is not a finite number"},
        {"opacity", "1e999", "lies beyond what its type holds"},
        {"opacity", "1e", "is not a number"},
        {"opacity", "0.5 ", "is not a number"},
        {"count", "4294967296", "lies beyond what its type holds"},
        {"count", "1e5", "is not a whole number"},
        {"size", "x: -1e999px; y: inf;", "lies beyond what its type holds"},
        {"size", "x: 10px; y: nan;", "is not a finite number"},
        {"size", "x: 99999999999px;", "lies beyond what its type holds"},
        {"size", "x: 10px; y: ten;", "is not a number"},
        {"tint", "0xGG336699", "is not a colour"},
        {"tint", "0x1FF336699", "is not a colour"},
        {"amount", "4096", "is not from 0 to 100"},
        {"amount", "100.5", "is not from 0 to 100"},
        {"amount", "-1", "is not from 0 to 100"},
        {"amount", "-10000", "is not from 0 to 100"},
        {"amount", "1e9", "is not from 0 to 100"},
        {"amount", "2147483647", "is not from 0 to 100"},
    };
    std::string file = R"(<presets ID="Numbers"><preset-format><datasource name="opacity"/><datasource name="count"/>)"
                       R"(<datasource name="size"/><datasource name="tint"/><datasource name="amount"/>)"
                       R"(</preset-format><preset-list><preset name="Within"><datasource name="amount">100)"
                       R"(</datasource></preset>)";
    // Each row becomes a preset named after its index, from 0 to 19, which lets the loops below
    // match a selection to its expected line.
    for (std::size_t index = 0; index < std::size(values); ++index) {
        file += "<preset name=\"" + std::to_string(index) + "\"><datasource name=\"" + values[index].source + "\">"
            + values[index].text + "</datasource></preset>";
    }
    userFiles.write("Presets/Numbers.xml", file + "</preset-list></presets>");

    PresetsSerializer& presets = *PresetsSerializer::Instance("Numbers");
    for (std::size_t index = 0; index < std::size(values); ++index) {
        SCOPED_TRACE(values[index].text);
        // True even though the only value of the preset is skipped. The log is emptied in each
        // round, so a row has to produce exactly its own line.
        EXPECT_TRUE(presets.SelectNamedPreset(std::to_wstring(index)));
        EXPECT_THAT(takeLog(),
            ElementsAre(userFiles.path("Presets/Numbers.xml") + ": the preset \"" + std::to_string(index)
                + "\" holds \"" + values[index].text + "\" for \"" + values[index].source + "\", which "
                + values[index].reason + "; it is skipped."));
    }
    // Told once for the file, however often the preset is applied.
    for (std::size_t index = 0; index < std::size(values); ++index) {
        EXPECT_TRUE(presets.SelectNamedPreset(std::to_wstring(index)));
        // Reads the stored opacity by another route, which must not repeat the line either.
        presets.SetDSObjectFromPreset(&opacity, "opacity");
    }
    EXPECT_THAT(takeLog(), IsEmpty());
    // No row got through, not even in part: a size whose x was a valid 10px is left alone because
    // its y was bad.
    EXPECT_EQ(opacity.getValue(), 0.5f);
    EXPECT_EQ(count.getValue(), 3);
    EXPECT_EQ(size.getValue(), (Utility::Size{24, 24}));
    EXPECT_EQ(tint.getValue().ToValue(), 0xFF336699);
    EXPECT_EQ(amount.getValue(), 20.0f);
    // 100 is the upper end of the range and is accepted, while 100.5 was not.
    EXPECT_TRUE(presets.SelectNamedPreset(L"Within"));
    EXPECT_EQ(amount.getValue(), 100.0f);
}

TEST_F(PresetsTest, WhatNoSelectionCanReachIsToldOnceWhenTheFileIsRead)
{
    // One unnamed preset, a second opacity within Soft, a value for the unlisted grain and a
    // second Soft: the four faults are gathered into a single line.
    userFiles.write("Presets/Odd.xml", R"(<presets ID="Odd"><preset-format><datasource name="opacity"/></preset-format>
        <preset-list><preset name=""><datasource name="opacity">0.1</datasource></preset>
        <preset name="Soft"><datasource name="opacity">0.2</datasource><datasource name="opacity">0.3</datasource>
            <datasource name="grain">4</datasource></preset>
        <preset name="Soft"><datasource name="opacity">0.4</datasource></preset></preset-list></presets>)");
    PresetsSerializer& presets = *PresetsSerializer::Instance("Odd");
    EXPECT_THAT(takeLog(),
        ElementsAre(userFiles.path("Presets/Odd.xml")
            + ": 1 preset has no name, and cannot be chosen; 1 preset has the name of one before it in its list, and "
              "cannot be chosen; 1 value is given for a source that its preset gave a value for before, and never "
              "applied; presets hold values for \"grain\", which no preset-format names, and which are never "
              "applied."));
    EXPECT_EQ(&presets, PresetsSerializer::Instance("Odd"));
    EXPECT_TRUE(presets.SelectNamedPreset(L"Soft"));
    // The first value of the first Soft; 0.3 and 0.4 are among those reported as out of reach.
    EXPECT_EQ(opacity.getValue(), 0.2f);
}

// A preset is chosen by its name, the first of that name in any list, and the preset control deletes none whose name a
// protected one has: a namesake in another list is told as the file is read, as one in the same list is.
TEST_F(PresetsTest, ANamesakeInAnotherListIsToldAsTheFileIsRead)
{
    const auto list = [](bool isProtected, const std::string& presets) {
        return std::string(isProtected ? R"(<preset-list protected="true">)" : "<preset-list>") + presets
            + "</preset-list>";
    };
    const std::string gentle = R"(<preset name="Gentle"><datasource name="opacity">0.2</datasource></preset>)";
    const std::string mine = R"(<preset name="Mine"><datasource name="opacity">0.6</datasource></preset>)";
    // The order of the lists decides the wording. With the protected Gentle first, the user's can
    // be neither chosen nor deleted. With it last, the protected one cannot be chosen and the
    // user's cannot be deleted, which takes two remarks. The last case has no namesakes and must
    // stay silent.
    const struct {
        std::string lists;
        std::string line;
    } cases[] = {
        {list(true, gentle) + list(false, gentle + mine),
            "1 preset has the name of a protected one in a list before its own: it cannot be chosen, and a preset "
            "control does not delete it."},
        {list(false, gentle + mine) + list(true, gentle),
            "1 preset has the name of one in a list before its own, and cannot be chosen; 1 preset has the name of a "
            "protected one, and a preset control does not delete it."},
        {list(false, mine) + list(false, gentle + mine),
            "1 preset has the name of one in a list before its own, and cannot be chosen."},
        {list(true, gentle) + list(false, mine), ""},
    };
    int file = 0;
    for (const auto& [lists, line] : cases) {
        SCOPED_TRACE(lists);
        // A name of its own for each case, because an instance already made for a name is handed
        // out again without reading the new file.
        const std::string kind = "Namesakes" + std::to_string(file++);
        userFiles.write("Presets/" + kind + ".xml",
            "<presets ID=\"" + kind + "\"><preset-format><datasource name=\"opacity\"/></preset-format>" + lists
                + "</presets>");
        // The result is not needed: asking for the instance is what reads the file and logs the
        // line.
        PresetsSerializer::Instance(kind);
        if (line.empty())
            EXPECT_THAT(takeLog(), IsEmpty());
        else
            EXPECT_THAT(takeLog(), ElementsAre(userFiles.path("Presets/" + kind + ".xml") + ": " + line));
    }
}

// A mark other than "true" is no mark, however the user meant it: told once, as the file is read.
TEST_F(PresetsTest, AMarkThatIsNeitherTrueNorFalseIsToldAndIsNoMark)
{
    // Only the exact text counts, so a leading space or capitals are enough to void a mark.
    userFiles.write("Presets/Marks.xml", R"(<presets ID="Marks"><preset-format protected=" true"/>
        <preset-list protected="yes"><preset name="Soft" default="TRUE"/><preset name="Hard" default="true"/></preset-list>
        </presets>)");
    PresetsSerializer& presets = *PresetsSerializer::Instance("Marks");
    EXPECT_THAT(takeLog(),
        ElementsAre(userFiles.path("Presets/Marks.xml")
            + R"(: "protected" of a preset-format " true", "protected" of a preset-list "yes", "default" of the )"
              R"(preset "Soft" "TRUE" are neither "true" nor "false", and taken as false.)"));
    // Soft comes first and would be the default if TRUE were accepted.
    EXPECT_EQ(presets.getDefault(), L"Hard");
    std::vector<DataBinding::WString> protectedNames;
    presets.GetProtectedPresetListNames(&protectedNames);
    EXPECT_THAT(protectedNames, IsEmpty());
}

TEST_F(PresetsTest, APresetsFolderThatIsAFileIsTold)
{
    // The fixture has already made this folder, and a file cannot take its name until it is gone.
    std::filesystem::remove_all(userFiles.path("Presets"));
    userFiles.write("Presets", "not a folder");
    PresetsSerializer& presets = *PresetsSerializer::Instance("Brush");
    EXPECT_THAT(takeLog(),
        ElementsAre("The presets folder " + userFiles.path("Presets")
            + " is not a folder, so the presets of \"Brush\" cannot be read."));
    EXPECT_THAT(presetNames(presets), IsEmpty());
    // Neither a second request nor finalizing may replace the file that stands in the folder's
    // place; its text is compared afterwards.
    PresetsSerializer::Instance("Brush");
    PresetsSerializer::FinalizeInstances();
    EXPECT_EQ(userFiles.read("Presets"), "not a folder");
}

TEST(PresetsAcrossRunsTest, SettingAndPresetBothComeBack)
{
    const TemporaryFolder uiFiles;
    const TemporaryFolder userFiles;
    uiFiles.write("StringData.xml", R"(<category key="General"><string key="Percent" value="%"/></category>)");
    userFiles.write(kBrushFile, kBrushPresets);
    // One run of the program: the host lives only for the call, so a second run knows just what
    // the first left in the folders. Opacity starts at 1 both times, which means that another
    // value in the second run was restored.
    const auto run = [&](auto story) {
        Example::Host host(uiFiles.path(), userFiles.path());
        Framework::PercentDataFormatter percent;
        story(host.addSource("opacity", 1.0f, true), percent, *PresetsSerializer::Instance("Brush"));
    };

    run([](auto& opacity, auto& percent, auto& presets) {
        // The preset takes the value parsed from 25.5 and the source moves on to 0.8, so the
        // setting and the preset cannot be mistaken for each other in the next run.
        percent.parse(L"25.5", &opacity);
        presets.AddNamedPreset(L"Soft");
        opacity = 0.8f;
    });
    run([](auto& opacity, auto& percent, auto& presets) {
        // The setting is checked before Soft is selected, since the selection overwrites it. The
        // text must then read 25.5 again, without stray digits from storing the float.
        EXPECT_EQ(opacity.getValue(), 0.8f);
        EXPECT_TRUE(presets.SelectNamedPreset(L"Soft"));
        EXPECT_EQ(percent.represent(&opacity, nullptr), L"25.5%");
    });
}

} // namespace
} // namespace Tavon::Ardenix::Testing
