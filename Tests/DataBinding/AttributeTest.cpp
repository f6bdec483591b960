/*
 * Checks how a control's attributes read XML text, either as a plain value or as the name of a
 * host data source, and how they pass changes on. A small control registers five attributes with
 * itself, fills them from a parsed element and records the source of each change it hears of. The
 * tests then write from both sides, through the attribute and through the source, and compare what
 * each holds. Sources and responders are found by name, so they are created before the control
 * that names them. Later tests cover destruction in the middle of a notification, names registered
 * twice and the generated schema.
 */
#include "DataBinding/Client/Attribute.h"
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/EventResponder.h"
#include "Tests/Support/HostTest.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/XmlDocument.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavon::Ardenix::DataBinding {
namespace {

using Framework::FlowDirection;
using testing::ElementsAre;
using Utility::XML::Node;

static_assert(sizeof(Attribute<double>) <= 6 * sizeof(void*), "every control has dozens of attributes");

// Members are destroyed in reverse order, so the attributes go before the changes and action that
// their handler uses. The constructor body runs once all the attributes are registered, which is
// why initAttributes can already fill them there.
struct Control : Attributable, IEventSender {
    explicit Control(const std::string& xmlAttributes = {})
    {
        Utility::XML::Document document;
        document.loadFromMemory("<control " + xmlAttributes + "/>");
        // The document ends with this constructor, so the map is kept in a member for the tests to
        // read.
        element = document.root()->mAttributes;
        initAttributes(element);
        _AppServices()->connectEvent(element["onClick"], &click);
    }

    void onChanged(const IDataSource* source)
    {
        changes.push_back(source);
        // The action may destroy this control. It is moved into a local first, so the function
        // outlives the member it came from, and nothing of the control is touched after the call.
        // It also runs for one change only.
        if (const auto once = std::exchange(action, nullptr))
            once();
    }

    AttributeMap element;
    std::vector<const IDataSource*> changes;
    std::function<void()> action;

