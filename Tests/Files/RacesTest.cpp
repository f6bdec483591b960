// A file, or a folder on its way, that another program swaps again and again for a link that leads out of the user's
// folder while the program reads or saves it: what is read is the user's file or nothing, never the file outside, and
// nothing outside is written or kept aside.
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Handle.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

/// Another program, which puts what each of `plants` makes at `planted` in the place of `target`, each by one rename,
/// in turn and again, until it is destroyed.
class Swapper {
public:
    using Plant = std::function<int(const char* at)>;

    Swapper(std::string planted, std::string target, std::vector<Plant> plants)
        : mThread([this, planted = std::move(planted), target = std::move(target), plants = std::move(plants)] {
            while (!mDone) {
                for (const Plant& plant : plants) {
                    if (plant(planted.c_str()) == 0)
                        std::rename(planted.c_str(), target.c_str());
                }
            }
        })
    {
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;
    ~Swapper()
    {
        mDone = true;
        mThread.join();
    }

private:
    std::atomic<bool> mDone = false;
    std::thread mThread;
};

TEST(RacesTest, AFileSwappedForALinkOutWhileItIsReadIsNeverReadFromOutside)
{
    const TemporaryFolder root;
    const std::string own = root.write("User/Layouts/.own", "own");
    const std::string outside = root.write("Outside/Mine.xml", "outside");
    const std::string file = root.path("User/Layouts/Mine.xml");
    const std::string planted = root.path("User/Layouts/.planted");
    const Platform::Handle kept = Platform::keepLinksIn(root.path("User/"));
    root.makeFolder("Resources/Framework");

    // By its own name, and by one that climbs into the user's folder from elsewhere, as a layout names a UI file.
    for (const std::string& name : {file, root.path("Resources/Framework/../../User/Layouts/Mine.xml")}) {
        SCOPED_TRACE(name);
        int fromOutside = 0;
        int whole = 0;
        {
            const Swapper otherProgram(planted, file,
                {[&](const char* at) { return ::link(own.c_str(), at); },
                    [&](const char* at) { return ::symlink(outside.c_str(), at); }});
            for (int time = 0; time < 20'000; ++time) {
                const Platform::FileContents contents = Platform::readFile(name, 1 << 10);
                fromOutside += contents && contents.bytes == "outside" ? 1 : 0;
                whole += contents && contents.bytes == "own" ? 1 : 0;
            }
        }

        EXPECT_EQ(fromOutside, 0);
        EXPECT_GT(whole, 0);
    }
}

TEST(RacesTest, AFolderSwappedForALinkOutWhileFilesAreSavedReadAndRemovedInItTouchesNothingOutside)
{
    const TemporaryFolder root;
    const std::string inside = root.makeFolder("User/Layouts.real");
    const std::string outside = root.write("Outside/Layouts/Layout.xml", "outside");
    root.write("Outside/Layouts/Layout.xml.changed", "outside, kept");
    const std::string folder = root.path("User/Layouts");
    const std::string planted = root.path("User/.planted");
    ASSERT_EQ(::symlink(inside.c_str(), folder.c_str()), 0);
    const Platform::Handle kept = Platform::keepLinksIn(root.path("User/"));

    int saved = 0;
    int fromOutside = 0;
    {
        const std::string out = root.path("Outside/Layouts");
        const Swapper otherProgram(planted, folder,
            {[&](const char* at) { return ::symlink(out.c_str(), at); },
                [&](const char* at) { return ::symlink(inside.c_str(), at); }});
        for (int time = 0; time < 3000; ++time) {
            saved += Platform::saveFile(folder + "/Layout.xml", "saved", "changed") ? 1 : 0;
            const Platform::FileContents contents = Platform::readFile(folder + "/Layout.xml", 1 << 10);
            fromOutside += contents && contents.bytes == "outside" ? 1 : 0;
            (void)Platform::keepFileAside(folder + "/Layout.xml", "changed");
            (void)Platform::removeFile(folder + "/Layout.xml.changed");
        }
    }

    EXPECT_EQ(root.read("Outside/Layouts/Layout.xml"), "outside");
    EXPECT_EQ(root.read("Outside/Layouts/Layout.xml.changed"), "outside, kept");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root.path("Outside/Layouts")))
        ++entries;
    EXPECT_EQ(entries, 2U);
    EXPECT_EQ(fromOutside, 0);
    EXPECT_GT(saved, 0);
}

} // namespace

} // namespace Tavon::Ardenix::Testing
