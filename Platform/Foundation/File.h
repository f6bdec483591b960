#pragma once

#include "Platform/Foundation/Handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whole files. Paths are UTF-8, whatever the locale of the process.

namespace Tavon::Ardenix::Platform {

/// Why a file was not read.
enum class FileFault {
    None,
    Missing,
    NotRegular,
    TooLarge,
    LinkLoop,
    LinkToNothing,
    /// A link, or a folder on its way, leads out of where the file belongs (keepLinksIn).
    LinkOutside,
    FolderOutside,
    Unreadable,
    /// A folder on its way does not let this program look into it.
    FolderUnreadable,
};

/// A file read whole, or the reason it was not.
struct FileContents {
    std::string bytes;
    FileFault fault = FileFault::None;
    /// The limit that the reading was given.
    std::size_t limit = 0;
    /// The system's error number, for a file that cannot be read.
    int error = 0;

    explicit operator bool() const { return fault == FileFault::None; }
    /// The fault in a few words, to end a log line that names the file: "it is not a regular file".
    std::string reason() const;
};

/// Reads a regular file whole, if it holds no more than `limit` bytes. Pipes, devices and folders are refused without
/// being read, so that a read never blocks and never runs on without end; so is a file larger than the limit, which
/// the caller chooses as a sane size for the kind of file it reads.
FileContents readFile(const std::string& path, std::size_t limit);
/// The same, but a larger file gives its first `bytes` bytes.
FileContents readFileStart(const std::string& path, std::size_t bytes);
/// Why readFile() would refuse what stands at the path whatever it holds, as FileContents::reason() says it: it is no
/// regular file, or larger than `limit`. Empty when it would read it, and when nothing can be found there, which a
/// caller tells as it tells a file that is missing.
std::string refusalOfReading(const std::string& path, std::size_t limit);

/// For a test of what another program does between the looks at a file and its opening: calls `call` with the name
/// of each file that a read opens, right before it opens it, while the handle lives.
Handle whileOpeningFiles(std::function<void(const std::string& path)> call);
/// The same for saves: calls `call` with the path of each file that a save replaces, once its new file is written and
/// right before the old one is kept aside and replaced.
Handle whileSavingFiles(std::function<void(const std::string& path)> call);

/// What tells whether the file at a path is still the one that stood there before: where the system keeps it, its
/// size, when it was last written, and when it last changed at all, which no program can put back as it can the time
/// of the writing.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::uint64_t size = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    std::int64_t changeSeconds = 0;
    std::int64_t changeNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};
/// Nothing where no file stands, or it cannot be told.
std::optional<FileStamp> stampOf(const std::string& path);

/// Why a file was not written.
enum class SaveFault {
    None,
    NoPath,
    NotRegular,
    WriteProtected,
    LinkLoop,
    LinkToNothing,
    LinkOutside,
    /// A folder on its way is a link that leads out of where the file belongs (keepLinksIn).
    FolderOutside,
    /// Saves are kept out of its folder (keepSavesOut).
    KeptOut,
    /// Its folder is not there; `error` says why it could not be made, when that was tried (makeFolder), else 0.
    FolderMissing,
    /// What stands where a folder on its way should be, `where`, is no folder.
    NotAFolder,
    /// A folder on its way whose files are kept in it (keepLinksIn), `where`, was moved away, removed or replaced
    /// since.
    FolderMoved,
    /// The file, or its folder where `where` names it, is marked immutable, which no permission overcomes.
    Immutable,
    /// The same, marked so that it may only grow: it is never replaced, nor is a file in such a folder.
    AppendOnly,
    /// What would be written is a file that the reader of its kind refuses, for the reason that `where` gives.
    Unreadable,
    /// As many files of it as a folder keeps aside under one reason are kept aside already; `where` names the last.
    TooManyKeptAside,
    /// A folder on its way, `where`, does not let this program look into it, so whether what lies beyond is there
    /// cannot even be told.
    OutOfReach,
    System,
};

/// A file saved, or the reason it was not.
struct SaveResult {
    SaveFault fault = SaveFault::None;
    /// The system's error number, for SaveFault::System and SaveFault::FolderMissing.
    int error = 0;
    /// For SaveFault::NotAFolder, what is no folder; for SaveFault::Unreadable, why a read would refuse the file; for
    /// SaveFault::TooManyKeptAside, the last file kept aside; for SaveFault::OutOfReach, the folder out of reach; for
    /// SaveFault::FolderMoved, the folder that was moved; for SaveFault::Immutable and SaveFault::AppendOnly, the
    /// folder that is marked, or nothing for the file itself.
    std::string where = {};
    /// Whether the last save of the same file failed for the same reason.
    bool isRepeated = false;
    /// Where the file that the save replaced is kept, when it was asked to keep it.
    std::string keptAs = {};

    explicit operator bool() const { return fault == SaveFault::None; }
    /// Whether a line should say that the save failed: not when it was said for the last save of the file, nor when
    /// saves are kept out of its folder, which whoever kept them out has said.
    bool isWorthTelling() const { return fault != SaveFault::None && fault != SaveFault::KeptOut && !isRepeated; }
    /// The fault in a few words, to end a log line that names the file: "the disk is full".
    std::string reason() const;
};