    Attribute<bool, Control> enabled{"enabled", true, this, this, &Control::onChanged};
    Attribute<std::wstring, Control> caption{"caption", L"", this, this, &Control::onChanged};
    Attribute<Utility::UnitValue<int>> width{"width", Utility::kNotSet, this};
    Attribute<FlowDirection> flow{"flow", FlowDirection::None, this};
    Attribute<std::string> id{"id", "", this};
    EventClick click;
};

struct ClickResponder : EventResponder {
    using EventResponder::EventResponder;
    void onClick(const IEventSender* sender, const IEventArguments*) override
    {
        // The temporary keeps the function alive while it runs, even if it deletes this responder.
        // An action must be set before each click: an empty std::function throws when called.
        std::exchange(action, nullptr)(sender);
    }
    std::function<void(const IEventSender*)> action;
};

using AttributeTest = Testing::HostTest;

TEST_F(AttributeTest, PlainTextsAreAppliedInNameOrder)
{
    Control control(R"(width="value:5;minimum:8;" enabled="false" flow="grid" caption="Crème" other="x")");

    // The value 5 lies below its own minimum of 8 and is raised to it.
    EXPECT_EQ(control.width.getValue(), 8);
    EXPECT_EQ(control.flow.getValue(), FlowDirection::Grid);
    EXPECT_EQ(control.caption.getValue(), L"Crème");
    // The XML gives enabled before caption, but the reports come in name order. Width and flow
    // have no change handler and so add nothing.
    EXPECT_THAT(control.changes, ElementsAre(control.caption.getDataSource(), control.enabled.getDataSource()));
    EXPECT_EQ(control.element.at("id"), "");

    EXPECT_EQ(control.flow.getDataSource()->getValue(), FlowDirection::Grid);
    *control.flow.getDataSource() = FlowDirection::Fill;
    EXPECT_TRUE(control.flow == FlowDirection::Fill);

    // Both texts equal the defaults, true and the empty string, so no change is reported.
    EXPECT_THAT(Control(R"(enabled="true" caption="")").changes, ElementsAre());
    EXPECT_EQ(Control(R"(caption="General|Absent")").caption.getValue(), L"?Absent?");
    EXPECT_THROW(Control(R"(enabled="maybe")"), TavPref::Detail::BadConversion);
}

TEST_F(AttributeTest, TheMapGainsAnEmptyEntryForEachAttributeItLacksAndEachNameLookedFor)
{
    Control control;
    AttributeMap element{{"flow", "fill"}, {"other", "x"}};
    control.initAttributes(element);
    EXPECT_EQ(element.lookFor("pad-left"), "");
    EXPECT_TRUE(element.contains("caption"));
    EXPECT_EQ(element.valueOf("width"), "");
    // Unlike lookFor, count makes no entry, so at still throws for the same name.
    EXPECT_EQ(element.count("absent"), 0u);
    EXPECT_THROW(element.at("absent"), std::out_of_range);
    element.at("id") = "given";

    const AttributeMap expected{{"caption", ""}, {"enabled", ""}, {"flow", "fill"}, {"id", "given"}, {"other", "x"},
        {"pad-left", ""}, {"width", ""}};
    const AttributeMap copy = element;
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(element.size(), expected.size());
    EXPECT_EQ(element.erase("caption"), 1u);
    EXPECT_FALSE(element.contains("caption"));
    AttributeMap moved = std::move(element);
    EXPECT_TRUE(element.empty());
    EXPECT_FALSE(element.contains("width"));
    // Seven entries less the erased caption leave six; the forty names below bring them to 46.
    EXPECT_EQ(moved.size(), expected.size() - 1);

    // Past the names it keeps, a map makes the entries looked for at once.
    std::vector<std::string> names;
    for (int index = 0; index < 40; ++index)
        names.push_back("looked-for-" + std::to_string(10 + index));
    for (const std::string& name : names)
        EXPECT_EQ(moved.lookFor(name.c_str()), "");
    for (const std::string& name : names)
        EXPECT_TRUE(moved.contains(name)) << name;
    EXPECT_EQ(moved.size(), expected.size() - 1 + names.size());

    // A value that does not convert ends the pass with the entries of the names before it.
    AttributeMap bad{{"enabled", "maybe"}, {"zeta", "z"}};
    // Caption comes before enabled and has its entry by the time "maybe" throws. Flow, id and
    // width come after it and get none; zeta was there from the start.
    EXPECT_THROW(control.initAttributes(bad), TavPref::Detail::BadConversion);
    EXPECT_EQ(bad, (AttributeMap{{"caption", ""}, {"enabled", "maybe"}, {"zeta", "z"}}));
}

TEST_F(AttributeTest, ARegistryOfHundredsOfAttributesReadsAsASmallOneDoes)
{
    // Registries keep the names they are given, as they would keep literals.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        // Starting at 1000 gives each number four digits, so name order and numeric order agree
        // from n1000 to n1299.
        for (int index = 0; index < 300; ++index)
            result.push_back("n" + std::to_string(1000 + index));
        return result;
    }();
    Control control;
    // Declared after the control, so the attributes are destroyed while the registry they belong
    // to still exists.
    std::vector<std::unique_ptr<Attribute<int>>> many;
    for (const std::string& name : names)
        many.push_back(std::make_unique<Attribute<int>>(name.c_str(), 0, &control));

    AttributeMap element{{"n1000", "1"}, {"n1150", "2"}, {"n1299", "3"}, {"caption", "C"}};
    control.initAttributes(element);
    EXPECT_EQ(many[0]->getValue(), 1);
    EXPECT_EQ(many[150]->getValue(), 2);
    EXPECT_EQ(many[299]->getValue(), 3);
    EXPECT_EQ(control.caption.getValue(), L"C");
    // The control's own five attributes add to the 300; the four entries given at the start are
    // among these names.
    EXPECT_EQ(element.size(), 300u + 5u);
}

