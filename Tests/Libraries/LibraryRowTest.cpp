// The rows of list and stroke display: which colours draw the selection, the mark of a drop, and the name.

#include "Examples/Host/LibraryContent.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageAndTextView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Adapter = Framework::Cocoa::LibraryView;
using DataBinding::LibraryDisplayMode::DisplayParams;
using Utility::Trait;

::testing::AssertionResult isNear(const Platform::Color& seen, const Platform::Color& expected)
{
    // The channel that is furthest off decides, and alpha is not compared. With red expected,
    // (0.96, 0, 0) passes at 0.04 off, and (0.9, 0, 0) fails.
    const double off = std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
        std::abs(seen.blue() - expected.blue())});
    if (off < 0.05)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << seen.red() << ", " << seen.green() << ", " << seen.blue()
                                         << ") is not (" << expected.red() << ", " << expected.green() << ", "
                                         << expected.blue() << ")";
}

// Shows one library of four items whose display mode comes from a data source, so a test can
// switch the display of a library that is already on screen. The colours are chosen so that a
// single pixel tells which display's selection was drawn.
class LibraryRowTest : public FrameworkTest {
protected:
    // The members declared below are initialised before this body runs, so the library already
    // holds its three items when the fourth is added.
    LibraryRowTest()
    {
        // The list display's selection is red inside, the other displays' blue.
        for (const Trait trait : {Trait::LibraryListviewSelectedItemHighlightStartColor,
                 Trait::LibraryListviewSelectedItemHighlightEndColor})
            host.setTraitColor(trait, Utility::Color::FromPixel(0x00FF0000));
        // Both ends of each gradient get the same colour, so the result does not depend on where
        // in the highlight a pixel is read.
        for (const Trait trait :
            {Trait::LibrarySelectedItemHighlightStartColor, Trait::LibrarySelectedItemHighlightEndColor})
            host.setTraitColor(trait, Utility::Color::FromPixel(0x000000FF));
        // Becomes the fourth row, index 3, with an empty name.
        papers.addItem(L"nameless", L"");
    }

    Adapter& showLibrary()
    {
        return show(
            R"(<libraryview id="lib" width="220" height="200" data-source="papers" display-mode="data-source:mode"/>)")
            .get<Adapter>("lib");
    }

    // Layout is brought up to date before the view is looked up. Tests ask for the row again after
    // changing the mode rather than keep the earlier reference. A view of another class makes the
    // cast throw std::bad_cast.
    static TALibraryImageAndTextView& row(Adapter& library, int index)
    {
        TALibraryView& view = library.controller()->libraryView();
        view.layoutSubtreeIfNeeded();
        return dynamic_cast<TALibraryImageAndTextView&>(*view.viewAtIndex(index));
    }

    /// Just inside the selection's border, along the top.
    Platform::Color insideTheTopOf(const Platform::View& view)
    {
        // The y axis points up, so the top edge is at the full height: in a row 20 high the pixel
        // is read at 18.5.
        return user.pixel({view, {view.bounds().width() / 2, view.bounds().height() - 1.5}});
    }

    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 3);
    // Tests start in list display, and assigning to this source changes the mode of the library
    // shown.
    DataBinding::DataSource<DisplayParams>& mode =
        host.addSource<DisplayParams>("mode", {.mode = DataBinding::LibraryDisplayMode::List});
};

