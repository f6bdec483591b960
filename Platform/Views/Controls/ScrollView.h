// Shows part of a larger view through a clip view, with scrollers at the right and at the bottom. It is flipped.
#pragma once

#include "Platform/Views/Controls/BorderType.h"
#include "Platform/Views/Controls/ClipView.h"
#include "Platform/Views/Controls/Scroller.h"

namespace Tavon::Ardenix::Platform {

class ScrollView : public View {
public:
    explicit ScrollView(const Rect& frame = {});

    ClipView& contentView() const { return *mClipView; }
    /// The document moves over to the new clip view, unless that has one. Null is ignored.
    void setContentView(std::shared_ptr<ClipView> view);
    Size contentSize() const { return mClipView->frame().size; }
    View* documentView() const { return mClipView->documentView(); }
    void setDocumentView(std::shared_ptr<View> view) { mClipView->setDocumentView(std::move(view)); }
    Rect documentVisibleRect() const { return mClipView->documentVisibleRect(); }

    /// Null until one is set or asked for. A scroller that is not shown is hidden.
    Scroller* verticalScroller() const { return mVertical.scroller.get(); }
    Scroller* horizontalScroller() const { return mHorizontal.scroller.get(); }
    void setVerticalScroller(std::shared_ptr<Scroller> scroller) { install(mVertical, std::move(scroller)); }
    void setHorizontalScroller(std::shared_ptr<Scroller> scroller) { install(mHorizontal, std::move(scroller)); }
    void setHasVerticalScroller(bool has) { setWanted(mVertical, has); }
    /// Whether a scroller hides while the document fits. It does so as soon as either frame changes.
    void setAutohidesScrollers(bool autohides);

    /// Any border is 1 point wide.
    BorderType borderType() const { return mBorderType; }
    void setBorderType(BorderType type);
    bool drawsBackground() const { return mDrawsBackground; }
    void setDrawsBackground(bool draws);
    /// A null colour stands for the system's.
    Color backgroundColor() const;
    void setBackgroundColor(const Color& color);

    /// Lays out the clip view and the scrollers.
    void tile();
    /// Brings the scrollers in line with the clip view, which calls this by itself.
    virtual void reflectScrolledClipView(ClipView& view);

    bool isFlipped() const override { return true; }
    void drawRect(const Rect& dirtyRect) override;
    /// Whether the document view, or a view within it, has the keyboard of the key window.
    bool holdsKeyboard() const;
    /// Passes the event on if there is nothing to scroll.
    void scrollWheel(const Event& event) override;

protected:
    void resizeSubviewsWithOldSize(Size oldSize) override;

private:
    struct Axis {
        std::shared_ptr<Scroller> scroller;
        bool isWanted = false;

        double thickness() const;
    };

    void install(Axis& axis, std::shared_ptr<Scroller> scroller);
    void setWanted(Axis& axis, bool wanted);
    void placeSubviews();
    void updateScrollers();
    void scrollerDidAct(Scroller& scroller);
    Size scrollRange() const;
    /// How far the view is scrolled from the top left of the document, as it is seen.
    Point scrollOffset() const;
    void setScrollOffset(Point offset);

    std::shared_ptr<ClipView> mClipView;
    Axis mVertical;
    Axis mHorizontal;
    Color mBackgroundColor;
    BorderType mBorderType = BorderType::NoBorder;
    bool mAutohidesScrollers = false;
    bool mDrawsBackground = true;
    bool mIsTiling = false;
};

} // namespace Tavon::Ardenix::Platform