TEST_F(AttributeTest, ABoundAttributeAndTheHostHearEachOther)
{
    DataSource<bool> ready("ready", false), other("other", true);
    Control control(R"(enabled="data-source:ready;")"), twin(R"(enabled="data-source:ready")");
    EXPECT_FALSE(control.enabled.getValue());
    // Binding moved enabled from its default of true to the source's false, yet the handler was
    // not called.
    EXPECT_THAT(control.changes, ElementsAre());

    ready = true;
    EXPECT_TRUE(control.enabled.getValue());
    control.enabled = false;
    EXPECT_FALSE(ready.getValue());
    // The twin hears both writes, the host's and the one made through the other control's
    // attribute.
    EXPECT_THAT(twin.changes, ElementsAre(&ready, &ready));

    control.changes.clear();
    control.enabled.fromString("data-source:other");
    ready = true;
    control.enabled.fromString("0");
    // The write to ready is not heard, since the attribute has moved to other.
    EXPECT_THAT(control.changes, ElementsAre(&other));
}

TEST_F(AttributeTest, BindingTextsNameTheirSources)
{
    // Leading spaces are dropped and trailing ones kept. One exclamation mark is taken off, so
    // "!!a;" looks for a source named "!a".
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"data-source:a;b;c", "a;b"},
        {L"data-source:   a ", "a "},
        {L"data-source:proxy:a;b", "proxy:a;b"},
        {L"data-source: !!a;", "!a"},
    };
    for (const auto& [text, name] : cases) {
        DataSource<int> source(name, 0);
        EXPECT_EQ(Attribute<int>("n", 0, nullptr).bind(text), &source) << name;
    }
}

TEST_F(AttributeTest, OnlyAnObjectsOwnFlagsBindInverted)
{
    DataSource<bool> busy("busy", false);
    Attribute<bool, Framework::Object> enabled("enabled", false, nullptr);
    enabled.fromString("data-source:!busy");
    EXPECT_TRUE(enabled.getValue());
    // The same text on a flag owned by Control follows busy without inverting it, and so reads
    // false.
    EXPECT_FALSE(Control(R"(enabled="data-source:!busy")").enabled.getValue());

    enabled = false;
    // Inversion works for writes too: false written to the attribute stores true in busy.
    EXPECT_TRUE(busy.getValue());

    enabled.fromString("data-source:busy");
    EXPECT_TRUE(enabled.getValue());
    enabled.fromString("data-source:!absent");
    // A missing source reads as false, and the exclamation mark does not turn that into true.
    EXPECT_FALSE(enabled.getValue());
}

TEST_F(AttributeTest, WithoutASourceAnAttributeReadsNothingAndDropsWrites)
{
    DataSource<bool> ready("ready", true), finalized("finalized", true);
    DataSource<int> number("number", 0);
    for (const std::string text :
        {"data-source:", " data-source:ready", "data-source:absent", "data-source:finalized", "data-source:number"}) {
        Control control("enabled='" + text + "'");
        // This source is finalized while the control is already bound to it, unlike the other
        // cases, which fail from the start.
        if (text.ends_with("finalized"))
            finalized.finalize();
        control.enabled = true;
        // The default is true, so false shows that neither the default nor the write just made is
        // read.
        EXPECT_FALSE(control.enabled.getValue()) << text;
        EXPECT_EQ(control.enabled.getDataSource(), nullptr) << text;

        number = number.getValue() + 1;
        // An int source gives a bool attribute no value and no data source, but its change still
        // reaches the handler once.
        EXPECT_EQ(control.changes.size(), text.ends_with("number") ? 1u : 0u) << text;
    }
}

TEST_F(AttributeTest, ProxyAndAutomaticTextsAreHeldBackButCaptionsAreNot)
{
    Control control(R"(enabled="data-source:automatic-size" flow="proxy" id="proxy:a" caption="Save automatically")");
    control.enabled.fromString("proxy-dispatcher:x");
    // Had either text been tried as a binding, the missing source would make this read false; the
    // default of true remains.
    EXPECT_TRUE(control.enabled.getValue());
    EXPECT_EQ(control.id.getValue(), "proxy:a");
    EXPECT_EQ(control.caption.getValue(), L"Save automatically");
    EXPECT_EQ(Control(R"(caption="proxy server")").caption.getValue(), L"proxy server");
    EXPECT_EQ(Control(R"(caption="proxy:a")").caption.getValue(), L"");
}

