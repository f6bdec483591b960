// Gives the dab view its adapter's bitmap, and passes its clicks on.
#pragma once

#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TABrushDabPreviewView.h"

namespace Tavon::Ardenix::Framework::Cocoa {
// Declared but not defined here; the source file includes the full type before it calls through
// adapter().
class BrushDabPreviewControl;
}

namespace Tavon::Ardenix {

// One object is both the view's delegate, which hears of clicks, and its data source, which
// supplies the image.
class TABrushDabPreviewController : public ControllerOf<Framework::Cocoa::BrushDabPreviewControl>,
                                    public TABrushDabDelegate,
                                    public TABrushDabDataSource {
public:
    explicit TABrushDabPreviewController(Framework::Object* object);

    Platform::Image dabPreviewForView(TABrushDabPreviewView& view) override;
    void brushDabPreviewMouseClickAtPoint(TABrushDabPreviewView& view, Platform::Point point) override;
};

} // namespace Tavon::Ardenix
