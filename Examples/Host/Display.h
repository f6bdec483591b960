#pragma once

#include "Examples/Host/Notices.h"
#include "Vantaframe/Public/Host/IScreenServices.h"
#include "Vantakit/Public/Rect.h"

namespace Tavon::Ardenix::Example {

/// One screen with the main window on it. The host has no window of its own: whoever has one reports its place here.
class Display : public virtual IScreenServices, public IScreenGeometry, public virtual Notices {
public:
    /// Without it, rectangles are placed on the screen of their anchor.
    void setScreenRect(const Utility::Rect& rect)
    {
        mScreen = rect;
        mScreenGiven = true;
    }
    void setMainWindowRect(const Utility::Rect& rect) { mMainWindow = rect; }
    void setScreenResolution(float pixelsPerInch) { mResolution = pixelsPerInch; }
    void setUnitScale(float pixelsPerUnit) { mUnitScale = pixelsPerUnit; }

    /// Runs when a dock or a palette has come, gone or changed.
    std::function<void()> onLayoutChanged;

    float screenResolution(int) override { return mResolution; }
    float unitScale() override { return mUnitScale; }
    HostRect mainWindowBounds(int index) override;
    /// Palettes may use the whole window.
    void adjustMainWindowRect(Utility::Rect&) override {}
    HostRect activeScreenBounds(int index) override;
    IScreenGeometry* geometry() override { return this; }
    void layoutChanged(bool refit) override;

    /// Keeps the rectangle on the screen and off the anchor: above it when there is no room below, on its other side
    /// when there is none beside it.
    Utility::Rect placeRect(const Utility::Rect& anchor, const Utility::Rect& proposed) override;
    Utility::Rect transformRect(const Utility::Rect& mainWindow) override { return mainWindow; }
    double scaleLength(double length) override { return length; }

private:
    Utility::Rect mScreen{0, 0, 1920, 1080};
    bool mScreenGiven = false;
    Utility::Rect mMainWindow{0, 0, 1280, 800};
    float mResolution = 96.0f;
    float mUnitScale = 1.0f;
};

} // namespace Tavon::Ardenix::Example
