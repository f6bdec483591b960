#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix {

IAppServices* gpAppServices = nullptr;

IAppServices* _AppServices()
{
    return gpAppServices;
}

} // namespace Tavon::Ardenix
