/*
 * A scroll view with a themed scroller and clip view is checked for its layout, its scrolling and
 * its colours. Scrolling by knob, page, wheel or code ends in the clip view's bounds, which
 * scrolled() reads, while the scroller's value gives the same position from 0 at the top to 1 at
 * the end.
 */
#include "Tests/StandardControls/ControlsTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"

namespace Tavon::Ardenix::Platform {

namespace {

/// 100 points of a document 500 high show inside the border.
class ScrollViewTest : public ControlsTest {
protected:
    ScrollViewTest()
    {
        scrollView->setContentView(std::make_shared<TAClipView>());
        scrollView->setBorderType(BorderType::BezelBorder);
        scrollView->setHasVerticalScroller(true);
        scrollView->setAutohidesScrollers(true);
        scrollView->setVerticalScroller(scroller);
        scroller->setControlSize(ControlSize::Small);
        scrollView->setDocumentView(document);
    }

    double scrolled() const { return scrollView->contentView().bounds().y(); }
    Spot knob() const { return {*scroller, scroller->rectForPart(ScrollerPart::Knob).center()}; }

    std::shared_ptr<View> document = std::make_shared<View>(Rect(0, 0, 80, 500));
    std::shared_ptr<TAScroller> scroller = std::make_shared<TAScroller>();
    std::shared_ptr<TAScrollView> scrollView = add<TAScrollView>({10, 10, 102, 102});
};

TEST_F(ScrollViewTest, TheScrollerHidesAsSoonAsTheDocumentFits)
{
    // The border takes a point on each side, leaving 100 by 100, and the small scroller takes 11
    // of the width.
    EXPECT_EQ(scrollView->contentSize(), Size(89, 100));
    scrollView->contentView().scrollToPoint({0, 9000});
    // The far target is held at the last position that still fills the view: 500 - 100 = 400.
    EXPECT_EQ(scrolled(), 400);

    scrollView->setFrameSize({102, 502});
    EXPECT_TRUE(scroller->isHidden());
    EXPECT_EQ(scrollView->contentSize(), Size(100, 500));
    EXPECT_EQ(scrolled(), 0);

    // A single point too many brings the scroller back.
    document->setFrameSize({80, 501});
    EXPECT_FALSE(scroller->isHidden());
}

TEST_F(ScrollViewTest, ScrollsByKnobPageAndWheel)
{
    // The knob is 20 points high, a fifth of the track, so it travels 80 points for 400 of the
    // document. Moving it 40 down therefore scrolls by 200.
    user.drag(knob(), knob().movedBy(0, -40));
    EXPECT_EQ(scrolled(), 200);
    // This lands above the knob and pages back by 90, which keeps 10 points of the former view in
    // sight.
    user.click(knob().movedBy(0, 30));
    EXPECT_EQ(scrolled(), 110);
    user.scroll(document, 100);
    EXPECT_EQ(scrolled(), 400);
    EXPECT_EQ(scroller->doubleValue(), 1);
}

TEST_F(ScrollViewTest, ShowsARectangleWithTheLeastMovementWhicheverWayIsUp)
{
    EXPECT_EQ(document->enclosingScrollView(), scrollView.get());
    for (const bool replacesClipView : {false, true}) {
        if (replacesClipView)
            scrollView->setContentView(std::make_shared<ClipView>());
        // The document's own coordinates rise upwards, so its top is at 500, whichever clip view
        // holds it.
        EXPECT_EQ(scrollView->documentVisibleRect().maxY(), 500) << "a document starts at its top";
        EXPECT_EQ(scroller->doubleValue(), 0);
        EXPECT_TRUE(document->scrollRectToVisible({0, 200, 10, 20}));
        // The rectangle lies below the visible part, so the view moves just until 200 is its lower
        // edge and shows 200 to 300. The next rectangle is already inside that, and nothing moves.
        EXPECT_EQ(scrollView->documentVisibleRect().minY(), 200);
        EXPECT_FALSE(document->scrollRectToVisible({0, 250, 10, 20}));
        EXPECT_EQ(scroller->doubleValue(), 0.5);
    }
}

TEST_F(ScrollViewTest, DrawsInItsThemeColours)
{
    scrollView->setBorderColor(Color::redColor());
    scrollView->setScrollerBackgroundColor(Color::greenColor());
    scrollView->setScrollerKnobColor(Color::blueColor());
    scrollView->setNeedsDisplay();
    EXPECT_EQ(pixel(*scrollView, {0, 50}), Color::redColor());
    EXPECT_NE(pixel(*scrollView, {1, 50}), Color::redColor());
    EXPECT_EQ(pixel(*scroller, {5, 10}), Color::blueColor());
    // The knob leaves a margin at the scroller's side, where the background colour shows beside
    // it.
    EXPECT_EQ(pixel(*scroller, {10, 10}), Color::greenColor());
    EXPECT_EQ(pixel(*scroller, {5, 60}), Color::greenColor());
}

} // namespace

} // namespace Tavon::Ardenix::Platform
