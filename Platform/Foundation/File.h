#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Paths are UTF-8, whatever the locale of the process.

namespace Tavon::Ardenix::Platform {

/// Why a file was not read.
enum class FileFault { None, Missing, NotRegular, TooLarge, Unreadable };

/// A file read whole, or the reason it was not.
struct FileContents {
    std::string bytes;
    FileFault fault = FileFault::None;
    /// The limit that the reading was given.
    std::size_t limit = 0;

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

/// Creates the file or replaces it in one step, so that a failure leaves the old file whole and nothing else behind.
/// A symbolic link is followed and the old file's permissions are kept. A write-protected file is not replaced. What
/// an earlier save of the file left behind, when it was killed before its last step, is removed.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view contents);

/// Renames a file that cannot be read to "<name>.unreadable" ("<name>.unreadable-2" and on, when that is taken), so
/// that what is saved under its name later does not replace it. The new path, or nothing if it cannot be renamed.
std::optional<std::string> setAside(const std::string& path);

} // namespace Tavon::Ardenix::Platform
