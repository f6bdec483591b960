#include "Vantaframe/Source/ToldOnce.h"

#include "Platform/Foundation/File.h"

#include <map>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace Tavon::Ardenix::Framework {

namespace {

/// What stands at the path, a link that leads nowhere included.
std::optional<Platform::FileStamp> standingAt(const std::string& path)
{
    if (auto stamp = Platform::stampOf(path))
        return stamp;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return Platform::FileStamp{.device = static_cast<std::uint64_t>(status.st_dev),
        .number = static_cast<std::uint64_t>(status.st_ino),
        .size = static_cast<std::uint64_t>(status.st_size),
        .seconds = status.st_mtim.tv_sec,
        .nanoseconds = status.st_mtim.tv_nsec};
}

/// What stands at each path, as one may compare it with what stood there when it was told.
using Stamps = std::vector<std::optional<Platform::FileStamp>>;

struct Told {
    Stamps stamps;
    std::set<std::string> lines;
};

/// What is told of `key` while the files stay as the stamps say, of which the first is the file's that it is told of.
Told& toldOf(const std::string& key, const Stamps& stamps)
{
    // Never destroyed, as it outlives every reading.
    static auto& told = *new std::map<std::string, Told>;
    Told& entry = told[key];
    if (entry.stamps != stamps || !stamps.front())
        entry = Told{stamps, {}};
    return entry;
}

} // namespace

bool wasToldAlready(const std::string& path, std::string_view topic)
{
    Told& told = toldOf(std::string(topic) + '\0' + path, {standingAt(path)});
    return told.stamps.front() && !told.lines.insert(std::string()).second;
}

std::set<std::string>& linesToldOf(const std::string& path, const std::vector<std::string>& files)
{
    Stamps stamps{standingAt(path)};
    for (const std::string& file : files)
        stamps.push_back(standingAt(file));
    return toldOf(std::string("read") + '\0' + path, stamps).lines;
}

} // namespace Tavon::Ardenix::Framework
