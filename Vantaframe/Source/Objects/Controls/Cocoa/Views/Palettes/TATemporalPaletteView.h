// The round frame of a temporal palette. Its rim resizes it about its centre, the icon at its top right opens its menu,
// and everything else moves it.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

namespace Tavon::Ardenix {

class TATemporalPaletteView final : public TAPaletteView {
public:
    using TAPaletteView::TAPaletteView;

    const Platform::Color& fillColor() const { return mFillColor; }
    void setFillColor(const Platform::Color& color) { mFillColor = color; }
    const Platform::Color& strokeColor() const { return mStrokeColor; }
    void setStrokeColor(const Platform::Color& color) { mStrokeColor = color; }
    /// A file that cannot be read leaves the frame without an icon.
    void setMenuIconFilePath(const std::string& path);

    void setAcceptsDroppedPanels(bool) override {}

    Platform::Point paletteViewOrigin() const override { return {}; }
    Platform::Size paletteViewPadding() const override { return {}; }
    bool isInMenuIconArea(Platform::Point point) const;
    const Platform::Image& menuIcon() const { return mMenuIcon; }
    /// Where the icon is drawn: at the top right corner of the square around the round body.
    Platform::Rect menuIconRect() const;
    bool isInMoveArea(Platform::Point point) const override;
    bool isInLeftResizeArea(Platform::Point) const override { return false; }
    bool isInHeightResizeArea(Platform::Point) const override { return false; }
    bool isInDiagonalResizeArea(Platform::Point point) const override;

    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;

private:
    void moveWindow(Platform::Window& window, Platform::Point topLeft) override;
    Platform::Rect diagonalResize(Platform::Point mouse) const override;
    /// The square around the round body.
    Platform::Rect bodyRect() const;

    Platform::Color mFillColor;
    Platform::Color mStrokeColor;
    std::string mMenuIconFilePath;
    Platform::Image mMenuIcon;
};

} // namespace Tavon::Ardenix
