#include "Vantakit/Public/LocaleHelper.h"

#include "Platform/Foundation/Locale.h"
#include "Vantakit/Public/StringUtility.h"

#include <utility>

namespace Tavon::Ardenix {

wchar_t userDecimalPoint()
{
    return *CFStringGetWideString(Platform::Locale::current().decimalSeparator).c_str();
}

std::locale* CDecimalLocale::_sLocale = nullptr;

const std::locale& CDecimalLocale::getLocale()
{
    if (!_sLocale)
        _sLocale = new std::locale(CLocaleHelper<wchar_t>::getLocale(L'.'));
    return *_sLocale;
}

void CDecimalLocale::finalize()
{
    delete std::exchange(_sLocale, nullptr);
}

} // namespace Tavon::Ardenix
