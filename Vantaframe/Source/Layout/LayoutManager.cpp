#include "Vantaframe/Source/Layout/LayoutManager.h"

namespace Tavon::Ardenix::Framework {

LayoutManager* LayoutManager::instance()
{
    static auto* const sInstance = new LayoutManager;
    return sInstance;
}

} // namespace Tavon::Ardenix::Framework
