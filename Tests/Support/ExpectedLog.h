#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The log of every test is captured, and a line that the test has not taken by its end fails it.

namespace Tavon::Ardenix::Testing {

/// Takes all lines that have been logged so far.
std::vector<std::string> takeLog();

/// Takes the first line that contains `text`: `EXPECT_TRUE(logged("Duplicate menu"));`
::testing::AssertionResult logged(std::string_view text);

/// Starts the capture. The test main calls it.
void failTestsOnUnexpectedLog();

} // namespace Tavon::Ardenix::Testing
