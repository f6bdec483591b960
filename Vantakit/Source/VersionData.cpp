#include "Vantakit/Public/VersionData.h"

#include "Platform/Foundation/String.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/StringTokenizer.h"

#include <tuple>

namespace Tavon::Ardenix::Utility {

std::string VersionData::mVersionString;

VersionData::VersionData(int major, int minor, int build, int revision)
    : mMajor(major)
    , mMinor(minor)
    , mBuild(build)
    , mRevision(revision)
{
}

VersionData::VersionData(const std::string& text)
{
    const auto parts = String::Tokenizer<char>(text, ".").getTokens();
    const auto number = [&parts](std::size_t index) { return Platform::String(parts[index]).intValue(); };
    if (parts.size() == 4)
        *this = {number(0), number(1), number(2), number(3)};
}

bool VersionData::isAtLeast(const VersionData& other) const
{
    return std::tie(mMajor, mMinor, mBuild, mRevision)
        >= std::tie(other.mMajor, other.mMinor, other.mBuild, other.mRevision);
}

std::string VersionData::getVersionString()
{
    if (IAppServices* services = _AppServices(); services && mVersionString.empty())
        mVersionString = services->versionString();
    return mVersionString;
}

} // namespace Tavon::Ardenix::Utility
