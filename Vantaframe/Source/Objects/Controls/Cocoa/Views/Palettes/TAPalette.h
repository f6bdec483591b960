// The window of a palette: a floating panel with no frame of the window manager's, filled by a frame view of ours. The
// palette's adapter owns it.
#pragma once

#include "Platform/Views/Panel.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteView.h"

namespace Tavon::Ardenix {

class TACloseButton;

class TAPalette final : public Platform::Panel {
public:
    /// The share of a palette that must be on the screen for it to stay where it is.
    static constexpr double kVisibleShare = 0.15f;

    explicit TAPalette(std::shared_ptr<TAPaletteView> frameView);

    /// The frame view, which keeps the palette's colours, corner radius and padding.
    TAPaletteView& nonClientView() const { return *mNonClientView; }
    Platform::View* clientView() const;
    /// The delegate becomes the frame view's too.
    void setDelegate(std::weak_ptr<Platform::WindowDelegate> delegate) override;

    /// May be null.
    TACloseButton* closeButton() const { return mCloseButton.get(); }
    void setHasCloseButton(bool hasButton);
    bool autohides() const { return mAutohides; }
    /// Also sets the level: a palette that hides automatically lies above the others, like a menu.
    void setAutohides(bool autohides);
    bool hasFixedHeight() const { return mHasFixedHeight; }
    void setHasFixedHeight(bool fixed) { mHasFixedHeight = fixed; }

    Platform::Rect constrainFrameRect(
        const Platform::Rect& frame, const std::optional<Platform::Screen>& screen) const override;
    /// Puts a frame that is on no screen back onto the nearest one, as near as it can to where it was and not wholly
    /// under another palette than `self`, with a line in the log that names the palette as `name` says, and the UI
    /// `file` that gave the frame, or else the layout shown. One of which
    /// less than `tolerance` shows is drawn a quarter of the way back, or all the way when the tolerance is 1.
    static Platform::Rect constrainFrameRect(Platform::Rect frame, std::optional<Platform::Screen> screen,
        double tolerance, const std::string& name = {}, const Platform::Window* self = nullptr,
        const std::string& file = {});
    /// Moved no further than it takes to lie wholly in the area; a frame that is too tall keeps its title bar in it.
    static Platform::Rect movedInto(const Platform::Rect& area, Platform::Rect frame);
    /// What the log calls the palette: "the palette of "Panels/Color.xml"".
    void setNameForLog(std::string name) { mNameForLog = std::move(name); }
    /// Whether the palette was put back from off the screens and waits to be placed among the docks and the others,
    /// which may not have been there when it was put back.
    bool isPutBack() const { return mIsPutBack; }
    void setPutBack(bool putBack) { mIsPutBack = putBack; }
    /// Whether the palette was drawn back towards a screen that showed too little of it since it was last placed: where
    /// it then lies wholly over or under another, which may have been drawn back too, it is placed anew.
    bool isPulledBack() const { return mIsPulledBack; }
    void setPulledBack(bool pulledBack) { mIsPulledBack = pulledBack; }

    /// Tab and Shift-Tab go round the palette's views that take typing; other keys go on to the application, Return
    /// included.
    void keyDown(const Platform::Event& event) override;

private:
    Responder* defaultNextResponder() const override;

    std::shared_ptr<TAPaletteView> mNonClientView;
    std::shared_ptr<TACloseButton> mCloseButton;
    bool mAutohides = false;
    bool mHasFixedHeight = false;
    std::string mNameForLog;
    // Put back by constrainFrameRect(), which a window calls on itself as a const member.
    mutable bool mIsPutBack = false;
    mutable bool mIsPulledBack = false;
};

} // namespace Tavon::Ardenix
