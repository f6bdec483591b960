#include "Tests/Fuzz/Inputs.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Vantakit/Source/ImageFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

namespace fs = std::filesystem;

/// The files below `path`, or `path` itself, in name order.
std::vector<fs::path> filesAt(const fs::path& path)
{
    std::vector<fs::path> files;
    if (fs::is_regular_file(path))
        files.push_back(path);
    else if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string contentsOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

} // namespace

class FuzzReplayTest : public GalleryTest {
protected:
    /// Feeds each file to its kind. What the framework logs about a bad file is the answer wanted, in one line.
    void replay(const Fuzz::Kind& kind, const std::vector<fs::path>& files)
    {
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            std::string fault;
            EXPECT_NO_THROW(fault = Fuzz::feedAndCheck(kind, gallery, contentsOf(file), [] { return takeLog(); }));
            EXPECT_EQ(fault, "");
            takeLog();
        }
    }
};

// Each input that once found a fault is kept in the folder of its kind.
TEST_F(FuzzReplayTest, EveryKeptInputIsReadSafely)
{
    for (const auto& kind : Fuzz::kinds())
        replay(kind, filesAt(fs::path(FUZZ_FOLDER) / "Found" / kind.name));
}

TEST_F(FuzzReplayTest, EverySeedIsRead)
{
    for (const auto& kind : Fuzz::kinds()) {
        auto files = filesAt(fs::path(FUZZ_FOLDER) / "Seeds" / kind.name);
        if (!kind.seeds.empty())
            std::ranges::copy(filesAt(fs::path(GALLERY_FOLDER) / kind.seeds), std::back_inserter(files));
        EXPECT_FALSE(files.empty()) << kind.name;
        replay(kind, files);
    }
}

// A picture written anew again and again, as by each input here or by a painter's editor, is remembered in one version,
// whether its versions can be shown or are refused: the earlier ones, which nothing shows, are forgotten.
TEST_F(FuzzReplayTest, AnImageFileRewrittenAgainAndAgainIsRememberedOnce)
{
    const Fuzz::Kind& image = *Fuzz::findKind("image");
    const std::string picture = contentsOf(fs::path(GALLERY_FOLDER) / "Images/Presets/add.png");
    ASSERT_FALSE(picture.empty());
    const auto feedVersions = [&] {
        for (int version = 0; version < 20; ++version) {
            for (const std::string& input : {picture, picture.substr(0, picture.size() / 2)})
                static_cast<void>(Fuzz::feedAndCheck(image, gallery, input, [] { return takeLog(); }));
        }
        takeLog();
    };
    feedVersions();
    const std::size_t remembered = Utility::rememberedImageFiles();
    feedVersions();
    EXPECT_EQ(Utility::rememberedImageFiles(), remembered);
}

} // namespace Tavon::Ardenix::Testing
