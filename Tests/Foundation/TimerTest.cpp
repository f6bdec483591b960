/*
 * Checks the order and the moment of timer calls, and what happens when a callback cancels,
 * throws, sets a new timer or runs an event loop. Most tests use a clock that moves only when told
 * to, so their results don't depend on the machine's speed. The last one needs real time and a Qt
 * event loop.
 */
#include "Platform/Foundation/Timer.h"

#include "Tests/Support/ExpectedLog.h"

#include <QEventLoop>

namespace Tavon::Ardenix::Platform {
namespace {

TEST(TimerTest, CallsComeInOrderAtTheirOwnMomentUnlessCancelled)
{
    ManualClock clock;
    const TimeInterval start = monotonicTime();
    std::string calls;
    const Handle tick = callEvery(0.3, [&] { calls += 't'; });
    const Handle once = callAfter(0.5, [&] {
        calls += 'o';
        // The clock is advanced by 0.7 in one go, yet the callback must see its own due time of
        // 0.5.
        EXPECT_NEAR(monotonicTime() - start, 0.5, 1e-6);
    });
    Handle victim;
    const Handle killer = callAfter(1, [&] {
        calls += 'k';
        victim.cancel();
    });
    // Due at the same moment as the one before but made later, so the earlier one runs first and
    // can still cancel it.
    victim = callAfter(1, [&] { calls += 'v'; });

    clock.advance(0.7);
    EXPECT_EQ(calls, "tot");
    // Steps of 0.1 need not add up to exactly 0.3 in floating point, but the call due at 1 must
    // come all the same.
    for (int step = 0; step < 3; ++step)
        clock.advance(0.1);
    EXPECT_EQ(calls, "tottk");
}

TEST(TimerTest, AnImmediateCallMadeByACallbackWaitsForTheNextTurn)
{
    const ManualClock clock;
    bool called = false;
    Handle call;
    call = callAfter(0, [&] { call = callAfter(0, [&] { called = true; }); });

    EXPECT_TRUE(fireDueTimers());
    // A timer made during a pass waits for the next one, otherwise a callback that keeps renewing
    // itself would never let the pass end.
    EXPECT_FALSE(called);
    EXPECT_TRUE(fireDueTimers());
    EXPECT_TRUE(called);
    EXPECT_FALSE(fireDueTimers());
}

TEST(TimerTest, AnExceptionIsLoggedAndTheTimerGoesOn)
{
    ManualClock clock;
    const Handle timer = callEvery(1, [] { throw std::runtime_error("out of paint"); });
    clock.advance(2);
    EXPECT_TRUE(Testing::logged("out of paint"));
    EXPECT_TRUE(Testing::logged("out of paint"));
}

TEST(TimerTest, OtherTimersGoOnWhileACallbackRunsTheLoopNested)
{
    int entries = 0;
    std::optional<QEventLoop> outer;
    Handle timer;
    timer = callEvery(0.001, [&] {
        ++entries;
        QEventLoop nested;
        const Handle end = callAfter(0.005, [&] { nested.quit(); });
        // The repeating timer falls due again several times in here, but it must not enter its own
        // callback a second time. The timer that ends this loop has to fire nevertheless.
        nested.exec();
        timer.cancel();
        outer->quit();
    });

    // The loop is made only after the timer, which can't fire before a loop runs, so the callback
    // finds it in place.
    outer.emplace().exec();
    EXPECT_EQ(entries, 1);
}

} // namespace
} // namespace Tavon::Ardenix::Platform
