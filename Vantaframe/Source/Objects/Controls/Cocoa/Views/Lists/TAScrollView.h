// A scroll view, its scrollers and its clip view, in the colours of a theme. A part whose colour is null has the
// standard look. A new colour shows at the next redraw, and asks for none.
#pragma once

#include "Platform/Views/Controls/ScrollView.h"

namespace Tavon::Ardenix {

/// Lays its document out from the top.
class TAClipView : public Platform::ClipView {
public:
    using ClipView::ClipView;

    bool isFlipped() const override { return true; }
};

class TAScroller : public Platform::Scroller {
public:
    using Scroller::Scroller;

    const Platform::Color& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const Platform::Color& color) { mBackgroundColor = color; }
    const Platform::Color& knobColor() const { return mKnobColor; }
    void setKnobColor(const Platform::Color& color) { mKnobColor = color; }
    /// Of the line along the left edge of the track.
    const Platform::Color& bezelsColor() const { return mBezelsColor; }
    void setBezelsColor(const Platform::Color& color) { mBezelsColor = color; }

    void drawKnobSlotInRect(const Platform::Rect& rect, bool highlight) override;
    void drawKnob() override;

private:
    Platform::Color mBackgroundColor;
    Platform::Color mKnobColor;
    Platform::Color mBezelsColor;
};

class TAScrollView : public Platform::ScrollView {
public:
    using ScrollView::ScrollView;

    /// Puts the document into the themed clip view, under the border, with a themed vertical scroller that hides
    /// while the document fits.
    void setThemedDocumentView(std::shared_ptr<Platform::View> document, Platform::BorderType border);

    /// Null where there is no scroller, or one of another class.
    TAScroller* verticalScroller() const;
    TAScroller* horizontalScroller() const;

    const Platform::Color& borderColor() const { return mBorderColor; }
    void setBorderColor(const Platform::Color& color) { mBorderColor = color; }

    // These reach the scrollers that are there at the time.
    const Platform::Color& scrollerBackgroundColor() const { return mScrollerBackgroundColor; }
    void setScrollerBackgroundColor(const Platform::Color& color);
    const Platform::Color& scrollerKnobColor() const { return mScrollerKnobColor; }
    void setScrollerKnobColor(const Platform::Color& color);
    const Platform::Color& scrollerBezelsColor() const { return mScrollerBezelsColor; }
    void setScrollerBezelsColor(const Platform::Color& color);

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    void passToScrollers(void (TAScroller::*setter)(const Platform::Color&), const Platform::Color& color) const;

    Platform::Color mBorderColor;
    Platform::Color mScrollerBackgroundColor;
    Platform::Color mScrollerKnobColor;
    Platform::Color mScrollerBezelsColor;
};

} // namespace Tavon::Ardenix
