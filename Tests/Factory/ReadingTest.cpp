/*
 * Loads UI files into trees of probes and checks what the factory builds, in which order, who owns
 * it and what it logs. A test typically writes a file, loads it, compares the tree with outline()
 * and reads the log with takeLog(). Trees from loadOwned() belong to the test, while those from
 * the fixture's load() stay with the factory and go at shutdown. Other tests cover the bounds that
 * end a load, and hosts that pass or read attributes with a std::map instead of an AttributeMap.
 */
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/ControlTheme.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Images/Cocoa_ImageButton.h"

#include <filesystem>
#include <sys/stat.h>

namespace Tavon::Ardenix::Testing {

using Framework::AttributeMap;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using ReadingTest = FactoryTest;

TEST_F(ReadingTest, ObjectsGoThroughTheirLifeCycleInDocumentOrder)
{
    load(R"(<probe id="a"><probe id="b"/></probe>)");
    // Children are built between the create and the post of their parent, so postCreate() of "a"
    // runs with "b" complete.
    EXPECT_EQ(Probe::takeHistory(), "a:init a:pre a:create b:init b:pre b:create b:post a:post");
}

TEST_F(ReadingTest, ChildrenOfASkippedElementTakeItsPlace)
{
    // "on" has a default of true and "off" has none, so "b" is built and "disabled" is not.
    // "foreign" is meant for another system and "Probe" is no registered name, because case
    // counts; each is dropped and its children move up, "a" into "box" and "b" into "top".
    host.setDefault("on", "true");
    auto top = loadOwned(R"(
        <probe id="top">
            <probe id="box"><probe id="foreign" os="plan9"><probe id="a"/></probe></probe>
            <Probe id="unknown"><probe id="b" enable-key="on"/></Probe>
            <probe id="disabled" enable-key="off"/>
        </probe>
        <probe id="last" os="plan9"/>)");

    ASSERT_TRUE(top);
    EXPECT_EQ(outline(*top), "top(box(a) b)");
    EXPECT_THAT(Probe::takeHistory(), testing::EndsWith("a:post box:post b:init b:pre b:create b:post top:post"));
}

TEST_F(ReadingTest, OnlyWhatStandsInTheRootIsBuilt)
{
    const std::string other = uiFiles.write("Other.xml", R"(<other><probe id="a"/></other>)");
    EXPECT_EQ(factory().load(other), nullptr);
    EXPECT_THAT(takeLog(),
        ElementsAre("The UI file \"" + other + "\" is not read: its root element is <other>, not <ardenix-ui>."));
    EXPECT_EQ(factory().load("/no/such/file.xml"), nullptr);
    EXPECT_EQ(Probe::takeHistory(), "");
}

TEST_F(ReadingTest, IncludesAreRelativeToTheOutermostFile)
{
    uiFiles.write(
        "Parts/A.xml", R"(<ardenix-ui-include><probe id="a"/><include x="Parts/B.xml"/></ardenix-ui-include>)");
    uiFiles.write("Parts/B.xml", R"(<ardenix-ui-include><probe id="b"/></ardenix-ui-include>)");

    // A.xml lies in Parts and yet names its neighbour "Parts/B.xml", because paths count from the
    // folder of Owned.xml. An include may give its path as x as well as src, one without a path is
    // skipped without a line, and B.xml is read twice, once through A.xml and once directly, which
    // gives "top(a b b)".
    auto top = loadOwned(R"(
        <probe id="top">
            <include src="Parts/A.xml"/><include/><include src="Missing.xml"/><include src="Parts/B.xml"/>
        </probe>)");
    ASSERT_TRUE(top);
    EXPECT_EQ(outline(*top), "top(a b b)");
    // Named by the file that names it, and by the line.
    EXPECT_THAT(takeLog(),
        ElementsAre(AllOf(HasSubstr("Owned.xml, line 3: "), HasSubstr("\"" + uiFiles.path("Missing.xml") + "\""))));
}

TEST_F(ReadingTest, AFileThatIncludesItselfIsBuiltOnce)
{
    auto top = loadOwned(R"(<probe id="top"><include src="./Owned.xml"/><probe id="a"/></probe>)");
    ASSERT_TRUE(top);
    EXPECT_EQ(outline(*top), "top(a)");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Owned.xml\" is not included again")));
}

