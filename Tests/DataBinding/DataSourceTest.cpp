/*
 * Checks how data sources tell listeners of changes, and how they are saved, read and bound. The
 * listeners of the first fixture append their letters to one shared string, so an expected string
 * such as abac shows who was told and in what order, nested notifications included. A listener can
 * also carry an action that changes the source or its listeners while a notification runs. Later
 * tests save values through the test's host, read settings from XML in memory, and tie sources to
 * variables and handlers.
 */
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/Attribute.h"
#include "DataBinding/Client/AttributeBinding.h"
#include "DataBinding/Client/Enumerations.h"
#include "DataBinding/Client/ListDataSource.h"
#include "Tests/Support/HostTest.h"
#include "Vantakit/Public/TextAlignment.h"
#include "Vantakit/Public/Units.h"
#include "Vantakit/Public/XmlDocument.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tavon::Ardenix::DataBinding {
namespace {

using testing::ElementsAre;

/// Adds its letter to the trace when it is told of a change, and then does what the test gave it to do.
struct Listener : IDataListener {
    Listener(std::string& sharedTrace, char ownLetter)
        : trace(sharedTrace)
        , letter(ownLetter)
    {
    }

    void onSourceChanged(const IDataSource*) override
    {
        trace += letter;
        // The action is taken out before it runs, so a nested notification that reaches this
        // listener again adds a letter and stops there.
        if (const auto once = std::exchange(action, nullptr))
            once();
    }

    std::string& trace;
    char letter;
    std::function<void()> action;
};

struct DataSourceTest : Testing::HostTest {
    std::string heardAfter(int value, const IDataListener* origin = nullptr)
    {
        trace.clear();
        source->setValue(value, origin);
        return trace;
    }

