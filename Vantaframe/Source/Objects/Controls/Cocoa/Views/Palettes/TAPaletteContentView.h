// The client view of a palette, which holds the views of its children. The frame view owns it, and gets the clicks on
// its empty background.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TAPaletteContentView final : public Platform::View {
public:
    using View::View;

    /// The line that shows where a dragged panel would be inserted.
    bool drawDropIndicator() const { return mDrawDropIndicator; }
    void setDrawDropIndicator(bool draw);
    double dropIndicatorLocation() const { return mDropIndicatorLocation; }
    void setDropIndicatorLocation(double y);
    /// A line from the top to the bottom at that x, between the bars of a dock along the top or the bottom.
    bool isDropIndicatorVertical() const { return mIsDropIndicatorVertical; }
    void setDropIndicatorVertical(bool vertical);

    View* hitTest(Platform::Point point) override;
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    void resizeSubviewsWithOldSize(Platform::Size oldSize) override;

    double mDropIndicatorLocation = 0;
    bool mDrawDropIndicator = false;
    bool mIsDropIndicatorVertical = false;
};

} // namespace Tavon::Ardenix