// Each of these once ran out of stack, time or memory, and each gives up its whole load with one line.
TEST_F(ReadingTest, IncludesAreBoundedInDepthAndNumberAndArePlainFiles)
{
    // Writes a file that includes the next level the given number of times. Forty levels with one
    // include each pass the depth bound of 32; six levels with ten each would read over a million
    // files and pass the bound of 1000.
    const auto writeIncluding = [&](const std::string& folder, int level, int times) {
        std::string includes;
        for (int i = 0; i < times; ++i)
            includes += "<include src=\"" + folder + std::to_string(level + 1) + ".xml\"/>";
        uiFiles.write(
            folder + std::to_string(level) + ".xml", "<ardenix-ui-include>" + includes + "</ardenix-ui-include>");
    };
    for (int level = 0; level < 40; ++level)
        writeIncluding("Chain/", level, 1);
    // Each file is read in place each time it stands: a million reads.
    for (int level = 0; level < 6; ++level)
        writeIncluding("Fan/", level, 10);
    uiFiles.write("Fan/6.xml", R"(<ardenix-ui-include><probe/></ardenix-ui-include>)");
    const std::string pipe = uiFiles.path("Pipe.xml");
    // Nothing writes to this pipe, so opening it to read would wait without end; the kind of file
    // has to be checked first.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const std::string large = uiFiles.write("Large.xml", "<ardenix-ui-include>");
    // 32U << 20U is 33,554,432, so the file is one byte past the limit.
    std::filesystem::resize_file(large, (32U << 20U) + 1);

    const struct {
        std::string included;
        std::string fault;
        bool endsTheLoad;
    } inputs[] = {
        {"Chain/0.xml", "files open each other deeper than 32 levels", true},
        {"Fan/0.xml", "one load reads at most 1000 files", true},
        // Nothing of them is read, as of a missing file.
        {"Pipe.xml", "\"Pipe.xml\" is not included: it is not a regular file.", false},
        {"Large.xml", "\"Large.xml\" is not included: it is larger than 32 MB.", false},
    };
    for (const auto& [included, fault, endsTheLoad] : inputs) {
        SCOPED_TRACE(included);
        const auto top =
            loadOwned("<probe id=\"top\"><include src=\"" + included + "\"/><probe id=\"after\"/></probe>");
        EXPECT_EQ(top == nullptr, endsTheLoad);
        EXPECT_TRUE(endsTheLoad || (top && outline(*top) == "top(after)"));
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(fault)));
    }
    Probe::takeHistory();
}

TEST_F(ReadingTest, TreesAreBoundedInDepthAndSize)
{
    const auto nested = [](int depth) {
        std::string markup;
        for (int level = 0; level < depth; ++level)
            markup += "<probe>";
        for (int level = 0; level < depth; ++level)
            markup += "</probe>";
        return markup;
    };
    EXPECT_NE(loadOwned(nested(2000)), nullptr);
    EXPECT_EQ(loadOwned(nested(2001)), nullptr);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("<probe> is not built: objects nest at most 2000 levels deep.")));

    std::string wide;
    for (int count = 0; count < 20'000; ++count)
        wide += "<probe/>";
    // "<probe/>" is 8 characters, so substr(8) drops one of the 20,000: 19,999 and the outer probe
    // make exactly the limit. The next load keeps all of them and is one object over.
    EXPECT_NE(loadOwned("<probe>" + wide.substr(8) + "</probe>"), nullptr);
    EXPECT_EQ(loadOwned("<probe>" + wide + "</probe>"), nullptr);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("<probe> is not built: one load builds at most 20000 objects.")));
    Probe::takeHistory();
}

TEST_F(ReadingTest, CallerAttributesWinOverThoseOfTheFirstElementOnly)
{
    auto& ui = load(R"(<probe id="parent"/>)");
    const auto path = writeUI("Part.xml", R"(<probe id="own" caption="Own" x="3"><probe id="child"/></probe>)");
    AttributeMap attributes{{"id", "given"}, {"caption", ""}};

    // The caller's "id" and its empty "caption" both replace what the file says, so an empty text
    // counts as given. "x" is not in the caller's map and keeps the file's 3, and the child gets
    // nothing.
    auto* top = factory().load(path, &ui.root(), attributes);

    EXPECT_EQ(top, ui.find("given"));
    EXPECT_EQ(outline(ui.root()), "parent(given(child))");
    EXPECT_EQ(ui.get<Probe>("given").given, (AttributeMap{{"id", "given"}, {"caption", ""}, {"x", "3"}}));
}

