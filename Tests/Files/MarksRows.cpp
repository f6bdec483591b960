// Every file that is saved, marked immutable or append-only, or in a folder so marked, as a user or the superuser may
// mark it: no permission overcomes the mark, so the line says that it is the mark that keeps the save out.
#include "Tests/Files/Battery.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

/// A file or folder marked while this lives; the mark is taken off again after.
class Marked {
public:
    Marked(const std::string& path, int mark)
        : mFile(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
        , mMark(mark)
    {
        int flags = 0;
        mIsMarked = mFile >= 0 && ::ioctl(mFile, FS_IOC_GETFLAGS, &flags) == 0
            && ::ioctl(mFile, FS_IOC_SETFLAGS, &(flags |= mark)) == 0;
    }
    ~Marked()
    {
        int flags = 0;
        if (mIsMarked && ::ioctl(mFile, FS_IOC_GETFLAGS, &flags) == 0)
            ::ioctl(mFile, FS_IOC_SETFLAGS, &(flags &= ~mMark));
        if (mFile >= 0)
            ::close(mFile);
    }
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked&) = delete;

    bool isMarked() const { return mIsMarked; }

private:
    int mFile;
    int mMark;
    bool mIsMarked = false;
};

/// Whether the system lets this test mark a file of its own: the superuser, on a file system that keeps marks.
bool canMark()
{
    const TemporaryFolder folder;
    const Marked marked(folder.write("probe", "probe"), FS_IMMUTABLE_FL);
    return marked.isMarked();
}

Attack marking(std::string name, int mark, bool ofFolder)
{
    return {.name = std::move(name),
        .userFolder = {},
        .plant = {},
        .whileSaving = {},
        .whileRunning = [mark, ofFolder](Run& run, const Kind& kind) -> std::shared_ptr<void> {
            const std::string file = run.user(kind.file);
            return std::make_shared<Marked>(ofFolder ? file.substr(0, file.rfind('/')) : file, mark);
        },
        .saveGoesThrough = false,
        .nothingSaved = false,
        .leavesFileAsItWas = true};
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    if (!canMark())
        return all;
    for (const char* kind : {"layout", "named layout", "presets", "key set"}) {
        all.emplace_back(
            kind, "marked immutable", "it is marked immutable, which lets no program change or replace it");
        all.emplace_back(kind, "marked append-only", "it is marked append-only, which lets no program replace it");
    }
    all.emplace_back(
        "settings", "marked immutable", "it is marked immutable, which lets no program change or replace it");
    // The user's layout stands in the same folder, and is saved at the quit.
    all.emplace_back("named layout", "folder marked immutable", "is marked immutable, which lets no program add",
        std::nullopt, OtherLine{"Layouts/Layout.xml", "is marked immutable, which lets no program add"});
    all.emplace_back("presets", "folder marked immutable", "is marked immutable, which lets no program add");
    return all;
}

} // namespace

std::vector<Attack> markAttacks()
{
    return {marking("marked immutable", FS_IMMUTABLE_FL, false), marking("marked append-only", FS_APPEND_FL, false),
        marking("folder marked immutable", FS_IMMUTABLE_FL, true)};
}

INSTANTIATE_TEST_SUITE_P(Marks, HostileFilesTest, testing::ValuesIn(rows()), rowName);

} // namespace Tavon::Ardenix::Testing::Battery
