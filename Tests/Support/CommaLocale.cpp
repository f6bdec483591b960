#include "Tests/Support/CommaLocale.h"

#include "Platform/Foundation/Locale.h"
#include "Vantakit/Public/LocaleHelper.h"

#include <clocale>
#include <stdexcept>

namespace Tavon::Ardenix::Testing {

CommaLocale::CommaLocale()
    : mUsualCLocale(std::setlocale(LC_ALL, nullptr))
{
    if (!std::setlocale(LC_ALL, kName))
        throw std::runtime_error(std::string("There is no locale ") + kName + " here: scripts/setup makes it.");
    std::locale::global(std::locale(kName));
    mUserLocale = Platform::Locale::replaceCurrent({"de", ","});
    // The framework's own number locale starts from the one the host had when it first needed it.
    CDecimalLocale::finalize();
}

CommaLocale::~CommaLocale()
{
    std::locale::global(mUsualLocale);
    std::setlocale(LC_ALL, mUsualCLocale.c_str());
    CDecimalLocale::finalize();
}

} // namespace Tavon::Ardenix::Testing
