#include "Platform/Foundation/Locale.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/OffscreenRemarks.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QString>
#include <gmock/gmock.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>

using namespace Tavon::Ardenix;

namespace {

/// Keeps whatever the toolkit reads and writes on its own account away from the user's files.
void moveUserFoldersInto(const Testing::TemporaryFolder& folder)
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const std::string path = folder.makeFolder(variable);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        setenv(variable, path.c_str(), true);
    }
}

} // namespace

/// Defined only in the test programs that show web pages (see WebEngineShown.cpp); elsewhere its address is null.
extern "C" __attribute__((weak)) const bool vantaframeTestsShowWebPages;

namespace {

bool showsWebPages()
{
    return &vantaframeTestsShowWebPages != nullptr;
}

} // namespace

/// Fontconfig reaches parts of its configuration through offsets, not pointers, so LeakSanitizer takes them for lost.
/// The bus library, which Qt loads under X11, keeps a buffer for good, and the web engine some objects of its own.
extern "C" const char* __lsan_default_suppressions()
{
    return showsWebPages() ? "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6WebEngineCore\n"
                           : "leak:libfontconfig\nleak:libdbus-1\n";
}

/// The web engine frees some objects of its own through a base of another size, in every test that shows a page;
/// every other test program keeps that check.
///
/// The storage that a library loaded at run time keeps for each thread is a block of the heap, which the thread's own
/// storage points to. The sanitizers' runtime, watching such blocks being made, takes one in about 128 for one that an
/// old C library laid behind a header, and reads a size and a start from what is this runtime's own header: the leak
/// check at exit then reads memory that is not there, and dies. Without that watch the leak check reaches these blocks,
/// and what they hold, through the thread's storage like any other block.
extern "C" const char* __asan_default_options()
{
    return showsWebPages() ? "new_delete_type_mismatch=0:intercept_tls_get_addr=0" : "intercept_tls_get_addr=0";
}

/// Tests run offscreen and in English, whatever the desktop is. VANTAFRAME_TEST_PLATFORM names another Qt platform.
/// VANTAFRAME_TEST_LOCALE names a locale that the program adopts as its C and C++ locale, as a host may, while the
/// user's own settings stay English.
int main(int argc, char** argv)
{
    if (const char* locale = std::getenv("VANTAFRAME_TEST_LOCALE")) {
        if (!std::setlocale(LC_ALL, locale)) {
            std::fprintf(stderr, "There is no locale %s here: scripts/setup makes it.\n", locale);
            return 1;
        }
        std::locale::global(std::locale(locale));
    }
    const char* platform = std::getenv("VANTAFRAME_TEST_PLATFORM");
    setenv("QT_QPA_PLATFORM", platform ? platform : "offscreen", true);
    unsetenv("QT_QPA_PLATFORMTHEME");
    setenv("LC_ALL", "C.UTF-8", false);

    Testing::dropOffscreenRemarks();

    const Testing::TemporaryFolder userFolders;
    moveUserFoldersInto(userFolders);
    const Platform::Handle english = Platform::Locale::replaceCurrent({"en", "."});

    testing::InitGoogleMock(&argc, argv);
    Testing::failTestsOnUnexpectedLog();
    const int result = RUN_ALL_TESTS();
    // The web engine's threads last as long as the toolkit's application, which the library made and keeps for good,
    // and would go on reading the toolkit's data while the process takes that data apart. Ending the application
    // ends them first.
    if (showsWebPages())
        delete QCoreApplication::instance();
    return result;
}
