// Nothing of the gallery that a painter can click is a dead end: every item of its menu bar and every button of its
// panels that asks the host for a command asks for one that the host acts on.
#include "Platform/Views/Application.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"

#include <QApplication>
#include <QMessageBox>

#include <functional>
#include <set>

namespace Tavon::Ardenix::Testing {

namespace {

/// The panels, each with the command of the Window menu that shows it.
constexpr std::pair<const char*, const char*> kPanels[] = {{"Lists", "lists-panel"}, {"Libraries", "libraries-panel"},
    {"Layers", "layers-panel"}, {"Collection", "collection-panel"}, {"Sliders", "sliders-panel"},
    {"Popups", "popups-panel"}, {"Selectors", "selectors-panel"}, {"Editors", "editors-panel"},
    {"Colour", "colour-panel"}, {"Workspace", "workspace-panel"}, {"Groups", "groups-panel"},
    {"Buttons", "buttons-panel"}, {"Canvas", "canvas-panel"}};

/// The leaves of the menu bar that can be chosen, each as the path to it.
void collectItems(const MenuPath& path, std::vector<MenuPath>& items)
{
    for (std::string item : menuBarItems(path)) {
        if (item == "-" || item.starts_with('('))
            continue;
        if (item.starts_with('*'))
            item.erase(0, 1);
        MenuPath next = path;
        next.push_back(item.substr(0, item.find('\t')));
        const std::size_t before = items.size();
        if (!menuBarItems(next).empty())
            collectItems(next, items);
        if (items.size() == before && menuBarItems(next).empty())
            items.push_back(next);
    }
}

std::string describe(const MenuPath& path)
{
    std::string text;
    for (const std::string& title : path)
        text += (text.empty() ? "" : " > ") + title;
    return text;
}

} // namespace

class GalleryWiringTest : public GalleryTest {
protected:
    GalleryWiringTest()
    {
        user.settle();
        // Whatever asks a question is answered no, and a modal window is closed.
        user.whenBlocked([] {
            if (QApplication::activePopupWidget())
                dismissMenu();
            else if (auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                alert->reject();
            else if (Platform::Application::shared().modalWindow())
                Platform::Application::shared().stopModal();
        });
    }
    ~GalleryWiringTest() override { user.whenBlocked({}); }

    /// The commands asked for since `before` requests, that the host has no action for.
    std::vector<std::string> deadCommandsSince(std::size_t before)
    {
        std::vector<std::string> dead;
        const auto& requests = gallery.host().commandRequests();
        for (std::size_t index = before; index < requests.size(); ++index) {
            if (!gallery.host().command(requests[index].command).action)
                dead.push_back(requests[index].command);
        }
        return dead;
    }

    User user;
};

TEST_F(GalleryWiringTest, EveryItemOfTheMenuBarRunsACommandThatActs)
{
    std::vector<MenuPath> items;
    collectItems({}, items);
    ASSERT_GE(items.size(), 15u);
    for (const MenuPath& item : items) {
        // Leaving would end the test.
        if (item.back() == "Quit")
            continue;
        const std::size_t before = gallery.host().commandRequests().size();
        chooseFromMenuBar(item);
        user.settle();
        // An item of a list in a menu, as of the open documents, picks its entry, which the menu then checks.
        if (gallery.host().commandRequests().size() == before) {
            const MenuPath menu(item.begin(), item.end() - 1);
            EXPECT_THAT(menuBarItems(menu), ::testing::Contains("*" + item.back()))
                << describe(item) << " asked for nothing and picked nothing";
        }
        EXPECT_THAT(deadCommandsSince(before), ::testing::IsEmpty()) << describe(item);
    }
}

TEST_F(GalleryWiringTest, EveryButtonOfEveryPanelThatAsksForACommandAsksForOneThatActs)
{
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    int buttons = 0;
    for (const auto& [panel, command] : kPanels) {
        showPanel(command);
        user.settle();
        const auto isShownButton = [](Framework::IFrameworkObject& object) {
            return (dynamic_cast<Framework::Button*>(&object) || dynamic_cast<Framework::SimpleButton*>(&object))
                && object.isVisible();
        };
        const auto buttonsOf = [&] {
            auto* shown = factory.findObjectById(panel);
            return shown ? objectsUnder(*shown, isShownButton) : std::vector<Framework::IFrameworkObject*>();
        };
        std::vector<Framework::IFrameworkObject*> found = buttonsOf();
        for (std::size_t index = 0; index < found.size(); ++index) {
            // A click may have rebuilt the panel, as a switch of layouts does.
            found = buttonsOf();
            if (index >= found.size())
                break;
            Framework::IFrameworkObject& button = *found[index];
            const std::string name = std::string(panel) + "'s button " + std::to_string(index + 1);
            if (!button.asObject()->isEnabled())
                continue;
            ++buttons;
            const std::size_t before = gallery.host().commandRequests().size();
            user.click(button);
            user.settle();
            // What came up round the pointer, as the quick palette does, would take the next click.
            user.pressKey(Platform::KeyCharacter::Escape);
            EXPECT_THAT(deadCommandsSince(before), ::testing::IsEmpty()) << name;
        }
    }
    EXPECT_GE(buttons, 30);
    // Workspace's Load and Delete, offered only once a layout of the painter's own is saved, ask for none here.
    EXPECT_GE(gallery.host().commandRequests().size(), 7u);
}

// The Workspace panel's Load and Delete are offered just while there is a layout of the painter's own to load or
// delete, as the Window menu's item is, and a modal dialog that comes and goes leaves them so.
TEST_F(GalleryWiringTest, TheWorkspacesLoadAndDeleteAreOfferedJustWhileALayoutOfTheOwnIsSaved)
{
    showPanel("workspace-panel");
    user.settle();
    auto& host = gallery.host();
    Framework::IFrameworkObject* load = nullptr;
    Framework::IFrameworkObject* remove = nullptr;
    for (auto* button :
        objectsOfKindUnder<Framework::SimpleButton>(*Framework::ItemFactory::instance()->findObjectById("Workspace"))) {
        if (button->getCaption() == L"Load")
            load = button;
        if (button->getCaption() == L"Delete")
            remove = button;
    }
    ASSERT_TRUE(load && remove);
    const auto offered = [&](bool expected, const char* when) {
        EXPECT_EQ(load->isEnabled(), expected) << when;
        EXPECT_EQ(remove->isEnabled(), expected) << when;
        EXPECT_EQ(host.isCommandEnabled("Workspace|Mine", {}), expected) << when;
    };
    offered(false, "at the start");
    user.meanwhile([&] { user.type("Evening\n"); });
    host.executeCommand("save-my-layout", {});
    offered(true, "once saved");
    user.meanwhile([&] { answerAlert("Cancel"); });
    host.executeCommand("delete-my-layout", {});
    offered(true, "after a question answered Cancel");
    user.meanwhile([&] { answerAlert("OK"); });
    host.executeCommand("delete-my-layout", {});
    offered(false, "once deleted");
}

} // namespace Tavon::Ardenix::Testing
