// One battery of hostile files for every file that the library and the gallery's host read or write: a table of file
// kinds, a table of attacks, and rows that pair them, each run checking the same four promises.
//
// - Bounded: the run ends, no file grows past a small multiple of what the folders held, and the memory stays within a
//   bound.
// - Told: exactly one line, which names the file and the reason the row expects; a row that expects no reason, none.
// - Nothing lost: every file, link and folder that was there before the run is there afterwards, byte for byte, or
//   kept aside under its name with a suffix that says why; only the file that the row saves may change, and only when
//   the attack lets the save go through. No temporary file of a save is left.
// - Nothing outside: nothing beside the user's folder is written, or added, or removed, or even opened.
//
// A new kind is one entry of kinds(), a new attack one of attacks(), and a new case one row. Rows may stand in any file
// of this folder: each INSTANTIATE_TEST_SUITE_P of HostileFilesTest adds its table.
#pragma once

#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/Handle.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing::Battery {

/// What a folder holds, by names relative to it. Links are not followed.
struct Entry {
    enum class Type { File, Link, Folder, Other };
    Type type = Type::Other;
    /// A file's bytes, or a link's target.
    std::string bytes;

    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

/// Everything below `folder`, which ends in '/'; `skip` is a name below it that is left out with all it holds.
Snapshot snapshot(const std::string& folder, const std::string& skip = {});
/// Whether snapshot() is reading what it finds, which no attack on the gallery's reading takes for one of its reads.
bool isTakingSnapshot();

/// A user's folder in the state the gallery leaves it after a first run (a layout, a named layout, settings, presets
/// and a key set), next to folders that belong to nobody, and the gallery run on it.
class Run {
public:
    Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    /// Names the user's folder, before setUp(); "User" unless an attack gives another name.
    void nameUserFolder(const std::string& name) { mUserName = name; }
    /// Fills the user's folder.
    void setUp();

    /// The full path of a name in the user's folder, and of one beside it.
    std::string user(const std::string& name = {}) const { return mRoot.path(mUserName + '/' + name); }
    std::string outside(const std::string& name = {}) const { return mRoot.path("Outside/" + name); }
    /// The bytes of a file in the user's folder, and the same written anew.
    std::string readUser(const std::string& name) const;
    void writeUser(const std::string& name, std::string_view bytes) const;
    /// Writes a file beside the user's folder (making its folders), and returns its path.
    std::string writeOutside(const std::string& name, std::string_view bytes) const;
    /// The folder that holds the user's folder and those beside it.
    std::string root() const { return mRoot.path(); }
    /// Everything but the user's folder.
    Snapshot outsideSnapshot() const { return snapshot(mRoot.path(), mUserName); }

    void start();
    void quit();
    Example::Gallery& gallery() { return *mGallery; }

    /// What an attack holds until the run ends, such as another program.
    std::vector<std::shared_ptr<void>> held;
    /// Names in the user's folder that must be gone after the save, such as what a killed save left.
    std::vector<std::string> gone;

private:
    TemporaryFolder mRoot;
    std::string mUserName = "User";
    std::unique_ptr<Example::Gallery> mGallery;
};

/// A kind of file: where it stands in the user's folder, how the gallery reads it, and, for a file that is written,
/// what changes it and what saves it.
struct Kind {
    std::string name;
    /// Relative to the user's folder.
    std::string file;
    /// After the start, whatever reads the file that the start has not read already; may be empty.
    std::function<void(Run&)> read;
    /// Makes a change that the save will write; may be empty.
    std::function<void(Run&)> change;
    /// Writes the file; empty for a file that is only read.
    std::function<void(Run&)> save;
    /// For the attacks on what a file holds: the sound file with one of its stored numbers written as `number`, and
    /// with what it stores given twice, the second time with another value. Empty for a kind that stores no numbers.
    std::function<std::string(const Run&, std::string_view number)> holdingNumber = {};
    std::function<std::string(const Run&)> holdingTwice = {};
    /// Whether the read took from the file what the sound one holds; empty when there is nothing to compare.
    std::function<bool(Run&)> readsAsSound = {};
    /// For a file that names others: the folder that its names are relative to, and what writes the file, before the
    /// start, so that where it names another file it names `name`.
    std::function<std::string(Run&)> namesFrom = {};
    std::function<void(Run&, const std::string& name)> names = {};
};

/// The superuser may read and write anywhere, so a test run by it reads and writes as a user who is not while this
/// lives, one who owns every file of the run.
class NotTheSuperuser {
public:
    explicit NotTheSuperuser(Run& run);
    ~NotTheSuperuser();
    NotTheSuperuser(const NotTheSuperuser&) = delete;
    NotTheSuperuser& operator=(const NotTheSuperuser&) = delete;

