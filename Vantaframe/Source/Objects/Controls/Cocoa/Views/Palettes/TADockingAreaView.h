// The strip that lights up along a side of the screen while something is dragged there. It fills the drag manager's
// window, and is red where the side is refused.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TADockingAreaView final : public Platform::View {
public:
    bool validDockRegion() const { return mValidDockRegion; }

    void setValidDockRegion(bool valid)
    {
        if (valid != mValidDockRegion)
            setNeedsDisplay();
        mValidDockRegion = valid;
    }

    void drawRect(const Platform::Rect&) override
    {
        using Platform::Color;
        const Color color = mValidDockRegion ? Color::keyboardFocusIndicatorColor() : Color::redColor();
        Platform::rectFill(bounds(), color.withAlpha(kOpacity));
    }

private:
    static constexpr double kOpacity = 0.5;

    bool mValidDockRegion = true;
};

} // namespace Tavon::Ardenix
