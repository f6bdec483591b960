#include "Tests/Support/Popups.h"
#include "DataBinding/Client/DataSource.h"
#include "DataBinding/Client/WString.h"
#include "Examples/Gallery/OwnPalettes.h"
#include "Platform/Views/Controls/SearchField.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Platform/Web/WebView.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/User.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CheckBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Popups/TAWebViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TADropDownSliderController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_WebView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_DropDownSlider.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_SearchBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"
#include "Vantakit/Public/StringUtility.h"

#include <functional>
#include <map>

namespace Tavon::Ardenix::Testing {

namespace {

template <class T>
T& control(const std::string& id)
{
    if (auto* found = dynamic_cast<T*>(Framework::ItemFactory::instance()->findObjectById(id)))
        return *found;
    throw std::runtime_error("The gallery has no \"" + id + "\" of that kind");
}

} // namespace

class GalleryPopupsTest : public GalleryTest {
protected:
    template <class T>
    DataBinding::TypedDataSource<T>& source(const std::string& name)
    {
        return *DataBinding::typedSource<T>(gallery.host().getDataSource(name, false));
    }

    /// Types the text into the brush search, whose results then show.
    Framework::SearchBox& searchFor(const Platform::String& text)
    {
        user.settle();
        auto& search = control<Framework::SearchBox>("popups-search");
        user.click(search);
        user.type(text);
        EXPECT_TRUE(search.flyout()->isVisible());
        return search;
    }

