#include "Tests/Fuzz/Inputs.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Vantakit/Source/ImageFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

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

/// The processes of the web engine that this one started, and they in turn.
int webEngineProcesses()
{
    std::map<pid_t, std::pair<pid_t, std::string>> processes;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::ranges::all_of(name, [](char digit) { return digit >= '0' && digit <= '9'; }))
            continue;
        // "pid (command) state parent ..."; the command may hold blanks and brackets.
        const std::string stat = contentsOf(entry.path() / "stat");
        const std::size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        processes[std::stoi(name)] = {parent, stat.substr(open + 1, close - open - 1)};
    }
    int count = 0;
    for (const auto& [process, entry] : processes) {
        for (pid_t above = entry.first; above > 1 && processes.contains(above); above = processes[above].first) {
            if (above == ::getpid()) {
                count += entry.second.starts_with("QtWebEngine") ? 1 : 0;
                break;
            }
        }
    }
    return count;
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

// Each input switches to a layout that shows a web page: the pages that the switches took down end with each input,
// and their processes with them, rather than pile up one more with each.
TEST_F(FuzzReplayTest, LayoutsSwitchedToAgainAndAgainLeaveNoWebPagesBehind)
{
    const Fuzz::Kind& named = *Fuzz::findKind("named-layout");
    const std::string layout = contentsOf(fs::path(GALLERY_FOLDER) / "Layouts/Compact.xml");
    ASSERT_NE(layout.find("Panels/Popups.xml"), std::string::npos);
    constexpr int kSwitches = 12;
    for (int time = 0; time < kSwitches; ++time)
        EXPECT_EQ(Fuzz::feedAndCheck(named, gallery, layout, [] { return takeLog(); }), "");
    takeLog();
    EXPECT_LT(webEngineProcesses(), kSwitches / 2);
}

} // namespace Tavon::Ardenix::Testing
