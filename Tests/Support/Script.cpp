/*
 * Plays the user's part in a test by running queued steps, even while the code under test blocks
 * in an event loop of its own. run() takes the steps in turn; when one of them blocks, the timer
 * still fires in the nested loop, and carryOnIfBlocked() runs the next step, or else a plan, from
 * there. The loop level at which the current step began tells whether it is blocked. Each step
 * ends with settle(), so that due timers, drawing and deletions are dealt with before the next.
 */
#include "Tests/Support/Script.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Internal/ScopedValue.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace Tavon::Ardenix::Testing {

namespace {

constexpr std::chrono::seconds kPatience(10);
constexpr unsigned long kTurnMilliseconds = 20;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

bool isWaitingForAnswer()
{
    return Platform::Application::shared().modalWindow() || QApplication::activePopupWidget()
        || QApplication::activeModalWidget();
}

} // namespace

Script::Script()
    : mPatience(kPatience)
{
    // A timer does not fire within its own slot, unless it has been started anew.
    mTimer.setSingleShot(true);
    mTimer.setInterval(1);
    mTimer.callOnTimeout([this] {
        // Started before the work, so that it can fire again in a loop that this very call comes
        // to open.
        mTimer.start();
        carryOnIfBlocked();
    });
    mTimer.start();
}

Script::~Script()
{
    EXPECT_TRUE(mPlans.empty()) << "Nothing blocked, so a plan of the user's never got its turn.";
}

void Script::run()
{
    while (!mSteps.empty())
        runFirstOf(mSteps);
}

void Script::settle()
{
    Platform::fireDueTimers();
    Platform::Application::shared().runLoopOneStep();
    // A window that has just been shown is drawn one turn after that.
    Platform::Application::shared().runLoopOneStep();
    // Processing events need not carry out what deleteLater() has put off, so it is done here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Script::settle(int turns)
{
    for (int turn = 0; turn < turns; ++turn) {
        QThread::msleep(kTurnMilliseconds);
        QCoreApplication::processEvents();
    }
}

void Script::runFirstOf(std::deque<Step>& steps)
{
    // Taken off the queue before it runs, since a step that blocks lets a nested call take the
    // next one from the same queue.
    const Step step = std::move(steps.front());
    steps.pop_front();

    const Platform::ScopedValue level(mLoopLevel, loopLevel());
    const Platform::ScopedValue running(mRunningSteps, mRunningSteps + 1);
    mPatience.setRemainingTime(kPatience);
    step();
    settle();
    mTimer.start();
}

void Script::carryOnIfBlocked()
{
    // A step begun at level 1 that opens a dialog finds level 2 here and counts as blocked.
    const bool isBlocked = loopLevel() > mLoopLevel;
    if (isBlocked && !mSteps.empty()) {
        runFirstOf(mSteps);
    } else if (isBlocked && !mPlans.empty()) {
        runFirstOf(mPlans);
    } else if (isBlocked && mStandingPlan) {
        // Run from a queue of its own, the standing plan stays in place for the next call that
        // blocks.
        std::deque<Step> once{mStandingPlan};
        runFirstOf(once);
    } else if (!isBlocked || (mRunningSteps == 0 && !isWaitingForAnswer())) {
        mPatience.setRemainingTime(kPatience);
    } else if (mPatience.hasExpired()) {
        // Once kPatience has run out, leaving the event loops makes the test fail instead of hang.
        ADD_FAILURE() << "A call waits for the user, who has nothing planned.";
        QCoreApplication::exit(1);
    }
}

} // namespace Tavon::Ardenix::Testing
