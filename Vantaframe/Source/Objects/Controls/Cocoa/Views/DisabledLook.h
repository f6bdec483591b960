// How a view that draws itself shows that it is disabled: what it draws in the scope comes out at half its opacity,
// so that it fades towards whatever lies beneath, as a disabled standard control does. Enabled, it changes nothing.
#pragma once

#include "Platform/Graphics/Context.h"

namespace Tavon::Ardenix {

class DisabledLook {
public:
    static constexpr double kDisabledAlpha = 0.5;

    explicit DisabledLook(bool enabled)
        : mDims(!enabled)
    {
        if (!mDims)
            return;
        Platform::Context& context = Platform::Context::current();
        context.saveGraphicsState();
        context.setAlpha(context.alpha() * kDisabledAlpha);
    }
    ~DisabledLook()
    {
        if (mDims)
            Platform::Context::current().restoreGraphicsState();
    }

    DisabledLook(const DisabledLook&) = delete;
    DisabledLook& operator=(const DisabledLook&) = delete;

private:
    bool mDims;
};

} // namespace Tavon::Ardenix
