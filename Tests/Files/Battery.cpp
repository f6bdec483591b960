/*
 * Runs the gallery on a user's folder that holds a hostile file and compares what lies on disk
 * before, right after the save and after the quit. usedFolder() makes one sound folder per
 * process, and Run::setUp() copies it, so that each run spoils only its own copy. snapshot() turns
 * a folder into a map of names to entries, and the expect functions judge pairs of these maps,
 * while Openings watches the folder beside the user's. The order in the test matters: plant, take
 * the first snapshots, start the watch, start the gallery, read, change, save, quit, and only then
 * let go of what was held.
 */
#include "Tests/Files/Battery.h"

#include "DataBinding/Client/PresetsSerializer.h"
#include "Platform/Foundation/File.h"
#include "Platform/Views/Screen.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/ISCKManager.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/VXStringUTF8.h"
#include "Vantakit/Public/XMLUtility.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace Tavon::Ardenix::Testing::Battery {

namespace fs = std::filesystem;

namespace {

/// What the gallery, a few files and a row may take, in kilobytes. The sanitizers take about three times as much.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kLargestPeak = 3L << 20;
#else
// In the unit that ru_maxrss has on Linux, kilobytes: 1 << 20 of them are 1 GiB, and the 3 << 20
// above are 3 GiB.
constexpr long kLargestPeak = 1L << 20;
#endif
/// No file that a run leaves may be larger than this, or than four times the largest file before it.
constexpr std::size_t kSmallestGrowthBound = 1 << 20;

constexpr std::string_view kPresets = R"(<presets ID="Pen">
    <preset-format><datasource name="pen-scale"/></preset-format>
    <preset-list><preset name="Light"><datasource name="pen-scale">0.25</datasource></preset></preset-list>
</presets>)";

constexpr std::string_view kTheme =
    R"(<ardenix-ui><ui-theme name="mine"><control type="label" width="value:80;"/></ui-theme></ardenix-ui>)";
constexpr std::string_view kUserInterface = R"(<ardenix-ui><groupbox id="mine" width="100" height="40"/></ardenix-ui>)";
constexpr std::string_view kStrings =
    R"(<strings><category key="Mine"><string key="One" value="one"/></category></strings>)";

/// A file that its owner may not read is read all the same, for a moment with the owner's leave.
std::string bytesOf(const fs::path& path, fs::perms permissions)
{
    constexpr std::size_t kLargest = std::size_t{1} << 30;
    if ((permissions & fs::perms::owner_read) != fs::perms::none)
        return Platform::readFile(path.string(), kLargest).bytes;
    // The error_code overloads do not throw, so a file whose permissions cannot be changed still
    // gets an entry, with whatever bytes the read yields.
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add, error);
    std::string bytes = Platform::readFile(path.string(), kLargest).bytes;
    // Without an option, permissions() replaces the whole mode, so the file gets back exactly the
    // bits it had and the gallery meets it as protected as it was planted.
    fs::permissions(path, permissions, error);
    return bytes;
}

Entry entryAt(const fs::path& path)
{
    // symlink_status() looks at the link itself. With status() a link would count as the file or
    // folder it leads to, and one replaced by a copy of its target would pass as unchanged.
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::symlink:
        return {Entry::Type::Link, fs::read_symlink(path).string()};
    case fs::file_type::directory:
        // Only the type is recorded, so two folders compare equal whatever their permissions or
        // times; what they hold has entries of its own.
        return {Entry::Type::Folder, {}};
    case fs::file_type::regular:
        return {Entry::Type::File, bytesOf(path, status.permissions())};
    default:
        // A pipe, socket or device is never opened, since opening a pipe for reading can block
        // until somebody writes to it.
        return {Entry::Type::Other, {}};
    }
}

