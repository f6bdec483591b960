// The two forms in which a key set is kept. Both list the bindings by ascending key code.
#pragma once

#include "Vantaframe/Public/ISCKManager.h"

#include <string_view>

namespace Tavon::Ardenix::Framework::KeySetFormats {

/// In the order in which they were read, and with a key code as often as it came.
using Bindings = std::vector<ShortcutTable::value_type>;

/// The longest GUID that a shortcut table or a key-set file can name.
inline constexpr std::size_t kGuidLength = 36;

/// A file: for each binding the GUID, a comma, the code in decimal and a lone carriage return.
std::string toText(const ShortcutTable& table);
/// Skips the lines that are no binding. An overlong line is cut, and is the last one read. `lostLines`, unless it is
/// null, counts the lines that held more than blanks and gave no binding: those skipped, those after an overlong line,
/// and those that line feeds run into the line of a binding.
Bindings fromText(std::string_view text, std::size_t* lostLines = nullptr);

/// A resource: for each binding 64 bytes that hold the GUID and its zero byte, then the code in 4, little-endian.
std::string toRecords(const ShortcutTable& table);
/// Reads up to the last whole record.
Bindings fromRecords(std::string_view bytes);

/// The unsigned number in up to four bytes.
std::uint32_t fromLittleEndian(std::string_view bytes);

} // namespace Tavon::Ardenix::Framework::KeySetFormats
