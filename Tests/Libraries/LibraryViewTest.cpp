// A library's view: its items, the selection that it shares with the host, its display modes and its colours.

#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"

namespace Tavon::Ardenix::Testing {
namespace {

using Adapter = Framework::Cocoa::LibraryView;

class LibraryViewTest : public FrameworkTest {
protected:
    Adapter& showLibrary(const std::string& attributes = {})
    {
        auto& ui = show(
            R"(<libraryview id="lib" x="0" y="0" width="200" height="150" data-source="papers" )" + attributes + "/>");
        return ui.get<Adapter>("lib");
    }

    static TALibraryView& viewOf(Adapter& library) { return library.controller()->libraryView(); }

    /// The item view of the row, once it is in sight.
    static TALibraryImageView& itemView(Adapter& library, int row)
    {
        TALibraryView& view = viewOf(library);
        view.layoutSubtreeIfNeeded();
        auto* item = dynamic_cast<TALibraryImageView*>(view.viewAtIndex(row));
        if (!item)
            throw std::runtime_error("no view for row " + std::to_string(row));
        return *item;
    }

    static std::vector<std::string> shownIds(Adapter& library)
    {
        std::vector<std::string> ids;
        for (const auto& item : library.controller()->libraryContent())
            ids.push_back(item->UUID().utf8());
        return ids;
    }

    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 5);
};

TEST_F(LibraryViewTest, RowsCountTheVisibleItemsOnly)
{
    papers.setVisible(L"papers2", false);
    papers.items()->setSelectedIndex(2);
    Adapter& library = showLibrary();
    EXPECT_EQ(shownIds(library), (std::vector<std::string>{"papers1", "papers3", "papers4", "papers5"}));
    EXPECT_EQ(viewOf(library).collectionView()->selectionIndexes(), std::set{1});
    EXPECT_TRUE(itemView(library, 1).isSelected());

    user.click(itemView(library, 2));
    EXPECT_EQ(papers.items()->getSelectedIndex(), 3U);
    EXPECT_EQ(library.getVisibleIndex(), 2);

    // A hidden item that the host selects shows no selection.
    papers.items()->setSelectedIndex(1);
    EXPECT_EQ(library.getVisibleIndex(), -1);
    EXPECT_EQ(library.getSelectedIndex(false), 1);
    EXPECT_TRUE(viewOf(library).collectionView()->selectionIndexes().empty());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