/// A folder as a user has it after one run of the gallery, made once for all rows.
const TemporaryFolder& usedFolder()
{
    static const TemporaryFolder folder;
    // exchange() gives back the old value: false on the first call, which goes on to fill the
    // folder, and true on every later one, which returns at once.
    static bool made = false;
    if (std::exchange(made, true))
        return folder;

    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    folder.write("Presets/Pen.xml", kPresets);
    // Files that only the user writes, which the gallery reads as they are.
    folder.write("UI/Themes/Mine.xml", kTheme);
    folder.write("Mine.xml", kUserInterface);
    folder.write("Strings.xml", kStrings);
    folder.makeFolder("Keys");
    {
        // The block ends the gallery before the files are checked: nothing here saves
        // Layouts/Layout.xml or Settings.xml by name, so they must come from the gallery's own run
        // or its end.
        Example::Gallery gallery(folder.path());
        gallery.host().addSource("battery-setting", std::string("first"), true);
        gallery.host().addSource("battery-size", Utility::Size{40, 20}, true);
        // Gives the folder Layouts/Mine.xml, which is not the Mine.xml written above; the name
        // "Mine" is the one that switchToMine() looks for.
        Framework::LayoutManager::instance()->saveLayout(L"Mine.xml", L"Mine");
        gallery.framework().SCKManager()->SaveSet(TVXStringUTF8(folder.path("Keys/Mine.keys")));
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    for (const char* name : {"Layouts/Layout.xml", "Layouts/Mine.xml", "Settings.xml", "Keys/Mine.keys"})
        EXPECT_TRUE(folder.exists(name)) << name;
    return folder;
}

/// The files beside the user's folder that are opened while it lives, by their names.
class Openings {
public:
    // IN_NONBLOCK lets the read in take() fail once the queue is empty, which ends its loop; a
    // blocking read would hang a run in which nothing was opened, the very result that is hoped
    // for.
    explicit Openings(const std::string& folder)
        : mInotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // inotify does not look into subfolders, so each gets its own watch, and the top folder
        // needs one too because the iterator yields only what is below it. Folders made later are
        // not watched.
        watch(folder);
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
             it.increment(error)) {
            // is_directory() follows links, so without the second test a link to a folder
            // elsewhere would have that folder watched, and openings there would be reported as if
            // they were here.
            if (it->is_directory(error) && !it->is_symlink(error))
                watch(it->path().string());
        }
    }
    ~Openings() { ::close(mInotify); }
    Openings(const Openings&) = delete;
    Openings& operator=(const Openings&) = delete;

    std::vector<std::string> take()
    {
        std::vector<std::string> opened;
        // The kernel hands over whole events only and fails if the next does not fit. The longest
        // takes 16 + 256 bytes, so 16384 bytes hold at least 60. The alignment is for the cast
        // below.
        alignas(inotify_event) char buffer[1 << 14];
        for (ssize_t length; (length = ::read(mInotify, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Opening a folder is reported too, with IN_ISDIR, and the constructor's own walk
                // does so after the watches are set; only openings of files count.
                if ((event->mask & IN_ISDIR) == 0)
                    opened.push_back(mFolders[event->wd] + '/' + (event->len > 0 ? event->name : ""));
                // len counts the name with its padding of zeros, not its letters: "a.txt" is
                // padded to 16 bytes, so the next event starts 16 + 16 = 32 bytes on.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opened;
    }

private:
    // An event carries just the number of its watch and a bare name, so the folder is kept under
    // that number for take() to put the path together.
    void watch(const std::string& folder) { mFolders[inotify_add_watch(mInotify, folder.c_str(), IN_OPEN)] = folder; }

    int mInotify;
    std::map<int, std::string> mFolders;
};

std::string describe(const Entry& entry)
{
    constexpr std::size_t kShown = 60;
    switch (entry.type) {
    case Entry::Type::File:
        return "a file of " + std::to_string(entry.bytes.size()) + " bytes: " + entry.bytes.substr(0, kShown);
    case Entry::Type::Link:
        return "a link to " + entry.bytes;
    case Entry::Type::Folder:
        return "a folder";
    case Entry::Type::Other:
        break;
    }
    return "something that is no file";
}

/// An earlier entry kept aside: under its own name and a suffix, as "Layout.xml.unreadable".
bool isKeptAside(const std::string& name, const Entry& earlier, const Snapshot& before, const Snapshot& after)
{
    // The dot keeps "Layout.xml2" from passing as a copy of "Layout.xml", and a copy that was
    // there before the run does not count. Type and bytes must both match, so a link must be kept
    // aside as a link.
    return std::ranges::any_of(after, [&](const auto& entry) {
        return entry.first.starts_with(name + '.') && !before.contains(entry.first) && entry.second == earlier;
    });
}

/// A file that may change is replaced by a regular file, never by a link.
void expectNothingLost(const Snapshot& before, const Snapshot& after, const std::vector<std::string>& gone,
    const std::function<bool(const std::string&)>& mayChange)
{
    for (const auto& [name, earlier] : before) {
        if (std::ranges::find(gone, name) != gone.end())
            continue;
        const auto now = after.find(name);
        if (now != after.end() && now->second == earlier)
            continue;
        // Leave to change is no leave to vanish: a file that is gone, or is now a folder or link,
        // goes on to the check below and needs a copy kept aside.
        if (mayChange(name) && now != after.end() && now->second.type == Entry::Type::File)
            continue;
        EXPECT_TRUE(isKeptAside(name, earlier, before, after))
            << name << ", " << describe(earlier) << ", is now "
            << (now == after.end() ? std::string("gone") : describe(now->second));
    }
}

/// Whatever is new in the user's folder is a file that is saved there, a folder for one, or a file kept aside.
void expectNothingLeftOver(const Snapshot& before, const Snapshot& after)
{
    for (const auto& [name, entry] : after) {
        if (before.contains(name))
            continue;
        const bool isAside = std::ranges::any_of(before, [&](const auto& earlier) {
            return name.starts_with(earlier.first + '.') && isKeptAside(earlier.first, earlier.second, before, after);
        });
        // A new name fails only when it contains ".saving" and does not count as kept aside; other
        // new names pass here and are left to the other checks.
        EXPECT_TRUE(isAside || name.find(".saving") == std::string::npos) << name << " is left: " << describe(entry);
    }
}

/// Every XML file that the run wrote is one that the next start reads, or else what it held would be lost.
void expectReadBack(const Snapshot& before, const Snapshot& after)
{
    for (const auto& [name, entry] : after) {
        const auto earlier = before.find(name);
        // A planted file that cannot be parsed and stays untouched is not the run's doing, so only
        // new or changed entries are parsed. A copy such as "Layout.xml.unreadable" is passed over
        // because of its ending.
        const bool isWritten = earlier == before.end() || earlier->second != entry;
        if (isWritten && entry.type == Entry::Type::File && name.ends_with(".xml")) {
            EXPECT_EQ(Utility::XML::refusalOfText(entry.bytes), "") << name << " cannot be read back";
        }
    }
}

/// The file is there as it was, and no name beside it keeps another copy.
void expectLeftAsItWas(const std::string& name, const Snapshot& before, const Snapshot& now)
{
    const auto earlier = before.find(name);
    const auto found = now.find(name);
    // Ends this function when the name was not there before, since the next line dereferences the
    // iterator.
    ASSERT_NE(earlier, before.end()) << name;
    EXPECT_TRUE(found != now.end() && found->second == earlier->second)
        << name << " is now " << (found == now.end() ? std::string("gone") : describe(found->second));
    for (const auto& [entry, what] : now) {
        EXPECT_FALSE(entry.starts_with(name + '.') && !before.contains(entry))
            << entry << " is made: " << describe(what);
    }
}

void expectBounded(const Snapshot& before, const Snapshot& after)
{
    std::size_t largest = 0;
    for (const auto& [name, entry] : before)
        largest = std::max(largest, entry.bytes.size());
    // With 10,000 bytes as the largest entry, four times that is 40,000, so the floor of 1,048,576
    // holds; with a largest of 1 MiB the bound is 4 MiB.
    const std::size_t bound = std::max(kSmallestGrowthBound, 4 * largest);
    for (const auto& [name, entry] : after)
        EXPECT_LE(entry.bytes.size(), bound) << name;

    rusage usage{};
    // The peak belongs to the whole process and never falls, so tests that ran earlier in the same
    // process count towards it.
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LE(usage.ru_maxrss, kLargestPeak) << "kilobytes at the peak";
}

/// Each line names what it is about, and gives its reason; a line about the file is the one that names it.
void expectTold(std::vector<std::string> lines, const Row& row, const Run& run)
{
    if (row.reason.empty()) {
        EXPECT_THAT(lines, testing::IsEmpty());
        return;
    }
    // ASSERT, because the lines below call front(), which needs at least one line.
    ASSERT_EQ(lines.size(), row.other ? 2U : 1U) << testing::PrintToString(lines);
    if (row.other) {
        const std::string named = run.user(row.other->names);
        const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
            return line.find(row.other->reason) != std::string::npos && line.find(named) != std::string::npos;
        });
        ASSERT_NE(found, lines.end()) << "No line names " << named << ": " << testing::PrintToString(lines);
        // Once the other line is taken out, the row's own is at the front, in whichever order the
        // two were logged. This is why the lines are passed by value.
        lines.erase(found);
    }
    EXPECT_THAT(lines.front(), testing::HasSubstr(run.user(row.names.value_or(kind(row.kind).file))));
    EXPECT_THAT(lines.front(), testing::HasSubstr(row.reason));
}

} // namespace

