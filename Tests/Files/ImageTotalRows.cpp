// Images of files that are each within their bound but many, or large, or named by many controls: the controls share
// a file's pixels and what is made of them, all of them together stay within one bound, and what does not fit is told
// once, with its file, while its controls are built without their pictures.
#include "Platform/Foundation/Log.h"
#include "Platform/Views/Screen.h"
#include "Platform/Views/Screenshot.h"
#include "Tests/Files/Battery.h"
#include "Tests/Files/PlainPNG.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantakit/Source/ImageFiles.h"

#include <gmock/gmock.h>

#include <zlib.h>

#include <fstream>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

constexpr int kControls = 12;
/// What the gallery takes besides the images, once it has started. The sanitizers hold up to 256 MB of what was freed.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMostBytesBesideTheImages = 320L << 20;
#else
constexpr long kMostBytesBesideTheImages = 64L << 20;
#endif
/// What decoding a file and drawing a large picture hold for a moment, besides.
constexpr long kMostBytesForAMoment = 192L << 20;

/// An opaque orange PNG of that size, which costs only its few compressed bytes however large it is.
std::string orangePNG(int side)
{
    return plainPNG(side, side, {230, 120, 20}, Z_BEST_SPEED);
}

long peakBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

long residentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

/// How a user's file gives a control its picture: `element` is one control that shows the file at `path`, which a
/// user's UI file holds twelve times; a theme, when given, names the file for every control of a kind instead.
struct Road {
    std::string name;
    std::function<std::string(const std::string& path)> element;
    std::function<std::string(const std::string& path)> theme = {};
    /// Whether one large file is more than fits, with what the controls make of it: the gallery's own buttons, which a
    /// theme reaches too, show it normal, toggled and disabled.
    bool oneLargeFills = false;
};

const Road kRoads[] = {
    {"StaticImage",
        [](const std::string& path) {
            return "<static-image src=\"" + path + "\" width=\"32\" height=\"32\" scale=\"independently\"/>";
        }},
    {"ImageButton",
        [](const std::string& path) {
            return "<image-button src=\"" + path + "\" width=\"32\" height=\"32\" scale=\"independently\"/>";
        }},
    {"ImageButtonBorder",
        [](const std::string& path) {
            return "<image-button src=\"Tools/Brush.png\" border-src=\"" + path + "\" width=\"32\" height=\"32\"/>";
        }},
    {"ThemesImageButton", [](const std::string&) { return "<image-button width=\"32\" height=\"32\"/>"; },
        [](const std::string& path) { return "<control type=\"image-button\" src=\"" + path + "\"/>"; }, true},
    {"ThemesImageButtonBorder",
        [](const std::string&) { return "<image-button src=\"Tools/Brush.png\" width=\"32\" height=\"32\"/>"; },
        [](const std::string& path) { return "<control type=\"image-button\" border-src=\"" + path + "\"/>"; }},
};

/// What the twelve controls name.
enum class Files { OneTooLarge, OneLarge, TwelveLarge };

struct ImageRow {
    Road road;
    Files files;
};

std::string nameOf(Files files)
{
    return files == Files::OneTooLarge ? "OneTooLarge" : files == Files::OneLarge ? "OneLarge" : "TwelveLarge";
}

std::vector<ImageRow> imageRows()
{
    std::vector<ImageRow> rows;
    for (const Road& road : kRoads) {
        for (const Files files : {Files::OneTooLarge, Files::OneLarge, Files::TwelveLarge}) {
            // A theme names one file for every control of its kind.
            if (!road.theme || files != Files::TwelveLarge)
                rows.push_back({road, files});
        }
    }
    return rows;
}

class ImageTotalTest : public testing::TestWithParam<ImageRow> {};

