// The scratch pad. It shows the dots of the stroke under way, or a caption while it has none.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <vector>

namespace Tavon::Ardenix {

class TABrushTrackerDelegate {
public:
    virtual ~TABrushTrackerDelegate() = default;

    virtual Platform::String labelText() const = 0;
    virtual Platform::Color backgroundColor() const = 0;
    virtual void mouseDown(const Platform::Event& event) = 0;
    virtual void mouseDrag(const Platform::Event& event) = 0;
    virtual void mouseMove(const Platform::Event& event) = 0;
    virtual void mouseUp(const Platform::Event& event) = 0;
};

class TABrushTrackerView : public TakesEnabledState<Platform::View>,
                           public Platform::HasDelegate<TABrushTrackerDelegate> {
public:
    explicit TABrushTrackerView(const Platform::Rect& frame = {});

    /// The place is measured from the top left of the primary screen. Ignored between strokes.
    void drawPointAtX(double x, double y, double radius, std::uint32_t rgb);

    void drawRect(const Platform::Rect& dirtyRect) override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseMoved(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;

private:
    struct Dot {
        Platform::Rect bounds;
        std::uint32_t rgb;
    };

    std::vector<Dot> mDots;
    bool mIsDragging = false;
};

} // namespace Tavon::Ardenix