TEST_F(ReadingTest, CallerAttributesGoToTheFirstElementReadThoughItIsIncludedOrFilteredOut)
{
    uiFiles.write("Parts/First.xml", R"(<ardenix-ui-include><probe id="included"/></ardenix-ui-include>)");
    // In the second case the filtered element uses up the caller's attributes: "own" keeps its id,
    // and no object is called "given".
    const std::pair<const char*, const char*> cases[] = {
        {R"(<include src="Parts/First.xml"/><probe id="own"/>)", "parent(given own)"},
        {R"(<probe id="foreign" os="plan9"/><probe id="own"/>)", "parent(own)"},
    };
    for (const auto& [markup, tree] : cases) {
        auto& parent = load(R"(<probe id="parent"/>)").root();
        AttributeMap attributes{{"id", "given"}};
        EXPECT_NE(factory().load(writeUI("Part.xml", markup), &parent, attributes), nullptr) << markup;
        EXPECT_EQ(outline(parent), tree) << markup;
    }
}

TEST_F(ReadingTest, EachMapHoldsItsOwnTextsAndAnEmptyEntryForEveryNameLookedFor)
{
    auto& ui = load(R"(
        <probe id="first" caption="A caption longer than a short string" width="40" tool-tip="Tip" flow="fill"/>
        <probe id="bare"/>
        <probe id="captioned" caption="C"/>)");
    const AttributeMap& first = ui.get<Probe>("first").read;
    const AttributeMap& bare = ui.get<Probe>("bare").read;
    const AttributeMap& captioned = ui.get<Probe>("captioned").read;

    EXPECT_EQ(first.at("caption"), "A caption longer than a short string");
    // A name that the object asked for is an entry even if the element does not give it, with an
    // empty text. "bare" stands between two elements with captions, so a text carried over from a
    // neighbour would show here.
    for (const auto& [name, text] : bare)
        EXPECT_EQ(text, name == "id" ? "bare" : "") << name;
    for (const char* name : {"caption", "tool-tip", "width", "x", "pad-left", "use-layout-rounding"})
        EXPECT_TRUE(bare.contains(name)) << name;
    EXPECT_EQ(captioned.at("caption"), "C");
    // The names that the elements give are among those looked for, so giving them adds no entry
    // and the three maps are of one size.
    EXPECT_EQ(first.size(), bare.size());
    EXPECT_EQ(captioned.size(), bare.size());
}

TEST_F(ReadingTest, AFaultyFileGivesNullAndOneLogLineAndTheNextLoadWorks)
{
    uiFiles.write("Broken.xml", "<ardenix-ui-include>\n<probe>\n<probe");
    // Each fault comes when "top" has been begun: a value that cannot be read, a file cut off
    // inside a template's use, and an included file cut off in its third line. The load has to
    // delete what it has built, which the history shows as "top:delete".
    const struct {
        const char* text;
        const char* file;
        const char* detail;
    } cases[] = {
        {"<ardenix-ui><probe id='top'>\n<probe weight='heavy'/></probe></ardenix-ui>", "Bad.xml", "line 2: <probe>"},
        {"<ardenix-ui>\n\n<probe id='top'><template name='row'><var", "Bad.xml", "3"},
        {"<ardenix-ui><probe id='top'><include src='Broken.xml'/></probe></ardenix-ui>", "Broken.xml", "3"},
    };
    for (const auto& [text, file, detail] : cases) {
        SCOPED_TRACE(text);
        const auto path = uiFiles.write("Bad.xml", text);

        EXPECT_EQ(factory().load(path), nullptr);
        EXPECT_THAT(takeLog(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(detail))));
        EXPECT_THAT(Probe::takeHistory(), HasSubstr("top:delete"));

        EXPECT_FALSE(factory().load(path, true, nullptr));
        EXPECT_EQ(takeLog().size(), 1u);
        EXPECT_EQ(outline(load(R"(<probe id="a"><probe id="b"/></probe>)").root()), "a(b)");
    }
}

