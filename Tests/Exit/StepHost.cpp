// A host without an application object of its own, which turns the framework's run loop one step at a time, as a host
// with a loop of its own does. It shows a page and exits, with "--without-ending" before ending the framework. On its
// way out it says whether the application object that the framework made is gone.
#include "Examples/Host/Host.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

using namespace Tavon::Ardenix;

/// The web engine keeps some objects for good, and frees others through a base of another size.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6WebEngineCore\n";
}

/// Nor does the runtime watch the storage that libraries loaded at run time keep for each thread (see
/// Tests/Support/Main.cpp).
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

int main(int argc, char** argv)
{
    constexpr int kSteps = 30;
    // Before the framework is started, so that this runs after whatever the framework does at exit.
    std::atexit(
        [] { std::puts(QCoreApplication::instance() ? "The application is left" : "The application is gone"); });
    const bool ends = argc < 2 || std::string(argv[1]) != "--without-ending";
    const auto userFolder =
        std::filesystem::temp_directory_path() / ("vantaframe-step-host-" + std::to_string(getpid()));

    {
        Example::Host host(STEP_HOST_UI, userFolder.string());
        const std::string page = "file://" STEP_HOST_UI "/Pages/Start.html";
        host.addSource("page-address", std::wstring(page.begin(), page.end()));
        auto* framework = CreateUserExperience(&host);
        std::unique_ptr<Framework::IFrameworkObject> palette(framework->ItemFactory()->load(STEP_HOST_UI "/Page.xml"));
        if (!palette) {
            std::cerr << "Cannot load Page.xml\n";
            return EXIT_FAILURE;
        }
        palette->flow();
        palette->show();
        for (int step = 0; step < kSteps; ++step) {
            Platform::Application::shared().runLoopOneStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        palette.reset();
        if (ends)
            EndUserExperience();
    }
    std::filesystem::remove_all(userFolder);
    std::cout << "Done\n";
    return EXIT_SUCCESS;
}
