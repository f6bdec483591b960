#pragma once

#include "Vantaframe/Public/IAnimation.h"

namespace Tavon::Ardenix::Framework {

/// This platform does not animate windows, so there is nothing to switch.
class AnimationController final : public IAnimation {
public:
    static AnimationController* instance()
    {
        static AnimationController sInstance;
        return &sInstance;
    }

    void SkipAnimation(bool) override {}
    void SuspendAnimation() override {}
    void ResumeAnimation() override {}
};

} // namespace Tavon::Ardenix::Framework
