// File: the folders that saves are kept out of, those whose files are kept in them, the claims of folders, and the line
// for a folder that this program may not look into.

#include "Platform/Foundation/File.h"

#include "Platform/Foundation/Internal/FilePaths.h"
#include "Platform/Foundation/Log.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <linux/openat2.h>
#include <map>
#include <memory>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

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

/// A folder whose files are kept in it (keepLinksIn): its name and its real path, each ending in '/', and the device
/// and node of the folder that stood there then, when one did.
struct ConfinedFolder {
    std::string name;
    std::string real;
    std::optional<std::pair<unsigned long, unsigned long>> folder;
};
std::vector<ConfinedFolder>& confinedFolders()
{
    static std::vector<ConfinedFolder> folders;
    return folders;
}

std::optional<std::pair<unsigned long, unsigned long>> folderIdentity(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return std::pair{static_cast<unsigned long>(status.st_dev), static_cast<unsigned long>(status.st_ino)};
}

} // namespace

std::optional<std::string> confinementOf(const std::string& path)
{
    for (const auto& [folder, real, identity] : confinedFolders()) {
        if (path.starts_with(folder) || path.starts_with(real))
            return real;
    }
    return std::nullopt;
}

std::optional<std::string> movedFolderOf(const std::string& path)
{
    for (const auto& [folder, real, identity] : confinedFolders()) {
        if (identity && (path.starts_with(folder) || path.starts_with(real)) && folderIdentity(folder) != identity)
            return withoutSeparator(folder);
    }
    return std::nullopt;
}

bool isFolderWhereItBelongs(const std::string& path)
{
    const auto confinement = confinementOf(path);
    if (!confinement)
        return true;
    const auto folder = realPath(folderOf(path));
    return !folder || withSeparator(*folder) == *confinement || isWithinFolder(*folder, *confinement);
}

bool isOpenedWhereItBelongs(const std::string& path, int descriptor)
{
    const auto confinement = confinementOf(path);
    if (!confinement)
        return true;
    std::string place(PATH_MAX, '\0');
    const ssize_t length =
        ::readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), place.data(), place.size());
    // Where the system does not say, the look at its name stands.
    if (length <= 0)
        return true;
    place.resize(static_cast<std::size_t>(length));
    return withSeparator(place) == *confinement || isWithinFolder(place, *confinement);
}

namespace {

/// openKept() where the system cannot resolve a path beneath a folder: each folder on the way is opened without
/// following a link, so that a link there is refused, whether it leads out or not.
int openEachStep(int folder, const std::string& rest, int flags)
{
    std::string_view remaining = rest;
    std::vector<std::unique_ptr<Descriptor>> steps;
    for (std::size_t slash; (slash = remaining.find('/')) != std::string_view::npos;) {
        const std::string step(remaining.substr(0, slash));
        remaining.remove_prefix(slash + 1);
        steps.push_back(std::make_unique<Descriptor>(
            ::openat(folder, step.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
        if (steps.back()->get() < 0) {
            struct stat status {};
            const int error = errno;
            const bool isLink =
                ::fstatat(folder, step.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
            errno = isLink ? EXDEV : error;
            return -1;
        }
        folder = steps.back()->get();
    }
    return ::openat(folder, remaining.empty() ? "." : std::string(remaining).c_str(), flags | O_CLOEXEC);
}

} // namespace

/// Opens `rest` beneath the folder `root`, which ends in '/'.
int openBeneath(const std::string& root, const std::string& rest, int flags)
{
    const Descriptor folder(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return -1;
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const long opened = ::syscall(SYS_openat2, folder.get(), rest.empty() ? "." : rest.c_str(), &how, sizeof how);
    if (opened < 0 && errno == ENOSYS)
        return openEachStep(folder.get(), rest, flags);
    return static_cast<int>(opened);
}

int openKept(const std::string& path, int flags)
{
    const std::string named = withSeparator(lexicallyNormal(path));
    const auto confined = std::ranges::find_if(confinedFolders(),
        [&](const ConfinedFolder& folder) { return named.starts_with(folder.name) || named.starts_with(folder.real); });
    if (confined == confinedFolders().end())
        return ::open(path.c_str(), flags | O_CLOEXEC);
    const std::string& root = named.starts_with(confined->name) ? confined->name : confined->real;
    const int opened = openBeneath(root, withoutSeparator(named.substr(root.size())), flags);
    if (opened >= 0 || errno != EXDEV)
        return opened;
    // A link of the user's that names a place within by its full path leads out only by its name: it is opened by the
    // place it leads to, beneath the folder all the same.
    const auto real = realPath(path);
    if (!real || !withSeparator(*real).starts_with(confined->real)) {
        errno = EXDEV;
        return -1;
    }
    return openBeneath(confined->real, withoutSeparator(withSeparator(*real).substr(confined->real.size())), flags);
}

bool isInRefusedFolder(const std::string& path)
{
    const std::string folder = withSeparator(folderOf(path));
    const std::string real = withSeparator(realPath(folderOf(path)).value_or(folder));
    return std::ranges::any_of(refusedFolders(),
        [&](const std::string& refused) { return folder.starts_with(refused) || real.starts_with(refused); });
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
    if (const auto moved = movedFolderOf(path))
        return SaveResult{.fault = SaveFault::FolderMoved, .error = 0, .where = *moved}.reason();
    if (!isFolderWhereItBelongs(path))
        return SaveResult{SaveFault::FolderOutside}.reason();
    return {};
}

Handle keepLinksIn(const std::string& folder)
{
    const std::string name = withSeparator(folder);
    confinedFolders().push_back({name, withSeparator(realPath(folder).value_or(folder)), folderIdentity(folder)});
    return Handle([name] {
        auto& confined = confinedFolders();
        if (const auto found = std::ranges::find(confined, name, &ConfinedFolder::name); found != confined.end())
            confined.erase(found);
    });
}

void tellFolderKeptOut(const std::string& folder)
{
    static std::set<std::string> told;
    std::string outermost = folder;
    while (!outermost.empty() && outermost.back() == '/' && outermost.size() > 1)
        outermost.pop_back();
    for (std::filesystem::path holder = std::filesystem::path(outermost).parent_path(); holder.has_relative_path();
         holder = holder.parent_path()) {
        std::error_code looked;
        (void)std::filesystem::status(holder / ".", looked);
        if (looked != std::errc::permission_denied)
            break;
        outermost = holder.string();
    }
    if (told.insert(outermost).second) {
        log("The folder \"" + outermost
            + "\" cannot be read (its permissions do not let this program look into it), so the files in it are not "
              "read, and nothing is saved in it.");
    }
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
