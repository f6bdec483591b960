#include "Platform/Foundation/File.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <random>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

/// Closes the descriptor with the object.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : mDescriptor(descriptor)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }

    int get() const { return mDescriptor; }
    /// Closes it now, for a caller that must know whether the last bytes reached the disk.
    bool close() { return ::close(std::exchange(mDescriptor, -1)) == 0; }

private:
    int mDescriptor;
};

FileContents failed(FileFault fault, std::size_t limit, int error = 0)
{
    return {.bytes = {}, .fault = fault, .limit = limit, .error = error};
}

std::string megabytes(std::size_t bytes)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

/// What the system says of an error that has no sentence of ours, in words that do not depend on the locale.
std::string systemWords(int error)
{
    const char* words = strerrordesc_np(error);
    return words ? std::string(words) : "error " + std::to_string(error);
}

bool isLink(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withSeparator(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::optional<std::string> realPath(const std::string& path)
{
    char* const real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string result(real);
    std::free(real);
    return result;
}

/// The folders that another program has claimed, each ending in '/', and each once for every claim that refused it.
std::vector<std::string>& refusedFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

/// The folders that this program holds, by device and node, with the descriptor that holds each lock.
struct HeldClaim {
    int descriptor = -1;
    int count = 0;
};
std::map<std::pair<unsigned long, unsigned long>, HeldClaim>& heldClaims()
{
    static std::map<std::pair<unsigned long, unsigned long>, HeldClaim> claims;
    return claims;
}

/// The folders whose files are kept in them (keepLinksIn), each ending in '/', by their names and their real paths.
std::vector<std::pair<std::string, std::string>>& confinedFolders()
{
    static std::vector<std::pair<std::string, std::string>> folders;
    return folders;
}

/// The real path of the folder that `path` is kept in, or nothing when it is kept nowhere.
std::optional<std::string> confinementOf(const std::string& path)
{
    for (const auto& [folder, real] : confinedFolders()) {
        if (path.starts_with(folder) || path.starts_with(real))
            return real;
    }
    return std::nullopt;
}

bool isWithinFolder(const std::string& path, const std::string& folder)
{
    return path.starts_with(withSeparator(folder));
}

/// Whether the real folder of `path` lies where the path belongs; true for a path that is kept nowhere, and for a
/// folder that is not there, which nothing is read from or saved in.
bool isFolderWhereItBelongs(const std::string& path)
{
    const auto confinement = confinementOf(path);
    if (!confinement)
        return true;
    const auto folder = realPath(folderOf(path));
    return !folder || withSeparator(*folder) == *confinement || isWithinFolder(*folder, *confinement);
}

bool isInRefusedFolder(const std::string& path)
{
    const std::string folder = withSeparator(folderOf(path));
    const std::string real = withSeparator(realPath(folderOf(path)).value_or(folder));
    return std::ranges::any_of(refusedFolders(),
        [&](const std::string& refused) { return folder.starts_with(refused) || real.starts_with(refused); });
}

/// A save's new file is written as ".<name>.saving-XXXXXX" beside the target: a name that nobody else gives, made
/// anew by each save, so that nothing planted under it is written through and what a killed save left can be found.
constexpr std::string_view kTemporaryInfix = ".saving-";
constexpr std::size_t kRandomLength = 6;

std::string temporaryPrefix(const std::string& name)
{
    return '.' + name + std::string(kTemporaryInfix);
}

std::string randomCharacters()
{
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string characters(kRandomLength, ' ');
    for (char& character : characters)
        character = kAlphabet[pick(generator)];
    return characters;
}

bool isTemporaryName(std::string_view entry, std::string_view prefix)
{
    return entry.size() == prefix.size() + kRandomLength && entry.starts_with(prefix)
        && std::ranges::all_of(entry.substr(prefix.size()), [](char character) {
               return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z')
                   || (character >= 'a' && character <= 'z');
           });
}

/// Only a regular file of this user's, under a name that only a save gives, with no other name, is taken for what a
/// killed save left.
void removeLeftovers(int folder, const std::string& prefix)
{
    const int copy = ::dup(folder);
    DIR* const entries = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!entries) {
        if (copy >= 0)
            ::close(copy);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status {};
        if (isTemporaryName(entry->d_name, prefix)
            && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && status.st_nlink == 1)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

/// The file that a save replaces: the path itself, or the file that a link there leads to within its own folder.
struct Target {
    std::string path;
    bool exists = false;
    mode_t permissions = 0;
    SaveResult fault;
};

Target targetOf(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {.path = path, .exists = false, .permissions = 0, .fault = {}};
        return {.path = path, .exists = false, .permissions = 0, .fault = {SaveFault::System, errno}};
    }

    std::string file = path;
    if (S_ISLNK(status.st_mode)) {
        const auto real = realPath(path);
        if (!real) {
            const SaveResult fault = errno == ELOOP ? SaveResult{SaveFault::LinkLoop}
                : errno == ENOENT                   ? SaveResult{SaveFault::LinkToNothing}
                                                    : SaveResult{SaveFault::System, errno};
            return {.path = path, .exists = false, .permissions = 0, .fault = fault};
        }
        const auto home = realPath(folderOf(path));
        if (!home || !real->starts_with(withSeparator(*home)))
            return {.path = path, .exists = false, .permissions = 0, .fault = {SaveFault::LinkOutside}};
        file = *real;
        if (::stat(file.c_str(), &status) != 0)
            return {.path = path, .exists = false, .permissions = 0, .fault = {SaveFault::System, errno}};
    }
    // The superuser could replace a device too, or a file that nobody is meant to write.
    if (!S_ISREG(status.st_mode))
        return {.path = file, .exists = true, .permissions = 0, .fault = {SaveFault::NotRegular}};
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return {.path = file, .exists = true, .permissions = 0, .fault = {SaveFault::WriteProtected}};
    return {.path = file, .exists = true, .permissions = status.st_mode & 07777, .fault = {}};
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::string FileContents::reason() const
{
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::Missing:
        return "it does not exist";
    case FileFault::NotRegular:
        return "it is not a regular file";
    case FileFault::TooLarge:
        return "it is larger than " + megabytes(limit);
    case FileFault::LinkLoop:
        return "it is a link that leads round in a loop";
    case FileFault::LinkToNothing:
        return "it is a link to a file that does not exist";
    case FileFault::LinkOutside:
        return "it is a link to a file outside its folder";
    case FileFault::FolderOutside:
        return "a folder on its way is a link to a place outside the folder that it belongs to";
    case FileFault::Unreadable:
        break;
    }
    switch (error) {
    case EACCES:
    case EPERM:
        return "its permissions do not let this program read it";
    case EIO:
        return "the disk failed to read it";
    default:
        break;
    }
    return "the system refused to read it: " + systemWords(error);
}

namespace {

/// With `cut`, a larger file gives its first `limit` bytes instead of being refused.
FileContents readRegularFile(const std::string& path, std::size_t limit, bool cut)
{
    if (!path.empty() && !isFolderWhereItBelongs(path))
        return failed(FileFault::FolderOutside, limit);
    // A file kept in its folder is read only where a save would write it.
    std::string opened = path;
    if (!path.empty() && confinementOf(path) && isLink(path)) {
        const auto real = realPath(path);
        const auto home = realPath(folderOf(path));
        if (real && (!home || !isWithinFolder(*real, *home)))
            return failed(FileFault::LinkOutside, limit);
        if (real)
            opened = *real;
    }

    // Looked at before it is opened: opening a pipe would wait for a writer, and a device may do something.
    struct stat status {};
    if (path.empty() || ::stat(opened.c_str(), &status) != 0) {
        const int error = errno;
        if (!path.empty() && error == ENOENT && isLink(path))
            return failed(FileFault::LinkToNothing, limit);
        if (path.empty() || error == ENOENT || error == ENOTDIR)
            return failed(FileFault::Missing, limit);
        return failed(error == ELOOP ? FileFault::LinkLoop : FileFault::Unreadable, limit, error);
    }
    if (!S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit);
    if (static_cast<std::size_t>(status.st_size) > limit && !cut)
        return failed(FileFault::TooLarge, limit);

    // Asked again of what was opened, which may since have been put in the path's place.
    const Descriptor file(::open(opened.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0)
        return failed(FileFault::Unreadable, limit, errno);
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit);

    // A file that grows meanwhile, or whose size the system does not know, is read no further than the limit.
    FileContents contents{.bytes = {}, .fault = FileFault::None, .limit = limit, .error = 0};
    contents.bytes.resize(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);
    std::size_t length = 0;
    while (true) {
        if (length == contents.bytes.size()) {
            if (length > limit && cut)
                break;
            if (length > limit)
                return failed(FileFault::TooLarge, limit);
            contents.bytes.resize(std::min(2 * length, limit + 1));
        }
        const ssize_t read = ::read(file.get(), contents.bytes.data() + length, contents.bytes.size() - length);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return failed(FileFault::Unreadable, limit, errno);
        if (read == 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    if (length > limit && !cut)
        return failed(FileFault::TooLarge, limit);
    contents.bytes.resize(std::min(length, limit));
    return contents;
}

} // namespace

FileContents readFile(const std::string& path, std::size_t limit)
{
    return readRegularFile(path, limit, false);
}

FileContents readFileStart(const std::string& path, std::size_t bytes)
{
    return readRegularFile(path, bytes, true);
}

std::string SaveResult::reason() const
{
    switch (fault) {
    case SaveFault::None:
        return {};
    case SaveFault::NoPath:
        return "no file was named";
    case SaveFault::NotRegular:
        return "it is not a regular file";
    case SaveFault::WriteProtected:
        return "it is write-protected";
    case SaveFault::LinkLoop:
        return "it is a link that leads round in a loop";
    case SaveFault::LinkToNothing:
        return "it is a link to a file that does not exist";
    case SaveFault::LinkOutside:
        return "it is a link to a file outside its folder";
    case SaveFault::FolderOutside:
        return "a folder on its way is a link to a place outside the folder that it belongs to";
    case SaveFault::KeptOut:
        return "nothing is saved in its folder";
    case SaveFault::System:
        break;
    }
    switch (error) {
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EFBIG:
        return "it is larger than the system lets this program write";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "the permissions of its folder do not let this program write there";
    case ENOENT:
    case ENOTDIR:
        return "its folder does not exist";
    case EIO:
        return "the disk failed to write it";
    case ENAMETOOLONG:
        return "its name is too long";
    default:
        break;
    }
    return "the system refused to write it: " + systemWords(error);
}

namespace {

SaveResult save(const std::string& path, std::string_view contents)
{
    if (path.empty())
        return {SaveFault::NoPath};
    if (isInRefusedFolder(path))
        return {SaveFault::KeptOut};
    if (!isFolderWhereItBelongs(path))
        return {SaveFault::FolderOutside};
    const Target target = targetOf(path);
    if (target.fault.fault != SaveFault::None)
        return target.fault;

    const Descriptor folder(::open(folderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return {SaveFault::System, errno};
    const std::string name = nameOf(target.path);
    const std::string prefix = temporaryPrefix(name);
    removeLeftovers(folder.get(), prefix);

    // Created here and now, so that no link, and no file of anybody else's, is written through.
    constexpr int kTries = 100;
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < kTries && descriptor < 0; ++attempt) {
        temporary = prefix + randomCharacters();
        descriptor = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
            target.exists ? S_IRUSR | S_IWUSR : 0666);
        if (descriptor < 0 && errno != EEXIST)
            return {SaveFault::System, errno};
    }
    if (descriptor < 0)
        return {SaveFault::System, EEXIST};
    Descriptor file(descriptor);
    const auto fail = [&](int error) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return SaveResult{SaveFault::System, error};
    };
    if (!writeAll(file.get(), contents))
        return fail(errno);
    if (target.exists && ::fchmod(file.get(), target.permissions) != 0)
        return fail(errno);
    // A failure to write out the last bytes is told only here.
    if (::fsync(file.get()) != 0 || !file.close())
        return fail(errno);
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
        return fail(errno);
    return {};
}

/// The fault of the last save of each file that failed.
std::map<std::string, std::pair<SaveFault, int>>& lastFaults()
{
    static std::map<std::string, std::pair<SaveFault, int>> faults;
    return faults;
}

} // namespace

SaveResult saveFile(const std::string& path, std::string_view contents)
{
    SaveResult result = save(path, contents);
    auto& faults = lastFaults();
    if (result) {
        faults.erase(path);
        return result;
    }
    const std::pair fault(result.fault, result.error);
    const auto [last, isNew] = faults.try_emplace(path, fault);
    result.isRepeated = !isNew && last->second == fault;
    last->second = fault;
    return result;
}

bool replaceFile(const std::string& path, std::string_view contents)
{
    return static_cast<bool>(saveFile(path, contents));
}

std::optional<std::string> setAside(const std::string& path, std::string_view why)
{
    if (!savesRefusal(path).empty())
        return std::nullopt;
    // Renaming never replaces a file that is there; a link is renamed, not what it leads to.
    for (int number = 1;; ++number) {
        const std::string aside =
            path + '.' + std::string(why) + (number == 1 ? std::string() : '-' + std::to_string(number));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            return std::nullopt;
    }
}

Handle keepSavesOut(const std::string& folder)
{
    std::vector<std::string> names{withSeparator(folder)};
    if (const auto real = realPath(folder); real && withSeparator(*real) != names.front())
        names.push_back(withSeparator(*real));
    std::ranges::copy(names, std::back_inserter(refusedFolders()));
    return Handle([names] {
        auto& refused = refusedFolders();
        for (const std::string& name : names) {
            if (const auto found = std::ranges::find(refused, name); found != refused.end())
                refused.erase(found);
        }
    });
}

std::string savesRefusal(const std::string& path)
{
    if (isInRefusedFolder(path))
        return SaveResult{SaveFault::KeptOut}.reason();
    if (!isFolderWhereItBelongs(path))
        return SaveResult{SaveFault::FolderOutside}.reason();
    return {};
}

Handle keepLinksIn(const std::string& folder)
{
    const std::string name = withSeparator(folder);
    confinedFolders().emplace_back(name, withSeparator(realPath(folder).value_or(folder)));
    return Handle([name] {
        auto& confined = confinedFolders();
        if (const auto found = std::ranges::find(confined, name, &std::pair<std::string, std::string>::first);
            found != confined.end())
            confined.erase(found);
    });
}

FolderClaim::FolderClaim(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return;
    }
    mFolder = {static_cast<unsigned long>(status.st_dev), static_cast<unsigned long>(status.st_ino)};

    // A program may claim a folder more than once, as two hosts in one process do; the lock is one open folder's.
    auto& claims = heldClaims();
    if (const auto held = claims.find(mFolder); held != claims.end()) {
        ::close(descriptor);
        ++held->second.count;
        mIsHeld = true;
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        claims[mFolder] = {descriptor, 1};
        mIsHeld = true;
        return;
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        mKeptOut = keepSavesOut(folder);
}

FolderClaim::~FolderClaim()
{
    if (!mIsHeld)
        return;
    auto& claims = heldClaims();
    const auto held = claims.find(mFolder);
    if (held != claims.end() && --held->second.count == 0) {
        ::close(held->second.descriptor);
        claims.erase(held);
    }
}

} // namespace Tavon::Ardenix::Platform