    User user;
};

TEST_F(GalleryPopupsTest, TheBrushesCanBeSearchedAndPickedFromTheFlyout)
{
    auto& search = searchFor("eraser");
    EXPECT_EQ(source<std::vector<DataBinding::WString>>("popups-result-names").getValue(),
        (std::vector<DataBinding::WString>{L"Soft eraser", L"Hard eraser"}));
    source<int>("popups-result-index") = 1;
    EXPECT_FALSE(search.flyout()->isVisible());

    auto& tools = control<Framework::Flyout>("popups-tools");
    Framework::ImageButton& button = *tools.button();
    user.press(button);
    user.wait(0.3);
    user.release();
    ASSERT_TRUE(tools.flyoutWindow()->isVisible());
    auto& eraser = dynamic_cast<Framework::ImageButton&>(
        **std::next(tools.flyoutWindow()->getChildren().front()->getChildren().begin()));
    user.click(eraser);
    EXPECT_EQ(source<short>("workspace-tool").getValue(), 1);
    EXPECT_FALSE(tools.flyoutWindow()->isVisible());
    EXPECT_EQ(button.getTooltip(), eraser.getTooltip());
}

// What the gallery shows in two places is one setting: a tool picked in the flyout or on the page shows in the tools
// bar, and the grid's check boxes of the Groups panel and of the Grid panel follow each other.
TEST_F(GalleryPopupsTest, WhatTwoControlsShowIsOneSettingThatBothFollow)
{
    user.settle();
    auto* bar = Framework::ItemFactory::instance()->findObjectById("ToolsBar");
    ASSERT_NE(bar, nullptr);
    const auto toggledTool = [bar] {
        for (auto* child : bar->getChildren()) {
            if (auto* tool = dynamic_cast<Framework::ImageButton*>(child); tool && tool->isToggled())
                return tool->getDispatchIndex();
        }
        return -1;
    };
    ASSERT_EQ(toggledTool(), 0);

    auto& tools = control<Framework::Flyout>("popups-tools");
    user.press(*tools.button());
    user.wait(0.3);
    user.release();
    ASSERT_TRUE(tools.flyoutWindow()->isVisible());
    user.click(**std::next(tools.flyoutWindow()->getChildren().front()->getChildren().begin()));
    EXPECT_EQ(toggledTool(), 1);

    // A link of the page, "Use the brush".
    const Framework::WebViewArguments link(L"ardenix:brush?index=0");
    gallery.host().findResponder("popups-page-link")->onEvent(nullptr, nullptr, &link);
    EXPECT_EQ(toggledTool(), 0);
    EXPECT_EQ(
        tools.button()->getTooltip(), dynamic_cast<Framework::ImageButton&>(*bar->getChildren().front()).getTooltip());

    // Each check box of the one panel follows the other panel's of the same caption.
    auto& factory = *gallery.framework().ItemFactory();
    for (const char* command : {"groups-panel", "buttons-panel"})
        showPanel(command);
    user.settle();
    std::map<std::wstring, std::vector<Framework::IFrameworkObject*>> byCaption;
    for (const char* panel : {"Groups", "Buttons"}) {
        for (auto* box : objectsOfKindUnder<Framework::CheckBox>(*factory.findObjectById(panel)))
            byCaption[box->getCaption()].push_back(box);
    }
    int shared = 0;
    for (const auto& [caption, boxes] : byCaption) {
        if (boxes.size() < 2)
            continue;
        ++shared;
        for (auto* box : boxes)
            EXPECT_EQ(box->getDataSourceName(), boxes.front()->getDataSourceName()) << w_to_utf8(caption);
    }
    EXPECT_EQ(shared, 2);
}

// "About brushes" on the page opens the gallery's help on brushes, which an alert shows; a topic that the help does not
// have says so.
TEST_F(GalleryPopupsTest, AHelpLinkOfThePageShowsItsTopic)
{
    user.settle();
    auto& page = control<Framework::Cocoa::WebView>("popups-page");
    auto& engine = dynamic_cast<Platform::WebView&>(*page.view());
    for (const auto& [link, text] : {std::pair{"help:anchor='brushes'", "A brush lays paint"},
             std::pair{"help:anchor='varnish'", "There is no help on this yet."}}) {
        std::string told;
        user.meanwhile([&] {
            told = alertText();
            answerAlert("OK");
        });
        EXPECT_EQ(page.controller()->decidePolicyForNavigation(engine, Platform::String(link)),
            Platform::NavigationPolicy::Ignore);
        user.settle();
        EXPECT_THAT(told, ::testing::HasSubstr(text)) << link;
    }
}

// An alert that a link of the page opens while the painter types in the search box leaves the keyboard there once it
// has been answered, and Tab still goes round from there.
TEST_F(GalleryPopupsTest, TheKeyboardStaysInTheSearchBoxThroughAnAlertThatALinkOpens)
{
    user.settle();
    auto& page = control<Framework::Cocoa::WebView>("popups-page");
    auto& engine = dynamic_cast<Platform::WebView&>(*page.view());
    auto& search = control<Framework::SearchBox>("popups-search");
    user.click(search);
    user.type("ch");
    Platform::Window& window = *page.view()->window();
    const Platform::Responder* typing = window.firstResponder();
    ASSERT_NE(typing, &window);

    user.meanwhile([] { answerAlert("OK"); });
    page.controller()->decidePolicyForNavigation(engine, Platform::String("help:anchor='brushes'"));
    user.settle();
    EXPECT_EQ(window.firstResponder(), typing);
    // Typing goes on after what was typed.
    user.type("alk");
    const auto* field = dynamic_cast<const Platform::TextField*>(window.firstResponder());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->stringValue().utf8(), "chalk");
    EXPECT_THAT(WorkspaceInvariants::tabGoesRoundTheKeyViews([&] { user.pressKey(Platform::KeyCharacter::Tab); }),
        ::testing::IsEmpty());
}

TEST_F(GalleryPopupsTest, TheSearchFindsTheBrushesOnTheShelf)
{
    searchFor("chalk");
    EXPECT_EQ(source<std::vector<DataBinding::WString>>("popups-result-names").getValue(),
        (std::vector<DataBinding::WString>{L"Chalk"}));
}

