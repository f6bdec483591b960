// What the random user keeps of what it did: quits and starts, what it hid all at once, the layouts it saved, and what
// it left so on purpose.
#include "Tests/Gallery/RandomUser.h"

namespace Tavon::Ardenix::Testing::RandomRun {

std::string describe(Point point)
{
    std::ostringstream text;
    text << point.x << ", " << point.y;
    return text.str();
}

std::string describeRect(const Rect& rect)
{
    return describe(rect.origin) + ", " + describe(Point(rect.width(), rect.height()));
}

std::string withKeys(Platform::ModifierFlags keys)
{
    return keys ? " with keys " + std::to_string(keys) : std::string();
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

void RandomUser::start()
{
    mGallery.emplace(mFolder);
    mGallery->onQuit = [this] { mQuit = true; };
    mQuit = false;
    mUser.settle();
}

/// As the user quits and starts again, which saves the layout and reads it back: and what was read is what would
/// be saved again.
void RandomUser::restart()
{
    mPlacesAllAnew = true;
    auto atTheQuit = WorkspaceInvariants::places();
    // The layout keeps whole pixels: a window that the user left between two comes back on one of them.
    for (auto& [name, place] : atTheQuit) {
        const Platform::Rect& frame = place.frame;
        place.frame = Platform::Rect(
            std::round(frame.x()), std::round(frame.y()), std::round(frame.width()), std::round(frame.height()));
    }
    // What was hidden all at once comes back at the start: the docks make room for the bars among it again, and a
    // palette that lies where one of them comes back is placed clear of it.
    auto& layouts = *Framework::LayoutManager::instance();
    if (!layouts.areAllObjectsVisible() || !layouts.areAllPanelsVisible()) {
        std::vector<Platform::Rect> hidden;
        for (const auto& window : Platform::Application::shared().windows()) {
            if (!window->isVisible()
                && (window->level() == Platform::WindowLevel::Floating
                    || window->level() == Platform::WindowLevel::Docked))
                hidden.push_back(window->frame());
        }
        std::erase_if(atTheQuit, [&](const auto& each) {
            const auto window = each.second.window.lock();
            return !window || window->level() != Platform::WindowLevel::Floating
                || std::ranges::any_of(
                    hidden, [&](const Platform::Rect& frame) { return frame.intersects(each.second.frame); });
        });
    }
    // The quick palette comes up round the pointer each time it shows, at a start as well.
    std::vector<std::string> atThePointer;
    for (const std::string& name : temporalPalettes()) {
        if (atTheQuit.erase(name))
            atThePointer.push_back(name);
    }
    mGallery.reset();
    const std::string saved = savedLayout();
    start();
    // The save writes what the layout remembers, the windows show what was made of it. A group within a palette
    // that its grip resized may come back a little lower, since it is stacked from another offset then.
    EXPECT_THAT(WorkspaceInvariants::theWorkspaceComesBack(atTheQuit, WorkspaceInvariants::Within::Nothing),
        ::testing::IsEmpty());
    const auto shown = WorkspaceInvariants::places();
    const Point pointer = Platform::Application::shared().mouseLocation();
    for (const std::string& name : atThePointer) {
        const auto found = shown.find(name);
        EXPECT_TRUE(found != shown.end() && found->second.frame.contains(pointer))
            << name << " does not come back round the pointer at " << describe(pointer);
    }
    Framework::LayoutManager::instance()->save();
    EXPECT_EQ(savedLayout(), saved) << "The workspace changed from a quit to the next start";
}

/// The user's layouts, by the names of their files, in the order in which the layout manager lists them.
std::vector<std::filesystem::path> RandomUser::userLayouts() const
{
    std::set<std::wstring> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(mFolder + "/Layouts", error)) {
        if (entry.path().extension() == ".xml" && entry.path().filename() != "Layout.xml")
            names.insert(entry.path().stem().wstring());
    }
    std::vector<std::filesystem::path> paths;
    for (const std::wstring& name : names)
        paths.push_back(std::filesystem::path(mFolder + "/Layouts") / (name + L".xml"));
    return paths;
}

/// What the user hid all at once comes back as it lay then, over those that lay under it. Those that the user
/// moved, opened or brought back while it was away, it may come back over or under, as it comes back in front of
/// the others when it is shown again while the gallery runs.
void RandomUser::addWhatWasHiddenAllAtOnce(WorkspaceInvariants::Places& before) const
{
    before.insert(mHiddenAllAtOnce.begin(), mHiddenAllAtOnce.end());
    const auto lieUnder = [&](const std::string& name, const std::set<std::string>& over) {
        if (const auto found = before.find(name); found != before.end())
            found->second.under.insert(over.begin(), over.end());
    };
    for (const auto& [name, over] : mUnderWhatWasHidden)
        lieUnder(name, over);
    for (const std::string& changed : mChangedWhileHidden) {
        for (const auto& [hidden, place] : mHiddenAllAtOnce) {
            if (hidden != changed) {
                lieUnder(changed, {hidden});
                lieUnder(hidden, {changed});
            }
        }
    }
}

/// Keeps where the palettes lay that the action hid with the others, as they lay at their latest hiding, until all
/// are shown again.
void RandomUser::noteWhatWasHiddenAllAtOnce(const WorkspaceInvariants::Places& before)
{
    auto& layouts = *Framework::LayoutManager::instance();
    if (layouts.areAllObjectsVisible() && layouts.areAllPanelsVisible()) {
        mHiddenAllAtOnce.clear();
        mUnderWhatWasHidden.clear();
        mShownAtTheHiding.clear();
        mChangedWhileHidden.clear();
        mTakenHoldWhileAway.clear();
        mScreensChangedWhileHidden = false;
        return;
    }
    const auto now = WorkspaceInvariants::places();
    if (mHiddenAllAtOnce.empty()) {
        for (const auto& [name, place] : now)
            mShownAtTheHiding.emplace(name, place.frame);
    }
    for (const auto& [name, place] : now) {
        const auto shown = mShownAtTheHiding.find(name);
        if (shown == mShownAtTheHiding.end() || shown->second != place.frame)
            mChangedWhileHidden.insert(name);
    }
    for (const auto& [name, place] : before) {
        if (!now.contains(name))
            mHiddenAllAtOnce.insert_or_assign(name, place);
    }
    for (const auto& [name, place] : before) {
        for (const std::string& over : now.contains(name) ? place.under : std::set<std::string>{}) {
            if (!now.contains(over))
                mUnderWhatWasHidden[name].insert(over);
        }
    }
}

/// A layout that a save has just written keeps the palettes as they are now, and loading it gives them back so.
void RandomUser::noteSavedLayouts()
{
    for (const auto& path : userLayouts()) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        SavedLayout& saved = mSavedLayouts[path.stem().wstring()];
        if (saved.text == text.str())
            continue;
        // Those hidden all at once are saved as they lay then, and loading the layout shows them so.
        auto places = WorkspaceInvariants::places();
        addWhatWasHiddenAllAtOnce(places);
        saved = {text.str(), std::move(places)};
    }
}

