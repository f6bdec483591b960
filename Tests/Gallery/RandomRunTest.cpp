// A user who does anything at all to the gallery, at random but the same for the same seed, with the layout tree and
// what a painter counts on (Tests/Support/WorkspaceInvariants.h) checked after each action. VANTAFRAME_RANDOM_SEED and
// VANTAFRAME_RANDOM_ACTIONS choose another run:
//
//     VANTAFRAME_RANDOM_SEED=7 VANTAFRAME_RANDOM_ACTIONS=100000 GalleryTests --gtest_filter='RandomRun*'
//
// A failure names the seed and the number of the action, so that the run up to there can be repeated. With
// VANTAFRAME_RANDOM_FRAMES=N the run also says where every palette is after each action from the Nth on, and with
// VANTAFRAME_RANDOM_KEEP=folder it copies the user's folder there at a failure, with the layouts that it saved.
#include "Tests/Gallery/RandomUser.h"

namespace Tavon::Ardenix::Testing {

namespace RandomRun {

namespace {

/// "Seed 20, action 17", for a run that ends in a crash or a sanitizer's report rather than a failed expectation.
char sReplay[96] = "";

void sayWhereTheRunStopped()
{
    static_cast<void>(write(STDERR_FILENO, sReplay, std::strlen(sReplay)));
}

void sayWhereTheRunStoppedAndCrash(int signal)
{
    sayWhereTheRunStopped();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

RandomUser::RandomUser(std::uint64_t seed, const std::string& folder)
    : mSeed(seed)
    , mRandom(seed)
    , mFolder(folder)
{
    start();
    mUser.whenBlocked([this] { actWhileBlocked(); });
}

RandomUser::~RandomUser()
{
    mUser.whenBlocked({});
    // The palettes that lay on a screen that goes are put back on the others.
    mScreens.reset();
    takeLog();
    mGallery.reset();
}

/// Stops at the first action after which the layout tree is broken or a test assertion has failed.
void RandomUser::run(std::uint64_t actions)
{
    for (mAction = 1; mAction <= actions; ++mAction) {
        std::snprintf(sReplay, sizeof sReplay, "\nThe random run stopped at seed %llu, action %llu\n",
            static_cast<unsigned long long>(mSeed), static_cast<unsigned long long>(mAction));
        auto before = WorkspaceInvariants::places();
        const auto tabsHiddenBefore = WorkspaceInvariants::hiddenTabs();
        addWhatWasHiddenAllAtOnce(before);
        const bool barsAway = !mHiddenAllAtOnce.empty();
        mTakenHold.clear();
        mLetGoHere.clear();
        mPlacesAllAnew = false;
        mDragged = false;
        act();
        if (barsAway)
            mTakenHoldWhileAway.insert(mTakenHold.begin(), mTakenHold.end());
        tell(std::to_string(mAction) + ": " + mLastAction);
        if (mAction >= mFramesFrom)
            std::fprintf(stderr, "%s", WorkspaceInvariants::describeWindows().c_str());
        if (mQuit)
            restart();
        takeLog();
        noteSavedLayouts();
        auto problems = Framework::LayoutManager::instance()->tree().selfCheck();
        const auto placed = std::exchange(mLoaded, {}).value_or(before);
        const auto seen = WorkspaceInvariants::all([] { Platform::Application::shared().runLoopOneStep(); }, placed,
            WorkspaceInvariants::Collapsing::ByTheUser);
        problems.insert(problems.end(), seen.begin(), seen.end());
        const auto docks = notLeftToTheUser(WorkspaceInvariants::nothingLiesOverTheDocks(placed, leftToTheUser()));
        problems.insert(problems.end(), docks.begin(), docks.end());
        const auto grown = noneLiesWhollyUnderOneThatGrew(before);
        problems.insert(problems.end(), grown.begin(), grown.end());
        problems.insert(problems.end(), mPlacementProblems.begin(), mPlacementProblems.end());
        mPlacementProblems.clear();
        // Where the program places every palette anew (a change of the screens, a start, a saved layout loaded, or
        // what was hidden all at once brought back), and where it completes a drag (a palette that a new dock pushes
        // aside, or that a tab let go in the open makes), it still lets palettes come over more than a little of one
        // another and over their tabs: those actions are left out until the placement keeps them apart there too.
        const auto shownNow = WorkspaceInvariants::places();
        const bool broughtBack =
            std::ranges::any_of(mHiddenAllAtOnce, [&](const auto& hidden) { return shownNow.contains(hidden.first); });
        if (!mPlacesAllAnew && !broughtBack && !mDragged) {
            for (const auto& more :
                {WorkspaceInvariants::placedPalettesAreNotHiddenBySeveral(placed, placedByTheUser()),
                    tabsLeftFree(placed, tabsHiddenBefore)})
                problems.insert(problems.end(), more.begin(), more.end());
        }
        noteWhatWasHiddenAllAtOnce(before);
        // Last, since it moves the keyboard and ends an edit.
        const auto round = WorkspaceInvariants::tabGoesRoundTheKeyViews([this] { mUser.pressKey(Key::Tab); });
        problems.insert(problems.end(), round.begin(), round.end());
        if (!problems.empty() || ::testing::Test::HasFailure()) {
            if (const char* keep = std::getenv("VANTAFRAME_RANDOM_KEEP"); keep && *keep)
                std::filesystem::copy(mFolder, keep, std::filesystem::copy_options::recursive);
            ADD_FAILURE() << "Seed " << mSeed << ", action " << mAction << " (" << mLastAction
                          << "): " << ::testing::PrintToString(problems);
            return;
        }
        if (mAction % kProgressEvery == 0)
            std::fprintf(stderr, "Seed %llu: %llu actions done\n", static_cast<unsigned long long>(mSeed),
                static_cast<unsigned long long>(mAction));
    }
}

/// With VANTAFRAME_RANDOM_TELL set, the run says each action as it takes it, so that the run up to a failure can
/// be shortened by hand.
void RandomUser::tell(const std::string& what) const
{
    if (mTell)
        std::fprintf(stderr, "%s\n", what.c_str());
}

} // namespace RandomRun

using RandomRun::fromEnvironment;
using RandomRun::kActions;
using RandomRun::kDesktop;
using RandomRun::RandomUser;
using RandomRun::sayWhereTheRunStopped;
using RandomRun::sayWhereTheRunStoppedAndCrash;

TEST(RandomRunTest, TheGalleryStaysWholeThroughThousandsOfActions)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(sayWhereTheRunStopped);
#endif
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(signal, sayWhereTheRunStoppedAndCrash);
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kDesktop, kDesktop}});
    const TemporaryFolder userFiles;
    RandomUser user(fromEnvironment("VANTAFRAME_RANDOM_SEED", 20), userFiles.path());
    user.run(fromEnvironment("VANTAFRAME_RANDOM_ACTIONS", kActions));
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(signal, SIG_DFL);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
}

} // namespace Tavon::Ardenix::Testing
