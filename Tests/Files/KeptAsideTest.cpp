// A file that is refused at every start, as another program may write it again and again: each is kept aside under a
// name that says why, up to a bound, past which the file is kept as it is and nothing more is set aside.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

// Plants a damaged settings or layout file beside 19, then 20, earlier copies kept aside, starts
// the gallery, saves that file and quits. Each case gives the file's path and the save that writes
// it. With 19 copies, the damaged text must end up under the twentieth name and the file itself
// must hold something else. With 20, the damaged file must stay where it is and the twentieth copy
// must be unchanged.
struct KeptAsideCase {
    std::string name;
    std::string file;
    std::function<void(Run&)> save;
};

const KeptAsideCase kKeptAsideCases[] = {
    {"Settings", "Settings.xml",
        [](Run& run) {
            run.gallery().host().addSource("battery-setting", std::string("first"), true).setValue("changed", nullptr);
            (void)run.gallery().host().saveUsersSettings();
        }},
    {"Layout", "Layouts/Layout.xml", [](Run&) { Framework::LayoutManager::instance()->save(); }},
};

class KeptAsideTest : public testing::TestWithParam<KeptAsideCase> {};

TEST_P(KeptAsideTest, ARefusedFileIsKeptAsideTwentyTimesAtMost)
{
    const KeptAsideCase& each = GetParam();
    const Platform::Handle desktop = batteryScreen();
    for (const int kept : {19, 20}) {
        SCOPED_TRACE(kept);
        Battery::Run run;
        run.setUp();
        constexpr std::string_view kDamaged = "<not-closed>";
        run.writeUser(each.file, kDamaged);
        // The first name has no number and the next ones run from "-2": 19 files end at
        // ".unreadable-19" and leave "-20" free, while 20 files take that name too.
        for (int number = 1; number <= kept; ++number)
            run.writeUser(each.file + ".unreadable" + (number == 1 ? "" : '-' + std::to_string(number)), "earlier");
        run.start();
        each.save(run);
        run.quit();

        const std::string last = run.user(each.file + ".unreadable-20");
        const std::string told = kept == 19 ? "kept as \"" + last + "\" when"
                                            : "left as it is, since 20 earlier files of it are kept aside already, up "
                                              "to \""
                + last + "\", and no more are kept until some of them are removed.";
        // One matcher in ElementsAre accepts exactly one line, so telling of the file both at the
        // start and at the save would fail here.
        EXPECT_THAT(takeLog(),
            testing::ElementsAre(testing::AllOf(testing::HasSubstr(run.user(each.file)),
                testing::HasSubstr("cannot be read (line 1: no element found)"), testing::HasSubstr(told))));
        EXPECT_FALSE(std::filesystem::exists(run.user(each.file + ".unreadable-21")));
        if (kept == 19) {
            EXPECT_EQ(run.readUser(each.file + ".unreadable-20"), kDamaged);
            EXPECT_NE(run.readUser(each.file), kDamaged);
        } else {
            // The save must not write over the file once no name is left to keep it under.
            EXPECT_EQ(run.readUser(each.file), kDamaged);
            EXPECT_EQ(run.readUser(each.file + ".unreadable-20"), "earlier");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KeptAsideTest, testing::ValuesIn(kKeptAsideCases), caseName<KeptAsideCase>);

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