std::string RandomUser::savedLayout() const
{
    std::ifstream file(mFolder + "/Layouts/Layout.xml");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The names of the palettes that come up where their sources ask each time they show, and go again.
std::set<std::string> RandomUser::temporalPalettes()
{
    std::set<std::string> names;
    for (const Framework::LoadLayout* external : Framework::LayoutManager::instance()->tree().mExternals) {
        if (dynamic_cast<const Framework::Cocoa::TemporalPalette*>(external->getFrameworkObject()))
            names.insert(external->getTag());
    }
    return names;
}

/// A palette that the user made larger by an edge, or a drop by another tab, comes over those beside it, which
/// stay where they were: none of them lies wholly under it now that did not before, out of reach, as the user
/// who moved one over another leaves it. The quick palette, which lies over the others until it goes, the user
/// makes larger over them as they move it over them.
std::vector<std::string> RandomUser::noneLiesWhollyUnderOneThatGrew(const WorkspaceInvariants::Places& before)
{
    std::vector<std::string> problems;
    const auto now = WorkspaceInvariants::places();
    const std::set<std::string> temporal = temporalPalettes();
    for (const auto& [name, place] : now) {
        const auto was = before.find(name);
        if (was == before.end() || was->second.frame != place.frame)
            continue;
        for (const std::string& over : place.under) {
            if (temporal.contains(over))
                continue;
            const auto otherWas = before.find(over);
            const auto& other = now.at(over);
            const bool grew = otherWas != before.end() && other.window.lock() == otherWas->second.window.lock()
                && (other.frame.width() > otherWas->second.frame.width()
                    || other.frame.height() > otherWas->second.frame.height());
            // Held whole already before it grew: the press on its edge brought it to the front, as a click does.
            const bool heldAlready =
                otherWas != before.end() && otherWas->second.frame.inset(-1, -1).contains(was->second.frame);
            if (grew && !heldAlready && !was->second.under.contains(over))
                problems.push_back(name + " at " + describeRect(place.frame) + " lies wholly under " + over
                    + ", which grew over it to " + describeRect(other.frame));
        }
    }
    return problems;
}

/// Those that the user took hold of in this action, and the palettes that come back from being hidden all at once,
/// as they lay then.
std::set<std::string> RandomUser::leftToTheUser() const
{
    std::set<std::string> names;
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        // What comes back after a change of the screens is placed on those it has now, clear of the docks.
        const bool comesBack =
            mHiddenAllAtOnce.contains(name) && !name.starts_with("the dock of ") && !mScreensChangedWhileHidden;
        if (mTakenHold.contains(place.window.lock().get()) || comesBack)
            names.insert(name);
    }
    return names;
}

