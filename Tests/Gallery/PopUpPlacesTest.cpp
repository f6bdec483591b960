// Where the windows that the panels' buttons open come up: wholly on the screen and off the button that opened them,
// which the painter clicks again, wherever the palette lies.
#include "Platform/Views/Application.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Sliders/TAPopupPanel.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_DropDownSlider.h"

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

Platform::Window* windowOrNull(Framework::IFrameworkObject* object)
{
    auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
    return shown ? shown->window() : nullptr;
}

/// Where the control's view lies on the screen.
Platform::Rect onScreenOf(Framework::IFrameworkObject& object)
{
    return onScreen(*dynamic_cast<Framework::Cocoa::ICocoaObject&>(object).view());
}

template <class T>
T* findUnder(Framework::IFrameworkObject& object)
{
    if (auto* found = dynamic_cast<T*>(&object))
        return found;
    for (auto* child : object.getChildren()) {
        if (auto* found = findUnder<T>(*child))
            return found;
    }
    return nullptr;
}

Framework::DropDownSlider& opacitySlider()
{
    if (auto* found = findUnder<Framework::DropDownSlider>(object("Sliders")))
        return *found;
    throw std::runtime_error("Stroke has no drop-down slider");
}

/// The window that a drop-down slider shows its slider in.
Platform::Window* dropDownPanel()
{
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (window->isVisible() && dynamic_cast<const TAPopupPanel*>(window.get()))
            return window.get();
    }
    return nullptr;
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

// The palette of each button moved so that the button lies at each edge and corner, the lowest places first, as a
// window's first opening is placed before it has ever been shown: the options palette came up 11 points past the
// bottom over half of its button, the search's results by their content's size alone, and the drop-down slider's
// panel, whose place is just below the button, was kept on the screen over the button and its caption.
TEST_F(GalleryPopUpPlacesTest, EveryWindowAButtonOpensLiesOnTheScreenAndOffItsButton)
{
    showPanel("popups-panel");
    showPanel("sliders-panel");
    showPanel("selectors-panel");
    user.settle();
    // Stroke and the selectors are docked: each is floated on its own.
    for (const char* tag : {"sliders-panel", "selectors-panel"}) {
        user.click(tabOf(tag));
        user.drag(tabOf(tag), Platform::Point(700, 600));
        user.settle();
    }
    const struct PopUp {
        const char* name;
        std::function<Framework::IFrameworkObject&()> button;
        std::function<void()> open;
        std::function<Platform::Window*()> window;
        std::function<void()> close;
    } popUps[] = {
        {"the options palette", []() -> Framework::IFrameworkObject& { return optionsButton(); },
            [this] { user.click(optionsButton()); }, [] { return windowOrNull(optionsPopup().content()); }, [] {}},
        {"the tool flyout",
            []() -> Framework::IFrameworkObject& {
                return *dynamic_cast<Framework::Flyout&>(object("popups-tools")).button();
            },
            [this] {
                user.press(*dynamic_cast<Framework::Flyout&>(object("popups-tools")).button());
                user.wait(1);
                user.release();
            },
            [] { return windowOrNull(dynamic_cast<Framework::Flyout&>(object("popups-tools")).flyoutWindow()); },
            [] {}},
        {"the search's results", []() -> Framework::IFrameworkObject& { return object("popups-search"); },
            [this] {
                user.click(object("popups-search"));
                user.type("o");
            },
            [] { return windowOrNull(dynamic_cast<Framework::SearchBox&>(object("popups-search")).flyout()); }, [] {}},
        {"the colour selector's palette", []() -> Framework::IFrameworkObject& { return object("selectors-color"); },
            [this] { user.click(object("selectors-color")); },
            [] { return windowOrNull(dynamic_cast<Framework::Selector&>(object("selectors-color")).flyoutPalette()); },
            [] {}},
        // Held down, as the painter drags it; let go over the button, it stays open until Escape.
        {"the drop-down slider's panel", []() -> Framework::IFrameworkObject& { return opacitySlider(); },
            [this] { user.press(opacitySlider()); }, [] { return dropDownPanel(); }, [this] { user.release(); }},
    };
    const struct {
        const char* where;
        int x, top;
    } places[] = {{"partly below the bottom", 940, 1060}, {"bottom", 940, 1048}, {"bottom right", 1888, 1048},
        {"bottom left", 0, 1048}, {"top left", 0, 0}, {"top", 940, 0}, {"top right", 1888, 0}, {"right", 1888, 520},
        {"left", 0, 520}, {"middle", 940, 520}};
    const Platform::Rect screen = kScreen;
    for (const PopUp& popUp : popUps) {
        for (const auto& place : places) {
            Framework::IFrameworkObject& button = popUp.button();
            Platform::Window& palette = windowOf(button);
            const Utility::Rect before = fromTheTop(onScreenOf(button), screen.maxY());
            const Platform::Rect frame = palette.frame();
            palette.setFrameOrigin({frame.x() + place.x - before.x, frame.y() - (place.top - before.y)});
            user.settle();
            popUp.open();
            user.settle();
            Platform::Window* window = popUp.window();
            ASSERT_TRUE(window && window->isVisible()) << popUp.name << ", " << place.where;
            const Utility::Rect anchor = fromTheTop(onScreenOf(button), screen.maxY());
            const Utility::Rect shown = fromTheTop(window->frame(), screen.maxY());
            const std::string seen = std::string(popUp.name) + ", " + place.where + ": the button at "
                + described(anchor) + ", the window at " + described(shown);
            EXPECT_FALSE(overlap(shown, anchor)) << seen;
            EXPECT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= screen.width()
                && shown.y + shown.height <= screen.height())
                << seen;
            popUp.close();
            user.pressKey(Platform::KeyCharacter::Escape);
            user.pressKey(Platform::KeyCharacter::Escape);
            user.settle();
            // The drop-down slider's panel goes once it has closed.
            const Platform::Window* after = popUp.window();
            EXPECT_FALSE(after && after->isVisible()) << seen;
        }
    }
}

} // namespace Tavon::Ardenix::Testing
