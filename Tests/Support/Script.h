// Runs a test's input step by step. When a step blocks in a nested run loop, the following ones are run from inside
// that loop, as a user would carry on.
#pragma once

#include <QDeadlineTimer>
#include <QTimer>

#include <deque>
#include <functional>

namespace Tavon::Ardenix::Testing {

class Script {
public:
    using Step = std::function<void()>;

    Script();
    ~Script();

    void add(Step step) { mSteps.push_back(std::move(step)); }
    /// Returns when all steps are done.
    void run();
    /// Is run when something blocks and no step is left.
    void addPlan(Step plan) { mPlans.push_back(std::move(plan)); }
    /// Is run each time something blocks and neither a step nor a plan is left, for as long as it is set.
    void setStandingPlan(Step plan) { mStandingPlan = std::move(plan); }

    static void settle();
    /// Sleeps a turn and runs what came meanwhile, the given number of times: time for another program, such as the
    /// window manager, to answer, and for what its answer sets off.
    static void settle(int turns);

private:
    void runFirstOf(std::deque<Step>& steps);
    void carryOnIfBlocked();

    std::deque<Step> mSteps;
    std::deque<Step> mPlans;
    Step mStandingPlan;
    QTimer mTimer;
    QDeadlineTimer mPatience;
    /// The depth of run loops at which the innermost running step began.
    int mLoopLevel = 0;
    int mRunningSteps = 0;
};

} // namespace Tavon::Ardenix::Testing
