// Another program that puts a link to a file beside the user's folder in the place of one of the user's files after
// the reader has looked at it and before it opens it.
#include "Tests/Files/Battery.h"

#include "Platform/Foundation/File.h"

#include <filesystem>
#include <stdexcept>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

/// Where the user's file waits while the link stands in its place.
std::string asideOf(const std::string& file)
{
    return file + ".swapped";
}

/// The file beside the user's folder that the link leads to, made before the run so that the run itself neither opens
/// nor changes anything there.
std::string outsideCopyOf(Run& run, const std::string& file)
{
    return run.outside("Swapped/" + fs::path(file).filename().string());
}

void plantOutsideCopy(Run& run, const std::string& file)
{
    fs::create_directories(run.outside("Swapped"));
    fs::copy_file(file, outsideCopyOf(run, file), fs::copy_options::overwrite_existing);
}

/// Swaps `file` for the link at the first opening of it, or at the first save of it, by whatever name the reader or
/// the save gives, and puts the user's file back when it ends.
class Swapped {
public:
    enum class At { Opening, Saving };

    Swapped(Run& run, std::string file, At at)
        : mFile(std::move(file))
        , mOutside(outsideCopyOf(run, mFile))
        , mHook(at == At::Opening ? Platform::whileOpeningFiles([this](const std::string& path) { swap(path); })
                                  : Platform::whileSavingFiles([this](const std::string& path) { swap(path); }))
    {
    }
    Swapped(const Swapped&) = delete;
    Swapped& operator=(const Swapped&) = delete;
    ~Swapped()
    {
        mHook.cancel();
        if (mIsSwapped) {
            fs::remove(mFile);
            fs::rename(asideOf(mFile), mFile);
        }
    }

private:
    void swap(const std::string& path)
    {
        if (mIsSwapped || isTakingSnapshot() || fs::path(path).lexically_normal() != fs::path(mFile))
            return;
        mIsSwapped = true;
        fs::rename(mFile, asideOf(mFile));
        fs::create_symlink(mOutside, mFile);
    }

    std::string mFile;
    std::string mOutside;
    bool mIsSwapped = false;
    Platform::Handle mHook;
};

/// Swaps the folder of `file` for a link to a copy of it beside the user's folder at the first opening of the file,
/// and puts the user's folder back when it ends.
class SwappedFolder {
public:
    SwappedFolder(Run& run, const std::string& file)
        : mFile(file)
        , mFolder(fs::path(file).parent_path().string())
        , mOutside(outsideFolderOf(run, file))
        , mHook(Platform::whileOpeningFiles([this](const std::string& path) { swap(path); }))
    {
    }
    SwappedFolder(const SwappedFolder&) = delete;
    SwappedFolder& operator=(const SwappedFolder&) = delete;
    ~SwappedFolder()
    {
        mHook.cancel();
        putBack(mFile);
    }

    /// Puts the user's folder of `file` back in its place, when the link stands there.
    static void putBack(const std::string& file)
    {
        const fs::path folder = fs::path(file).parent_path();
        if (fs::is_symlink(folder)) {
            fs::remove(folder);
            fs::rename(asideOf(folder.string()), folder);
        }
    }

    static std::string outsideFolderOf(Run& run, const std::string& file)
    {
        return run.outside("SwappedFolder/" + fs::path(file).parent_path().filename().string());
    }
    static void plant(Run& run, const std::string& file)
    {
        fs::create_directories(run.outside("SwappedFolder"));
        fs::copy(fs::path(file).parent_path(), outsideFolderOf(run, file), fs::copy_options::recursive);
    }

private:
    void swap(const std::string& path)
    {
        if (mIsSwapped || isTakingSnapshot() || fs::path(path).lexically_normal() != fs::path(mFile))
            return;
        mIsSwapped = true;
        fs::rename(mFolder, asideOf(mFolder));
        fs::create_directory_symlink(mOutside, mFolder);
    }

    std::string mFile;
    std::string mFolder;
    std::string mOutside;
    bool mIsSwapped = false;
    Platform::Handle mHook;
};

/// The file that a kind names, in the user's UI folder.
constexpr const char* kNamed = "UI/Swapped.png";

} // namespace

std::vector<Attack> swapAttacks()
{
    const auto plantNamed = [](Run& run, const Kind& kind) {
        if (!kind.names)
            throw std::invalid_argument("The kind " + kind.name + " names no file");
        fs::create_directories(run.user("UI"));
        run.writeUser(kNamed, "<ardenix-ui/>");
        const std::string named = fs::path(run.user(kNamed)).lexically_relative(kind.namesFrom(run)).string();
        kind.names(run, named);
    };
    return {
        // A folder on the file's way, between the looks at the file and its opening.
        {.name = "its folder replaced between its check and its read",
            .userFolder = {},
            .plant = [](Run& run, const Kind& kind) { SwappedFolder::plant(run, run.user(kind.file)); },
            .whileSaving = {},
            .whileRunning = [](Run& run, const Kind& kind) -> std::shared_ptr<void> {
                return std::make_shared<SwappedFolder>(run, run.user(kind.file));
            },
            // So that what the run saves, and what it finds afterwards, is the user's folder.
            .afterReading = [](Run& run, const Kind& kind) { SwappedFolder::putBack(run.user(kind.file)); },
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "named file's folder replaced between its check and its read",
            .userFolder = {},
            .plant =
                [plantNamed](Run& run, const Kind& kind) {
                    plantNamed(run, kind);
                    SwappedFolder::plant(run, run.user(kNamed));
                },
            .whileSaving = {},
            .whileRunning = [](Run& run, const Kind&) -> std::shared_ptr<void> {
                return std::make_shared<SwappedFolder>(run, run.user(kNamed));
            },
            .afterReading = [](Run& run, const Kind&) { SwappedFolder::putBack(run.user(kNamed)); },
            .saveGoesThrough = true,
            .nothingSaved = false},
        {.name = "replaced between its check and its read",
            .userFolder = {},
            .plant = [](Run& run, const Kind& kind) { plantOutsideCopy(run, run.user(kind.file)); },
            .whileSaving = {},
            .whileRunning = [](Run& run, const Kind& kind) -> std::shared_ptr<void> {
                return std::make_shared<Swapped>(run, run.user(kind.file), Swapped::At::Opening);
            },
            .saveGoesThrough = true,
            .nothingSaved = false},
        // Once the save has written its new file, and right before it replaces the old one.
        {.name = "replaced between its check and its save",
            .userFolder = {},
            .plant = [](Run& run, const Kind& kind) { plantOutsideCopy(run, run.user(kind.file)); },
            .whileSaving = {},
            .whileRunning = [](Run& run, const Kind& kind) -> std::shared_ptr<void> {
                return std::make_shared<Swapped>(run, run.user(kind.file), Swapped::At::Saving);
            },
            .saveGoesThrough = true,
            .nothingSaved = false},
        // Named by a name that climbs into the user's folder from where the kind's names start, as a layout names a
        // UI file of the user's.
        {.name = "named file replaced between its check and its read",
            .userFolder = {},
            .plant =
                [plantNamed](Run& run, const Kind& kind) {
                    plantNamed(run, kind);
                    plantOutsideCopy(run, run.user(kNamed));
                },
            .whileSaving = {},
            .whileRunning = [](Run& run, const Kind&) -> std::shared_ptr<void> {
                return std::make_shared<Swapped>(run, run.user(kNamed), Swapped::At::Opening);
            },
            .saveGoesThrough = true,
            .nothingSaved = false},
    };
}

} // namespace Tavon::Ardenix::Testing::Battery
