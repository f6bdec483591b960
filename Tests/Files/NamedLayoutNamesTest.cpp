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

constexpr int kLayouts = 8;
constexpr std::size_t kLength = 1 << 20;

/// Writes the layouts Long0 to Long7, each named by `length` of the letter that `letter` gives for its number.
void writeLongNames(Battery::Run& run, char (*letter)(int layout), std::size_t length = kLength)
{
    for (int layout = 0; layout < kLayouts; ++layout) {
        run.writeUser("Layouts/Long" + std::to_string(layout) + ".xml",
            R"(<ardenix-ui><layout version="13.0.0.0" name=")" + std::string(length, letter(layout))
                + R"("/></ardenix-ui>)");
    }
}

TEST(NamedLayoutNamesTest, ANameReadOnceIsHeldOnceWhenTheListIsMadeAgain)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    writeLongNames(run, [](int) { return 'n'; });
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

/// What the heap grew by over a start of the gallery, with the layouts named by `letter`.
double heapGrownByAStart(char (*letter)(int layout), std::size_t length)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    writeLongNames(run, letter, length);
    const double before = heapBytes();
    run.start();
    const double grown = heapBytes() - before;
    run.quit();
    return grown;
}

// The gallery offers one layout of the painter's, and reads no other layout's name to find it.
TEST(NamedLayoutNamesTest, AStartReadsTheNameOfNoOtherLayoutThanThePaintersOwn)
{
    const double plain = heapGrownByAStart([](int) { return 'n'; }, 1);
    const double named = heapGrownByAStart([](int) { return 'n'; }, kLength);
    EXPECT_LT(named - plain, 2.0 * kLength) << "bytes";
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

// A host that looks for one layout of its own reads that layout's name alone, and makes no list of all the names.
TEST(NamedLayoutNamesTest, OneLayoutIsFoundByItsNameWithoutTheOthers)
{
    const Platform::Handle desktop = batteryScreen();
    Battery::Run run;
    run.setUp();
    writeLongNames(run, [](int layout) { return static_cast<char>('a' + layout); });
    run.writeUser("Layouts/Plain.xml", R"(<ardenix-ui><layout version="13.0.0.0"/></ardenix-ui>)");
    run.start();
    Framework::LayoutManager& layouts = *Framework::LayoutManager::instance();

    const double before = heapBytes();
    const auto found = layouts.findLayout(L"Long5");
    ASSERT_TRUE(found);
    EXPECT_LT(heapBytes() - before, 2.0 * kLength * (sizeof(wchar_t) + 1));
    EXPECT_EQ(found->index, 5u);
    EXPECT_TRUE(found->displayName == std::wstring(kLength, L'f'));

    const auto plain = layouts.findLayout(L"Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->displayName, L"Plain");
    const auto list = layouts.getLayoutList();
    EXPECT_EQ(plain->index, static_cast<std::size_t>(std::distance(list.begin(), list.find(L"Plain"))));
    EXPECT_FALSE(layouts.findLayout(L"long5"));
    EXPECT_FALSE(layouts.findLayout(L"Layout"));
    run.quit();
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

} // namespace

} // namespace Tavon::Ardenix::Testing::Battery