// A file that is refused is told by its fault alone, not also by what was told of its elements before the fault, nor of
// those of the files that it includes. What is told of another file read meanwhile, such as a theme, stays.
TEST_F(ReadingTest, ARefusedFileIsToldByItsFaultAlone)
{
    const std::string theme = userFiles.path("UI/Themes/Mine.xml");
    const std::string kThemeLine = "the theme gives <probe> the width \"-5\", which is not taken";
    uiFiles.write("Told.xml", R"(<ardenix-ui-include><probe width="abc"/></ardenix-ui-include>)");
    uiFiles.write("Broken.xml", "<ardenix-ui-include>\n<probe width='abc'/>\n<probe");
    // told holds a part of each expected log line, in order. The width "abc" is told in the last
    // case, where the file is read to its end, and is missing from the others, where a fault ends
    // the reading. The theme's line stays because it belongs to a file of its own.
    const struct {
        const char* text;
        bool isRead;
        std::vector<std::string> told;
        bool readsATheme = false;
    } cases[] = {
        {"<probe id='top' width='abc'>\n<probe weight='\xFF'/></probe>", false,
            {"Bad.xml\" cannot be read (line 2: not"}},
        {"<probe id='top'><include src='Told.xml'/>\n<probe id='\xFF'/></probe>", false, {"Bad.xml\" cannot be read"}},
        {"<probe id='top' width='abc'><include src='Broken.xml'/></probe>", false,
            {"Broken.xml\" cannot be read (line 3"}},
        {"<probe id='top' width='abc'>\n<probe weight='heavy'/></probe>", false, {"line 2: <probe> is not built"}},
        {"<probe id='top' theme='mine'>\n<probe weight='\xFF'/></probe>", false,
            {kThemeLine, "Bad.xml\" cannot be read"}, true},
        {"<probe id='top' width='abc'><include src='Told.xml'/></probe>", true,
            {"Bad.xml, line 1: <probe> is given the width", "Told.xml, line 1: <probe> is given the width"}},
    };
    for (const auto& [text, isRead, told, readsATheme] : cases) {
        SCOPED_TRACE(text);
        // Drops the themes already read, so that the theme's line appears in the one case that
        // uses it, whatever ran before.
        Framework::ControlThemeSet::finalize();
        std::filesystem::remove(theme);
        if (readsATheme)
            userFiles.write("UI/Themes/Mine.xml",
                R"(<ardenix-ui><ui-theme name="mine"><control type="probe" width="-5"/>)"
                R"(</ui-theme></ardenix-ui>)");
        const std::unique_ptr<Framework::IFrameworkObject> top(factory().load(writeUI("Bad.xml", text)));
        EXPECT_EQ(top != nullptr, isRead);
        std::vector<testing::Matcher<const std::string&>> lines;
        for (const std::string& line : told)
            lines.push_back(HasSubstr(line));
        EXPECT_THAT(takeLog(), testing::ElementsAreArray(lines));
    }
    Framework::ControlThemeSet::finalize();
    Probe::takeHistory();
}

// A load that a bound ends is told by the bound alone, named as the file names what it would read, however many lines
// its files would have written before, and whether they are included or shown by externs.
TEST_F(ReadingTest, ALoadEndedByABoundIsToldByTheBoundAlone)
{
    // Each file opens the next level twice, so the reads double: 1 + 2 + 4 and so on to 2048 makes
    // 4095, past the bound of 1000, while the depth of 12 stays under 32. The missing files named
    // on the way would each write a line, and none of these may appear.
    for (int level = 0; level < 12; ++level) {
        const std::string next = std::to_string(level + 1);
        uiFiles.write("Fan/" + std::to_string(level) + ".xml",
            "<ardenix-ui-include><include src=\"Fan/" + next + ".xml\"/><include src=\"Fan/" + next
                + ".xml\"/><extern id=\"fan-" + next + "\" src=\"Missing.xml\"/></ardenix-ui-include>");
        uiFiles.write("Framework/Ext/" + std::to_string(level) + ".xml",
            "<ardenix-ui><probe><extern id=\"ext-a" + next + "\" src=\"Ext/" + next + ".xml\"/><extern id=\"ext-b"
                + next + "\" src=\"Ext/" + next + ".xml\"/><extern id=\"ext-c" + next
                + "\" src=\"Missing.xml\"/></probe></ardenix-ui>");
    }
    const std::pair<std::string, std::string> cases[] = {
        {R"(<probe id="top"><include src="Fan/0.xml"/></probe>)", "\"Fan/"},
        {R"(<probe id="top"><extern id="ext-0" src="Ext/0.xml"/></probe>)", "\"Ext/"},
    };
    for (const auto& [markup, named] : cases) {
        SCOPED_TRACE(markup);
        EXPECT_EQ(loadOwned(markup), nullptr);
        EXPECT_THAT(takeLog(),
            ElementsAre(AllOf(HasSubstr(", line 1: " + named),
                testing::EndsWith("\" is not read: one load reads at most 1000 files."))));
    }
    Probe::takeHistory();
}

