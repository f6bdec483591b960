// A host that has no application object of its own leaves it, and the web engine that a page started, to the
// framework, which takes them apart when the host ends it. The process exits cleanly either way.
#include <QProcess>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

struct HostRun {
    int exitCode = -1;
    bool crashed = true;
    std::string output;
    std::string errors;
};

HostRun runStepHost(const QStringList& arguments)
{
    QProcess host;
    host.start(QStringLiteral(STEP_HOST), arguments);
    host.waitForFinished(120000);
    return {host.exitCode(), host.exitStatus() == QProcess::CrashExit, host.readAllStandardOutput().toStdString(),
        host.readAllStandardError().toStdString()};
}

TEST(ExitTest, HostThatOnlyTakesStepsOfTheRunLoopExitsCleanlyAfterShowingAPage)
{
    const std::pair<QStringList, std::string> kRuns[] = {
        {{}, "Done\nThe application is gone\n"},
        {{"--without-ending"}, "Done\nThe application is left\n"},
    };
    for (const auto& [arguments, output] : kRuns) {
        for (int round = 0; round < 2; ++round) {
            const HostRun run = runStepHost(arguments);
            EXPECT_FALSE(run.crashed) << arguments.join(' ').toStdString() << "\n" << run.errors;
            EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << "\n" << run.errors;
            EXPECT_EQ(run.output, output);
            EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
            // Nor does the terminal get the engine's report of its graphics, or its complaints about them.
            EXPECT_EQ(run.errors.find("Init Parameters"), std::string::npos) << run.errors;
            EXPECT_EQ(run.errors.find(":ERROR:"), std::string::npos) << run.errors;
        }
    }
}

} // namespace
