#include "Platform/Foundation/Log.h"

#include "Platform/Foundation/ReplacementStack.h"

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

void write(std::string_view sentence)
{
    if (const auto* sink = sinks().top())
        (*sink)(sentence);
    else
        std::fprintf(stderr, "Vantaframe: %.*s\n", static_cast<int>(sentence.size()), sentence.data());
}

} // namespace

void log(std::string_view sentence)
{
    if (LogReading* reading = currentReading(); reading && ++reading->mLines > LogReading::kMostLines) {
        ++reading->mLeftOut;
        return;
    }
    write(sentence);
}

LogReading::LogReading(std::string file)
    : mFile(std::move(file))
    , mOuter(std::exchange(currentReading(), this))
{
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

Handle redirectLog(std::function<void(std::string_view sentence)> sink)
{
    return sinks().push(std::move(sink));
}

} // namespace Tavon::Ardenix::Platform