    std::string trace;
    std::unique_ptr<TypedDataSource<int>> source = std::make_unique<TypedDataSource<int>>(0);
    // Declared after the trace and the source, so the listeners are destroyed while the trace
    // still exists and before the source goes.
    Listener a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'}, d{trace, 'd'};
};

TEST_F(DataSourceTest, AChangeReachesEveryListenerButItsOriginInOrder)
{
    source->registerForHasChangedNotifications(&c, false);
    source->registerForChangeNotifications(&a, true);
    source->registerForChangeNotifications(&b, false);
    source->registerForChangeNotifications(&a, false);
    EXPECT_EQ(trace, "a");

    // Change listeners are told in order of registration, a twice, and the has-changed listener c
    // last although it registered first. An origin is passed over in either list, with both its
    // registrations if it has two.
    EXPECT_EQ(heardAfter(1), "abac");
    EXPECT_EQ(heardAfter(1), "");
    EXPECT_EQ(heardAfter(2, &a), "bc");
    EXPECT_EQ(heardAfter(3, &c), "aba");

    source->unregisterForChangeNotifications(&a);
    EXPECT_EQ(heardAfter(4), "bc");
    EXPECT_EQ(a.getDataSource(), nullptr);
}

/// Whether writing `next` over `first` tells a listener, and what the source holds afterwards.
template <class T>
std::pair<bool, T> afterWriting(const T& first, const T& next)
{
    TypedDataSource<T> source(first);
    std::string heard;
    Listener listener(heard, 'x');
    source.registerForChangeNotifications(&listener, false);
    source = next;
    return {!heard.empty(), source.getValue()};
}

TEST_F(DataSourceTest, AWriteThatEqualsTheValueByItsTypesRuleStoresNothingAndTellsNobody)
{
    // NaN differs from itself, so writing it again is a change. Minus zero equals zero, so the old
    // value stays, with its sign.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(afterWriting(kNaN, kNaN).first);
    const auto [toldOfMinusZero, zero] = afterWriting(0.0f, -0.0f);
    EXPECT_FALSE(toldOfMinusZero);
    EXPECT_FALSE(std::signbit(zero));

    // Unit values are equal when they read as the same number of pixels, whatever their bounds.
    using Utility::UnitValue;
    // Both read as 10, so the write is dropped together with its maximum. The 50 below is held to
    // 40, which differs from 10 and is told.
    const auto [toldOfBounds, width] = afterWriting(UnitValue<int>(10), UnitValue<int>::parse(L"value:10;maximum:40;"));
    EXPECT_FALSE(toldOfBounds);
    EXPECT_FALSE(width.hasMaximum());
    EXPECT_TRUE(afterWriting(UnitValue<int>(10), UnitValue<int>::parse(L"value:50;maximum:40;")).first);

    // The size of stroke icons takes no part.
    using LibraryDisplayMode::DisplayParams;
    DisplayParams display;
    display.strokeIconSize = 100;
    const auto [toldOfStrokes, shown] = afterWriting(DisplayParams{}, display);
    EXPECT_FALSE(toldOfStrokes);
    EXPECT_EQ(shown.strokeIconSize, DisplayParams{}.strokeIconSize);
    display.listIconSize = 24;
    EXPECT_TRUE(afterWriting(DisplayParams{}, display).first);
}

TEST_F(DataSourceTest, ListenersComeAndGoDuringANotification)
{
    for (Listener* listener : {&a, &b, &c})
        listener->listenTo(source.get(), false);
    a.action = [&] {
        b.stopListening();
        c.listenTo(source.get(), false);
        d.listenTo(source.get(), false);
    };
    // b left before its turn and is not told. c left and came back and still has its turn, while d
    // joined too late for this notification.
    EXPECT_EQ(heardAfter(1), "ac");

    c.action = [&] {
        a.stopListening();
        *source = 3;
    };
    // On hearing 2, c takes a out and writes 3, which tells c and d before the outer notification
    // goes on to d: a, c, then c d, then d.
    EXPECT_EQ(heardAfter(2), "accdd");

    // One that left and came back is told once by a notification nested within, however often it came back: two
    // views of one value that each listen anew when told would otherwise tell each other without end.
    c.action = [&] {
        c.listenTo(source.get(), false);
        c.listenTo(source.get(), false);
    };
    d.action = [&] { *source = 6; };
    // By listening anew, c moves behind d. Then d writes 6, which tells d and c, and the outer
    // notification does not tell c again: c, d, then d c.
    EXPECT_EQ(heardAfter(5), "cddc");
}

TEST_F(DataSourceTest, NoHasChangedListenerIsPassedOver)
{
    for (Listener* listener : {&a, &b, &c})
        source->registerForHasChangedNotifications(listener, false);
    // Taking out a, which has had its turn, must not make c miss its own. Unlike a change
    // listener, d is told although it joins during the notification.
    b.action = [&] {
        a.stopListening();
        source->registerForHasChangedNotifications(&d, false);
    };
    EXPECT_EQ(heardAfter(1), "abcd");
}

TEST_F(DataSourceTest, DestroyingTheSourceEndsItsNotifications)
{
    a.listenTo(source.get(), false);
    b.listenTo(source.get(), false);
    source->registerForHasChangedNotifications(&c, false);
    a.action = [&] { *source = 2; };
    // This runs inside the nested notification of 2, while that of 1 is still waiting. Neither may
    // touch the source afterwards, so b is not told of 1, and c is told of nothing.
    b.action = [&] { source.reset(); };

    EXPECT_EQ(heardAfter(1), "aab");
    EXPECT_EQ(a.getDataSource(), nullptr);
}

TEST_F(DataSourceTest, AListenerOfSeveralSourcesLeavesThemAll)
{
    TypedDataSource<int> second(0), third(0);
    auto listener = std::make_unique<Listener>(trace, 'x');
    for (IDataSource* each : {&second, source.get(), &third})
        each->registerForChangeNotifications(listener.get(), false);

    // The listener still knows the two sources that are left and names the one it registered with
    // last.
    source.reset();
    EXPECT_EQ(listener->getDataSource(), &third);

    // A listener has to leave its sources as it is destroyed, or the writes below would call a
    // dead object.
    listener.reset();
    second = 1;
    third = 1;
    EXPECT_EQ(trace, "");
}

TEST_F(DataSourceTest, ATextAlignmentSourceMergesIntoTheDefaultFromTheStart)
{
    using Utility::TextAlignment;
    DataSource<TextAlignment> style("style", TextAlignment(TextAlignment::kBottom));
    // 0x200 is bottom, and the 0x21 beside it comes from the default. Centre then replaces the 1
    // by 4 and keeps the rest, giving 0x224. Writing that same value again is no change, so a is
    // told once.
    EXPECT_EQ(style.getValue().value(), 0x221u);

    a.listenTo(&style, false);
    style = TextAlignment(TextAlignment::kCenter);
    EXPECT_EQ(style.getValue().value(), 0x224u);
    style = TextAlignment(0x224);
    EXPECT_EQ(trace, "a");

    Attribute<TextAlignment> attribute("text-style", TextAlignment(TextAlignment::kTop), nullptr);
    EXPECT_EQ(attribute.getValue().value(), 0x121u);
    EXPECT_EQ(attribute.getDataSource()->getValue().value(), 0x121u);
}

TEST_F(DataSourceTest, ANamedSourceIsFoundUntilItIsFinalized)
{
    DataSource<int> size("size", 4);
    ASSERT_TRUE(a.listenTo(findDataSource("size"), false));
    EXPECT_THROW(size.fromString(L"big"), TavPref::Detail::BadConversion);
    size.fromString(L"5");
    EXPECT_EQ(trace, "a");

    // Finalizing drops the listeners and the name, but the object can still be written to.
    size.finalize();
    size = 6;
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(findDataSource("size"), nullptr);

    EXPECT_TRUE(size.isSerializable());
    EXPECT_FALSE(DataSource<int*>("", nullptr).isSerializable());
}

TEST_F(DataSourceTest, PersistentSourcesComeBackWithTheirExactValuesUnlessTheyAreNotFinite)
{
    const std::vector<std::wstring> names{L"Crème", L"<b>"};
    // These sources are temporaries, gone at the end of their statements, so what is read later
    // comes from what was saved. With the six digits of ToString, 1234567 would come back as
    // 1234570.
    DataSource<float>("zoom", 0, true) = 1234567.0f;
    DataSource<std::vector<std::wstring>>("recent", {L"1", L"2", L"3"}, true).finalize();
    DataSource<std::vector<std::wstring>>("recent", names, true).finalize();
    DataSource<int>("fleeting", 0, false) = 7;
    DataSource<double>("far", 0, true) = -std::numeric_limits<double>::infinity();
    DataSource<float>("unknown", 0, true) = std::numeric_limits<float>::quiet_NaN();
    // From here the 2 is not saved, while initialize can still read what was saved before.
    host.setPersistenceEnabled(false);
    DataSource<float>("zoom", 0, true) = 2.0f;

    DataSource<float> zoom("zoom", 0, true);
    DataSource<std::vector<std::wstring>> recent("recent", {}, true);
    DataSource<int> fleeting("fleeting", 1, true);
    a.listenTo(&zoom, false);
    // The saved value arrives with initialize, not with construction, so a listener registered in
    // between hears it. The 7 of fleeting was written by a source that was not persistent, so
    // nothing is found and the 1 stays.
    zoom.initialize();
    recent.initialize();
    fleeting.initialize();
    DataSource<double> far("far", 0, true);
    DataSource<double> unknown("unknown", 0, true);
    for (DataSource<double>* source : {&far, &unknown}) {
        try {
            source->initialize();
            ADD_FAILURE() << source->getName() << " is read";
        } catch (const TavPref::Detail::BadStoredValue& refused) {
            EXPECT_STREQ(refused.reason(), "is not a finite number") << source->getName();
        }
    }

    EXPECT_EQ(zoom.getValue(), 1234567.0f);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(recent.getValue(), names);
    EXPECT_EQ(fleeting.getValue(), 1);
    EXPECT_EQ(far.getValue(), 0);
    EXPECT_EQ(unknown.getValue(), 0);
}

TEST(DataSourceSerializerTest, UsesTheFirstEntryOfANameAndRejectsBadText)
{
    Utility::XML::Document document;
    document.loadFromMemory(R"(<s><datasource name="n">many</datasource><datasource name="n">2</datasource></s>)");
    DataSourceSerializer settings(document.root());

    int value = 9;
    // The first entry decides although its text is bad, and the good 2 behind it is not tried.
    // Names are matched by case, and value keeps its 9 through both readings.
    EXPECT_THROW(settings.Read(L"n", value), TavPref::Detail::BadConversion);
    EXPECT_FALSE(settings.Read(L"N", value));
    EXPECT_EQ(value, 9);

    settings.Write(L"n", 5);
    EXPECT_EQ(document.root()->mChildren.first()->mNodeValue, "5");
    EXPECT_EQ(document.root()->mChildren.next()->mNodeValue, "2");
}

/// The entries are found by name, and the host may still add to its settings, or take entries out, between readings.
TEST(DataSourceSerializerTest, FindsTheEntriesThatTheHostAddsOrLeavesAfterAReading)
{
    Utility::XML::Document document;
    // The first element has the same name attribute but is not a datasource, so its 7 must not be
    // read.
    document.loadFromMemory(R"(<s><other name="a">7</other><datasource name="a">1</datasource></s>)");
    DataSourceSerializer settings(document.root());
    int value = 0;
    EXPECT_TRUE(settings.Read(L"a", value));
    EXPECT_EQ(value, 1);

    Utility::XML::Node* added = document.root()->mChildren.create("datasource");
    added->mAttributes.set("name", "b");
    added->mNodeValue = "2";
    // The entry was added directly to the document after a reading, so the serializer must not
    // rely on what it found then.
    EXPECT_TRUE(settings.Read(L"b", value));
    EXPECT_EQ(value, 2);

    // A source's first save adds its entry, which the next reading finds, with no second of the name.
    settings.Write(L"c", 3);
    settings.Write(L"c", 4);
    EXPECT_TRUE(settings.Read(L"c", value));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(document.root()->mChildren.size(), 4U);

    // The host's own entries, taken out and written anew.
    document.root()->mChildren.cleanup();
    // The nodes are gone, so an entry remembered from an earlier reading must not be used.
    EXPECT_FALSE(settings.Read(L"a", value));
    Utility::XML::Node* again = document.root()->mChildren.create("datasource");
    again->mAttributes.set("name", "a");
    again->mNodeValue = "5";
    EXPECT_TRUE(settings.Read(L"a", value));
    EXPECT_EQ(value, 5);
}

TEST_F(DataSourceTest, AListFileGivesKeysValuesAndFlags)
{
    uiFiles.write("data-sources/units.xml",
        R"(<list><item key="mm" value="Millimètres" enabled="False"/><note/><item value="Picas" enabled="no"/></list>)");
    std::vector<WString> keys{L"stale"}, values;
    std::vector<bool> enabled;

    // A missing file leaves the lists as they were, while one that is found replaces their
    // contents, as the loss of stale shows.
    EXPECT_FALSE(ListDataSource<unsigned long>::loadListFromXML("absent", keys, values, enabled));
    EXPECT_THAT(keys, ElementsAre(L"stale"));

    EXPECT_TRUE(ListDataSource<unsigned long>::loadListFromXML("units", keys, values, enabled));
    // The item without a key gets an empty one, which keeps the three lists at the same length,
    // and the note is skipped. The word no clears the flag, while False leaves it set.
    EXPECT_THAT(keys, ElementsAre(L"mm", L""));
    EXPECT_THAT(values, ElementsAre(L"Millimètres", L"Picas"));
    EXPECT_THAT(enabled, ElementsAre(true, false));
}

struct BindingTest : Testing::HostTest {
    void onChanged(const IDataSource*) { ++calls; }
    void onValue(const int& value) { target = value; }

