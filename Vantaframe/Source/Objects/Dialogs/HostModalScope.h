#pragma once

#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/NonCopyable.h"

namespace Tavon::Ardenix::Framework {

/// Keeps the host modal for as long as it lives. A host that is modal already, for an outer dialog, is left alone.
class HostModalScope : private Utility::_NonCopyable {
public:
    HostModalScope()
        : mIsOutermost(!_AppServices()->isModal())
    {
        if (mIsOutermost)
            _AppServices()->setModal(true);
    }

    ~HostModalScope()
    {
        if (mIsOutermost && _AppServices())
            _AppServices()->setModal(false);
    }

private:
    const bool mIsOutermost;
};

} // namespace Tavon::Ardenix::Framework
