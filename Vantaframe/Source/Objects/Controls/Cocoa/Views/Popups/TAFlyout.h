// The view of a flyout. It has nothing to draw: the flyout's button, beside it, has a view of its own.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TAFlyout : public Platform::View {
public:
    TAFlyout()
        : View(Platform::Rect())
    {
    }
};

} // namespace Tavon::Ardenix
