/*
 * Covers the ways in which one object follows another: bindings on a property, observers of a
 * signal, filtered notifications and liveness tokens. A connection lasts as long as its handle,
 * and the tests drop handles, senders and observers in awkward orders, also from inside a running
 * callback. What was called, and in which order, is gathered in a string or a vector and compared
 * at the end.
 */
#include "Platform/Foundation/Liveness.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Property.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Platform {
namespace {

using testing::ElementsAre;

TEST(ObservingTest, ABindingFollowsItsPropertyUntilEitherGoes)
{
    auto level = std::make_unique<Property<int>>(1);
    std::vector<int> seen;
    const auto record = [&](int value) { seen.push_back(value); };

    Binding<int> binding(*level, record);
    {
        const Binding<int> shortLived(*level, record);
    }
    binding.write(2);
    level->set(2);
    level->update(2);
    // Each binding reports the current value when it is made, which gives the two 1s. The three
    // calls after the block add just two 2s, so giving the property a value it already holds need
    // not report again.
    EXPECT_THAT(seen, ElementsAre(1, 1, 2, 2));

    level.reset();
    EXPECT_FALSE(binding.isBound());
    // Writing through a binding whose property is gone must do no harm.
    binding.write(3);
}

TEST(ObservingTest, ObserversMayChangeTheListOrDestroyTheSender)
{
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    // Declared ahead of the callbacks, which cancel or assign these handles while a send is under
    // way.
    Handle first, second, late;
    first = signal->connect([&] {
        // The callback cancels its own connection and still uses its captures afterwards, so they
        // must outlive the cancelling until it returns.
        first.cancel();
        second.cancel();
        late = signal->connect([&] { calls += "late "; });
        calls += "first ";
    });
    second = signal->connect([&] { calls += "second "; });
    const Handle third = signal->connect([&] {
        if (calls.ends_with("third "))
            signal.reset();
        calls += "third ";
    });

    signal->send();
    signal->send();
    // The first send calls "first", skips the cancelled second observer, calls "third" and leaves
    // out the one connected meanwhile. In the second send the third observer destroys the signal,
    // so "late" is not reached there either.
    EXPECT_EQ(calls, "first third third ");
}

TEST(ObservingTest, ACancelledObserverLeavesTheOthersInTheirOrder)
{
    for (std::size_t cancelled = 0; cancelled < 4; ++cancelled) {
        Signal<int> signal;
        std::vector<int> seen;
        std::vector<Handle> handles;
        handles.reserve(5);
        for (int observer = 0; observer < 4; ++observer)
            handles.push_back(signal.connect([&seen, observer](int value) { seen.push_back(10 * value + observer); }));
        handles[cancelled].cancel();
        // Connected after the cancelling, this observer must still come last and not in the freed
        // place. With observer 1 cancelled, the values are 10, 12, 13 and 19.
        handles.push_back(signal.connect([&seen](int value) { seen.push_back(10 * value + 9); }));

        signal.send(1);
        std::vector<int> expected;
        for (const int observer : {0, 1, 2, 3, 9}) {
            if (observer != static_cast<int>(cancelled))
                expected.push_back(10 + observer);
        }
        EXPECT_EQ(seen, expected) << cancelled;
    }
}

TEST(ObservingTest, ASignalGoesWithManyObserversAndObserversThatCancelOthersAsTheyGo)
{
    auto signal = std::make_unique<Signal<>>();
    std::vector<Handle> handles;
    handles.reserve(100'001);
    for (int observer = 0; observer < 100'000; ++observer)
        handles.push_back(signal->connect([] {}));
    // This observer alone owns the handle of the one after it, and so cancels that one when it is destroyed.
    auto next = std::make_shared<Handle>();
    handles.push_back(signal->connect([next] {}));
    *next = signal->connect([] {});
    // Gives up the test's share, which leaves the callback as the only owner of the handle.
    next.reset();
    int calls = 0;
    const Handle counted = signal->connect([&calls] { ++calls; });

    signal->send();
    // Destroying the callback above destroys its handle, which cancels an observer of the very
    // signal that is being taken down.
    signal.reset();
    EXPECT_EQ(calls, 1);
    // These handles outlive their signal, so letting go of them must cope with a sender that no
    // longer exists.
    handles.clear();
}

TEST(ObservingTest, NotificationsAreFilteredByNameAndSender)
{
    NotificationCenter center;
    // Only the addresses matter. Both hold 0, so a comparison by value would mix the senders up.
    const int window = 0, other = 0;
    std::vector<int> seen;
    const auto record = [&](const Notification& notice) { seen.push_back(std::any_cast<int>(notice.userInfo)); };
    const Handle ofWindow = center.addObserver("moved", &window, record);
    Handle ofAll = center.addObserver("moved", nullptr, record);

    center.post("moved", &window, 1);
    center.post("moved", &other, 2);
    center.post("closed", &window, 3);
    ofAll = {};
    center.post("moved", &other, 4);
    // The first post reaches both observers and the second only the one without a sender. The
    // third has another name, and by the fourth the only observer that would match is gone.
    EXPECT_THAT(seen, ElementsAre(1, 1, 2));
}

TEST(ObservingTest, ATokenEndsWithItsOwnObjectAndNotWithACopy)
{
    auto original = std::make_unique<Liveness>();
    const auto token = original->token();
    // A copy starts a life of its own and doesn't prolong the token taken from the original.
    const Liveness copy = *original;
    EXPECT_TRUE(token);

    original.reset();
    EXPECT_FALSE(token);
    EXPECT_TRUE(copy.token());
}

} // namespace
} // namespace Tavon::Ardenix::Platform