TEST_P(ImageTotalTest, IsBoundedAndToldOnce)
{
    const ImageRow& row = GetParam();
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    Battery::Run run;
    run.setUp();

    const int side = row.files == Files::OneTooLarge ? 4100 : 4096;
    const std::string bytes = orangePNG(side);
    std::vector<std::string> files;
    for (int index = 0; index < (row.files == Files::TwelveLarge ? kControls : 1); ++index) {
        files.push_back(run.user("Pictures/Large" + std::to_string(index) + ".png"));
        run.writeUser("Pictures/Large" + std::to_string(index) + ".png", bytes);
    }
    std::string elements;
    for (int index = 0; index < kControls; ++index)
        elements += row.road.element(files[index % files.size()]) + '\n';
    run.writeUser("UI/Mine.xml",
        "<ardenix-ui>\n<container id=\"mine\" width=\"600\" height=\"40\" flow=\"left-to-right\">\n" + elements
            + "</container>\n</ardenix-ui>\n");
    if (row.road.theme)
        run.writeUser("UI/Themes/Mine.xml", "<ui-theme name=\"default\">" + row.road.theme(files[0]) + "</ui-theme>");

    const long before = residentBytes();
    const long peakBefore = peakBytes();
    run.start();
    run.gallery().showUI(run.user("UI/Mine.xml"));
    Platform::screenshotOfWindows();
    const long grown = residentBytes() - before;
    const long peakGrown = peakBytes() - std::max(peakBefore, before);
    const std::size_t kept = Utility::keptImageBytes();
    run.quit();

    EXPECT_LE(kept, Utility::kMostBytesOfImages);
    EXPECT_LE(grown, static_cast<long>(Utility::kMostBytesOfImages) + kMostBytesBesideTheImages)
        << "bytes grown, of which the images keep " << kept;
    // The peak of the whole program, which is the row's when it runs on its own.
    EXPECT_LE(
        peakGrown, static_cast<long>(Utility::kMostBytesOfImages) + kMostBytesBesideTheImages + kMostBytesForAMoment);

    const std::vector<std::string> lines = takeLog();
    switch (row.files) {
    case Files::OneTooLarge:
        ASSERT_THAT(lines, testing::ElementsAre(testing::HasSubstr(files[0] + " is not loaded: it has 4100 x 4100")));
        break;
    case Files::OneLarge:
        // The file is told in each reading that asks for more of it than the user's share holds: the host's own files,
        // which the theme reaches, and the user's.
        if (row.road.oneLargeFills) {
            EXPECT_THAT(lines, testing::SizeIs(testing::AllOf(testing::Ge(1u), testing::Le(2u))));
            EXPECT_THAT(lines,
                testing::Each(testing::StartsWith(
                    "The image " + files[0] + " is not shown: the images of the user's folders that are shown take")));
        } else
            EXPECT_THAT(lines, testing::ElementsAre());
        break;
    case Files::TwelveLarge: {
        // Those that fit are shown; each that does not is told once, and the reading of the file holds the lines.
        ASSERT_GE(lines.size(), 1u);
        ASSERT_LE(lines.size(), Platform::LogReading::kMostLines + 1);
        std::set<std::string> told;
        for (const std::string& line : lines) {
            if (line.starts_with("Reading \"" + run.user("UI/Mine.xml") + "\" wrote "))
                continue;
            EXPECT_THAT(line, testing::HasSubstr("together they may take at most 128 MB of the 256 MB"));
            const auto named = std::ranges::find_if(
                files, [&](const std::string& file) { return line.starts_with("The image " + file + " is not"); });
            ASSERT_NE(named, files.end()) << line;
            EXPECT_TRUE(told.insert(*named).second) << "told twice: " << line;
        }
        break;
    }
    }
}

// A user's file whose images would take the whole bound before the host's own are drawn: the host's icons are shown
// all the same, and only the user's files are told of, each once.
TEST(ImageShareTest, AUsersImagesLeaveTheHostsOwnTheirRoom)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    // Each 256 KB decoded, more of them than the whole bound holds.
    constexpr int kImages = 1200;
    const std::string bytes = orangePNG(256);
    std::string buttons;
    for (int index = 0; index < kImages; ++index) {
        const std::string name = "Pictures/Many" + std::to_string(index) + ".png";
        run.writeUser(name, bytes);
        buttons += "<image-button src=\"" + run.user(name) + "\" width=\"16\" height=\"16\"/>\n";
    }
    run.writeUser("UI/Mine.xml",
        "<ardenix-ui>\n<palette id=\"mine\" x=\"300\" y=\"300\" width=\"800\" height=\"600\" flow=\"left-to-right\">\n"
            + buttons + "</palette>\n</ardenix-ui>\n");
    // Built before any of the host's palettes.
    std::string layout = run.readUser("Layouts/Layout.xml");
    layout.insert(layout.find('>', layout.find("<layout")) + 1,
        "<load tag=\"mine\" visible=\"false\" path=\"" + layoutsNameOf(run.user("UI/Mine.xml")) + "\"/>");
    run.writeUser("Layouts/Layout.xml", layout);

    run.start();
    // What the host shows afterwards has its pictures too: Sharpen's presets' buttons are first drawn here.
    const std::unique_ptr<Framework::IDialog> dialog{
        run.gallery().framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(dialog);
    dialog->doNonModal(nullptr, nullptr);
    Platform::screenshotOfWindows();
    const std::size_t kept = Utility::keptImageBytes();
    dialog->endNonModal();
    run.quit();

    EXPECT_LE(kept, Utility::kMostBytesOfImages);
    const std::vector<std::string> lines = takeLog();
    ASSERT_GE(lines.size(), 1u);
    std::set<std::string> told;
    for (const std::string& line : lines) {
        // The layout names the file by a path from the host's folder of panels.
        if (line.starts_with("Reading \"") && line.find("/UI/Mine.xml\" wrote ") != std::string::npos)
            continue;
        ASSERT_THAT(line, testing::StartsWith("The image " + run.user("Pictures/Many")))
            << testing::PrintToString(lines);
        EXPECT_THAT(line, testing::HasSubstr("the images of the user's folders that are shown take"));
        EXPECT_TRUE(told.insert(line.substr(0, line.find(".png") + 4)).second) << "told twice: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(ImageTotal, ImageTotalTest, testing::ValuesIn(imageRows()),
    [](const testing::TestParamInfo<ImageRow>& info) { return info.param.road.name + nameOf(info.param.files); });

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
