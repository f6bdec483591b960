/*
 * Passes each line through up to three stages: an open HeldLines keeps it, else the LogReading
 * under way counts it and lets the first few through, and what remains is escaped and written to
 * the sink or to standard error. Readings and holds nest: each links to the one around it through
 * a static pointer that its constructor sets and its end restores, so they must end in the reverse
 * order of their beginning. Released lines go through log() again and so meet an outer hold and
 * the reading's limit.
 */
#include "Platform/Foundation/Log.h"

#include "Platform/Foundation/ReplacementStack.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace Tavon::Ardenix::Platform {

namespace {

using Sinks = ReplacementStack<std::function<void(std::string_view)>>;

Sinks& sinks()
{
    // Never destroyed: objects with static lifetime may still log while the process ends.
    static auto* const stack = new Sinks;
    return *stack;
}

LogReading*& currentReading()
{
    static LogReading* reading = nullptr;
    return reading;
}

HeldLines*& currentHold()
{
    static HeldLines* hold = nullptr;
    return hold;
}

std::uint64_t& outermostReadings()
{
    static std::uint64_t begun = 0;
    return begun;
}

/// A name that a line quotes may hold anything a file gave it: a line break in it would end the line there, and what
/// follows would stand as a line of its own. Such characters are written as escapes.
std::string withControlsEscaped(std::string_view sentence)
{
    std::string escaped;
    escaped.reserve(sentence.size());
    for (const char character : sentence) {
        // As a signed char, the bytes of UTF-8 letters past ASCII would be negative and pass for
        // control characters.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\n')
            escaped += "\\n";
        else if (character == '\r')
            escaped += "\\r";
        else if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view kDigits = "0123456789ABCDEF";
            escaped += "\\x";
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 0xF];
        } else
            escaped += character;
    }
    return escaped;
}

void write(std::string_view raw)
{
    const std::string sentence = withControlsEscaped(raw);
    if (const auto* sink = sinks().top())
        (*sink)(sentence);
    else
        std::fprintf(stderr, "Vantaframe: %.*s\n", static_cast<int>(sentence.size()), sentence.data());
}

} // namespace

void log(std::string_view sentence)
{
    // The hold comes first: a line it keeps counts towards the reading only once it is released.
    if (HeldLines* hold = HeldLines::taking()) {
        if (hold->mLines.size() < HeldLines::kMostHeld)
            hold->mLines.emplace_back(sentence);
        else
            ++hold->mUnheld;
        return;
    }
    // The sixth line makes mLines 6, more than 5, and is only counted.
    if (LogReading* reading = currentReading(); reading && ++reading->mLines > LogReading::kMostLines) {
        ++reading->mLeftOut;
        return;
    }
    write(sentence);
}

HeldLines* HeldLines::taking()
{
    HeldLines* hold = currentHold();
    // A reading begun after the hold differs from the hold's own, so its lines pass the hold by.
    return hold && hold->mReading == currentReading() ? hold : nullptr;
}

void HeldLines::countLeftOut(std::size_t lines)
{
    if (lines == 0)
        return;
    if (HeldLines* hold = taking())
        hold->mUnheld += lines;
    else if (LogReading* reading = currentReading()) {
        // Raised too: after 2 lines written and 10 counted, mLines is 12 and the next line is left
        // out.
        reading->mLines += lines;
        reading->mLeftOut += lines;
    } else
        write(std::to_string(lines) + " more " + (lines == 1 ? "line" : "lines") + " like those above "
            + (lines == 1 ? "is" : "are") + " left out.");
}

LogReading::LogReading(std::string file)
    : mFile(std::move(file))
    , mOuter(std::exchange(currentReading(), this))
{
    // A reading within another belongs to the outermost one and is not counted.
    if (!mOuter)
        ++outermostReadings();
}

std::uint64_t LogReading::readingsBegun()
{
    return outermostReadings();
}

LogReading::~LogReading()
{
    currentReading() = mOuter;
    // Told even when the reading around it has told all it may: it stands for lines of its own.
    if (mLeftOut > 0)
        write("Reading \"" + mFile + "\" wrote " + std::to_string(mLeftOut) + " more "
            + (mLeftOut == 1 ? "line" : "lines") + " like the " + std::to_string(kMostLines)
            + " above, which are left out.");
}

HeldLines::HeldLines()
    : mReading(currentReading())
    , mOuter(std::exchange(currentHold(), this))
{
}

HeldLines::~HeldLines()
{
    close();
}

void HeldLines::close()
{
    // Both release() and the destructor come here; the second time must not put back an outer hold
    // that may have ended.
    if (std::exchange(mIsOpen, false))
        currentHold() = mOuter;
}

void HeldLines::release()
{
    release([](const std::string&) { return true; });
}

void HeldLines::release(const std::function<bool(const std::string& line)>& isNew)
{
    // Closed first, or log() would put the lines straight back into this hold.
    close();
    bool isAnyNew = false;
    for (const std::string& line : std::exchange(mLines, {})) {
        if (isNew(line)) {
            isAnyNew = true;
            log(line);
        }
    }
    // With 1003 lines taken, mUnheld is 3; these are passed on only if a held line was new, and a
    // second release() finds none.
    const std::size_t unheld = std::exchange(mUnheld, 0);
    if (isAnyNew)
        countLeftOut(unheld);
}

std::string fewOf(const std::vector<std::string>& items, std::string_view separator)
{
    std::string text;
    const std::size_t named = std::min(items.size(), LogReading::kMostLines);
    for (std::size_t index = 0; index < named; ++index)
        text += (index == 0 ? "" : std::string(separator)) + items[index];
    if (items.size() > named)
        text += " and " + std::to_string(items.size() - named) + " more";
    return text;
}

Handle redirectLog(std::function<void(std::string_view sentence)> sink)
{
    return sinks().push(std::move(sink));
}

} // namespace Tavon::Ardenix::Platform
