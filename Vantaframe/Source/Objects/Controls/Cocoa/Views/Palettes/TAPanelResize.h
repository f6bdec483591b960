// The three dots along the bottom of a panel, by which the user changes its height. The panel's adapter owns the grip.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

namespace Framework {
class Panel;
}

class TAPanelResize final : public Platform::View {
public:
    static constexpr double kHeight = 8;

    explicit TAPanelResize(Framework::Panel* panel);

    /// Lets go of the panel, and ends the drag if there is one. A drag holds the grip longer than the panel does.
    void detach();

    const Platform::Color& dotColor() const { return mDotColor; }
    void setDotColor(const Platform::Color& color);

    void drawRect(const Platform::Rect& dirtyRect) override;
    void updateTrackingAreas() override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void mouseMoved(const Platform::Event& event) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event&) override { setResizing(false); }

private:
    void setResizing(bool resizing);
    double heightFor(Platform::Point pointer) const;

    Framework::Panel* mPanel;
    Platform::Color mDotColor;
    bool mIsResizing = false;

    // As they were at the press. In a dock the pointer's place and the height move on with every step.
    Platform::Point mOriginalPosition;
    Platform::Rect mOriginalFrame;
    int mOriginalHeight = 0;
};

} // namespace Tavon::Ardenix
