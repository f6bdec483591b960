// The two forms in which a key set is kept. Both list the bindings by ascending key code.
#pragma once

#include "Vantaframe/Public/ISCKManager.h"

#include <string_view>

namespace Tavon::Ardenix::Framework::KeySetFormats {

/// In the order in which they were read, and with a key code as often as it came.
using Bindings = std::vector<ShortcutTable::value_type>;

/// The longest GUID that a shortcut table or a key-set file can name.
inline constexpr std::size_t kGuidLength = 36;

/// Whether a file can hold the GUID so that reading it gives it back: at most 36 characters of UTF-8, none of them a
/// comma, a line end or a zero byte, and no byte-order mark before them.
bool canHoldGuid(std::string_view guid);

/// A file: for each binding the GUID, a comma, the code in decimal and a lone carriage return. A binding whose GUID
/// the file cannot hold is left out, and counted in `leftOut`.
std::string toText(const ShortcutTable& table, std::size_t* leftOut = nullptr);

/// The most keys that a key-set file binds: some twenty thousand, far more than there are keys to press.
inline constexpr std::size_t kMostBindings = 20'000;

/// What a key-set file held, and what of it was left out.
struct TextReading {
    /// A key code as often as it came; the first binding of a code wins when they are added.
    Bindings bindings;
    /// Lines that held more than blanks and gave no binding: damaged ones, those after an overlong line, and those that
    /// line feeds run into the line of a binding.
    std::size_t lostLines = 0;
    /// The last line, when it has no end and so may have been cut short: "Crop,1677" of "Crop,16777216".
    std::size_t cutLines = 0;
    /// Bindings whose key code an earlier line binds, which are among the bindings.
    std::size_t repeatedKeys = 0;
    /// The lines after the one that binds the last key that the bound lets it bind, which are not read.
    std::size_t linesPastBound = 0;
    /// Whether line feeds alone ended lines that were lost.
    bool lineFeedEnds = false;
    /// Whether the file is UTF-16 text, of which nothing can be read.
    bool wideText = false;
};

/// Reads the file strictly: a key code is decimal digits alone, at most 4294967295; a line holds no zero byte; the last
/// line counts only when its end is there, so a file cut short binds nothing wrong. A byte-order mark and line feeds
/// after the carriage returns, as editors write them, are taken. An overlong line is cut, and is the last one read; so
/// is the line that binds the kMostBindings-th key.
TextReading fromText(std::string_view text);

/// A resource: for each binding 64 bytes that hold the GUID and its zero byte, then the code in 4, little-endian.
std::string toRecords(const ShortcutTable& table);
/// Reads up to the last whole record.
Bindings fromRecords(std::string_view bytes);

/// The unsigned number in up to four bytes.
std::uint32_t fromLittleEndian(std::string_view bytes);

} // namespace Tavon::Ardenix::Framework::KeySetFormats
