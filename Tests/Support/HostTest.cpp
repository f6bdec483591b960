/*
 * Sets up the host on two temporary folders and gathers its notices in a list that takeNotices()
 * empties.
 */
#include "Tests/Support/HostTest.h"

#include <utility>

namespace Tavon::Ardenix::Testing {

HostTest::HostTest()
    : host(uiFiles.path(), userFiles.path())
{
    host.onNotice = [this](const std::string& notice) { mNotices.push_back(notice); };
}

HostTest::~HostTest() = default;

std::vector<std::string> HostTest::takeNotices()
{
    return std::exchange(mNotices, {});
}

} // namespace Tavon::Ardenix::Testing
