// The new files of saves: each is made without a name and then given the name drawn from the file itself, by which the
// next save knows what a killed save left from a file of the user's own that bears a like name. Where the system
// makes no file without a name, it is created under a name drawn at random, so that nothing planted under it is
// written through, and renamed.

#include "Platform/Foundation/Internal/SaveTemporaries.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <stdio.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

/// ".<name>.saving-XXXXXX".
constexpr std::string_view kTemporaryInfix = ".saving-";
constexpr std::size_t kMarkLength = 6;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string temporaryPrefix(const std::string& name)
{
    return '.' + name + std::string(kTemporaryInfix);
}

std::string randomCharacters()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string characters(kMarkLength, ' ');
    for (char& character : characters)
        character = kAlphabet[pick(generator)];
    return characters;
}

/// What tells one file from every other: where the system keeps it (its device and its number there) and when it was
/// made, since a number is given again to a file made after one is removed. The time is 0 where the system keeps none.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    std::int64_t madeSeconds = 0;
    std::uint32_t madeNanoseconds = 0;
    /// Whether it is a regular file of this user's with no other name, as every new file of a save is.
    bool isOwnPlainFile = false;
};

std::optional<Identity> identityOf(int folder, const char* name, int flags)
{
    constexpr unsigned kAsked = STATX_TYPE | STATX_UID | STATX_NLINK | STATX_INO | STATX_BTIME;
    struct statx status {};
    if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, kAsked, &status) != 0)
        return std::nullopt;
    Identity identity{.device = ::makedev(status.stx_dev_major, status.stx_dev_minor),
        .number = status.stx_ino,
        .isOwnPlainFile = S_ISREG(status.stx_mode) && status.stx_uid == ::geteuid() && status.stx_nlink == 1};
    if ((status.stx_mask & STATX_BTIME) != 0) {
        identity.madeSeconds = status.stx_btime.tv_sec;
        identity.madeNanoseconds = status.stx_btime.tv_nsec;
    }
    return identity;
}

/// The characters that end the name of a save's new file once it stands where it is written: drawn from the target's
/// name and from the file's identity, which no other file shares.
std::string markOf(std::string_view name, const Identity& file)
{
    // FNV-1a over the name and the identity, then mixed, so that neighbouring numbers give unlike marks.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::uint64_t bits, int bytes) {
        for (int byte = 0; byte < bytes; ++byte, bits >>= 8)
            hash = (hash ^ (bits & 0xFF)) * 1099511628211ULL;
    };
    for (const char character : name)
        add(static_cast<unsigned char>(character), 1);
    add(file.device, 8);
    add(file.number, 8);
    add(static_cast<std::uint64_t>(file.madeSeconds), 8);
    add(file.madeNanoseconds, 4);
    hash ^= hash >> 31;
    hash *= 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
    std::string mark(kMarkLength, ' ');
    for (char& character : mark) {
        character = kAlphabet[hash % kAlphabet.size()];
        hash /= kAlphabet.size();
    }
    return mark;
}

/// A file made without a name, which a save killed before it is named leaves nowhere, given the name drawn from it;
/// or nothing where the system cannot make one, or not name it so.
std::optional<NewFile> namedFromWithout(int folder, const std::string& name, mode_t permissions)
{
    const std::string prefix = temporaryPrefix(name);
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int descriptor = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
        if (descriptor < 0)
            return std::nullopt;
        const auto identity = identityOf(descriptor, "", AT_EMPTY_PATH);
        const std::string marked = identity ? prefix + markOf(name, *identity) : std::string();
        // The name is given through the process's own view of the descriptor, which needs no privilege, or else by
        // the descriptor itself, which may.
        const std::string own = "/proc/self/fd/" + std::to_string(descriptor);
        const bool isNamed = !marked.empty()
            && (::linkat(AT_FDCWD, own.c_str(), folder, marked.c_str(), AT_SYMLINK_FOLLOW) == 0
                || (errno != EEXIST && ::linkat(descriptor, "", folder, marked.c_str(), AT_EMPTY_PATH) == 0));
        if (isNamed)
            return NewFile{.descriptor = descriptor, .name = marked, .error = 0};
        const int error = errno;
        ::close(descriptor);
        // The marked name is taken only by a file made to look like ours.
        if (marked.empty() || error != EEXIST)
            return std::nullopt;
    }
    return NewFile{.descriptor = -1, .name = {}, .error = EEXIST};
}

} // namespace

NewFile createTemporary(int folder, const std::string& name, mode_t permissions)
{
    if (auto made = namedFromWithout(folder, name, permissions))
        return *made;
    const std::string prefix = temporaryPrefix(name);
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string drawn = prefix + randomCharacters();
        // Created here and now, so that no link, and no file of anybody else's, is written through.
        const int descriptor =
            ::openat(folder, drawn.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return {.descriptor = -1, .name = {}, .error = errno};
        const auto identity = identityOf(descriptor, "", AT_EMPTY_PATH);
        const std::string marked = identity ? prefix + markOf(name, *identity) : std::string();
        if (!marked.empty() && ::renameat2(folder, drawn.c_str(), folder, marked.c_str(), RENAME_NOREPLACE) == 0)
            return {.descriptor = descriptor, .name = marked, .error = 0};
        // The marked name is taken only by a file made to look like ours.
        const int error = errno;
        ::close(descriptor);
        ::unlinkat(folder, drawn.c_str(), 0);
        if (error != EEXIST)
            return {.descriptor = -1, .name = {}, .error = error};
    }
    return {.descriptor = -1, .name = {}, .error = EEXIST};
}

/// Only a regular file of this user's, with no other name, whose name is the one that a save gave it, is taken for
/// what a killed save left. Any other file under a like name is the user's, and stays.
void removeLeftovers(int folder, const std::string& name)
{
    const std::string prefix = temporaryPrefix(name);
    // A folder that this program may not list keeps what it holds.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != prefix.size() + kMarkLength || !entryName.starts_with(prefix))
            continue;
        if (const auto identity = identityOf(folder, entry->d_name, 0);
            identity && identity->isOwnPlainFile && entryName.substr(prefix.size()) == markOf(name, *identity))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace Tavon::Ardenix::Platform
