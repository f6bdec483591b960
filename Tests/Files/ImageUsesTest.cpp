// An image of the user's that cannot be shown, named by many elements of one file: it is told once for the file, with
// its reason, whatever keeps it from being shown, as a damaged one or a folder in its place is by the decoder.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

namespace fs = std::filesystem;

struct ImageUseCase {
    std::string name;
    std::function<void(const std::string& path)> plant;
    std::string reason;
};

const ImageUseCase kImageUseCases[] = {
    {"Missing", [](const std::string&) {}, "it does not exist"},
    {"Pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file"},
    {"LinkLoop", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); },
        "it is a link that leads round in a loop"},
};

class ImageUsesTest : public testing::TestWithParam<ImageUseCase> {};

TEST_P(ImageUsesTest, AnImageThatCannotBeShownIsToldOnceForTheFileThatNamesIt)
{
    const ImageUseCase& each = GetParam();
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    fs::create_directories(run.user("UI/Img"));
    const std::string image = run.user("UI/Img/pic.png");
    each.plant(image);
    const fs::path images = fs::path(GALLERY_FOLDER) / "Images";
    const std::string named = fs::path(image).lexically_relative(images).string();
    std::string buttons;
    for (int button = 0; button < 3; ++button)
        buttons += R"(<image-button width="30" height="30" src=")" + named + R"("/>)";
    run.writeUser("UI/Mine.xml", "<ardenix-ui><groupbox>" + buttons + "</groupbox></ardenix-ui>");
    run.start();
    run.gallery().showUI(run.user("UI/Mine.xml"));
    run.quit();

    EXPECT_THAT(takeLog(),
        testing::ElementsAre(testing::AllOf(
            testing::HasSubstr(run.user("UI/Mine.xml")), testing::HasSubstr(named), testing::HasSubstr(each.reason))));
}

INSTANTIATE_TEST_SUITE_P(Images, ImageUsesTest, testing::ValuesIn(kImageUseCases), caseName<ImageUseCase>);

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
