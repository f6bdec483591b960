// A file that another program swaps, again and again, between the user's own file and a link that leads out of its
// folder while the program reads it: what is read is the user's file or nothing, never the file outside.
#include "Platform/Foundation/File.h"
#include "Platform/Foundation/Handle.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace Tavon::Ardenix::Testing {

namespace {

TEST(RacesTest, AFileSwappedForALinkOutWhileItIsReadIsNeverReadFromOutside)
{
    const TemporaryFolder root;
    const std::string own = root.write("User/Layouts/.own", "own");
    const std::string outside = root.write("Outside/Mine.xml", "outside");
    const std::string file = root.path("User/Layouts/Mine.xml");
    const std::string planted = root.path("User/Layouts/.planted");
    const Platform::Handle kept = Platform::keepLinksIn(root.path("User/"));

    std::atomic<bool> done = false;
    std::thread otherProgram([&] {
        while (!done) {
            // Each swap is one rename, as another program makes it.
            if (::link(own.c_str(), planted.c_str()) == 0)
                std::rename(planted.c_str(), file.c_str());
            if (::symlink(outside.c_str(), planted.c_str()) == 0)
                std::rename(planted.c_str(), file.c_str());
        }
    });
    int fromOutside = 0;
    int whole = 0;
    for (int time = 0; time < 20'000; ++time) {
        const Platform::FileContents contents = Platform::readFile(file, 1 << 10);
        fromOutside += contents && contents.bytes == "outside" ? 1 : 0;
        whole += contents && contents.bytes == "own" ? 1 : 0;
    }
    done = true;
    otherProgram.join();

    EXPECT_EQ(fromOutside, 0);
    EXPECT_GT(whole, 0);
}

} // namespace

} // namespace Tavon::Ardenix::Testing
