// The rows of list and stroke display: which colours draw the selection, the mark of a drop, and the name.

#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageAndTextView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Adapter = Framework::Cocoa::LibraryView;
using DataBinding::LibraryDisplayMode::DisplayParams;
using Utility::Trait;

::testing::AssertionResult isNear(const Platform::Color& seen, const Platform::Color& expected)
{
    const double off = std::max({std::abs(seen.red() - expected.red()), std::abs(seen.green() - expected.green()),
        std::abs(seen.blue() - expected.blue())});
    if (off < 0.05)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << seen.red() << ", " << seen.green() << ", " << seen.blue()
                                         << ") is not (" << expected.red() << ", " << expected.green() << ", "
                                         << expected.blue() << ")";
}

class LibraryRowTest : public FrameworkTest {
protected:
    LibraryRowTest()
    {
        // The list display's selection is red inside, the other displays' blue.
        for (const Trait trait : {Trait::LibraryListviewSelectedItemHighlightStartColor,
                 Trait::LibraryListviewSelectedItemHighlightEndColor})
            host.setTraitColor(trait, Utility::Color::FromPixel(0x00FF0000));
        for (const Trait trait :
            {Trait::LibrarySelectedItemHighlightStartColor, Trait::LibrarySelectedItemHighlightEndColor})
            host.setTraitColor(trait, Utility::Color::FromPixel(0x000000FF));
        papers.addItem(L"nameless", L"");
    }

    Adapter& showLibrary()
    {
        return show(
            R"(<libraryview id="lib" width="220" height="200" data-source="papers" display-mode="data-source:mode"/>)")
            .get<Adapter>("lib");
    }

    static TALibraryImageAndTextView& row(Adapter& library, int index)
    {
        TALibraryView& view = library.controller()->libraryView();
        view.layoutSubtreeIfNeeded();
        return dynamic_cast<TALibraryImageAndTextView&>(*view.viewAtIndex(index));
    }

    /// Just inside the selection's border, along the top.
    Platform::Color insideTheTopOf(const Platform::View& view)
    {
        return user.pixel({view, {view.bounds().width() / 2, view.bounds().height() - 1.5}});
    }

    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 3);
    DataBinding::DataSource<DisplayParams>& mode =
        host.addSource<DisplayParams>("mode", {.mode = DataBinding::LibraryDisplayMode::List});
};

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
    selected.highlightEndColor = {};
    selected.setNeedsDisplay();
    EXPECT_TRUE(isNear(insideTheTopOf(selected), Platform::Color::fromRGB(0, 0, 1)));
}

TEST_F(LibraryRowTest, ADropBeforeARowIsMarkedAlongItsTop)
{
    Adapter& library = showLibrary();
    TALibraryImageAndTextView& target = row(library, 0);
    const Platform::Color focus = Platform::Color::keyboardFocusIndicatorColor();
    const Spot top{target, {target.bounds().width() - 4, target.bounds().height() - 1}};
    const Spot bottom{target, {target.bounds().width() - 4, 1}};

    target.setInsertionPoint(TALibraryView::kInsertBefore);
    EXPECT_TRUE(isNear(user.pixel(top), focus));
    EXPECT_FALSE(isNear(user.pixel(bottom), focus));
    target.setInsertionPoint(TALibraryView::kInsertAfter);
    EXPECT_TRUE(isNear(user.pixel(bottom), focus));
    EXPECT_FALSE(isNear(user.pixel(top), focus));
}

TEST_F(LibraryRowTest, TheNameTakesTheSelectedColourOnlyWhenThereIsOne)
{
    Adapter& library = showLibrary();
    EXPECT_EQ(user.toolTipAt(row(library, 3)), "Unknown");
    EXPECT_EQ(row(library, 3).name(), "Unknown");
    EXPECT_EQ(row(library, 0).name(), "Papers 1");

    TALibraryImageAndTextView& named = row(library, 0);
    const Platform::Color green = Platform::Color::fromRGB(0, 1, 0);
    named.setTextColor(green);
    named.setSelectedTextColor({});
    papers.items()->setSelectedIndex(0);
    named.updateTextAttributes();
    EXPECT_EQ(named.attributes().foregroundColor, green);

    named.setSelectedTextColor(Platform::Color::whiteColor());
    EXPECT_EQ(named.attributes().foregroundColor, Platform::Color::whiteColor());
    papers.items()->setSelectedIndex(2);
    named.updateTextAttributes();
    EXPECT_EQ(named.attributes().foregroundColor, green);
}

} // namespace
} // namespace Tavon::Ardenix::Testing
