// The frames of palettes that have no title bar: those of a dock, of a horizontal bar and of a chromeless palette.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

namespace Tavon::Ardenix {

/// It is moved by a grip along its left edge, and never resized.
class TAHorizontalPaletteView final : public TAPaletteView {
public:
    using TAPaletteView::TAPaletteView;

    Platform::Point paletteViewOrigin() const override { return {kGripWidth, 1}; }
    Platform::Size paletteViewPadding() const override { return {kGripWidth + 1, 2}; }
    bool isInMoveArea(Platform::Point point) const override;
    bool isInRightResizeArea(Platform::Point) const override { return false; }
    bool isInLeftResizeArea(Platform::Point) const override { return false; }
    bool isInHeightResizeArea(Platform::Point) const override { return false; }
    bool isInDiagonalResizeArea(Platform::Point) const override { return false; }
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    static constexpr double kGripWidth = 12;
};

/// It is resized like any palette, and never moved.
class TAResizablePaletteView : public TAPaletteView {
public:
    using TAPaletteView::TAPaletteView;

    Platform::Point paletteViewOrigin() const override { return {2, 2}; }
    Platform::Size paletteViewPadding() const override { return {4, 4}; }
    bool isInMoveArea(Platform::Point) const override { return false; }
    void drawRect(const Platform::Rect& dirtyRect) override;
};

/// A thin border that the mouse can do nothing with.
class TAChromelessPaletteView : public TAResizablePaletteView {
public:
    using TAResizablePaletteView::TAResizablePaletteView;

    Platform::Point paletteViewOrigin() const override { return {1, 1}; }
    Platform::Size paletteViewPadding() const override { return {2, 2}; }
    bool isInRightResizeArea(Platform::Point) const override { return false; }
    bool isInLeftResizeArea(Platform::Point) const override { return false; }
    bool isInHeightResizeArea(Platform::Point) const override { return false; }
    bool isInDiagonalResizeArea(Platform::Point) const override { return false; }
};

/// A flat strip that casts no shadow.
class TADockPaletteView final : public TAChromelessPaletteView {
public:
    using TAChromelessPaletteView::TAChromelessPaletteView;

    void setDockBackgroundColor(const Platform::Color& color) { mDockBackgroundColor = color; }
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    void viewDidMoveToWindow() override;

    Platform::Color mDockBackgroundColor;
};

} // namespace Tavon::Ardenix
