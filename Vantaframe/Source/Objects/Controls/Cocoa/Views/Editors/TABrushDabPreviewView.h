// Shows its data source's dab on a plain background, and reports clicks.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

class TABrushDabPreviewView;

class TABrushDabDelegate {
public:
    virtual ~TABrushDabDelegate() = default;

    // Called on the release of the mouse, not on the press, and only while the view is enabled.
    virtual void brushDabPreviewMouseClickAtPoint(TABrushDabPreviewView& view, Platform::Point point) = 0;
};

// Optional: without a source the view shows its background alone.
class TABrushDabDataSource {
public:
    virtual ~TABrushDabDataSource() = default;

    // Asked again at each draw, as the view keeps no copy. The image is drawn into the whole
    // bounds, whatever its own size.
    virtual Platform::Image dabPreviewForView(TABrushDabPreviewView& view) = 0;
};

class TABrushDabPreviewView : public TakesEnabledState<Platform::View>,
                              public Platform::HasDelegate<TABrushDabDelegate>,
                              public Platform::HasDataSource<TABrushDabDataSource> {
public:
    using TakesEnabledState::TakesEnabledState;

    // Does not ask for a redraw, so the colour shows the next time the view draws.
    void setBackgroundColor(const Platform::Color& color) { mBackgroundColor = color; }

    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseUp(const Platform::Event& event) override;

private:
    Platform::Color mBackgroundColor = Platform::Color::whiteColor();
};

} // namespace Tavon::Ardenix
