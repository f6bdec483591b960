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

    View* hitTest(Platform::Point point) override;
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    void resizeSubviewsWithOldSize(Platform::Size oldSize) override;

    double mDropIndicatorLocation = 0;
    bool mDrawDropIndicator = false;
};

} // namespace Tavon::Ardenix
