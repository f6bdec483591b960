// The fuzzer's entry points: the kind comes from VANTAFRAME_FUZZ_KIND, and one gallery takes every input.
#include "Examples/Gallery/Gallery.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Views/Screen.h"
#include "Tests/Fuzz/Inputs.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Tavon::Ardenix;

namespace {

const Testing::Fuzz::Kind* gKind = nullptr;
Example::Gallery* gGallery = nullptr;
std::vector<std::string> gLog;

} // namespace

/// As in the tests that show web pages, which the gallery does: fontconfig's and the bus library's memory only looks
/// lost, and the web engine keeps some objects of its own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6WebEngineCore\n";
}

/// The fuzzer checks for leaks after each input that its repeat leaves with more blocks than before, as an input that
/// first shows a control does while the caches of renderings and fonts fill to their bounds, and each check that finds
/// only what is suppressed above would list the suppressions: a leak is still reported.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// As in the tests that show web pages: the web engine frees some objects of its own through a base of another size,
/// and the runtime does not watch the storage that libraries loaded at run time keep for each thread, which it
/// misreads (see Tests/Support/Main.cpp).
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("VANTAFRAME_FUZZ_KIND");
    gKind = name ? Testing::Fuzz::findKind(name) : nullptr;
    if (!gKind) {
        std::fprintf(stderr, "VANTAFRAME_FUZZ_KIND names none of the kinds:");
        for (const auto& kind : Testing::Fuzz::kinds())
            std::fprintf(stderr, " %.*s", static_cast<int>(kind.name.size()), kind.name.data());
        std::fprintf(stderr, "\n");
        std::exit(EXIT_FAILURE);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("LC_ALL", "C.UTF-8", false);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // The log says what is wrong with each bad input, which is the answer wanted; the fuzzer need not print it, but
    // counts the lines.
    static const Platform::Handle quiet = Platform::redirectLog([](std::string_view line) {
        if (gLog.size() < 1000)
            gLog.emplace_back(line);
    });
    const Platform::Rect frame{0, 0, 1920, 1080};
    // Never given back, as the gallery is never ended: screens given back at the exit would have it fit its main
    // window when Qt has gone already.
    static const auto* desktop = new Platform::Handle(Platform::Screen::replaceScreens({{frame, frame}}));
    static_cast<void>(desktop);
    const auto folder = std::filesystem::temp_directory_path() / ("vantaframe-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    gGallery = new Example::Gallery(folder.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto takeLog = [] { return std::exchange(gLog, {}); };
    const std::string fault =
        Testing::Fuzz::feedAndCheck(*gKind, *gGallery, {reinterpret_cast<const char*>(data), size}, takeLog);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
