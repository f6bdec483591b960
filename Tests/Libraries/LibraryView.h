// A library view's fixture (LibraryViewTest.cpp, LibraryViewClicksTest.cpp, LibraryViewLooksTest.cpp): a library of the
// host's shown in a palette, and where its items are found.
#pragma once

#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/Popups.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_RecentItemView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TARecentItemView.h"

#include <functional>

namespace Tavon::Ardenix::Testing {

using Adapter = Framework::Cocoa::LibraryView;

class LibraryViewTest : public FrameworkTest {
protected:
    Adapter& showLibrary(const std::string& attributes = {}, const std::string& place = R"(x="0" y="0")")
    {
        auto& ui = show(R"(<libraryview id="lib" width="200" height="150" data-source="papers" )" + place + " "
            + attributes + "/>");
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

    /// A right click chooses quietly; a left click on that item then chooses it aloud, once. A selection that the
    /// host made is no quiet choice of the user's.
    void expectAQuietChoiceToBeMadeAloudByALeftClick(
        const std::string& attributes, const std::function<void(int)>& hostSelects)
    {
        int events = 0;
        host.addResponder("picked", [&] { ++events; });
        Adapter& library = showLibrary(R"(on-user-left-clicked-something="picked" )" + attributes);

        user.rightClick(itemView(library, 1));
        EXPECT_EQ(library.getSelectedIndex(false), 1);
        EXPECT_EQ(events, 0);
        user.click(itemView(library, 1));
        EXPECT_EQ(events, 1);
        user.click(itemView(library, 1));
        EXPECT_EQ(events, 1);

        user.rightClick(itemView(library, 2));
        user.click(itemView(library, 3));
        user.click(itemView(library, 2));
        EXPECT_EQ(events, 3);

        user.rightClick(itemView(library, 4));
        hostSelects(0);
        user.click(itemView(library, 0));
        EXPECT_EQ(events, 3);
    }

    Example::Library& papers = host.addLibrary(L"Papers", L"paper", "papers", 5);
};

} // namespace Tavon::Ardenix::Testing
