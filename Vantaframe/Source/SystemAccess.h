#pragma once

#include "Vantaframe/Public/ISystemAccess.h"

namespace Tavon::Ardenix::Framework {

/// This platform needs no idle time and is ready as soon as the library is loaded.
class SystemAccess final : public ISystemAccess {
public:
    static SystemAccess* instance()
    {
        static SystemAccess sInstance;
        return &sInstance;
    }

    void DoIdle() override {}

    void setLoadedCallback(void (*callback)()) override
    {
        if (callback)
            callback();
    }
};

} // namespace Tavon::Ardenix::Framework