// The same selected row is read in both displays: red can come only from the list display's
// colours and blue only from the others.
TEST_F(LibraryRowTest, ListDisplayDrawsItsOwnSelectionAndStrokeDisplayThePreviewOnes)
{
    Adapter& library = showLibrary();
    papers.items()->setSelectedIndex(1);
    EXPECT_EQ(row(library, 1).frame().height(), 20);
    EXPECT_TRUE(isNear(insideTheTopOf(row(library, 1)), Platform::Color::fromRGB(1, 0, 0)));

    mode = DisplayParams{.mode = DataBinding::LibraryDisplayMode::Stroke};
    EXPECT_TRUE(isNear(insideTheTopOf(row(library, 1)), Platform::Color::fromRGB(0, 0, 1)));

    // Without list colours of its own, a list row is selected in the others.
    mode = DisplayParams{.mode = DataBinding::LibraryDisplayMode::List};
    TALibraryImageAndTextView& selected = row(library, 1);
    // Only the end colour is cleared and the start colour stays red, so one missing colour is
    // enough to make the row fall back to blue.
    selected.highlightEndColor = {};
    selected.setNeedsDisplay();
    EXPECT_TRUE(isNear(insideTheTopOf(selected), Platform::Color::fromRGB(0, 0, 1)));
}

// Sets the mark directly on the row, without a drag, and reads pixels where it should and should
// not be.
TEST_F(LibraryRowTest, ADropBeforeARowIsMarkedAlongItsTop)
{
    Adapter& library = showLibrary();
    TALibraryImageAndTextView& target = row(library, 0);
    const Platform::Color focus = Platform::Color::keyboardFocusIndicatorColor();
    // Both spots lie 4 points from the right edge, well away from the thumbnail at the left.
    const Spot top{target, {target.bounds().width() - 4, target.bounds().height() - 1}};
    const Spot bottom{target, {target.bounds().width() - 4, 1}};

    target.setInsertionPoint(TALibraryView::kInsertBefore);
    EXPECT_TRUE(isNear(user.pixel(top), focus));
    EXPECT_FALSE(isNear(user.pixel(bottom), focus));
    // The earlier mark is not cleared first: setting a new one has to replace it, so the top must
    // lose its line.
    target.setInsertionPoint(TALibraryView::kInsertAfter);
    EXPECT_TRUE(isNear(user.pixel(bottom), focus));
    EXPECT_FALSE(isNear(user.pixel(top), focus));

    // A drop onto the row: a frame two wide, two in from the edges.
    target.setInsertionPoint(TALibraryView::kInsertOnto);
    // The four points step through the left side of the frame one point at a time. 1.5 and 2.5 are
    // coloured, 0.5 and 3.5 are not, so the line covers 1 to 3, centred two points in from the
    // edge.
    const double middle = target.bounds().height() / 2;
    EXPECT_FALSE(isNear(user.pixel({target, {0.5, middle}}), focus));
    EXPECT_TRUE(isNear(user.pixel({target, {1.5, middle}}), focus));
    EXPECT_TRUE(isNear(user.pixel({target, {2.5, middle}}), focus));
    EXPECT_FALSE(isNear(user.pixel({target, {3.5, middle}}), focus));
    EXPECT_TRUE(isNear(user.pixel({target, {target.bounds().width() / 2, 1.5}}), focus));
}

