/*
 * Checks a repeating timer against a clock moved by hand, so that no test waits in real time, and
 * a scoped lock against a token that records its calls.
 */
#include "Platform/Foundation/Clock.h"
#include "Vantaframe/Source/Objects/Utility/CriticalSection.h"
#include "Vantaframe/Source/Objects/Utility/TimerFunctions.h"

#include <gtest/gtest.h>

namespace Tavon::Ardenix::Framework {

TEST(TimerFunctionsTest, FiresAtOnceAndThenAtTheIntervalUntilKilled)
{
    Platform::ManualClock clock;
    const double start = TimerFunctions::GetClockTime();
    TimerFunctions timer;
    int calls = 0;
    ASSERT_TRUE(timer.StartTimer(500, &calls, [](Platform::Handle*, void* info) { ++*static_cast<int*>(info); }));
    EXPECT_EQ(calls, 0);

    clock.advance(0.1);
    EXPECT_EQ(calls, 1);
    // At 1.1 seconds the calls due at about 0.5 and 1.0 have joined the first one, making 3.
    clock.advance(1.0);
    EXPECT_EQ(calls, 3);

    timer.KillTimer();
    timer.KillTimer();
    clock.advance(1.0);
    EXPECT_EQ(calls, 3);
    // The clock moved 0.1 + 1.0 + 1.0 seconds, or 2100 milliseconds.
    EXPECT_NEAR(TimerFunctions::GetClockTime() - start, 2100, 0.01);

    // The high half counts 2^32 each: 4294967296 + 5.
    const UnsignedWide wide{.lo = 5, .hi = 1};
    EXPECT_EQ(TimerFunctions::ConvertMicrosecondsToDouble(&wide), 4294967301.0);
}

TEST(CriticalSectionTest, UnlocksWhenAnExceptionLeavesItsScope)
{
    struct : Threading::Token {
        void lock() override { history += "lock "; }
        void unlock() override { history += "unlock"; }
        std::string history;
    } token;

    const auto failWhileLocked = [&] {
        const Threading::CriticalSection section(&token);
        token.history += "work ";
        // Unwinding destroys the section, and its destructor unlocks the token.
        throw std::runtime_error("failed");
    };
    EXPECT_ANY_THROW(failWhileLocked());
    EXPECT_EQ(token.history, "lock work unlock");
}

} // namespace Tavon::Ardenix::Framework