// Once Down has taken the keyboard into the results, typing goes on into the search, as in a list that completes a
// field: the field takes the keyboard back with what is typed, Backspace included, and the results follow the query.
TEST_F(GalleryPopupsTest, TypingWhileTheResultsHoldTheKeyboardGoesOnInTheSearch)
{
    auto& search = searchFor("er");
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&search);
    auto* field = shown ? dynamic_cast<Platform::SearchField*>(shown->view()) : nullptr;
    ASSERT_NE(field, nullptr);
    user.pressKey(Platform::KeyCharacter::DownArrow);
    ASSERT_FALSE(field->window()->isKeyWindow());

    user.type("asex");
    user.pressKey(Platform::KeyCharacter::Backspace);
    user.type("r");
    EXPECT_EQ(source<std::wstring>("popups-query").getValue(), L"eraser");
    EXPECT_TRUE(field->window()->isKeyWindow());
    EXPECT_TRUE(field->currentEditor());
    EXPECT_TRUE(search.flyout()->isVisible());
    EXPECT_EQ(source<std::vector<DataBinding::WString>>("popups-result-names").getValue(),
        (std::vector<DataBinding::WString>{L"Soft eraser", L"Hard eraser"}));
}

// Escape closes the results, and then clears the search: a cleared search finds nothing and opens nothing, as a click
// into the empty field does not.
TEST_F(GalleryPopupsTest, EscapeClosesTheResultsAndThenClearsTheSearchWithoutOpeningThemAgain)
{
    auto& search = searchFor("chalk");
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(search.flyout()->isVisible());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_EQ(source<std::wstring>("popups-query").getValue(), L"");
    EXPECT_FALSE(search.flyout()->isVisible());
    user.type("fan");
    ASSERT_TRUE(search.flyout()->isVisible());
    EXPECT_EQ(source<std::vector<DataBinding::WString>>("popups-result-names").getValue(),
        (std::vector<DataBinding::WString>{L"Fan"}));

    // The field's clear button clears it as well, and closes them.
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&search);
    auto* field = shown ? dynamic_cast<Platform::SearchField*>(shown->view()) : nullptr;
    ASSERT_NE(field, nullptr);
    const auto& cell = dynamic_cast<const Platform::SearchFieldCell&>(field->cell());
    user.click(Spot(*field, cell.cancelButtonRectForBounds(field->bounds()).center()));
    EXPECT_EQ(source<std::wstring>("popups-query").getValue(), L"");
    EXPECT_FALSE(search.flyout()->isVisible());
}

