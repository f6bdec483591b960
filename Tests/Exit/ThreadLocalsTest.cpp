// Threads that keep blocks through the storage that a library loaded at run time has for each of them, as the
// toolkit's plugins and the graphics driver do, are still alive when the process exits. The leak check at exit goes
// through all of that storage to its end, and takes nothing kept there for lost.
#include <QProcess>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr char kChildVariable[] = "VANTAFRAME_TEST_THREAD_LOCALS_CHILD";

/// What the process of its own does before it exits: the main thread and many others each keep a block through the
/// library's storage, and the others are still waiting then. Each block is one of the heap's smallest, where the
/// sanitizers' runtime misreads about one in 128.
void keepBlocksThroughTheStorageOfEachThread()
{
    void* library = dlopen(THREAD_LOCALS, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    using Kept = void** (*)();
    const auto kept = reinterpret_cast<Kept>(dlsym(library, "keptForThisThread"));
    ASSERT_NE(kept, nullptr);

    *kept() = std::malloc(100);
    constexpr int kThreads = 256;
    static std::atomic<int> started = 0;
    for (int thread = 0; thread < kThreads; ++thread) {
        std::thread([kept] {
            *kept() = std::malloc(24);
            ++started;
            for (;;)
                pause();
        }).detach();
    }
    while (started < kThreads)
        std::this_thread::yield();
}

TEST(ThreadLocalsTest, TheLeakCheckAtExitGoesThroughWhatEveryThreadKeepsForALibraryLoadedLater)
{
    if (std::getenv(kChildVariable)) {
        keepBlocksThroughTheStorageOfEachThread();
        return;
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
        {QString::fromStdString(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name())});
    ASSERT_TRUE(child.waitForFinished(120000));
    const std::string output = child.readAllStandardOutput().toStdString();
    const std::string errors = child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(child.exitCode(), 0) << output << errors;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
}

} // namespace