namespace {

bool sIsTakingSnapshot = false;

} // namespace

bool isTakingSnapshot()
{
    return sIsTakingSnapshot;
}

Snapshot snapshot(const std::string& folder, const std::string& skip)
{
    // The old value is put back rather than false, so a snapshot taken while another is under way
    // does not clear the flag for the outer one.
    const bool wasTaking = std::exchange(sIsTakingSnapshot, true);
    const Platform::Handle taken([wasTaking] { sIsTakingSnapshot = wasTaking; });
    Snapshot entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Relies on the final '/' of the folder: "/tmp/x/" cut from "/tmp/x/Keys/Mine.keys" leaves
        // "Keys/Mine.keys", while "/tmp/x" would leave a leading '/' and no name would match.
        const std::string name = it->path().string().substr(folder.size());
        if (!skip.empty() && (name == skip || name.starts_with(skip + '/'))) {
            // Must come before the iterator moves on, or the walk would descend into the skipped
            // folder. The '/' in the test above keeps "User" from also skipping "User2".
            it.disable_recursion_pending();
            continue;
        }
        entries[name] = entryAt(it->path());
    }
    return entries;
}

Run::Run() = default;

Run::~Run()
{
    // The gallery ends while what the attack holds is still in place, and both are gone before the
    // members, mRoot among them, are destroyed.
    mGallery.reset();
    held.clear();
    // A folder made read-only must be emptied all the same.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(mRoot.path(), ignored)) {
        // The leave is given before the iterator steps into the folder, so the walk itself can go
        // on. Links are left out because permissions() would follow them and change their targets.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

void Run::setUp()
{
    const std::string& used = usedFolder().path();
    fs::create_directories(user());
    // The target exists already, so the contents are copied into it. Links stay links; without
    // copy_symlinks they would be followed.
    fs::copy(used, user(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::create_directories(outside());
}

std::string Run::readUser(const std::string& name) const
{
    return Platform::readFile(user(name), std::size_t{1} << 30).bytes;
}

void Run::writeUser(const std::string& name, std::string_view bytes) const
{
    mRoot.write(mUserName + '/' + name, bytes);
}

std::string Run::writeOutside(const std::string& name, std::string_view bytes) const
{
    return mRoot.write("Outside/" + name, bytes);
}

void Run::start()
{
    // The new gallery is built before the old pointer is let go, so a second start needs quit()
    // first, or two galleries would live at once.
    mGallery = std::make_unique<Example::Gallery>(user());
}

void Run::quit()
{
    mGallery.reset();
    // The destructor of Run does not do this, so a test that wants the serializers finalised must
    // call quit() itself.
    Framework::PresetsSerializer::FinalizeInstances();
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.kind << ", " << row.attack;
}

std::string rowName(const testing::TestParamInfo<Row>& info)
{
    std::string name;
    bool startsWord = true;
    // GoogleTest wants names of letters and digits that differ within a suite: "UI file width" and
    // "full disk" give "UIFileWidthFullDisk". Rows that differ in punctuation alone would get the
    // same name.
    for (const char character : info.param.kind + ' ' + info.param.attack) {
        if (!std::isalnum(static_cast<unsigned char>(character))) {
            startsWord = true;
            continue;
        }
        name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(character))) : character;
        startsWord = false;
    }
    return name;
}

Platform::Handle batteryScreen()
{
    return Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
}

void startPlanted(Run& run, const std::function<void(Run&)>& plant, const std::function<void(Run&)>& read)
{
    // The copy in setUp() refuses to overwrite files that exist, so planting has to follow it, and
    // it has to precede the start for the gallery to meet the files there.
    run.setUp();
    plant(run);
    run.start();
    if (read)
        read(run);
}

void switchToMine()
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto list = layouts.getLayoutList();
    const auto mine = list.find(L"Mine");
    ASSERT_NE(mine, list.end());
    // loadLayout() takes a position, not a name: if "Mine" is the second in the list, the distance
    // is 1.
    layouts.loadLayout(static_cast<std::size_t>(std::distance(list.begin(), mine)));
}

