// The colour indicator on screen: the primary and the secondary colour as two swatches, the active one ringed and
// holding the previous colour in its right half, and a button that switches them. Circular swatches overlap at a
// corner; a square indicator shows the primary colour alone. Clicks go to the delegate.
#pragma once

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TAColorIndicator;

// The view leaves its own state alone on a click, so the receiver must set the new colours or the
// active swatch itself.
class TAColorIndicatorDelegate {
public:
    virtual ~TAColorIndicatorDelegate() = default;

    virtual void colorIndicatorDidSwitch(TAColorIndicator& indicator) = 0;
    // Also comes for the first press of a double click, so acting on it must do no harm when the
    // double select follows.
    virtual void colorIndicatorDidSelectForegroundColor(TAColorIndicator& indicator) = 0;
    virtual void colorIndicatorDidSelectBackgroundColor(TAColorIndicator& indicator) = 0;
    virtual void colorIndicatorDidDoubleSelectForegroundColor(TAColorIndicator& indicator) = 0;
    virtual void colorIndicatorDidDoubleSelectBackgroundColor(TAColorIndicator& indicator) = 0;
};

class TAColorIndicator : public Platform::View, public Platform::HasDelegate<TAColorIndicatorDelegate> {
public:
    using View::View;

    // Each setter only stores; the view reads them when it draws.

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // Taken off the width twice, once for each side, before the circles are sized. The square form
    // ignores it.
    void setPadding(double padding) { mPadding = padding; }
    void setForegroundColor(const Platform::Color& color) { mForegroundColor = color; }
    void setBackgroundColor(const Platform::Color& color) { mBackgroundColor = color; }
    // Shown in circular mode alone, inside whichever swatch is active.
    void setPreviousColor(const Platform::Color& color) { mPreviousColor = color; }
    const Platform::Color& foregroundColor() const { return mForegroundColor; }
    const Platform::Color& backgroundColor() const { return mBackgroundColor; }
    const Platform::Color& previousColor() const { return mPreviousColor; }
    // The ring and border colours apply to circular swatches; the square form has a black border.
    void setActiveOutterBorderColor(const Platform::Color& color) { mActiveOuterBorderColor = color; }
    void setActiveInnerBorderColor(const Platform::Color& color) { mActiveInnerBorderColor = color; }
    void setInactiveBorderColor(const Platform::Color& color) { mInactiveBorderColor = color; }
    const Platform::Image& switchImage() const { return mSwitchImage; }
    // Without an image no button is drawn, and a click on its place is tested against the swatches
    // instead.
    void setSwitchImage(const Platform::Image& image) { mSwitchImage = image; }
    // The width is shared by two rings: 2.0 gives an outer and an inner ring of 1.0 each.
    void setActiveStrokeWidth(double width) { mActiveStrokeWidth = width; }
    void setInactiveStrokeWidth(double width) { mInactiveStrokeWidth = width; }
    // Read when the tool tip is about to show, so a change needs no redraw.
    void setForegroundTooltip(const Platform::String& text) { mForegroundTooltip = text; }
    void setBackgroundTooltip(const Platform::String& text) { mBackgroundTooltip = text; }
    bool isCircularSwatch() const { return mCircularSwatch; }
    void setCircularSwatch(bool circular) { mCircularSwatch = circular; }

    /// Rings the primary swatch, or the secondary one, and redraws.
    void setPrimaryColorActive(bool active);
    bool isPrimaryColorActive() const { return mForegroundSelected; }

    bool exposesBinding(Platform::ViewBinding binding) const override;
    // The click that brings an inactive window forward also picks a swatch.
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;
    // Left empty so that a drag begun here is not handed to the base class.
    void mouseDragged(const Platform::Event&) override {}

protected:
    // Must run before drawRect, which paints the paths built here.
    void viewWillDraw() override;
    void takeBoundEnabled(bool enabled) override { setEnabled(enabled); }

private:
    // Needs the two squares already placed, and reads mForegroundSelected to give the rings to one
    // and the plain border to the other.
    void layOutCircles(const Platform::Rect& primary, const Platform::Rect& secondary);
    void drawCircles() const;
    // Fits all five delegate messages, as they share one signature.
    void report(void (TAColorIndicatorDelegate::*message)(TAColorIndicator&));

    bool mEnabled = false;
    double mPadding = 0;
    Platform::Color mForegroundColor;
    Platform::Color mBackgroundColor;
    Platform::Color mPreviousColor;
    // The defaults put a white ring around a black one, with a grey border on the inactive swatch,
    // so the rings show before any colour is set.
    Platform::Color mActiveOuterBorderColor = Platform::Color::whiteColor();
    Platform::Color mActiveInnerBorderColor = Platform::Color::blackColor();
    Platform::Color mInactiveBorderColor = Platform::Color::grayColor();
    Platform::Image mSwitchImage;
    double mActiveStrokeWidth = 2.0;
    double mInactiveStrokeWidth = 1.0;
    Platform::String mForegroundTooltip;
    Platform::String mBackgroundTooltip;
    bool mCircularSwatch = false;

    // The primary swatch is the active one until setPrimaryColorActive says otherwise.
    bool mForegroundSelected = true;
    // The paths below are derived from the settings above and thrown away at each layout, so
    // changing them elsewhere has no lasting effect.
    Platform::BezierPath mActiveOuterRing;
    Platform::BezierPath mActiveInnerRing;
    Platform::BezierPath mInactiveSwatch;
    Platform::BezierPath mPrimaryPreview;
    Platform::BezierPath mSecondaryPreview;
    // Empty until a circular layout places it, and drawRect skips the button while it is.
    Platform::Rect mSwitchButtonRect;
};

} // namespace Tavon::Ardenix
