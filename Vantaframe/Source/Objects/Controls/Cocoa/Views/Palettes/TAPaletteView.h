// The frame of a palette. It fills the window, which owns it, draws the title bar and the border, moves and resizes the
// window with the mouse, and keeps the client view inset. Subclasses change the inset, the zones and the drawing.
//
// Panels that are dropped on it become a new tab group: see TAPaletteViewDropping.cpp.
#pragma once

#include "Platform/Views/Delegation.h"
#include "Platform/Views/Dragging.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteDelegate.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ProvidesCursor.h"
#include "Vantaframe/Source/Objects/Utility/EscapeWatch.h"
#include "Vantakit/Public/Color.h"

namespace Tavon::Ardenix::Framework::Cocoa {
class Palette;
}

namespace Tavon::Ardenix::Platform {
class Gradient;
}

namespace Tavon::Ardenix {

class TAPalette;
class TAPaletteContentView;

class TAPaletteView : public Platform::View,
                      public Platform::DraggingDestination,
                      public Platform::HasDelegate<TAPaletteDelegate> {
public:
    // In the pixel form, so both are transparent: the title bar takes its colours from the host.
    static constexpr Utility::Color kDefaultGrabbersStartColor{0xFF8F9194U};
    static constexpr Utility::Color kDefaultGrabbersEndColor{0xFF616265U};

    explicit TAPaletteView(const Platform::Rect& frame);

    /// Null once the window, or the palette, has gone.
    TAPalette* paletteWindow() const;
    Framework::Cocoa::Palette* frameworkPaletteObject() const;
    TAPaletteContentView* clientView() const { return mClientView.get(); }

    void setPaletteBackground(const Utility::Color& color) { mPaletteBackground = color; }
    void setPaletteGrabbersStartColor(const Utility::Color& color) { mGrabbersStartColor = color; }
    void setPaletteGrabbersEndColor(const Utility::Color& color) { mGrabbersEndColor = color; }
    double cornerRadius() const { return mCornerRadius; }
    void setCornerRadius(double radius) { mCornerRadius = radius; }
    /// More room to the left and to the right of the client view.
    void setExtraPadding(double padding);
    bool acceptsDroppedPanels() const { return mAcceptsDroppedPanels; }
    virtual void setAcceptsDroppedPanels(bool accepts);

    virtual double titleBarHeight() const;
    /// The top left corner of the client view, and all the room that is not the client view's.
    virtual Platform::Point paletteViewOrigin() const;
    virtual Platform::Size paletteViewPadding() const;
    Platform::Rect clientViewFrame() const;

    // Each takes a point in the window's coordinates.
    virtual bool isInMoveArea(Platform::Point point) const;
    virtual bool isInRightResizeArea(Platform::Point point) const;
    virtual bool isInLeftResizeArea(Platform::Point point) const;
    virtual bool isInHeightResizeArea(Platform::Point point) const;
    virtual bool isInDiagonalResizeArea(Platform::Point point) const;

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;

    void updateTrackingAreas() override;
    void mouseMoved(const Platform::Event& event) override;
    void mouseExited(const Platform::Event& event) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    void keyDown(const Platform::Event& event) override;
    void cancelOperation() override;

    Platform::DragOperation draggingEntered(const Platform::DraggingInfo& info) override;
    std::optional<Platform::DragOperation> draggingUpdated(const Platform::DraggingInfo& info) override;
    void draggingExited(const Platform::DraggingInfo& info) override;
    bool performDragOperation(const Platform::DraggingInfo& info) override;
    void concludeDragOperation(const Platform::DraggingInfo& info) override { draggingExited(info); }

    /// The line that shows where a palette moved over this dock joins it, when let go at that point of the window:
    /// after the last group, or bar, whose middle comes before the point, from the top or from the left along a
    /// horizontal dock. Nothing takes the line away.
    void showDockingLineAt(std::optional<Platform::Point> locationInWindow, bool alongTheTop);

protected:
    /// Around the client view.
    static constexpr double kBorder = 2;

    /// One step of a move: the mouse asks for the window's top left corner to be at `topLeft`.
    virtual void moveWindow(Platform::Window& window, Platform::Point topLeft);
    /// The window's frame for a resize from the corner.
    virtual Platform::Rect diagonalResize(Platform::Point mouse) const;
    /// Within the palette's limits, of which the minimum wins.
    double clampWidth(double width) const;
    double clampHeight(double height) const;

    Platform::Gradient grabbersGradient() const;
    void frameDidChange() override;

    /// Where the mouse and the window were, on the screen, when the gesture began.
    Platform::Point mOriginalLocation;
    Platform::Rect mOriginalFrame;

private:
    enum class Gesture { None, Move, ResizeRight, ResizeLeft, ResizeBottom, ResizeCorner };

    Gesture resizeGestureAt(Platform::Point point) const;
    /// The child next to which a drop at that point of the client view would go.
    Platform::View* subviewAtPoint(Platform::Point point) const;
    /// Whether the panels that are being dragged fit in: a dock has to have room left along its side, and a floating
    /// palette, which grows downwards, has to stay on its screen.
    bool hasRoomForDraggedPanels() const;
    int cursorAt(Platform::Point point);
    Platform::Rect resizedFrame(Platform::Point mouse) const;
    Platform::Rect upToTheBars(const Platform::Rect& frame) const;
    /// Puts the window back where a move by its strip began. False when no move is under way.
    bool giveUpTheMove();

    std::shared_ptr<TAPaletteContentView> mClientView;
    Utility::Color mPaletteBackground{229, 63, 63, 63};
    Utility::Color mGrabbersStartColor = kDefaultGrabbersStartColor;
    Utility::Color mGrabbersEndColor = kDefaultGrabbersEndColor;
    double mCornerRadius = 0;
    double mExtraPadding = 0;
    Gesture mGesture = Gesture::None;
    std::unique_ptr<Framework::EscapeWatch> mEscapeWatch;
    bool mAcceptsDroppedPanels = false;
};

} // namespace Tavon::Ardenix
