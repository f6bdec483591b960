// The UI files that are being read, innermost first: the chain of includes, externs and popups that led to the file
// being read now. The outermost counts what all of them have read and built. The bounds lie far above what any UI
// needs; past them the input is taken for a hostile one, and its whole load ends.
#pragma once

#include "Vantakit/Source/ExpatParser.h"

#include <optional>
#include <string>

namespace Tavon::Ardenix::Framework {

/// Ends a reading whose failure has been dealt with. It never leaves the object builder.
struct ReadingFailed {};

class OpenUIFile {
public:
    static constexpr int kDeepestChain = 32;
    static constexpr int kMostFiles = 1000;
    static constexpr int kMostObjects = 20000;

    explicit OpenUIFile(std::string path);
    OpenUIFile(const OpenUIFile&) = delete;
    OpenUIFile& operator=(const OpenUIFile&) = delete;
    ~OpenUIFile();

    XML_Parser parser() const { return mParser.get(); }

    /// Under whatever name it was opened.
    static bool isOpen(const std::string& path);

    /// The file being read, or empty.
    static std::string innermostPath() { return sInnermost ? sInnermost->mPath : std::string(); }

    /// Whether the file being read is one of the user's folder.
    static bool isUsers();

    /// Where the reading stands, as the start of a log line; empty when no file is being read.
    static std::string position();

    /// Ends the load for a fault that `why` tells, after the line that says so.
    [[noreturn]] static void abandon(const std::string& why);

    /// Whether the load that a file belongs to has been given up, and the reading of each of its files is to end.
    static bool isAbandoned() { return sInnermost && sInnermost->mOutermost->mAbandoned; }

    /// Before `path` is opened in the innermost file's place.
    static void checkRoomFor(const std::string& path);

    /// Before an object of `element` is built.
    static void countObject(const std::string& element);

    /// Of ObjectBuilder::SharedBound.
    static inline int sSharedBounds = 0;
    static inline int sSharedObjects = 0;
    static inline bool sSharedBoundTold = false;

private:
    static inline OpenUIFile* sInnermost = nullptr;

    std::string mPath;
    OpenUIFile* mOuter;
    OpenUIFile* mOutermost;
    int mDepth;
    int mFiles = 0;
    int mObjects = 0;
    bool mAbandoned = false;
    std::optional<bool> mIsUsers;
    Utility::XML::ExpatParser mParser{XML_ParserCreate(nullptr)};
};

} // namespace Tavon::Ardenix::Framework
