#include "Platform/Foundation/File.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavon::Ardenix::Platform {

namespace {

/// Closes the descriptor with the object.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : mDescriptor(descriptor)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (mDescriptor >= 0)
            ::close(mDescriptor);
    }

    int get() const { return mDescriptor; }

private:
    int mDescriptor;
};

FileContents failed(FileFault fault, std::size_t limit)
{
    return {.bytes = {}, .fault = fault, .limit = limit};
}

std::string megabytes(std::size_t bytes)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

} // namespace

std::string FileContents::reason() const
{
    switch (fault) {
    case FileFault::None:
        return {};
    case FileFault::Missing:
        return "it does not exist";
    case FileFault::NotRegular:
        return "it is not a regular file";
    case FileFault::TooLarge:
        return "it is larger than " + megabytes(limit);
    case FileFault::Unreadable:
        break;
    }
    return "it cannot be read";
}

namespace {

/// With `cut`, a larger file gives its first `limit` bytes instead of being refused.
FileContents readRegularFile(const std::string& path, std::size_t limit, bool cut)
{
    // Looked at before it is opened: opening a pipe would wait for a writer, and a device may do something.
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return failed(
            errno == ENOENT || errno == ENOTDIR || path.empty() ? FileFault::Missing : FileFault::Unreadable, limit);
    if (!S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit);
    if (static_cast<std::size_t>(status.st_size) > limit && !cut)
        return failed(FileFault::TooLarge, limit);

    // Asked again of what was opened, which may since have been put in the path's place.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0)
        return failed(FileFault::Unreadable, limit);
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return failed(FileFault::NotRegular, limit);

    // A file that grows meanwhile, or whose size the system does not know, is read no further than the limit.
    FileContents contents{.bytes = {}, .fault = FileFault::None, .limit = limit};
    contents.bytes.resize(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);
    std::size_t length = 0;
    while (true) {
        if (length == contents.bytes.size()) {
            if (length > limit && cut)
                break;
            if (length > limit)
                return failed(FileFault::TooLarge, limit);
            contents.bytes.resize(std::min(2 * length, limit + 1));
        }
        const ssize_t read = ::read(file.get(), contents.bytes.data() + length, contents.bytes.size() - length);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return failed(FileFault::Unreadable, limit);
        if (read == 0)
            break;
        length += static_cast<std::size_t>(read);
    }
    if (length > limit && !cut)
        return failed(FileFault::TooLarge, limit);
    contents.bytes.resize(std::min(length, limit));
    return contents;
}

} // namespace

FileContents readFile(const std::string& path, std::size_t limit)
{
    return readRegularFile(path, limit, false);
}

FileContents readFileStart(const std::string& path, std::size_t bytes)
{
    return readRegularFile(path, bytes, true);
}

} // namespace Tavon::Ardenix::Platform
