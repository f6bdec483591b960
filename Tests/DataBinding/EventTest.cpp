/*
 * Checks how an event calls its handlers and lets them go, even when one of them changes or
 * destroys the event during a firing. The subscribers write into one shared string, so a test
 * reads the order of calls from it: small letters for firings, capitals for finishes. An action
 * stored in a subscriber runs inside its next call, which is how a test interferes while the event
 * is at work.
 */
#include "DataBinding/Client/EventResponder.h"
#include "Tests/Support/HostTest.h"

namespace Tavon::Ardenix::DataBinding {
namespace {

/// Owns a handler, and traces its letter for an event and the capital when the event lets go.
struct Subscriber {
    Subscriber(std::string& sharedTrace, char ownLetter)
        : trace(sharedTrace)
        , letter(ownLetter)
    {
    }

    void onEvent(const IEventSender*, const IEventArguments*) { note(letter); }
    void onFinish(IEvent*) { note(static_cast<char>(std::toupper(letter))); }

    void note(char mark)
    {
        trace += mark;
        // The action is taken out before it runs, so it runs once, and the local copy keeps its
        // captures alive meanwhile.
        if (const auto once = std::exchange(action, nullptr))
            once();
    }

    std::string& trace;
    char letter;
    std::function<void()> action;
    std::unique_ptr<EventResponder> handler =
        std::make_unique<EventHandler<Subscriber>>(this, &Subscriber::onEvent, &Subscriber::onFinish);
};

struct EventTest : Testing::HostTest {
    EventTest()
    {
        // b is listed twice, yet a firing gives "abc": a handler registered again counts once.
        for (Subscriber* subscriber : {&a, &b, &c, &b})
            event->registerForEvent(subscriber->handler.get());
    }

    // The event is not touched after it has fired, so an action may destroy it. The trace stays,
    // and later finishes add to it.
    std::string fire()
    {
        trace.clear();
        event->fireEvent(nullptr);
        return trace;
    }

    std::string trace;
    Subscriber a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'}, d{trace, 'd'};
    // Declared after the subscribers and so destroyed before them: the finishes it sends as it
    // goes still find them.
    std::unique_ptr<Event> event = std::make_unique<Event>();
};

TEST_F(EventTest, RespondersComeAndGoDuringAFiring)
{
    EXPECT_EQ(fire(), "abc");
    a.action = [&] {
        a.handler.reset();
        event->unregisterForEvent(b.handler.get(), true);
        event->unregisterForEvent(d.handler.get(), true);
        event->registerForEvent(d.handler.get());
    };
    // b is let go before its turn and leaves just its B; d, registered during the firing, waits
    // for the next one.
    EXPECT_EQ(fire(), "aBc");
    EXPECT_EQ(fire(), "cd");

    // b has had its finish already, so the end of the event adds C and D but no second B.
    event->registerForEvent(b.handler.get());
    event.reset();
    EXPECT_EQ(trace, "cdCD");
}

TEST_F(EventTest, AResponderMayDestroyTheEvent)
{
    a.action = [&] { event.reset(); };
    // The end of the event sends all three finishes from within a's call, and b and c no longer
    // hear the firing.
    EXPECT_EQ(fire(), "aABC");
}

TEST_F(EventTest, AFinishProcedureMayDestroyHandlers)
{
    // a's finish writes A, then destroys b's handler before its turn, so just C follows.
    a.action = [&] {
        a.handler.reset();
        b.handler.reset();
    };
    event.reset();
    EXPECT_EQ(trace, "AC");
}

TEST_F(EventTest, TheKindOfAnEventChoosesTheHandler)
{
    struct Responder : EventResponder {
        using EventResponder::EventResponder;
        void onClick(const IEventSender*, const IEventArguments*) override { heard += "click "; }
        void onDrag(const IEventSender*, const IEventArguments*) override { heard += "drag "; }
        void onDragStarted(const IEventSender*, const IEventArguments*) override { heard += "start "; }
        std::string heard;
    } responder("canvas");

    EventClick click;
    EventLoaded loaded;
    EventDragStarted started;
    EventDrag drag;
    for (Event* each : std::initializer_list<Event*>{&click, &loaded, &started, &drag}) {
        ASSERT_TRUE(host.connectEvent("canvas", each));
        each->fireEvent(nullptr);
    }
    responder.onEvent(nullptr, nullptr, nullptr);
    responder.clear();
    click.fireEvent(nullptr);

    EXPECT_EQ(responder.heard, "click start drag ");
    EXPECT_EQ(host.findResponder("canvas"), nullptr);
}

TEST_F(EventTest, ARelayerOwnsItsHandlers)
{
    VirtualEventRelayer relayer;
    relayer.bind("", &d, &Subscriber::onEvent);
    EXPECT_TRUE(relayer.empty());

    relayer.bind(event.get(), &d, &Subscriber::onEvent, &Subscriber::onFinish);
    relayer.bind("close", &a, &Subscriber::onEvent);
    host.connectEvent("close", event.get());
    // a is heard twice: the relayer made a handler of its own for it, and duplicates count by
    // handler, not by subscriber.
    EXPECT_EQ(fire(), "abcda");

    // This lets d go without its finish, so no D appears although one was bound.
    relayer.clear();
    EXPECT_EQ(trace, "abcda");
    EXPECT_EQ(fire(), "abc");
    EXPECT_EQ(host.findResponder("close"), nullptr);
}

TEST_F(EventTest, AResponderThatManyEventsShareLeavesEachOfThemOnce)
{
    // Past the few that it looks through one by one.
    std::vector<std::unique_ptr<Event>> events(100);
    for (auto& each : events) {
        each = std::make_unique<Event>();
        each->registerForEvent(d.handler.get());
    }
    // Each event that goes lets it go, the first of them with its finish.
    for (std::size_t index = 0; index < events.size(); index += 2)
        events[index].reset();
    events[1]->unregisterForEvent(d.handler.get(), false);
    events[1]->registerForEvent(d.handler.get());
    EXPECT_EQ(trace, "D");

    trace.clear();
    for (const auto& each : events) {
        if (each)
            each->fireEvent(nullptr);
    }
    // The odd indices 1 to 99 are left, 50 events, and the one registered anew still calls d once.
    EXPECT_EQ(trace, std::string(50, 'd'));

    // Those that are left no longer know it, and go without a word.
    d.handler->clear();
    trace.clear();
    for (auto& each : events) {
        if (each)
            each->fireEvent(nullptr);
        each.reset();
    }
    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace Tavon::Ardenix::DataBinding
