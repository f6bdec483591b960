// The part of a scroll view through which its document is seen. Scrolling moves the origin of its bounds. It is
// flipped if its document is, unless a subclass says otherwise.
#pragma once

#include "Platform/Foundation/Signal.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix::Platform {

class ClipView : public View {
public:
    explicit ClipView(const Rect& frame = {});

    /// Null also once the document has been taken out of the clip view in some other way.
    View* documentView() const;
    void setDocumentView(std::shared_ptr<View> view);
    /// The document's frame; empty without one.
    Rect documentRect() const;
    /// In the document's coordinates.
    Rect documentVisibleRect() const;

    /// The nearest origin that shows nothing beyond the document, as far as that is large enough.
    virtual Point constrainScrollPoint(Point origin) const;
    /// Constrains the origin, moves there and has the scrollers follow.
    void scrollToPoint(Point origin);
    /// Scrolls no further than it takes to show a rectangle of this view. Answers whether it had to.
    bool scrollToShow(const Rect& rect);
    /// Calls `observer` whenever the origin has moved.
    Handle observeScrolling(std::function<void()> observer) { return mScrolled.connect(std::move(observer)); }

    bool isFlipped() const override;

protected:
    void frameDidChange() override;

private:
    void documentDidChange();

    std::weak_ptr<View> mDocument;
    Handle mDocumentObserver;
    Signal<> mScrolled;
};

} // namespace Tavon::Ardenix::Platform