// As a menu closes: a press anywhere but on the results or their field closes them, with the keyboard left to what was
// pressed, and so does the press on the strip of the field's palette that would move the field away from them.
TEST_F(GalleryPopupsTest, APressAnywhereButOnTheResultsAndTheirFieldClosesThem)
{
    const auto window = [] {
        const auto* shown =
            dynamic_cast<Framework::Cocoa::ICocoaObject*>(&control<Framework::SearchBox>("popups-search"));
        return shown ? shown->view()->window()->frame() : Platform::Rect();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> presses = {
        {"in the empty middle of the main window", [&] { user.click(Spot(Platform::Point(1000, 150))); }},
        {"beside the buttons of My tools",
            [&] {
                user.click(Spot(*Example::ownPalette(*gallery.framework().LayoutManager(), 1), {140, 42}));
            }},
        {"a right press in the main window, whose menu Escape closes",
            [&] {
                user.meanwhile([&] { user.pressKey(Platform::KeyCharacter::Escape); });
                user.rightClick(Spot(Platform::Point(1000, 150)));
            }},
        {"F4, which hides the palettes, and F4 again",
            [&] {
                const auto f4 = static_cast<char16_t>(Platform::KeyCharacter::F1 + 3);
                user.pressKey(f4);
                user.pressKey(f4);
            }},
        {"on the strip of the field's palette, which moves it",
            [&] {
                const Platform::Rect before = window();
                const Spot strip(Platform::Point(before.midX(), before.maxY() - 4));
                user.drag(strip, strip.movedBy(0, -300), Platform::kOptionKeyMask);
                EXPECT_NE(window(), before) << "the palette moved";
            }},
    };
    for (const auto& [press, act] : presses) {
        SCOPED_TRACE(press);
        auto& search = searchFor("pq");
        user.click(search);
        EXPECT_TRUE(search.flyout()->isVisible()) << "a press on the field leaves them";
        act();
        user.settle();
        EXPECT_FALSE(search.flyout()->isVisible());
        user.pressKey(Platform::KeyCharacter::Escape);
    }
}

// Each of the gallery's other pop-ups closes as a menu does, on a press elsewhere, and does not stay behind when the
// palette of what opened it is moved by its strip.
TEST_F(GalleryPopupsTest, EveryOtherPopUpClosesOnAPressElsewhereAndWhenItsPaletteIsMoved)
{
    const auto windowOf = [](Framework::IFrameworkObject& object) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&object);
        return shown ? shown->view()->window() : nullptr;
    };
    auto& tools = control<Framework::Flyout>("popups-tools");
    auto& slider = *firstOfKindUnder<Framework::Cocoa::DropDownSlider>(
        *Framework::ItemFactory::instance()->findObjectById("Sliders"));
    const struct {
        const char* popUp;
        const char* panel;
        Framework::IFrameworkObject& opener;
        std::function<void()> open;
        std::function<bool()> isOpen;
    } popUps[] = {
        {"the tools' flyout", "popups-panel", *tools.button(),
            [&] {
                user.press(*tools.button());
                user.wait(0.3);
                user.release();
            },
            [&] { return tools.flyoutWindow()->isVisible(); }},
        {"the drop-down slider", "sliders-panel", slider, [&] { user.click(slider); },
            [&] { return slider.controller()->isPopupWindowOpen(); }},
    };
    for (const auto& [popUp, panel, opener, open, isOpen] : popUps) {
        SCOPED_TRACE(popUp);
        showPanel(panel);
        user.settle();
        open();
        ASSERT_TRUE(isOpen());
        user.click(Spot(Platform::Point(1000, 150)));
        EXPECT_FALSE(isOpen()) << "after a press in the main window";

        open();
        ASSERT_TRUE(isOpen());
        const Platform::Rect before = windowOf(opener)->frame();
        const Spot strip(Platform::Point(before.midX(), before.maxY() - 4));
        user.drag(strip, strip.movedBy(-300, -300), Platform::kOptionKeyMask);
        EXPECT_FALSE(isOpen()) << "after its palette was moved";
        user.pressKey(Platform::KeyCharacter::Escape);
    }
}

// The flyout's button stands for the tool of its window that was last in use, and is drawn chosen while that tool is
// the one in use, as the Tools bar's buttons are: from the start on, whichever bar or page picks the tool. While a tool
// that its window does not hold is in use it is not chosen, and keeps the look of the last of its own.
TEST_F(GalleryPopupsTest, TheFlyoutsButtonIsDrawnChosenWhileItsToolIsInUse)
{
    showPanel("popups-panel");
    user.settle();
    auto& tools = control<Framework::Flyout>("popups-tools");
    Framework::ImageButton& button = *tools.button();
    auto& tool = source<short>("workspace-tool");
    auto* bar = Framework::ItemFactory::instance()->findObjectById("ToolsBar");
    ASSERT_TRUE(bar);
    const auto tipOfTheBars = [bar](int index) {
        for (auto* child : bar->getChildren()) {
            if (auto* each = dynamic_cast<Framework::ImageButton*>(child); each && each->getDispatchIndex() == index)
                return each->getTooltip();
        }
        return std::wstring();
    };
    const auto middle = Spot(button, {16, 16});
    const Platform::Color chosenBrush = user.pixel(middle);

    const struct {
        short inUse;
        bool chosen;
        int lookOf;
    } steps[] = {{0, true, 0}, {1, true, 1}, {3, false, 1}, {2, true, 2}, {0, true, 0}, {4, false, 0}};
    for (const auto& [inUse, chosen, lookOf] : steps) {
        SCOPED_TRACE("tool " + std::to_string(inUse));
        tool = inUse;
        user.settle();
        EXPECT_EQ(button.isToggled(), chosen);
        EXPECT_EQ(button.getTooltip(), tipOfTheBars(lookOf));
    }
    // The brush's own look, unchosen: not what it showed at the start.
    EXPECT_NE(user.pixel(middle), chosenBrush);
}

} // namespace Tavon::Ardenix::Testing
