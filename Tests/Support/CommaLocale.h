// For as long as one lives, the program runs as for a German user whose host adopts the user's locale: the C and C++
// locales write numbers with a decimal comma and points between the thousands, and the user's settings have the comma.
#pragma once

#include "Platform/Foundation/Handle.h"

#include <locale>
#include <string>

namespace Tavon::Ardenix::Testing {

class CommaLocale {
public:
    /// Made by scripts/setup.
    static constexpr const char* kName = "de_DE.UTF-8";

    /// Throws when the system lacks the locale.
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    std::string mUsualCLocale;
    std::locale mUsualLocale;
    Platform::Handle mUserLocale;
};

} // namespace Tavon::Ardenix::Testing
