// What the parts of File share: a descriptor that closes itself, the pieces of a path, and the rules of the folders
// that reads and saves both follow (FileFolders.cpp).
#pragma once

#include "Platform/Foundation/File.h"

#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

namespace Tavon::Ardenix::Platform {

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
    /// Closes it now, for a caller that must know whether the last bytes reached the disk.
    bool close() { return ::close(std::exchange(mDescriptor, -1)) == 0; }

private:
    int mDescriptor;
};

/// So that a program that writes a file that is refused at every start fills no disk with what is kept of it.
inline constexpr int kMostKeptAside = 20;

/// What the system says of an error that has no sentence of ours, in words that do not depend on the locale.
std::string systemWords(int error);

bool isLink(const std::string& path);
/// "." for a bare name.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);
std::string withSeparator(std::string folder);
std::string withoutSeparator(std::string path);
/// The outermost folder on the way to `folder`, itself included, that does not let this program look into it; nothing
/// when each does.
std::optional<std::string> folderOutOfReach(const std::string& folder);
/// A save that the system refused for its permissions, told by the folder above the file's own that keeps it out of
/// reach, where there is one: the file's own folder is what the permissions of its folder speak of.
SaveResult withReach(const std::string& path, SaveResult result);
/// The path without "." and "..", taken by its name alone: "/a/b/../c" is "/a/c".
std::string lexicallyNormal(const std::string& path);
/// Nothing where the path, or a link on its way, leads nowhere.
std::optional<std::string> realPath(const std::string& path);
bool isWithinFolder(const std::string& path, const std::string& folder);

/// The real path of the folder that `path` is kept in (keepLinksIn), or nothing when it is kept nowhere.
std::optional<std::string> confinementOf(const std::string& path);
/// Whether the real folder of `path` lies where the path belongs; true for a path that is kept nowhere, and for a
/// folder that is not there, which nothing is read from or saved in.
bool isFolderWhereItBelongs(const std::string& path);
/// The same of what `descriptor` opened for `path`, its folder or the file itself: where it lies now, whatever another
/// program put on its way since it was looked at by its name.
bool isOpenedWhereItBelongs(const std::string& path, int descriptor);
/// ::open() of `path`; for a path kept in a folder (keepLinksIn), walked from that folder down so that nothing on its
/// way leads out of it, whatever another program puts there meanwhile: a link or ".." that would lead out fails with
/// EXDEV, and nothing outside is opened, not even for a moment.
int openKept(const std::string& path, int flags);
/// Whether saves are kept out of the folder of `path` (keepSavesOut), by its name or its real path.
bool isInRefusedFolder(const std::string& path);
/// The folder that `path` is kept in (keepLinksIn), without its last '/', when what stands at its name now is not the
/// folder that stood there then: it was moved away, removed or replaced. Nothing otherwise.
std::optional<std::string> movedFolderOf(const std::string& path);

} // namespace Tavon::Ardenix::Platform
