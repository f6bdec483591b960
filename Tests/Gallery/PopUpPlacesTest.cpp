// Where the windows that the Brushes palette's buttons open come up: wholly on the screen and off the button that
// opened them, which the painter clicks again, wherever the palette lies.
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"

#include <functional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

Framework::IFrameworkObject& object(const std::string& id)
{
    if (auto* found = Framework::ItemFactory::instance()->findObjectById(id))
        return *found;
    throw std::runtime_error("The gallery has no \"" + id + "\"");
}

Platform::Window& windowOf(Framework::IFrameworkObject& object)
{
    return *dynamic_cast<Framework::Cocoa::ICocoaObject&>(object).window();
}

/// The window's frame as the framework's rectangles are: from the top of the screen, y down.
Utility::Rect fromTheTop(const Platform::Rect& frame, double screenTop)
{
    return Utility::Rect(static_cast<int>(frame.x()), static_cast<int>(screenTop - frame.maxY()),
        static_cast<int>(frame.width()), static_cast<int>(frame.height()));
}

bool overlap(const Utility::Rect& a, const Utility::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string described(const Utility::Rect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + " x "
        + std::to_string(rect.height);
}

/// The options button that the popup built beside itself, under the same parent.
Framework::SimpleButton& optionsButton()
{
    auto& search = object("popups-search");
    for (auto* sibling : search.getParentPtr()->getChildren()) {
        if (auto* button = dynamic_cast<Framework::SimpleButton*>(sibling);
            button && button->getDataSourceName() == "popups-options-shown")
            return *button;
    }
    throw std::runtime_error("The Brushes palette has no options button");
}

Framework::Popup& optionsPopup()
{
    auto& search = object("popups-search");
    for (auto* sibling : search.getParentPtr()->getChildren()) {
        if (auto* popup = dynamic_cast<Framework::Popup*>(sibling))
            return *popup;
    }
    throw std::runtime_error("The Brushes palette has no popup");
}

} // namespace

class GalleryPopUpPlacesTest : public GalleryTest {
protected:
    User user;
};

// The Brushes palette moved so that the button lies at each edge and corner: the options palette came up 11 points
// past the bottom over half of its button, and the search's results by their content's size alone.
TEST_F(GalleryPopUpPlacesTest, EveryWindowABrushesButtonOpensLiesOnTheScreenAndOffItsButton)
{
    showPanel("popups-panel");
    user.settle();
    const struct PopUp {
        const char* name;
        std::function<Framework::IFrameworkObject&()> button;
        std::function<Utility::Rect()> anchor;
        std::function<void()> open;
        std::function<Framework::IFrameworkObject*()> window;
    } popUps[] = {
        {"the options palette", []() -> Framework::IFrameworkObject& { return optionsButton(); },
            [] { return optionsButton().getGlobalRect(); }, [this] { user.click(optionsButton()); },
            [] { return optionsPopup().content(); }},
        {"the tool flyout",
            []() -> Framework::IFrameworkObject& {
                return *dynamic_cast<Framework::Flyout&>(object("popups-tools")).button();
            },
            [] { return dynamic_cast<Framework::Flyout&>(object("popups-tools")).button()->getGlobalRect(); },
            [this] {
                user.press(*dynamic_cast<Framework::Flyout&>(object("popups-tools")).button());
                user.wait(1);
                user.release();
            },
            [] { return dynamic_cast<Framework::Flyout&>(object("popups-tools")).flyoutWindow(); }},
        {"the search's results", []() -> Framework::IFrameworkObject& { return object("popups-search"); },
            [] { return dynamic_cast<Framework::SearchBox&>(object("popups-search")).getGlobalRect(); },
            [this] {
                user.click(object("popups-search"));
                user.type("o");
            },
            [] { return dynamic_cast<Framework::SearchBox&>(object("popups-search")).flyout(); }},
    };
    const struct {
        const char* where;
        int x, top;
    } places[] = {{"top left", 0, 0}, {"top", 940, 0}, {"top right", 1888, 0}, {"right", 1888, 520},
        {"bottom right", 1888, 1048}, {"bottom", 940, 1048}, {"bottom left", 0, 1048}, {"left", 0, 520},
        {"middle", 940, 520}, {"partly below the bottom", 940, 1060}};
    const Platform::Rect screen = kScreen;
    for (const PopUp& popUp : popUps) {
        for (const auto& place : places) {
            Framework::IFrameworkObject& button = popUp.button();
            Platform::Window& palette = windowOf(button);
            const Utility::Rect before = popUp.anchor();
            const Platform::Rect frame = palette.frame();
            palette.setFrameOrigin({frame.x() + place.x - before.x, frame.y() - (place.top - before.y)});
            user.settle();
            popUp.open();
            user.settle();
            Framework::IFrameworkObject* window = popUp.window();
            ASSERT_TRUE(window && window->isVisible()) << popUp.name << ", " << place.where;
            const Utility::Rect anchor = popUp.anchor();
            const Utility::Rect shown = fromTheTop(windowOf(*window).frame(), screen.maxY());
            const std::string seen = std::string(popUp.name) + ", " + place.where + ": the button at "
                + described(anchor) + ", the window at " + described(shown);
            EXPECT_FALSE(overlap(shown, anchor)) << seen;
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= screen.width()
                && shown.y + shown.height <= screen.height())
                << seen;
            user.pressKey(Platform::KeyCharacter::Escape);
            user.pressKey(Platform::KeyCharacter::Escape);
            user.settle();
            EXPECT_FALSE(window->isVisible()) << seen;
        }
    }
}

} // namespace Tavon::Ardenix::Testing
