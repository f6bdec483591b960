// A view that does not show never holds the keyboard, however it came to be hidden while it had it or while it was to
// get it back: what the painter types next never goes where nothing shows it.

#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Gallery/Gallery.h"
#include "Platform/Views/Controls/SearchField.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

/// How the brush search comes to be hidden, and from where.
struct Row {
    const char* way;
    /// Whether its panel is first dropped among the tabs of Lists, in the right dock.
    bool inTheDock;
    std::function<void(Example::Gallery&, User&)> hide;
};

template <class T>
DataBinding::TypedDataSource<T>& source(Example::Gallery& gallery, const std::string& name)
{
    return *DataBinding::typedSource<T>(gallery.host().getDataSource(name, false));
}

Framework::SearchBox& searchBox()
{
    return dynamic_cast<Framework::SearchBox&>(*Framework::ItemFactory::instance()->findObjectById("popups-search"));
}

Platform::SearchField& searchField()
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&searchBox());
    return dynamic_cast<Platform::SearchField&>(*shown->view());
}

void command(Example::Gallery& gallery, const std::string& name)
{
    gallery.framework().ItemFactory()->handleCommand(name);
}

} // namespace

TEST(HiddenKeyboardTest, AViewThatHidesWhileItHasTheKeyboardOrIsToGetItBackNeverHoldsIt)
{
    const Row rows[] = {
        {"its group folded to its tabs", false, [](auto&, User& user) { user.doubleClick(tabOf("popups-panel")); }},
        {"another tab of its group chosen", true, [](auto&, User& user) { user.click(tabOf("lists-panel")); }},
        {"its palette closed from the Window menu", false,
            [](Example::Gallery& gallery, User&) { command(gallery, "popups-panel"); }},
        {"the palettes hidden all at once", false,
            [](Example::Gallery& gallery, User&) { gallery.host().executeCommand("toggle-all-panels", {}); }},
        {"its dock hidden with the palettes and bars", true,
            [](Example::Gallery& gallery, User&) { gallery.host().executeCommand("toggle-all", {}); }},
        // The results, which the host opened for the hidden field, give the keyboard back once one is picked.
        {"another tab chosen, and results that the host found picked", true,
            [](Example::Gallery& gallery, User& user) {
                user.click(tabOf("lists-panel"));
                source<std::wstring>(gallery, "popups-query") = L"round";
                user.settle();
                Framework::IFrameworkObject* results = searchBox().flyout();
                ASSERT_TRUE(results && results->isVisible());
                user.click(Spot(*results->getChildren().front(), {30, 8}));
                ASSERT_FALSE(results->isVisible());
            }},
    };
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        TemporaryFolder userFiles;
        Example::Gallery gallery(userFiles.path());
        User user;
        user.settle();
        if (row.inTheDock) {
            user.drag(tabOf("popups-panel"), endOfTabBarOf("lists-panel"));
            user.settle();
        }
        Platform::SearchField& field = searchField();
        user.click(Spot(field));
        ASSERT_TRUE(field.currentEditor());
        source<std::wstring>(gallery, "popups-query") = L"";
        user.settle();

        row.hide(gallery, user);
        user.settle();
        ASSERT_TRUE(field.isHiddenOrHasHiddenAncestor() || !field.window()->isVisible());
        EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
        if (field.window()->isVisible()) {
            EXPECT_NE(field.window()->firstResponder(), &field);
            EXPECT_FALSE(field.currentEditor());
        }
        user.type("fan");
        EXPECT_NE(source<std::wstring>(gallery, "popups-query").getValue(), L"fan");
    }
}

} // namespace Tavon::Ardenix::Testing