    DataSource<int> first{"first", 1}, second{"second", 2};
    DataSource<bool> flag{"flag", false};
    int calls = 0;
    int target = 0;
};

TEST_F(BindingTest, AVariableFollowsTheLastSourceItWasBoundTo)
{
    AttributeBinding<int, BindingTest> binding;
    EXPECT_FALSE(binding.bind("data-source:first", &target, this, &BindingTest::onChanged));
    // The bind failed, so the binding has no source: update writes straight to the variable and
    // calls no handler.
    binding.update(5);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(calls, 0);

    EXPECT_TRUE(binding.bind("first", &target, this, &BindingTest::onChanged));
    EXPECT_TRUE(binding.bind("data-source: second ;type:x", &target, this, &BindingTest::onChanged));
    // A bind that fails keeps the one before it, so second stays bound, as the 20 below shows. The
    // two calls match the two binds that succeeded, and first, let go by then, adds none.
    EXPECT_FALSE(binding.bind("missing", &target, this, &BindingTest::onChanged));
    first = 10;
    EXPECT_EQ(target, 2);
    EXPECT_EQ(calls, 2);

    binding.update(20);
    EXPECT_EQ(second.getValue(), 20);
    EXPECT_EQ(target, 20);

    // A bool source can be bound to an int variable, but no value reaches the variable: target
    // stays at 20, although the count of calls still rises to 5.
    EXPECT_TRUE(binding.bind("flag", &target, this, &BindingTest::onChanged));
    binding.update(30);
    flag = true;
    EXPECT_EQ(target, 20);
    EXPECT_EQ(calls, 5);
}

TEST_F(BindingTest, ATypedListenerHearsOnlyASourceOfItsType)
{
    const DataListener<int, BindingTest> missing("missing", this, &BindingTest::onValue);
    DataListener<int, BindingTest> mismatched("flag", this, &BindingTest::onValue);
    DataListener<int, BindingTest> bound("first", this, &BindingTest::onValue);

    first = 8;
    flag = true;
    // Had the flag's true come through, target would be 1 here. A name that is not found or a
    // source of another type leaves the listener without a typed source instead of throwing.
    EXPECT_EQ(target, 8);
    EXPECT_EQ(missing.getDataSource(), nullptr);
    EXPECT_EQ(mismatched.getTypedSource(), nullptr);

    first.finalize();
    EXPECT_EQ(bound.getTypedSource(), nullptr);
}

TEST_F(BindingTest, OneHandlerHearsManySourcesUntilCleared)
{
    VirtualReflectManyBindings bindings;
    EXPECT_FALSE(bindings.bind<BindingTest>(nullptr, this, &BindingTest::onChanged, true));
    EXPECT_TRUE(bindings.empty());

    bindings.bind<BindingTest>(&first, this, &BindingTest::onChanged, false);
    bindings.bind<BindingTest>(&second, this, &BindingTest::onChanged, true);
    first = 5;
    second = 5;
    bindings.clear();
    first = 6;
    // One call comes from binding second, which asks to be told at once, and two from the writes
    // of 5. The write after clear adds none.
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace Tavon::Ardenix::DataBinding
