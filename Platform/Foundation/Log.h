#pragma once

#include "Platform/Foundation/Handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavon::Ardenix::Platform {

/// Writes one plain sentence, in UTF-8 and without a line break, to standard error. It is for the developer of the
/// host or of its UI files; the user is never shown it. Control characters in it, such as a line feed that a name it
/// quotes holds, are written as escapes ("\n", "\x01"), so that it stays one line.
void log(std::string_view sentence);

/// The first few of the items joined by `separator`, and how many more there are: a line that lists what a file holds
/// could name thousands. "'a', 'b', 'c', 'd', 'e' and 2995 more".
std::string fewOf(const std::vector<std::string>& items, std::string_view separator = ", ");

/// Sends the log to `sink` instead, for as long as the handle lives. The latest sink gets the lines.
Handle redirectLog(std::function<void(std::string_view sentence)> sink);

/// Holds together the lines that the reading of one file writes: a file may name thousands of files that are missing,
/// and each would be a line. Past the first few the lines are only counted, and when the reading ends, one line names
/// its file and says how many were left out. A reading of another file within it, such as a theme that it applies,
/// is held together on its own.
class LogReading {
public:
    static constexpr std::size_t kMostLines = 5;

    explicit LogReading(std::string file);
    LogReading(const LogReading&) = delete;
    LogReading& operator=(const LogReading&) = delete;
    ~LogReading();

    /// Counts the readings begun while no other was under way, by which what is told once a reading tells one from
    /// the next. A line written outside any reading belongs to the one before it.
    static std::uint64_t readingsBegun();

private:
    std::string mFile;
    std::size_t mLines = 0;
    std::size_t mLeftOut = 0;
    LogReading* mOuter;

    friend void log(std::string_view sentence);
    friend class HeldLines;
};

/// Holds back the lines that the reading of one file writes until it is known whether the file was read whole: a file
/// that is refused is told by the one line that says why, and not also by the lines of its elements before the fault.
/// A reading of another file within it, with a `LogReading` of its own, is not held back by it; one without, such as
/// an included file, is held back by both.
class HeldLines {
public:
    /// Far more than any reading may write; past them the lines are only counted.
    static constexpr std::size_t kMostHeld = 1000;

    HeldLines();
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;
    /// Drops the lines that are still held.
    ~HeldLines();

    /// Writes the lines held, in their order, as they would have been written without it, and holds no more.
    void release();
    /// The same for the lines that `isNew` takes, such as those not told before; the lines past kMostHeld are counted
    /// when one of the others is new.
    void release(const std::function<bool(const std::string& line)>& isNew);

private:
    /// The hold that takes what is written now: one begun within the reading that is under way.
    static HeldLines* taking();
    /// Lines that were counted and not kept, as if each had been written past the reading's first few.
    static void countLeftOut(std::size_t lines);
    void close();

    std::vector<std::string> mLines;
    std::size_t mUnheld = 0;
    LogReading* mReading;
    HeldLines* mOuter;
    bool mIsOpen = true;

    friend void log(std::string_view sentence);
};

} // namespace Tavon::Ardenix::Platform
