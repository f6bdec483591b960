#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files. Paths are UTF-8, whatever the locale of the process.

namespace Tavon::Ardenix::Platform {

/// The bytes of the file, or nothing if it cannot be opened or read to its end.
std::optional<std::string> readFile(const std::string& path);

/// Creates the file or replaces it in one step, so that a failure leaves the old file whole and nothing else behind.
/// A symbolic link is followed and the old file's permissions are kept. A write-protected file is not replaced.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view contents);

} // namespace Tavon::Ardenix::Platform
