#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Utility {

void dbg_printf(const char*, ...) {}

void dbg_wprintf(const wchar_t*, ...) {}

} // namespace Tavon::Ardenix::Utility
