/*
 * Gathers the lines logged during a test in one list and reports those still there at its end as
 * failures. A listener redirects the log for each test, while takeLog() and logged() remove lines
 * from the list.
 */
#include "Tests/Support/ExpectedLog.h"

#include "Platform/Foundation/Log.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix::Testing {

namespace {

std::vector<std::string> gLines;

class LogWatcher final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        mCapture = Platform::redirectLog([](std::string_view line) { gLines.emplace_back(line); });
    }

    // Runs after the fixture is destroyed, so lines logged by its destructor count as well.
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        mCapture.cancel();
        for (const std::string& line : takeLog())
            ADD_FAILURE_AT(test.file(), test.line()) << "Unexpected log line: " << line;
    }

    Platform::Handle mCapture;
};

} // namespace

std::vector<std::string> takeLog()
{
    return std::exchange(gLines, {});
}

::testing::AssertionResult logged(std::string_view text)
{
    const auto found =
        std::ranges::find_if(gLines, [text](const std::string& line) { return line.find(text) != line.npos; });
    if (found == gLines.end())
        return ::testing::AssertionFailure() << "no such line in " << ::testing::PrintToString(gLines);
    // Only one line goes, so a message logged twice has to be expected twice.
    gLines.erase(found);
    return ::testing::AssertionSuccess();
}

void failTestsOnUnexpectedLog()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogWatcher);
}

} // namespace Tavon::Ardenix::Testing
