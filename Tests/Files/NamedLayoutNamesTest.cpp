// The names of the user's named layouts, which may each be as long as a value of a layout: the list holds each name
// once, however often it is made again.
#include "Tests/Files/Battery.h"
#include "Tests/Support/ExpectedLog.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"

#include <malloc.h>

namespace Tavon::Ardenix::Testing::Battery {

namespace {

double heapBytes()
{
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

TEST(NamedLayoutNamesTest, ANameReadOnceIsHeldOnceWhenTheListIsMadeAgain)
{
    constexpr int kLayouts = 8;
    constexpr std::size_t kLength = 1 << 20;
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    const std::string name(kLength, 'n');
    for (int layout = 0; layout < kLayouts; ++layout) {
        run.writeUser("Layouts/Long" + std::to_string(layout) + ".xml",
            R"(<ardenix-ui><layout version="13.0.0.0" name=")" + name + R"("/></ardenix-ui>)");
    }
    run.start();
    Framework::LayoutManager& layouts = *Framework::LayoutManager::instance();
    ASSERT_EQ(layouts.getLayoutList().at(L"Long0").size(), kLength);

    // A save lists the folder again, and the names, which the files still hold, are not read again.
    layouts.save();
    const double before = heapBytes();
    EXPECT_EQ(layouts.getLayoutList().at(L"Long7").size(), kLength);
    EXPECT_LT(heapBytes() - before, static_cast<double>(kLength * sizeof(wchar_t)));
    run.quit();
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
