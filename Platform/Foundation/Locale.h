#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Foundation/String.h"

#include <string>

namespace Tavon::Ardenix::Platform {

/// The user's regional settings, as a value. They are independent of the C and C++ locales of the process.
struct Locale {
    /// Such as "en", "ja" or "zh-Hans"; empty if the user has chosen no language.
    std::string languageCode;
    String decimalSeparator = ".";

    static Locale current();

    /// Makes `locale` the current one for as long as the handle lives.
    static Handle replaceCurrent(Locale locale);

    /// What the system says, whatever has replaced it.
    static Locale system();
};

} // namespace Tavon::Ardenix::Platform
