// The view of a divider: a line along its top or left edge, a bracket that is open to the left, or four dots.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Containers/Base_Divider.h"

namespace Tavon::Ardenix {

class TADivider final : public Platform::View {
public:
    struct Look {
        Framework::Divider::Orientation orientation{};
        Framework::Divider::Style style{};
        Platform::Color lineColor{};
        Platform::Color gripperColor{};
        /// Also the diameter of the dots.
        double strokeWidth = 0;
    };

    using View::View;

    const Look& look() const { return mLook; }
    void setLook(Look look);

    bool isFlipped() const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    bool isVertical() const { return mLook.orientation == Framework::Divider::Orientation::Vertical; }
    void drawLine() const;
    void drawConnector() const;
    void drawGripper() const;

    Look mLook;
};

} // namespace Tavon::Ardenix
