#include "Platform/Foundation/Log.h"

#include "Platform/Foundation/ReplacementStack.h"

#include <cstdio>

namespace Tavon::Ardenix::Platform {

namespace {

using Sinks = ReplacementStack<std::function<void(std::string_view)>>;

Sinks& sinks()
{
    // Never destroyed: objects with static lifetime may still log while the process ends.
    static auto* const stack = new Sinks;
    return *stack;
}

} // namespace

void log(std::string_view sentence)
{
    if (const auto* sink = sinks().top())
        (*sink)(sentence);
    else
        std::fprintf(stderr, "Vantaframe: %.*s\n", static_cast<int>(sentence.size()), sentence.data());
}

Handle redirectLog(std::function<void(std::string_view sentence)> sink)
{
    return sinks().push(std::move(sink));
}

} // namespace Tavon::Ardenix::Platform