    /// Gives the user who is not the superuser every file of the run that is not theirs yet, as the superuser. Done
    /// before the gallery reads them, it leaves their time of change alone when this is made later.
    static void giveEveryFile(Run& run);

private:
    bool mWasSuperuser = false;
};

struct Attack {
    std::string name;
    /// The name of the user's folder, when the attack is that name.
    std::string userFolder;
    /// Before the start: puts the hostile file, link or folder in place.
    std::function<void(Run&, const Kind&)> plant;
    /// Held while the kind saves: a full disk, a folder that cannot be written.
    std::function<std::shared_ptr<void>(Run&, const Kind&)> whileSaving;
    /// Held from the start to the quit, after what was there before is taken down.
    std::function<std::shared_ptr<void>(Run&, const Kind&)> whileRunning = {};
    /// Once the gallery has read the kind's file: what another program does to it.
    std::function<void(Run&, const Kind&)> afterReading = {};
    /// Whether the kind's own file may hold the change afterwards.
    bool saveGoesThrough = true;
    /// Whether nothing at all in the user's folder may change.
    bool nothingSaved = false;
    /// Whether the attack changes only how the file is written, so that it reads as the sound one.
    bool readsAsSound = false;
    /// What the kind's file must still hold after the quit, such as a part that the library does not understand; or,
    /// when the file is kept aside, what is kept aside of it.
    std::string mustKeep = {};
    /// Whether the kind's file must be as it was, and nothing set aside for it, right after a save that fails, and
    /// also after the quit when the attack lasts until then, such as a file that the user protected.
    bool leavesFileAsItWas = false;
};

/// A number that a user's UI file or theme gives an element, which is a kind of its own in each of the two: "UI file
/// width", "theme width". The file is the sound one with the attribute written as `text` with its "{}" replaced.
struct ElementNumber {
    /// What the number is, as "width".
    std::string name;
    /// The attribute, which a line names.
    std::string key;
    std::string text;
    /// What the number must be, by which the rows know what each attack is told.
    enum class Type { Length, Position, Size, Real, FontSize, Whole, Colour } type;

    std::string holding(std::string_view number) const;
};
const std::vector<ElementNumber>& elementNumbers();

/// What another program does to a file between the reader's looks at it and its opening.
std::vector<Attack> swapAttacks();
/// The kind's file, or its folder, marked immutable or append-only while the gallery runs.
std::vector<Attack> markAttacks();
/// What makes a save larger than the file that was read.
std::vector<Attack> growthAttacks();

const Kind& kind(const std::string& name);
const Attack& attack(const std::string& name);

/// A line that a row expects besides its own: what it names, relative to the user's folder, and its reason.
struct OtherLine {
    std::string names;
    std::string reason;
};

struct Row {
    Row(std::string kindName, std::string attackName, std::string lineReason,
        std::optional<std::string> namedFile = std::nullopt, std::optional<OtherLine> otherLine = std::nullopt)
        : kind(std::move(kindName))
        , attack(std::move(attackName))
        , reason(std::move(lineReason))
        , names(std::move(namedFile))
        , other(std::move(otherLine))
    {
    }

    std::string kind;
    std::string attack;
    /// What the one line must say besides the file's name: its reason. Empty when no line is expected.
    std::string reason;
    /// What the line must name, relative to the user's folder; the kind's file when empty.
    std::optional<std::string> names;
    /// A second line, about something else than the file, such as its folder.
    std::optional<OtherLine> other;
};

/// Rows print as "layout, full disk".
void PrintTo(const Row& row, std::ostream* out);
/// "LayoutFullDisk", for the test's name.
std::string rowName(const testing::TestParamInfo<Row>& info);

class HostileFilesTest : public testing::TestWithParam<Row> {};

/// The one screen of 1920 x 1080 on which the battery runs the gallery, while the handle lives.
Platform::Handle batteryScreen();

/// Fills the user's folder, has `plant` put its files there, starts the gallery, and has `read`, when given, read what
/// the start did not: the first steps of each case of a parametrised test whose cases plant and read.
void startPlanted(Run& run, const std::function<void(Run&)>& plant, const std::function<void(Run&)>& read);

/// Names the cases of a parametrised test by their `name`.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

/// Switches to the user's named layout "Mine", as the layout menu does.
void switchToMine();
/// The name by which a layout names the file at `path`, relative to the host's folder of panels.
std::string layoutsNameOf(const std::string& path);

} // namespace Tavon::Ardenix::Testing::Battery