/// Those, and the palette that a tab made where the user let it go.
std::set<std::string> RandomUser::placedByTheUser() const
{
    std::set<std::string> names = leftToTheUser();
    for (const auto& [name, place] : WorkspaceInvariants::places()) {
        if (mLetGoHere.contains(place.window.lock().get()))
            names.insert(name);
    }
    return names;
}

std::vector<std::string> RandomUser::tabsLeftFree(
    const WorkspaceInvariants::Places& before, const std::vector<WorkspaceInvariants::HiddenTab>& hiddenBefore) const
{
    const auto now = WorkspaceInvariants::places();
    const std::set<std::string> users = placedByTheUser();
    // Shown anew, or moved by its top left corner: a palette that grows downwards stays where it was.
    const auto placedByTheProgram = [&](const std::string& name) {
        const auto was = before.find(name);
        const auto is = now.find(name);
        if (users.contains(name) || is == now.end())
            return false;
        return was == before.end() || std::abs(was->second.frame.minX() - is->second.frame.minX()) > 1
            || std::abs(was->second.frame.maxY() - is->second.frame.maxY()) > 1;
    };
    std::vector<std::string> problems;
    for (const auto& tab : WorkspaceInvariants::hiddenTabs(WorkspaceInvariants::Crowding::Forgiven)) {
        const bool hiddenAlready = std::ranges::any_of(
            hiddenBefore, [&](const auto& was) { return was.palette == tab.palette && was.inFront == tab.inFront; });
        if (hiddenAlready || tab.inFront.empty() || users.contains(tab.palette) || users.contains(tab.inFront)
            || !(placedByTheProgram(tab.palette) || placedByTheProgram(tab.inFront)))
            continue;
        problems.push_back("a tab of " + tab.palette + " at " + describeRect(tab.title) + " lies under " + tab.inFront
            + ", which the program placed there or placed it under");
    }
    return problems;
}

/// Of what lies over a dock, what the user left there: a dock that comes back from being hidden all at once may
/// come back under a palette that the user took hold of and moved there while the docks were away.
std::vector<std::string> RandomUser::notLeftToTheUser(std::vector<std::string> problems) const
{
    for (const auto& [palette, place] : WorkspaceInvariants::places()) {
        if (!mTakenHoldWhileAway.contains(place.window.lock().get()))
            continue;
        for (const auto& [dock, was] : mHiddenAllAtOnce) {
            if (!dock.starts_with("the dock of "))
                continue;
            std::erase_if(problems, [&](const std::string& problem) {
                return problem.starts_with(palette + " at ")
                    && problem.find(" lies over " + dock + " at ") != std::string::npos;
            });
        }
    }
    return problems;
}

/// The user takes hold of the window that the press at the point goes to, which the drag may move or resize as it
/// pleases: the frontmost there, its top edge included, as the pointer finds it.
void RandomUser::takeHold(Point at)
{
    if (const Platform::Window* window = Platform::Application::shared().windowAtPoint(at))
        mTakenHold.insert(window);
}

} // namespace Tavon::Ardenix::Testing::RandomRun
