#pragma once

#include "Examples/Host/Host.h"
#include "Tests/Support/ExpectedLog.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Tavon::Ardenix::Testing {

/// The fixture of every test that needs a host. The host begins with no files, strings, defaults or sources.
class HostTest : public ::testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    /// The host's notices since the last call, such as "layoutChanged(true)".
    std::vector<std::string> takeNotices();

private:
    // Before the host, which may still send notices as it is destroyed.
    std::vector<std::string> mNotices;

protected:
    /// `uiFiles.write("Framework/Popups/Zoom.xml", text)` gives the host a resource file.
    TemporaryFolder uiFiles;
    /// The user's settings, layouts and "Presets".
    TemporaryFolder userFiles;
    Example::Host host;
};

} // namespace Tavon::Ardenix::Testing