std::string layoutsNameOf(const std::string& path)
{
    // Works on the text alone, so the file need not exist. With "/g" as the gallery's folder,
    // "/t/User/Mine.xml" becomes "../../t/User/Mine.xml".
    return fs::path(path).lexically_relative(std::string(GALLERY_FOLDER) + "/Framework").string();
}

TEST_P(HostileFilesTest, KeepsItsPromises)
{
    const Row& row = GetParam();
    const Kind& fileKind = kind(row.kind);
    const Attack& hostile = attack(row.attack);
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    // What comes up round the pointer, as the quick palette does, comes up on this screen, wherever an earlier test
    // left the pointer.
    User user;
    user.hover(Platform::Point(960, 540));

    Battery::Run run;
    if (!hostile.userFolder.empty())
        run.nameUserFolder(hostile.userFolder);
    run.setUp();
    if (hostile.plant)
        hostile.plant(run, fileKind);
    // Taken after the planting, so the hostile file itself is among what must not be lost.
    const Snapshot before = snapshot(run.user());
    const Snapshot sound = snapshot(usedFolder().path());
    const Snapshot outsideBefore = run.outsideSnapshot();

    // Not even the file that a link of the user's leads to there is opened.
    Openings outsideOpenings(run.outside());
    std::shared_ptr<void> running = hostile.whileRunning ? hostile.whileRunning(run, fileKind) : nullptr;
    run.start();
    if (fileKind.read)
        fileKind.read(run);
    if (hostile.afterReading)
        hostile.afterReading(run, fileKind);
    if (hostile.readsAsSound && fileKind.readsAsSound) {
        EXPECT_TRUE(fileKind.readsAsSound(run)) << "The file is not read as it was written";
    }
    if (fileKind.change)
        fileKind.change(run);
    if (fileKind.save) {
        // Lives only in this block, so a full disk, say, is over before the snapshot and the quit,
        // and the quit saves under normal conditions.
        const std::shared_ptr<void> condition = hostile.whileSaving ? hostile.whileSaving(run, fileKind) : nullptr;
        fileKind.save(run);
    }
    // Right after the save only its own file may have changed; at the quit, every file that was sound before.
    // A file that the attack changed, but that the gallery takes whole without a word, is saved like a sound one.
    const bool isTakenWhole = row.reason.empty() && hostile.saveGoesThrough;
    // A planted Settings.xml differs from the one in the used folder, so it is not sound and must
    // stay or be kept aside. The names come from `before`, so at() finds them there.
    const auto wasSound = [&](const std::string& name) {
        return sound.contains(name) && before.at(name) == sound.at(name);
    };
    const Snapshot saved = snapshot(run.user());
    // Else a save that writes nothing would keep every promise.
    if (fileKind.save && !hostile.plant && !hostile.whileSaving && !hostile.whileRunning
        && hostile.userFolder.empty()) {
        EXPECT_NE(saved.at(fileKind.file), before.at(fileKind.file)) << "The change is not saved";
    }
    {
        SCOPED_TRACE("after the save");
        expectNothingLost(before, saved, run.gone, [&](const std::string& name) {
            return hostile.saveGoesThrough && name == fileKind.file && (wasSound(name) || isTakenWhole);
        });
        for (const std::string& name : run.gone)
            EXPECT_FALSE(saved.contains(name)) << name << " is left";
        if (hostile.leavesFileAsItWas)
            expectLeftAsItWas(fileKind.file, before, saved);
    }
    // The quit may write too, so what runs beside the gallery is taken down only after it.
    run.quit();
    running.reset();
    run.held.clear();

    const Snapshot after = snapshot(run.user());
    // The log is taken only now, so that lines from the quit count towards the number the row
    // expects.
    expectTold(takeLog(), row, run);
    {
        SCOPED_TRACE("after the quit");
        expectNothingLost(before, after, run.gone, [&](const std::string& name) {
            return !hostile.nothingSaved && (wasSound(name) || (isTakenWhole && name == fileKind.file));
        });
    }
    if (hostile.nothingSaved) {
        // Stricter than the check above: even a new file or a copy kept aside fails.
        EXPECT_EQ(after, before);
    }
    // An attack that held only during the save is over by the quit, which may then save the file
    // after all; so this is asked only of one that lasted.
    if (hostile.leavesFileAsItWas && hostile.whileRunning) {
        SCOPED_TRACE("after the quit");
        expectLeftAsItWas(fileKind.file, before, after);
    }
    if (!hostile.mustKeep.empty()) {
        const bool isKept = std::ranges::any_of(after, [&](const auto& entry) {
            const bool isFileOrAside = entry.first == fileKind.file
                || (entry.first.starts_with(fileKind.file + '.') && !before.contains(entry.first));
            return isFileOrAside && entry.second.bytes.find(hostile.mustKeep) != std::string::npos;
        });
        EXPECT_TRUE(isKept) << hostile.mustKeep << " is dropped";
    }
    expectNothingLeftOver(before, after);
    expectReadBack(before, after);
    expectBounded(before, after);
    // Must come before the snapshot in the next check, which opens the files there itself and
    // would be reported.
    EXPECT_THAT(outsideOpenings.take(), testing::IsEmpty()) << "opened beside the user's folder";
    EXPECT_EQ(run.outsideSnapshot(), outsideBefore);
}

} // namespace Tavon::Ardenix::Testing::Battery