/// Creates the file or replaces it in one step, so that a failure leaves the old file whole and nothing else behind.
/// The new file is written under a new name of its own beside the target, created afresh, never through a link or
/// into a file that is there, and then renamed over the target; what a killed save of the file left under such a name
/// is removed by the next, and a file of the user's own under a like name is left as it is. A link at the target is
/// followed only to a file in its own folder or below it. The old file's permissions are kept, and a write-protected
/// file is not replaced.
SaveResult saveFile(const std::string& path, std::string_view contents);
/// saveFile(), which keeps the file that it replaces as "<name>.<why>" ("<name>.<why>-2" and on, when that is taken),
/// for a file that could not be taken as it stands. The old file keeps its name until the new one is whole, and the
/// name aside is given it before the new one takes its place; a save that fails leaves both as they were. What is no
/// file that could be replaced, such as a folder or a link that leads nowhere, is renamed aside itself; a
/// write-protected file is not replaced.
SaveResult saveFile(const std::string& path, std::string_view contents, std::string_view keepAsideAs);
/// Why saveFile() with `keepAsideAs` would not replace the file, whatever the file holds: savesRefusal(), the file is
/// write-protected, or as many files of it as are kept aside under that reason are there already. Empty when it would.
std::string keepingRefusal(const std::string& path, std::string_view keepAsideAs = {});
/// Gives what stands at the path, a file or anything else, the name "<name>.<why>" ("<name>.<why>-2" and on, when that
/// is taken) in its folder, where a save could go and under the refusals of saves; a link is renamed itself, never
/// followed. `keptAs` of the answer names where it is kept.
SaveResult keepFileAside(const std::string& path, std::string_view why);
/// Removes what stands at the path, where a save could go and under the refusals of saves, from the folder that it lies
/// in then: never through a folder on its way that another program swapped for a link out since it was looked at.
SaveResult removeFile(const std::string& path);
/// Makes the folder, and those on its way, unless it is there. A save into a folder that could not be made says why.
SaveResult makeFolder(const std::string& path);
/// Why a folder could not be made, in a few words to end a line that names it: "the disk is read-only".
std::string makingReason(const SaveResult& result);

/// What a save answers, without writing anything, when what it would write is a file that its reader refuses: so that
/// no save leaves a file that the next read takes for a damaged one, and loses what the earlier file held. `why` gives
/// the reader's reason, as FileContents::reason() words one ("it is larger than 32 MB").
SaveResult refuseToSave(const std::string& path, std::string why);

/// saveFile(), for a caller that has no line to write.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view contents);

/// The name under which a save that keeps the file aside as `why` would keep it now; empty when as many files of it
/// as are kept aside under one reason are there already.
std::string asideName(const std::string& path, std::string_view why);

/// Keeps every save out of `folder` and what is below it while the handle lives. Such a save fails with
/// SaveFault::KeptOut, which tells nothing: whoever keeps the saves out says why, once.
Handle keepSavesOut(const std::string& folder);

/// Keeps the files below `folder` where they belong while the handle lives: each is read only where a save would
/// write it, so a link there is followed only to a file in its own folder or below it, and neither a read nor a save
/// goes through a folder that is a link to a place outside `folder`. Such a read fails with FileFault::LinkOutside or
/// FileFault::FolderOutside, such a save with SaveFault::FolderOutside. Nor is anything saved, or any folder made,
/// at its place once the folder that stood there is moved away, removed or replaced: SaveFault::FolderMoved.
Handle keepLinksIn(const std::string& folder);

/// Why no save may replace the file nor set it aside, whatever the file itself is like: its folder is one that saves
/// are kept out of (keepSavesOut), or it leads out of where the file belongs (keepLinksIn). A few words to end a line
/// that names the file, such as "nothing is saved in its folder"; empty when saves may go there.
std::string savesRefusal(const std::string& path);

/// Tells, once while this program runs, that it may not look into the folder, naming the outermost folder on its way
/// that keeps it out: "The folder ... cannot be read (its permissions do not let this program look into it), so the
/// files in it are not read, and nothing is saved in it." A listing of the folder, a look for a file in it and a save
/// into it tell it once between them: such a save's answer is not worth telling (SaveResult::isWorthTelling).
void tellFolderKeptOut(const std::string& folder);

/// Claims a folder for this program while the object lives, so that two programs never save over each other's files
/// there. When another program holds it, this one's saves are kept out of it while the claim lives. Claims of one
/// folder within one program share its lock.
class FolderClaim {
public:
    explicit FolderClaim(const std::string& folder);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

    /// Whether another program holds the folder.
    bool isInUse() const { return static_cast<bool>(mKeptOut); }

private:
    /// Its device and node.
    std::pair<unsigned long, unsigned long> mFolder;
    bool mIsHeld = false;
    Handle mKeptOut;
};

} // namespace Tavon::Ardenix::Platform
