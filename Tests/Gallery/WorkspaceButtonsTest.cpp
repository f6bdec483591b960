// The Workspace panel's buttons stay where a painter clicked them, whatever the click showed or hid.
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"

#include <map>
#include <sstream>

namespace Tavon::Ardenix::Testing {

namespace {

/// The buttons of the Workspace panel, each by its caption.
std::vector<Framework::SimpleButton*> workspaceButtons()
{
    auto* panel = Framework::ItemFactory::instance()->findObjectById("Workspace");
    return panel ? objectsOfKindUnder<Framework::SimpleButton>(*panel) : std::vector<Framework::SimpleButton*>();
}

/// Where each button's row lies on the screen, from the top, by its caption.
std::map<std::string, int> rowsOfTheButtons()
{
    std::map<std::string, int> rows;
    for (auto* button : workspaceButtons()) {
        const std::wstring caption = button->getCaption();
        rows[std::string(caption.begin(), caption.end())] = button->getGlobalRect().y;
    }
    return rows;
}

std::string described(const std::map<std::string, int>& rows)
{
    std::ostringstream text;
    for (const auto& [caption, y] : rows)
        text << caption << " " << y << " ";
    return text.str();
}

} // namespace

// A button that shows or hides a panel, bar or palette is clicked twice where it was: the panel that Grid hides lay in
// the group above Workspace, so Workspace's rows moved up with it, 4 points in Studio.
TEST_F(GalleryTest, TheWorkspacesButtonsStayWhereTheyWereClicked)
{
    User user;
    for (const std::wstring layout : {L"Studio", L"Compact"}) {
        loadStockLayout(layout);
        showPanel("workspace-panel");
        user.settle();
        ASSERT_EQ(workspaceButtons().size(), 8u);
        for (const std::wstring caption : {L"Grid", L"Canvas", L"Tools", L"Options"}) {
            for (int click = 1; click <= 2; ++click) {
                const auto before = rowsOfTheButtons();
                for (auto* button : workspaceButtons()) {
                    if (button->getCaption() == caption) {
                        user.click(*button);
                        break;
                    }
                }
                user.settle();
                const auto after = rowsOfTheButtons();
                EXPECT_EQ(after, before) << std::string(layout.begin(), layout.end()) << ", "
                                         << std::string(caption.begin(), caption.end()) << " clicked " << click
                                         << " times: " << described(before) << "-> " << described(after);
            }
        }
    }
}

} // namespace Tavon::Ardenix::Testing
