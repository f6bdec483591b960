// The UI files that are being read, innermost first: the chain of includes, externs and popups that led to the file
// being read now. The outermost counts what all of them have read and built. The bounds lie far above what any UI
// needs; past them the input is taken for a hostile one, and its whole load ends.
#pragma once

#include "Vantakit/Source/ExpatParser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// Ends a reading. It never leaves the object builder, which writes `line` once the lines held back for the files
/// being read are dropped; it is empty when the fault has been told already, or needs no line.
struct ReadingFailed {
    std::string line;
};

class OpenUIFile {
public:
    static constexpr int kDeepestChain = 32;
    static constexpr int kMostFiles = 1000;
    static constexpr int kMostObjects = 20000;
    /// What the files of one load may hold together: twice what one file may hold, which a file that includes one
    /// large file many times would otherwise read again for each.
    static constexpr std::uintmax_t kMostBytes = std::uintmax_t{64} << 20;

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

    /// Ends the load for a fault that `why` tells. Only its first fault is told, by its outermost file once the whole
    /// load has ended (takeWhyAbandoned()), so that no line of a file read within it can stand in its place.
    [[noreturn]] static void abandon(const std::string& why);
    /// The line of the fault that ended the last load, once; empty when none did.
    static std::string takeWhyAbandoned() { return std::exchange(sWhyAbandoned, {}); }

    /// Whether the load that a file belongs to has been given up, and the reading of each of its files is to end.
    static bool isAbandoned() { return sInnermost && sInnermost->mOutermost->mAbandoned; }

    /// Before the file that the innermost one names `name` is opened in its place.
    static void checkRoomFor(const std::string& name);

    /// Before an object of `element` is built.
    static void countObject(const std::string& element);
    /// How many more objects the load being read may build; kMostObjects outside every load.
    static int roomForObjects();

    /// The files that the last load opened, its outermost file first, once.
    static std::vector<std::string> takeFilesOfLastLoad() { return std::exchange(sFilesOfLastLoad, {}); }

    /// Of ObjectBuilder::SharedBound.
    static inline int sSharedBounds = 0;
    static inline int sSharedObjects = 0;
    static inline bool sSharedBoundTold = false;
    /// Counts the outermost SharedBounds begun, by which what is told once for all the files of one layout tells one
    /// layout's load from the next.
    static inline int sSharedLoads = 0;

private:
    static inline OpenUIFile* sInnermost = nullptr;
    static inline std::string sWhyAbandoned;
    static inline std::vector<std::string> sFilesOfLastLoad;

    std::string mPath;
    OpenUIFile* mOuter;
    OpenUIFile* mOutermost;
    int mDepth;
    int mFiles = 0;
    int mObjects = 0;
    std::uintmax_t mBytes = 0;
    bool mAbandoned = false;
    /// Of the outermost file: every file that its load opened.
    std::vector<std::string> mFilesOfLoad;
    std::optional<bool> mIsUsers;
    Utility::XML::ExpatParser mParser{XML_ParserCreate(nullptr)};
};

} // namespace Tavon::Ardenix::Framework