TEST_F(AttributeTest, ControlSourceAndResponderGoInAnyOrderAtAnyTime)
{
    enum Moment { Idle, InChange, InClick };
    // The letters must start sorted, as next_permutation stops after the last order: six orders at
    // three moments make 18 runs.
    std::string order = "crs";
    do {
        for (const Moment moment : {Idle, InChange, InClick}) {
            auto source = std::make_unique<DataSource<bool>>("ready", false);
            auto responder = std::make_unique<ClickResponder>("pressed");
            auto control = std::make_unique<Control>(R"(enabled="data-source:ready" onClick="pressed")");
            const auto destroyAll = [&] {
                for (const char victim : order)
                    victim == 'c' ? control.reset() : victim == 'r' ? responder.reset() : source.reset();
            };

            if (moment == InChange) {
                control->action = destroyAll;
                // Ready goes from false to true, so destroyAll runs inside this assignment and may
                // delete the attribute being written.
                control->enabled = true;
            } else if (moment == InClick) {
                responder->action = [&](const IEventSender* sender) {
                    // The sender is compared before anything is destroyed, while control still
                    // points to it.
                    EXPECT_EQ(sender, control.get());
                    destroyAll();
                };
                control->click.fireEvent(control.get());
            } else {
                destroyAll();
            }
            EXPECT_EQ(host.findResponder("pressed"), nullptr) << order << moment;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(AttributeTest, ALaterAttributeHidesItsNamesake)
{
    Control control;
    {
        Attribute<int> later("flow", 0, &control);
        AttributeMap element{{"flow", "7"}};
        control.initAttributes(element);
        EXPECT_EQ(later.getValue(), 7);
        EXPECT_EQ(control.getAttributeByName("flow"), &later);
    }
    // With the later attribute gone, the name leads to the control's own again.
    EXPECT_EQ(control.getAttributeByName("flow"), &control.flow);
    EXPECT_FALSE(control.containsAttribute("flo"));
}

TEST_F(AttributeTest, TheSchemaDeclaresEachAttributeAndDefinesEachTypeOnce)
{
    Control control;
    Attribute<Framework::AnchorStyle> anchor("anchor", {}, &control);
    Node declarations, repeated;
    std::map<std::string, Node*> types;
    control.createSchema(&declarations, &types);
    const auto firstTypes = types;
    control.createSchema(&repeated, &types);
    // The second pass finds each type in the map and neither adds nor replaces a node.
    EXPECT_EQ(types, firstTypes);

    EXPECT_THAT(declarations.mChildren.getAll_string("xs:attribute", "type"),
        ElementsAre("AnchorStyle", "xs:string", "xs:boolean", "FlowDirection", "xs:string",
            "Object.attributeType.UnitValueLong"));

    Node schema;
    // The map holds bare pointers. Each node passes to the schema here, which must outlive the
    // lookups through types below.
    for (const auto& [name, definition] : types)
        EXPECT_EQ(schema.mChildren.insert(std::unique_ptr<Node>(definition))->mAttributes["name"], name);
    const auto facets = [&](const char* type, const char* facet) {
        return types.at(type)->mChildren.first()->mChildren.getAll_string(facet, "value");
    };
    EXPECT_THAT(facets("AnchorStyle", "xs:enumeration"),
        ElementsAre("none", "top", "left", "right", "bottom", "h-center", "v-center"));
    // The fifth pattern accepts digits, optional spaces and "%w", as in "50 %w".
    EXPECT_EQ(facets("Object.attributeType.UnitValueLong", "xs:pattern").at(4), "([0-9])*([ ])*%w");
}

} // namespace
} // namespace Tavon::Ardenix::DataBinding
