// A library view's clicks: its menu, right, double and command clicks, hover reports and the marks of a drop.

#include "Tests/Libraries/LibraryView.h"
#include "Tests/Support/MenuFiles.h"

namespace Tavon::Ardenix::Testing {
namespace {

// The rows are the first and the last of the fixture's five papers. A right click selects its row
// even though the menu is dismissed without a choice.
TEST_F(LibraryViewTest, TheLibrarysMenuOpensOverEachItem)
{
    writeMenuFiles(uiFiles, "M", "<item guidRef='Tidy'/>");
    Adapter& library = showLibrary(R"(menu="M")");
    for (const int row : {0, 4}) {
        // The answer is planned before the click, since the open menu holds up rightClick until
        // something dismisses it.
        user.meanwhile([] {
            EXPECT_EQ(openMenuItems(), std::vector<std::string>{"Tidy"});
            dismissMenu();
        });
        user.rightClick(itemView(library, row));
        EXPECT_EQ(papers.items()->getSelectedIndex(), static_cast<std::size_t>(row));
    }

    // Disabled, neither an item nor the view around the items opens it: a menu would block with nothing planned.
    library.disable();
    user.rightClick(itemView(library, 1));
    // Five items of 36 points fit one row of a view 200 wide, so a spot 140 down lies well clear
    // of them.
    user.rightClick(Spot(viewOf(library), {190, 140}));
    // Row 4 is still selected from the loop's last round, so the two clicks on the disabled view
    // changed nothing.
    EXPECT_EQ(papers.items()->getSelectedIndex(), 4U);
}

TEST_F(LibraryViewTest, ARightClickSelectsQuietlyAndADoubleOrCommandClickGoesToTheItem)
{
    int events = 0;
    host.addResponder("picked", [&] { ++events; });
    Adapter& library = showLibrary(R"(on-user-left-clicked-something="picked")");
    auto* first = papers.findItem(L"papers1");
    auto* second = papers.findItem(L"papers2");

    user.rightClick(itemView(library, 1));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 1U);
    EXPECT_EQ(events, 0);
    user.click(itemView(library, 0));
    EXPECT_EQ(events, 1);

    // The double click reaches the host's item and also selects it: the list's index goes from 0
    // to 1.
    user.doubleClick(itemView(library, 1));
    EXPECT_EQ(second->doubleClicks, 1);
    EXPECT_EQ(papers.items()->getSelectedIndex(), 1U);

    // A command click that the host claims still selects on release; one it leaves selects too.
    first->claimsCommandClick = true;
    user.click(itemView(library, 0), Platform::kCommandKeyMask);
    EXPECT_EQ(first->commandClicks, 1);
    EXPECT_EQ(papers.items()->getSelectedIndex(), 0U);

    // Index 0 is left over from the command click above, so a plain click on row 1 would show up
    // as a change.
    library.disable();
    user.click(itemView(library, 1));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 0U);
}

TEST_F(LibraryViewTest, ALeftClickOnTheItemThatARightClickSelectedFiresTheEvent)
{
    expectAQuietChoiceToBeMadeAloudByALeftClick({}, [&](int index) { papers.items()->setSelectedIndex(index); });
}

TEST_F(LibraryViewTest, ALeftClickOnTheItemThatARightClickSelectedFiresTheEventWhereTheHostKeepsAnId)
{
    auto& selection = host.addSource("brush", L"");
    // The ids count from 1 and the rows from 0: index 0 is written as papers1.
    expectAQuietChoiceToBeMadeAloudByALeftClick(R"(overrideSelectionChanged="data-source:brush;")",
        [&](int index) { selection = L"papers" + std::to_wstring(index + 1); });
}

TEST_F(LibraryViewTest, AClickIntoAnInactiveWindowChoosesAtOnce)
{
    Adapter& library = showLibrary();
    const auto other = std::make_shared<Platform::Window>(
        Platform::Rect(1200, 600, 200, 100), Platform::Window::Titled | Platform::Window::Closable);
    other->makeKeyAndOrderFront();
    // Without this check the test could pass on a view whose window was still key, and prove
    // nothing about a first click.
    ASSERT_FALSE(itemView(library, 3).window()->isKeyWindow());

    user.click(itemView(library, 3));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    other->close();
}

TEST_F(LibraryViewTest, TheHoveredItemIsReportedOnlyWithAHoverHandler)
{
    std::vector<std::wstring> hovered;
    host.addResponder("preview", [&](const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments) {
        if (const auto* item = dynamic_cast<const Framework::LibraryItemPreviewEventArgs*>(arguments))
            hovered.push_back(item->itemId());
    });
    Adapter& quiet = showLibrary();
    user.hover(itemView(quiet, 1));
    EXPECT_TRUE(hovered.empty());
    // An empty list alone would prove little, as this view names no responder. The missing
    // tracking area shows that hovering is not even watched.
    EXPECT_EQ(itemView(quiet, 1).hoverTrackingArea(), nullptr);

    Adapter& library = showLibrary(R"(onHover="preview")");
    user.hover(itemView(library, 0));
    user.hover(itemView(library, 3));
    // Only the first and last reports are compared, so repeated ones in between do no harm. The
    // assertion stops the test before front() and back() would read an empty vector.
    ASSERT_FALSE(hovered.empty());
    EXPECT_EQ(hovered.front(), L"papers1");
    EXPECT_EQ(hovered.back(), L"papers4");
}

TEST_F(LibraryViewTest, ADropBeforeOrAfterAnIconIsMarkedAlongItsLeftOrRightEdge)
{
    Adapter& library = showLibrary();
    TALibraryImageView& target = itemView(library, 2);
    const Platform::Color focus = Platform::Color::keyboardFocusIndicatorColor();
    const double width = target.bounds().width();
    const double middle = target.bounds().height() / 2;
    const auto marked = [&](double x) { return isNear(user.pixel({target, {x, middle}}), focus); };

    // A bar four wide along the edge that the drop goes to.
    target.setInsertionPoint(TALibraryView::kInsertBefore);
    // The samples sit at the middle of a point: 0.5 and 3.5 are the first and fourth points of the
    // bar, 4.5 the first one past it.
    EXPECT_TRUE(marked(0.5) && marked(3.5));
    EXPECT_FALSE(marked(4.5) || marked(width - 0.5));
    target.setInsertionPoint(TALibraryView::kInsertAfter);
    EXPECT_TRUE(marked(width - 0.5) && marked(width - 3.5));
    EXPECT_FALSE(marked(width - 4.5) || marked(0.5));
    target.setInsertionPoint(TALibraryView::kNoInsertion);
    EXPECT_FALSE(marked(0.5) || marked(width - 0.5));
}

} // namespace
} // namespace Tavon::Ardenix::Testing
