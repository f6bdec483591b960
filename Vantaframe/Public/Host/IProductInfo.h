#pragma once

#include <string>

namespace Tavon::Ardenix {

/// What the application is called, for the placeholders of branded texts, and its version.
class IProductInfo {
public:
    virtual ~IProductInfo() = default;

    /// Replaces "{ShortProductName}".
    virtual std::wstring shortProductName() = 0;
    /// Replaces "{SimpleProductName}".
    virtual std::wstring simpleProductName() = 0;
    /// Replaces "{FullProductName}".
    virtual std::wstring fullProductName() = 0;
    /// Replaces "{CopyrightYear}".
    virtual std::wstring copyrightYear() = 0;
    /// Replaces "{betatag}".
    virtual std::wstring betaTag() = 0;

    /// Four numbers with dots between them. Asked for once, and written into saved layouts.
    virtual std::string versionString() = 0;
};

} // namespace Tavon::Ardenix
