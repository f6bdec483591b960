#pragma once

#include <string>

namespace Tavon::Ardenix::Utility {

/// A version number of four parts, such as 12.2.0.0.
class VersionData {
public:
    VersionData(int major, int minor, int build, int revision);
    /// A text without exactly four parts gives 0.0.0.0.
    explicit VersionData(const std::string& text);

    bool isAtLeast(const VersionData& other) const;

    /// The host's version text, which is kept once the host has given one.
    static std::string getVersionString();

private:
    static std::string mVersionString;

    int mMajor = 0;
    int mMinor = 0;
    int mBuild = 0;
    int mRevision = 0;
};

} // namespace Tavon::Ardenix::Utility
