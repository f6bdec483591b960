/*
 * Drives one factory through creation, initialization, loading, broadcasts, lookups, shutdown and
 * a new start, and checks the schema that is written from the registry of elements. The tests
 * judge the outcome by looking objects up and by the history that the probes write. That history
 * is one text for the whole process, so a test calls takeHistory() before the step it checks, to
 * drop what its own setup wrote.
 */
#include "Tests/Factory/Probe.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Public/ISystemAccess.h"
#include "Vantaframe/Source/Schema.h"
#include "Vantakit/Public/XmlDocument.h"

namespace Tavon::Ardenix::Testing {

using LifeCycleTest = FactoryTest;

TEST_F(LifeCycleTest, AHostLoadsItsUIEndsTheFrameworkAndDoesItAllAgain)
{
    uiFiles.write("Themes/Test.xml", R"(<ui-theme name="tall"><control type="probe" height="30"/></ui-theme>)");
    uiFiles.write("Templates/Test.xml", R"(
        <templates><template name="cell"><probe id="cell" name="cell" width="10"/></template></templates>)");
    uiFiles.write(
        "Part.xml", R"(<ardenix-ui-include><probe id="part" width="20" tool-tip="Hi"/></ardenix-ui-include>)");
    const auto path = writeUI("Main.xml", R"(
        <probe width="200" height="100" theme="tall">
            <include src="Part.xml"/>
            <template name="cell"><override name="cell" item="width" value="45"/></template>
            <probe id="foreign" os="plan9"/>
        </probe>)");

    // The second pass uses the same files and ids as the first, so an object left over from it
    // would be found by findObjectById("part") before anything is loaded.
    for (int run = 0; run < 2; ++run) {
        EndUserExperience();
        auto* items = CreateUserExperience(&host)->ItemFactory();
        EXPECT_FALSE(items->isUIFrameworkLoaded());
        EXPECT_EQ(items->findObjectById("part"), nullptr);
        items->initialize();
        EXPECT_TRUE(items->isUIFrameworkLoaded());
        ASSERT_TRUE(items->load(path, true, nullptr));

        // Neither element names a height: the 30 comes from the theme "tall", which the outer
        // probe names and which holds for its descendants too. The widths are the included
        // element's own 20, and the 45 with which the override replaces the template's 10.
        for (const auto& [id, width] : {std::pair("part", 20), std::pair("cell", 45)}) {
            const auto* object = items->findObjectById(id);
            ASSERT_TRUE(object) << id;
            EXPECT_EQ(object->getDefaultSize(), Utility::Size(width, 30)) << id;
        }
        EXPECT_EQ(items->findObjectById("foreign"), nullptr);
        EXPECT_EQ(items->findObjectByTooltip(L"Hi"), items->findObjectById("part"));
    }

    EndUserExperience();
    EndUserExperience();
    EXPECT_EQ(_AppServices(), &host);
}

TEST_F(LifeCycleTest, TheUIIsNotLoadedFromShutdownUntilItIsInitializedAgain)
{
    load(R"(<probe id="a"/>)");
    // The whole second tree is deleted by hand, so the factory has to forget its root; otherwise
    // shutdown() would delete it a second time.
    delete &load(R"(<probe id="b"/>)").root();
    load(R"(<probe id="c"/>)");
    Probe::takeHistory();

    factory().shutdown();
    EXPECT_EQ(Probe::takeHistory(), "a:delete c:delete");
    EXPECT_FALSE(factory().isUIFrameworkLoaded());

    const auto listener = loadOwned(R"(<probe id="listener"/>)");
    factory().registerForNotifications(listener.get());
    factory().reinitialize();
    EXPECT_TRUE(factory().isUIFrameworkLoaded());
    EXPECT_THAT(Probe::takeHistory(), testing::EndsWith("listener:application-loaded"));
    // The factory was given a plain pointer, and the object dies at the end of this test, so the
    // registration has to go first.
    factory().unregisterForNotifications(listener.get());
}

TEST_F(LifeCycleTest, ABroadcastReachesTopLevelTreesThenRegisteredObjectsAndSurvivesDeletions)
{
    auto& ui = load(R"(<probe id="a"><probe id="child"/></probe><probe id="doomed"/><probe id="twice"/>)");
    factory().registerForNotifications(&ui["twice"]);
    // Runs in the middle of the broadcast, once "a" and its child have the message: "doomed" is
    // deleted before its turn and gets none. "twice" hears the first ping once as a top-level tree
    // and once as a registered object.
    ui.get<Probe>("a").onMessage = [&](Framework::AttributeMap&) { delete ui.find("doomed"); };
    Probe::takeHistory();

    factory().notify("ping");
    EXPECT_EQ(Probe::takeHistory(), "a:ping child:ping doomed:delete twice:ping twice:ping");

    factory().unregisterForNotifications(&ui["twice"]);
    factory().notify("ping");
    EXPECT_EQ(Probe::takeHistory(), "a:ping child:ping twice:ping");
}

// The trees are searched in the order they were built, each from its root down.
TEST_F(LifeCycleTest, TheFactoryFindsTopLevelObjectsAsWellAsTheirDescendants)
{
    auto& ui = load(R"(<probe id="palette" tool-tip="P"><probe id="shared" tool-tip="S"/></probe>
        <probe id="shared" tool-tip="S"><probe id="inner" tool-tip="I"/></probe><probe id="last" tool-tip="L"/>)");
    // "shared" stands twice: inside the first tree and as the root of the second. The first tree
    // is searched to its end before the second, so the nested object is the one found.
    const struct {
        std::string id;
        std::wstring tip;
        Framework::IFrameworkObject* expected;
    } cases[] = {{"palette", L"P", &ui.root()}, {"shared", L"S", ui.root().findById("shared")},
        {"inner", L"I", &ui["inner"]}, {"last", L"L", &ui["last"]}, {"none", L"N", nullptr}};
    for (const auto& [id, tip, expected] : cases) {
        EXPECT_EQ(factory().findObjectById(id), expected) << id;
        EXPECT_EQ(factory().findObjectByTooltip(tip), expected) << id;
    }
}

TEST_F(LifeCycleTest, TheLoadedCallbackIsCalledAtOnce)
{
    static int sCalls;
    sCalls = 0;
    framework->SystemAccess()->setLoadedCallback([] { ++sCalls; });
    EXPECT_EQ(sCalls, 1);
}

TEST_F(LifeCycleTest, TheSchemaDescribesEveryElementAndReportsAFailedSave)
{
    const auto path = uiFiles.write("UI.xsd", "");
    ASSERT_TRUE(Framework::Schema::instance()->write(path));
    Utility::XML::Document schema;
    ASSERT_TRUE(schema.load(path));
    using Texts = std::map<std::string, std::string>;
    const Texts expected{{"xmlns:xs", "http://www.w3.org/2001/XMLSchema"},
        {"targetNamespace", "Tavon::Ardenix::Framework"}, {"elementFormDefault", "qualified"},
        {"xmlns", "Tavon::Ardenix::Framework"}};
    EXPECT_EQ(static_cast<const Texts&>(schema.root()->mAttributes), expected);
    auto& definitions = schema.root()->mChildren;

    std::vector<std::string> elements;
    // The schema lists the elements in the order of the registry; the root element "ardenix-ui" is
    // not among the choices and is defined last.
    for (const auto& [name, allocator] : Framework::ItemFactory::registry())
        elements.push_back(name);
    auto* choice = definitions.first()->mChildren.firstOf("xs:choice");
    EXPECT_EQ(choice->mChildren.getAll_string("xs:element", "ref"), elements);
    elements.push_back("ardenix-ui");
    EXPECT_EQ(definitions.getAll_string("xs:element", "name"), elements);

    auto& probe = definitions.get("xs:element", "name", "probe", false)->mChildren.first()->mChildren;
    EXPECT_EQ(probe.first()->mAttributes["ref"], "Object.children");
    const auto* flow = probe.get("xs:attribute", "name", "flow", false);
    ASSERT_TRUE(flow);
    EXPECT_TRUE(definitions.get("xs:simpleType", "name", flow->mAttributes["type"], false));

    // The types stand between the elements and the root element of the language.
    std::vector<std::string> kinds;
    // Runs of one kind are folded into one entry, so the check is on the order of the blocks,
    // however many elements are registered.
    for (const auto& definition : definitions) {
        if (kinds.empty() || kinds.back() != definition->mNodeName)
            kinds.push_back(definition->mNodeName);
    }
    EXPECT_THAT(kinds, testing::ElementsAre("xs:group", "xs:element", "xs:simpleType", "xs:element"));

    const auto again = uiFiles.write("Again.xsd", "");
    ASSERT_TRUE(Framework::Schema::instance()->write(again));
    EXPECT_EQ(uiFiles.read("Again.xsd"), uiFiles.read("UI.xsd"));

    EXPECT_FALSE(Framework::Schema::instance()->write("/no/such/folder/UI.xsd"));
    EXPECT_TRUE(logged("UI.xsd"));
}

} // namespace Tavon::Ardenix::Testing