TEST_F(ReadingTest, AnObjectWithABadAttributeLeavesTheTreeAndItsElderSiblingsStay)
{
    auto& parent = load(R"(<probe id="parent"/>)").root();
    // "a" was finished before the fault and stays, "bad" is taken out, and "c" is not reached. The
    // load gives null all the same, so a caller cannot take null to mean an unchanged parent.
    const auto path = writeUI("Bad.xml", R"(<probe id="a"/><probe id="bad" weight="heavy"/><probe id="c"/>)");
    EXPECT_EQ(factory().load(path, &parent), nullptr);
    EXPECT_TRUE(logged("Bad.xml"));

    AttributeMap bad{{"weight", "heavy"}};
    EXPECT_EQ(factory().construct("probe", &parent, bad), nullptr);
    EXPECT_TRUE(logged("<probe>"));
    EXPECT_EQ(outline(parent), "parent(a)");
}

TEST_F(ReadingTest, ConstructKeepsAParentlessObjectUnlessToldOtherwise)
{
    AttributeMap kept{{"id", "kept"}};
    AttributeMap owned{{"id", "owned"}};
    auto* keptObject = factory().construct("probe", nullptr, kept);
    // The last argument false leaves a parentless object to the caller; by default the factory
    // keeps it and deletes it at shutdown. Without the false, both the factory and the pointer
    // here would delete it.
    const std::unique_ptr<Framework::IFrameworkObject> ownedObject(factory().construct("probe", nullptr, owned, false));
    EXPECT_EQ(factory().construct("unknown", nullptr, kept), nullptr);
    EXPECT_THAT(factory().topLevelObjects(), ElementsAre(keptObject));

    Probe::takeHistory();
    factory().shutdown();
    EXPECT_EQ(Probe::takeHistory(), "kept:delete");
}

TEST_F(ReadingTest, AHostsOwnMapSeesEveryEntryTheFrameworkAddedOrChanged)
{
    using HostMap = std::map<std::string, std::string>;
    auto& ui = load(R"(<probe id="parent"/>)");
    Framework::IItemFactory& host = factory();

    HostMap built{{"id", "built"}, {"caption", "Built"}};
    auto* object = host.construct("probe", &ui.root(), built);
    ASSERT_EQ(object, ui.find("built"));
    // construct() writes back to the host's map: it ends with the same entries as the object's
    // own, such as an empty "x" that was only looked for. load() below leaves the caller's map as
    // it was.
    EXPECT_EQ(built, ui.get<Probe>("built").read.toMap());
    EXPECT_EQ(built.at("caption"), "Built");
    EXPECT_EQ(built.at("x"), "");

    HostMap owned{{"id", "owned"}};
    const std::unique_ptr<Framework::IFrameworkObject> ownedObject(factory().construct("probe", nullptr, owned, false));
    ASSERT_TRUE(ownedObject);
    EXPECT_EQ(owned, dynamic_cast<Probe&>(*ownedObject).read.toMap());

    const auto path = writeUI("Part.xml", R"(<probe id="own" x="3"/>)");
    HostMap caller{{"id", "given"}};
    object = factory().load(path, &ui.root(), caller);
    EXPECT_EQ(object, ui.find("given"));
    EXPECT_EQ(ui.get<Probe>("given").given, (AttributeMap{{"id", "given"}, {"x", "3"}}));
    EXPECT_EQ(caller, (HostMap{{"id", "given"}}));

    // Names that are only looked for are entries of the host's map all the same.
    ui.get<Probe>("parent").onMessage = [](AttributeMap& arguments) {
        arguments["answer"] += "a";
        arguments.lookFor("looked-for");
    };
    HostMap arguments{{"asked", "yes"}};
    host.notify("ping", arguments);
    EXPECT_EQ(arguments, (HostMap{{"answer", "a"}, {"asked", "yes"}, {"looked-for", ""}}));
    ui.get<Probe>("parent").notify("ping", arguments);
    // Each of the three calls reaches the callback once and adds one "a" to the same map, so the
    // text grows from the "a" checked above to "aaa".
    factory().notify("ping", arguments);
    EXPECT_EQ(arguments.at("answer"), "aaa");
}