// List display shows a square thumbnail two in from the row's edges; stroke display the icon at the top left and the
// preview beside it.
TEST_F(LibraryRowTest, EachDisplayPutsThePicturesInTheirPlaces)
{
    const auto bytes = [](const std::string& png) { return std::vector<std::uint8_t>(png.begin(), png.end()); };
    Utility::ImageBuffer preview;
    // Icon, second picture and preview are red, blue and green, so a picture drawn in another's
    // place shows up as the wrong colour.
    preview.makeSolidPicture(138, 30, 0xFF00FF00);
    // The brush goes in ahead of the first paper, which makes it row 0 in both displays below.
    papers.insertItem(std::make_unique<Example::BrushItem>(L"brush", L"Brush", bytes(solidPNG(38, 38, 0xFFFF0000)),
                          bytes(solidPNG(38, 38, 0xFF0000FF)), preview),
        papers.contents().front()->uniqueId());
    Adapter& library = showLibrary();
    const Platform::Color red = Platform::Color::fromRGB(1, 0, 0);
    const Platform::Color green = Platform::Color::fromRGB(0, 1, 0);

    const TALibraryImageAndTextView& listed = row(library, 0);
    ASSERT_EQ(listed.frame().height(), 20);
    // Each pair of points straddles one edge of the thumbnail by half a point: 1.5 is outside and
    // 2.5 inside, 17.5 inside and 18.5 outside. In a row 20 high that leaves a square from 2 to
    // 18, so the picture of 38 is drawn at 16.
    const struct {
        Platform::Point point;
        bool inside;
    } thumbnail[] = {{{1.5, 10}, false}, {{2.5, 10}, true}, {{17.5, 10}, true}, {{18.5, 10}, false}, {{10, 1.5}, false},
        {{10, 2.5}, true}, {{10, 17.5}, true}, {{10, 18.5}, false}};
    for (const auto& [point, inside] : thumbnail)
        EXPECT_EQ(isNear(user.pixel({listed, point}), red), inside) << point.x << ", " << point.y;

    mode = DisplayParams{.mode = DataBinding::LibraryDisplayMode::Stroke};
    const TALibraryImageAndTextView& stroked = row(library, 0);
    const double top = stroked.bounds().height();
    ASSERT_EQ(top, 56);
    // Heights are measured down from the top, and a null colour means that neither picture may be
    // there. Both pictures keep their own size: the icon starts 4 in and ends at 4 + 38 = 42,
    // while the preview runs from 47 to 47 + 138 = 185 across and ends 4 + 30 = 34 below the top.
    const struct {
        Platform::Point point;
        const Platform::Color* color;
    } pictures[] = {{{3.5, top - 20}, nullptr}, {{4.5, top - 20}, &red}, {{41.5, top - 20}, &red},
        {{20, top - 3.5}, nullptr}, {{20, top - 4.5}, &red}, {{20, top - 41.5}, &red}, {{20, top - 42.5}, nullptr},
        {{46.5, top - 20}, nullptr}, {{47.5, top - 20}, &green}, {{184.5, top - 20}, &green},
        {{185.5, top - 20}, nullptr}, {{100, top - 4.5}, &green}, {{100, top - 33.5}, &green},
        {{100, top - 34.5}, nullptr}};
    for (const auto& [point, color] : pictures) {
        const Platform::Color seen = user.pixel({stroked, point});
        EXPECT_TRUE(color ? isNear(seen, *color) : !isNear(seen, red) && !isNear(seen, green))
            << point.x << ", " << point.y;
    }
}

TEST_F(LibraryRowTest, TheNameTakesTheSelectedColourOnlyWhenThereIsOne)
{
    Adapter& library = showLibrary();
    // The item with the empty name shows a substitute, in the tool tip as well as in the row.
    EXPECT_EQ(user.toolTipAt(row(library, 3)), "Unknown");
    EXPECT_EQ(row(library, 3).name(), "Unknown");
    EXPECT_EQ(row(library, 0).name(), "Papers 1");

    TALibraryImageAndTextView& named = row(library, 0);
    const Platform::Color green = Platform::Color::fromRGB(0, 1, 0);
    named.setTextColor(green);
    // With no selected colour set, the selected row has to keep its ordinary green and not take on
    // an empty colour.
    named.setSelectedTextColor({});
    papers.items()->setSelectedIndex(0);
    named.updateTextAttributes();
    EXPECT_EQ(named.attributes().foregroundColor, green);

    // No update is asked for here: while the row is selected, setting the colour has to refresh
    // the attributes by itself.
    named.setSelectedTextColor(Platform::Color::whiteColor());
    EXPECT_EQ(named.attributes().foregroundColor, Platform::Color::whiteColor());
    // Selecting another item deselects this row, which goes back to green although its selected
    // colour is still set.
    papers.items()->setSelectedIndex(2);
    named.updateTextAttributes();
    EXPECT_EQ(named.attributes().foregroundColor, green);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