/// Classes of a host that read their attributes with a map of their own, one of them on a control of the framework's.
template <class Base>
struct HostClass : Base {
    using Base::Base;
    void initializeAttributes(std::map<std::string, std::string>& attributes) override
    {
        // Has to come first: the base class adds an empty entry for each name it looks for, and
        // at("x") below would throw without it.
        Framework::Object::initializeAttributes(attributes);
        shade = attributes.at("shade");
        attributes["host-mark"] = "1";
        lookedFor = attributes.at("x").empty() && attributes.count("tool-tip");
    }
    std::string shade;
    bool lookedFor = false;
};
const Framework::ObjectCreator<HostClass<Framework::Object>> sHostObject{"host-object"};
const Framework::ObjectCreator<HostClass<Framework::Cocoa::ImageButton>> sHostImageButton{"host-image-button"};

TEST_F(ReadingTest, AHostsClassReadsItsAttributesWithItsOwnMap)
{
    auto& ui = load(R"(<host-object id="plain" shade="red" flowable="false"/>)"
                    R"(<host-image-button id="button" shade="blue" caption="Hue"/>)");

    auto& plain = ui.get<HostClass<Framework::Object>>("plain");
    EXPECT_EQ(plain.shade, "red");
    EXPECT_TRUE(plain.lookedFor);
    EXPECT_FALSE(plain.isFlowable());

    auto& button = ui.get<HostClass<Framework::Cocoa::ImageButton>>("button");
    EXPECT_EQ(button.shade, "blue");
    EXPECT_EQ(button.getCaption(), L"Hue");

    EXPECT_FALSE(Framework::ObjectCreator<Probe>().takesHostMap());
}

TEST_F(ReadingTest, ParentlessObjectsThatNoCallerGotGoAtShutdown)
{
    const auto top = loadOwned(R"(<probe id="first"/><probe id="second"/>)");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getID(), "second");

    Probe::takeHistory();
    // The load gave back "second"; "first" had no parent and no caller, so the factory keeps it
    // until shutdown. The broadcast does not reach it, as no ping is in the history.
    factory().notify("ping");
    factory().shutdown();
    EXPECT_EQ(Probe::takeHistory(), "first:delete");
}

TEST_F(ReadingTest, LoadDialogFindsItsFileAndDropsWhatIsNoDialog)
{
    // Found by name with or without the ".xml", but not as "Plain.XML", for which nothing is
    // built. The probe is built to the end before it is seen to be no dialog, and is then deleted
    // rather than left to the factory.
    writeUI("Framework/Dialogs/Plain.xml", R"(<probe id="a"/>)");
    for (const auto* name : {L"Plain", L"Plain.xml"}) {
        EXPECT_EQ(factory().loadDialog(name, false), nullptr);
        EXPECT_THAT(Probe::takeHistory(), testing::EndsWith("a:post a:delete"));
    }
    EXPECT_EQ(factory().loadDialog(L"Plain.XML", false), nullptr);
    EXPECT_EQ(Probe::takeHistory(), "");
}

TEST_F(ReadingTest, PaletteBackgroundSetsTheColourTheHostReads)
{
    EXPECT_EQ(factory().getBackgroundColor(), 0xFFB9B9B9);
    // The order matters: the empty text changes nothing and so shows the colour of the case before
    // it. Reading skips leading blanks, takes an optional 0x and stops at the first character that
    // is no hex digit, so "#" gives 0; nine digits are too large and give 0xFFFFFFFF. The last
    // case puts back the colour that the test starts from.
    const std::pair<std::string, unsigned> cases[] = {{"ff808080", 0xFF808080}, {"", 0xFF808080}, {"#ff808080", 0},
        {" 0Xff102030 grey", 0xFF102030}, {"1ff808080", 0xFFFFFFFF}, {"0xFFB9B9B9", 0xFFB9B9B9}};
    for (const auto& [text, color] : cases) {
        load("<palette-background color='" + text + "'/>");
        EXPECT_EQ(factory().getBackgroundColor(), color) << text;
    }
}

} // namespace Tavon::Ardenix::Testing
