// What a modal dialog disables in the gallery's dark palettes looks disabled, and can still be seen.
#include "DataBinding/Client/DataSource.h"
#include "Platform/Qt/Views/ModalShade.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Window.h"
#include "Platform/Web/WebView.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_WebView.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantakit/Public/StringUtility.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

double brightness(const Platform::Color& color)
{
    return std::max({color.red(), color.green(), color.blue()});
}

/// The brightest of the pixels that a control shows.
double brightestOf(User& user, Framework::IFrameworkObject& control)
{
    double brightest = 0;
    for (int y = 1; y < control.getObjectRect().height; y += 2) {
        for (int x = 1; x < control.getObjectRect().width; x += 2)
            brightest = std::max(brightest, brightness(user.pixel(Spot(control, Platform::Point(x, y)))));
    }
    return brightest;
}

/// How far the darkest and the brightest pixels within a button's bezel lie apart: its title against its face.
double titleAgainstFace(User& user, Framework::IFrameworkObject& button)
{
    double darkest = 1, brightest = 0;
    const Utility::Rect frame = button.getObjectRect();
    for (int y = 5; y < frame.height - 5; ++y) {
        for (int x = 8; x < frame.width - 8; ++x) {
            const double shown = brightness(user.pixel(Spot(button, Platform::Point(x, y))));
            darkest = std::min(darkest, shown);
            brightest = std::max(brightest, shown);
        }
    }
    return brightest - darkest;
}

/// How far, on average, what a control shows stands out from the background beneath it.
double contrastOf(User& user, Framework::IFrameworkObject& control, double background)
{
    constexpr int step = 3;
    double sum = 0;
    int count = 0;
    for (int y = 1; y < control.getObjectRect().height; y += step) {
        for (int x = 1; x < control.getObjectRect().width; x += step, ++count)
            sum += std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background);
    }
    return count ? sum / count : 0;
}

/// How far the strongest marks in a control (its texts, icons and selection: the top twentieth of its pixels) stand
/// out from the background at the spot given, leaving out the scroller along its right side.
double marksOf(User& user, Framework::IFrameworkObject& control, Platform::Point empty)
{
    const double background = brightness(user.pixel(Spot(control, empty)));
    std::vector<double> apart;
    for (int y = 1; y < control.getObjectRect().height - 1; y += 2) {
        for (int x = 1; x < control.getObjectRect().width - 18; x += 2)
            apart.push_back(std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background));
    }
    std::sort(apart.begin(), apart.end(), std::greater<>());
    const std::size_t top = std::max<std::size_t>(apart.size() / 20, 1);
    double sum = 0;
    for (std::size_t at = 0; at < top && at < apart.size(); ++at)
        sum += apart[at];
    return sum / static_cast<double>(top);
}

/// How far the strongest marks of a control (the top twentieth of its pixels) stand out from the panel beneath it.
double strongestMarksOf(User& user, Framework::IFrameworkObject& control, double background)
{
    std::vector<double> apart;
    for (int y = 1; y < control.getObjectRect().height; y += 2) {
        for (int x = 1; x < control.getObjectRect().width; x += 2)
            apart.push_back(std::abs(brightness(user.pixel(Spot(control, Platform::Point(x, y)))) - background));
    }
    std::sort(apart.begin(), apart.end(), std::greater<>());
    const std::size_t top = std::max<std::size_t>(apart.size() / 20, 1);
    double sum = 0;
    for (std::size_t at = 0; at < top && at < apart.size(); ++at)
        sum += apart[at];
    return sum / static_cast<double>(top);
}

Framework::IFrameworkObject& objectById(Framework::IItemFactory& factory, const char* id)
{
    auto* found = factory.findObjectById(id);
    if (!found)
        throw std::runtime_error(std::string("The gallery has no object \"") + id + "\"");
    return *found;
}

} // namespace

TEST_F(GalleryTest, AToolThatAModalDialogDisablesIsGreyedAndNotLostInItsPalette)
{
    User user;
    auto* tools = gallery.framework().ItemFactory()->findObjectById("ToolsBar");
    ASSERT_TRUE(tools && !tools->getChildren().empty());
    auto& brush = *tools->getChildren().front();
    const double background = brightness(user.pixel(Spot(*tools, Platform::Point(1, 1))));
    const double enabled = brightestOf(user, brush);

    gallery.host().setModal(true);
    ASSERT_FALSE(brush.isEnabled());
    const double disabled = brightestOf(user, brush);
    gallery.host().setModal(false);

    EXPECT_LT(disabled, enabled - 0.1);
    EXPECT_GT(disabled, background + 0.1);
}

TEST_F(GalleryTest, MyToolsButtonsThatAModalDialogDisablesFadeIntoTheirPalette)
{
    User user;
    user.settle();
    const auto& palettes = gallery.framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    ASSERT_FALSE(palettes.empty());
    ASSERT_FALSE(palettes.front()->getChildren().empty());
    auto& button = *palettes.front()->getChildren().front();
    const double background = brightness(user.pixel(Spot(*palettes.front(), Platform::Point(1, 1))));
    const double enabled = brightestOf(user, button);
    ASSERT_GT(enabled, background + 0.3);

    gallery.host().setModal(true);
    ASSERT_FALSE(button.isEnabled());
    const double disabled = brightestOf(user, button);
    gallery.host().setModal(false);

    EXPECT_LT(disabled, enabled - 0.15);
    EXPECT_GT(disabled, background + 0.1);
    EXPECT_NEAR(brightestOf(user, button), enabled, 0.01);
}

// Under the platform's light colours, whose disabled buttons keep their light faces, a push button that a modal dialog
// disables fades over its dark panel as the rest does, whether it is out or in, rather than stand out white; and its
// title can still be read on its faded face.
TEST_F(GalleryTest, PushButtonsThatAModalDialogDisablesFadeIntoTheirPanel)
{
    User user;
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    for (const char* command : {"buttons-panel", "workspace-panel"})
        showPanel(command);
    user.settle();
    std::vector<Framework::IFrameworkObject*> buttons;
    for (const char* panel : {"Buttons", "Workspace", "WorkspaceBar"}) {
        // Those that the modal dialog disables.
        for (auto* button : objectsOfKindUnder<Framework::SimpleButton>(objectById(factory, panel))) {
            if (button->isEnabled())
                buttons.push_back(button);
        }
    }
    ASSERT_GE(buttons.size(), 10u);

    std::vector<double> backgrounds, enabled;
    for (auto* button : buttons) {
        // Just left of the button, in the gap between it and what lies beside it.
        backgrounds.push_back(
            brightness(user.pixel(Spot(*button, Platform::Point(-2, button->getObjectRect().height / 2.0)))));
        enabled.push_back(brightestOf(user, *button));
    }
    gallery.host().setModal(true);
    for (std::size_t at = 0; at < buttons.size(); ++at) {
        SCOPED_TRACE(w_to_utf8(buttons[at]->getCaption()));
        ASSERT_FALSE(buttons[at]->isEnabled());
        const double disabled = brightestOf(user, *buttons[at]);
        EXPECT_LT(disabled, enabled[at] - (enabled[at] - backgrounds[at]) * 0.3) << backgrounds[at];
        EXPECT_GT(disabled, backgrounds[at] + 0.05);
        EXPECT_GT(titleAgainstFace(user, *buttons[at]), 0.2);
    }
    gallery.host().setModal(false);
    for (std::size_t at = 0; at < buttons.size(); ++at)
        EXPECT_NEAR(brightestOf(user, *buttons[at]), enabled[at], 0.01) << w_to_utf8(buttons[at]->getCaption());
}

TEST_F(GalleryTest, ListsThatAModalDialogDisablesFadeOverTheirBackground)
{
    struct Case {
        const char* panel;
        const char* command;
        /// Which of the panel's controls.
        int control;
        const char* what;
    };
    const Case cases[] = {
        {"Layers", "layers-panel", 0, "the layer list"},
        {"Collection", "collection-panel", 1, "the shelf's libraries"},
    };
    User user;
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
        showPanel(shown.command);
        user.settle();
        Framework::IFrameworkObject& panel = objectById(factory, shown.panel);
        ASSERT_GT(panel.getChildren().size(), static_cast<size_t>(shown.control));
        Framework::IFrameworkObject& list = **std::next(panel.getChildren().begin(), shown.control);
        const double background = brightness(user.pixel(Spot(panel, Platform::Point(2, 2))));
        const double enabled = contrastOf(user, list, background);
        ASSERT_GT(enabled, 0.1);

        gallery.host().setModal(true);
        const double disabled = contrastOf(user, list, background);
        gallery.host().setModal(false);

        EXPECT_LT(disabled, enabled * 0.7);
        EXPECT_GT(disabled, enabled * 0.3);
        EXPECT_NEAR(contrastOf(user, list, background), enabled, 0.01);
    }
}

// The editors, the strip of recent items and the colour palette's swatches and mixer draw themselves. Each takes its
// gesture while enabled; while a modal dialog disables it, it fades over its panel and takes none. The dab and the
// pressure curve take no gesture in the gallery.
TEST_F(GalleryTest, ViewsThatDrawThemselvesAndThatAModalDialogDisablesFadeAndTakeNoGesture)
{
    User user;
    std::vector<std::string> notices;
    gallery.host().onNotice = [&](const std::string& notice) { notices.push_back(notice); };
    const auto text = [&](const char* source) {
        return DataBinding::typedSource<std::string>(gallery.host().getDataSource(source, false))->getValue();
    };
    /// Answers whether the source's text changed.
    const auto changes = [&](const char* source, const std::function<void()>& gesture) {
        const std::string before = text(source);
        gesture();
        return text(source) != before;
    };
    const auto curveOutputAt = [&](std::size_t input) {
        std::istringstream list(text("curve-red"));
        std::string entry;
        for (std::size_t at = 0; at <= input && std::getline(list, entry, ','); ++at) {}
        return std::stod(entry);
    };

    /// Answers whether a click on a swatch chose its colour.
    const auto choosesColour = [&](const Spot& swatch) {
        auto& colour =
            *DataBinding::typedSource<unsigned int>(gallery.host().getDataSource("current-color-rgb", false));
        colour = 0x123456U;
        user.click(swatch);
        return colour.getValue() != 0x123456U;
    };
    /// Answers whether a drag across the middle of a control left a mark.
    const auto marks = [&](Framework::IFrameworkObject& control, double y) {
        const Platform::Color before = user.pixel(Spot(control, {60, y}));
        user.drag(Spot(control, {40, y}), Spot(control, {80, y}));
        return user.pixel(Spot(control, {60, y})) != before;
    };

    using Gesture = std::function<bool(Framework::IFrameworkObject & control, int round)>;
    struct Case {
        const char* panel;
        const char* command;
        /// Else the control at these indexes among the children of the panel and theirs, counted from the end when
        /// negative.
        const char* id;
        std::vector<int> place;
        /// Answers whether it had an effect. Each round tries another place.
        Gesture takes;
    };
    const Case cases[] = {
        {"Editors", "editors-panel", "editors-curve", {},
            [&](auto& curve, int round) {
                return changes("curve-red", [&] {
                    const double middle = 256 - curveOutputAt(128);
                    user.drag(Spot(curve, {128, middle}), Spot(curve, {128, middle - 20 - 10.0 * round}));
                });
            }},
        {"Editors", "editors-panel", "editors-gradient", {},
            [&](auto& strip, int round) {
                return changes("gradient-map", [&] { user.click(Spot(strip, {68 + 20.0 * round, 30})); });
            }},
        {"Editors", "editors-panel", "editors-lighting", {},
            [&](auto& lighting, int round) {
                return changes("lights", [&] { user.click(Spot(lighting, {200 - 60.0 * round, 250})); });
            }},
        {"Editors", "editors-panel", "editors-sketch", {},
            [&](auto& sketch, int round) { return marks(sketch, 40 + 30.0 * round); }},
        {"Editors", "editors-panel", "editors-tracker", {},
            [&](auto& tracker, int round) {
                const Spot end(tracker, {60, 20 + 20.0 * round});
                const Platform::Color before = user.pixel(end);
                user.press(Spot(tracker, {20, 20 + 20.0 * round}));
                user.dragTo(end);
                const bool drawn = user.pixel(end) != before;
                user.release();
                return drawn;
            }},
        {"Editors", "editors-panel", "editors-dab", {}, nullptr},
        {"Editors", "editors-panel", "editors-pressure", {}, nullptr},
        {"Collection", "collection-panel", nullptr, {0},
            [&](auto& recent, int round) {
                notices.clear();
                // Below the header, in the first row of 36-point icons.
                user.click(Spot(recent, {18 + 36.0 * (2 + round), 36}));
                return !notices.empty();
            }},
        // A swatch of the colour set (whose swatches are the panel's), the strip of swatches and the mixer pad.
        {"Colour", "colour-panel", nullptr, {5}, [&](auto& swatch, int) { return choosesColour(Spot(swatch)); }},
        {"Colour", "colour-panel", nullptr, {-2},
            [&](auto& strip, int) {
                return choosesColour(Spot(strip, {30, 10}));
            }},
        {"Colour", "colour-panel", nullptr, {-1},
            [&](auto& mixer, int round) { return marks(mixer, 60 + 40.0 * round); }},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.id ? shown.id : shown.panel + ::testing::PrintToString(shown.place));
        Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
        showPanel(shown.command);
        user.settle();
        Framework::IFrameworkObject& panel = objectById(factory, shown.panel);
        ASSERT_FALSE(panel.getChildren().empty());
        Framework::IFrameworkObject* control = objectAt(shown.id ? objectById(factory, shown.id) : panel, shown.place);
        ASSERT_TRUE(control);
        const double background = brightness(user.pixel(Spot(panel, Platform::Point(2, 2))));
        if (shown.takes) {
            EXPECT_TRUE(shown.takes(*control, 0));
        }
        const double enabled = contrastOf(user, *control, background);
        ASSERT_GT(enabled, 0.1);

        gallery.host().setModal(true);
        const double disabled = contrastOf(user, *control, background);
        if (shown.takes) {
            EXPECT_FALSE(shown.takes(*control, 1));
        }
        gallery.host().setModal(false);

        EXPECT_LT(disabled, enabled * 0.7);
        EXPECT_GT(disabled, enabled * 0.3);
        EXPECT_NEAR(contrastOf(user, *control, background), enabled, 0.01);
    }
}

// The Lists panel's list, tree, channel list and image list, and the Stroke panel's fields. Each takes a click while
// enabled; while a modal dialog disables it, its texts, icons and selection fade over its background and a click
// changes nothing.
TEST_F(GalleryTest, ListsAndFieldsThatAModalDialogDisablesFadeAndTakeNoClick)
{
    User user;
    const auto source = [&](const char* name) { return gallery.host().getDataSource(name, false); };
    /// Answers whether a click on the control changed what it shows.
    const auto showsTheClick = [&](Framework::IFrameworkObject& control, Platform::Point at) {
        const auto look = [&] {
            std::vector<Platform::Color> pixels;
            for (int y = 1; y < control.getObjectRect().height; y += 3)
                pixels.push_back(user.pixel(Spot(control, Platform::Point(at.x, y))));
            return pixels;
        };
        const auto before = look();
        user.click(Spot(control, at));
        return look() != before;
    };
    /// Answers whether a click and what is then typed in the field reach its source.
    const auto takesName = [&](Framework::IFrameworkObject& field, int) {
        auto& name = *DataBinding::typedSource<std::wstring>(source("stroke-name"));
        const std::wstring before = name.getValue();
        user.click(Spot(field, {20, 10}));
        user.type("x");
        user.pressKey(Platform::KeyCharacter::Return);
        const bool took = name.getValue() != before;
        name = before;
        return took;
    };
    const auto takesNumber = [&](Framework::IFrameworkObject& field, int) {
        auto& opacity = *DataBinding::typedSource<float>(source("stroke-opacity"));
        const float before = opacity.getValue();
        user.doubleClick(Spot(field, {20, 10}));
        user.type("25");
        user.pressKey(Platform::KeyCharacter::Return);
        const bool took = std::abs(opacity.getValue() - before) > 1e-4F;
        opacity = before;
        return took;
    };

    using Gesture = std::function<bool(Framework::IFrameworkObject & control, int round)>;
    struct Case {
        const char* panel;
        const char* command;
        /// The control at these indexes among the children of the panel and theirs.
        std::vector<int> place;
        const char* what;
        /// Where the control shows its background alone.
        Platform::Point empty;
        /// Answers whether it had an effect. Each round tries another place.
        Gesture takes;
    };
    const Case cases[] = {
        {"Lists", "lists-panel", {1, 0}, "the list", {100, 25},
            [&](auto& list, int round) {
                return showsTheClick(list, {30, 8 + 17.0 * (1 + round)});
            }},
        {"Lists", "lists-panel", {1, 1}, "the tree", {6, 74},
            [&](auto& tree, int round) {
                return showsTheClick(tree, {40, 8 + 17.0 * round});
            }},
        {"Lists", "lists-panel", {2}, "the channel list", {6, 100},
            [&](auto& channels, int round) {
                return showsTheClick(channels, {80, 12 + 26.0 * (1 + round)});
            }},
        {"Lists", "lists-panel", {3}, "the image list", {6, 68},
            [&](auto& images, int) {
                return showsTheClick(images, {80, 48});
            }},
        {"Sliders", "sliders-panel", {0, 0, 1}, "the name field", {150, 11}, takesName},
        {"Sliders", "sliders-panel", {0, 1, 1}, "a number field", {5, 11}, takesNumber},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
        showPanel(shown.command);
        user.settle();
        Framework::IFrameworkObject* control = objectAt(objectById(factory, shown.panel), shown.place);
        ASSERT_TRUE(control);
        EXPECT_TRUE(shown.takes(*control, 0));
        const double enabled = marksOf(user, *control, shown.empty);
        ASSERT_GT(enabled, 0.2);

        gallery.host().setModal(true);
        EXPECT_FALSE(control->isEnabled());
        const double disabled = marksOf(user, *control, shown.empty);
        EXPECT_FALSE(shown.takes(*control, 1));
        gallery.host().setModal(false);

        EXPECT_LT(disabled, enabled * 0.7) << enabled;
        EXPECT_GT(disabled, enabled * 0.25) << enabled;
        // A field that took a click may have lost the focus and its border colour since.
        EXPECT_NEAR(marksOf(user, *control, shown.empty), enabled, 0.05);
    }
}

// The Stroke panel's filled slider and level indicator, the Brushes panel's search field and its popup's button, and
// the two selectors of the Choices panel. Each that takes a click does so while enabled; while a modal dialog disables
// it, its marks fade over the panel and a click changes nothing.
TEST_F(GalleryTest, SlidersSearchPopupAndSelectorsThatAModalDialogDisablesFadeAndTakeNoClick)
{
    User user;
    const auto source = [&](const char* name) { return gallery.host().getDataSource(name, false); };
    const auto setsOpacity = [&](Framework::IFrameworkObject& slider, int round) {
        auto& opacity = *DataBinding::typedSource<float>(source("stroke-opacity"));
        const float before = opacity.getValue();
        const Utility::Rect frame = slider.getObjectRect();
        user.click(Spot(slider, {frame.width * (0.3 + 0.4 * round), frame.height / 2.0}));
        const bool took = std::abs(opacity.getValue() - before) > 1e-4F;
        opacity = before;
        return took;
    };
    const auto searches = [&](Framework::IFrameworkObject& search, int) {
        auto& query = *DataBinding::typedSource<std::wstring>(source("popups-query"));
        query = L"";
        user.click(Spot(search, {20, 11}));
        user.type("e");
        const bool took = query.getValue() == L"e";
        user.pressKey(Platform::KeyCharacter::Escape);
        user.pressKey(Platform::KeyCharacter::Escape);
        query = L"";
        return took;
    };
    const auto toggles = [&](Framework::IFrameworkObject& button, int) {
        auto& shown = *DataBinding::typedSource<bool>(source("popups-options-shown"));
        const bool before = shown.getValue();
        user.click(button);
        const bool took = shown.getValue() != before;
        if (took)
            user.click(button);
        return took;
    };
    const auto opens = [&](Framework::IFrameworkObject& control, int) {
        auto& selector = dynamic_cast<Framework::Selector&>(control);
        user.click(selector);
        const bool took = selector.isOpen();
        if (took)
            user.pressKey(Platform::KeyCharacter::Escape);
        EXPECT_FALSE(selector.isOpen());
        return took;
    };

    using Gesture = std::function<bool(Framework::IFrameworkObject & control, int round)>;
    struct Case {
        const char* panel;
        const char* command;
        /// The control at these indexes among the children of the panel and theirs.
        std::vector<int> place;
        const char* what;
        /// Its panel is a tab behind another of its group, which the panel's command brings to the front (and would
        /// hide again once it is in front).
        bool behind;
        /// Answers whether it had an effect. Each round tries another place.
        Gesture takes;
    };
    const Case cases[] = {
        {"Sliders", "sliders-panel", {0, 1, 0}, "the filled slider", false, setsOpacity},
        {"Sliders", "sliders-panel", {0, 4}, "the level indicator", false, nullptr},
        {"Popups", "popups-panel", {0, 4}, "the search field", false, searches},
        {"Popups", "popups-panel", {0, 3}, "the popup's button", false, toggles},
        {"Selectors", "selectors-panel", {0, 0}, "the brush selector", true, opens},
        {"Selectors", "selectors-panel", {0, 1}, "the colour selector", false, opens},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
        if (shown.behind)
            factory.handleCommand(shown.command);
        else
            showPanel(shown.command);
        user.settle();
        Framework::IFrameworkObject& panel = objectById(factory, shown.panel);
        Framework::IFrameworkObject* control = objectAt(panel, shown.place);
        ASSERT_TRUE(control);
        const double background = brightness(user.pixel(Spot(panel, Platform::Point(2, 2))));
        if (shown.takes) {
            EXPECT_TRUE(shown.takes(*control, 0));
        }
        const double enabled = strongestMarksOf(user, *control, background);
        ASSERT_GT(enabled, 0.1);

        gallery.host().setModal(true);
        EXPECT_FALSE(control->isEnabled());
        const double disabled = strongestMarksOf(user, *control, background);
        if (shown.takes) {
            EXPECT_FALSE(shown.takes(*control, 1));
        }
        gallery.host().setModal(false);

        EXPECT_LT(disabled, enabled * 0.7) << enabled;
        EXPECT_GT(disabled, enabled * 0.25) << enabled;
        EXPECT_NEAR(strongestMarksOf(user, *control, background), enabled, 0.05);
    }
}

// The menu bar, which Qt draws, and the Brushes page, which the web engine draws apart from its window, fade as the
// palettes do while a modal dialog or an alert runs, are shaded as their windows are, and are seen whole again once it
// has ended.
TEST_F(GalleryTest, TheMenuBarAndTheWebPageFadeWhileADialogOrAnAlertRuns)
{
    User user;
    user.settle();
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    showPanel("popups-panel");
    user.settle();
    const Platform::View* bar = nullptr;
    for (const auto& view : gallery.mainWindow().contentView()->subviews()) {
        if (dynamic_cast<const Platform::MenuBar*>(view.get()))
            bar = view.get();
    }
    ASSERT_NE(bar, nullptr);
    Framework::IFrameworkObject& panel = objectById(factory, "Popups");
    ASSERT_EQ(panel.getChildren().size(), 2U);
    Framework::IFrameworkObject& page = *panel.getChildren().back();

    /// How far the titles of the bar stand out from its empty right end.
    const auto titles = [&] {
        const double empty = brightness(user.pixel(Spot(*bar, {bar->bounds().width() - 4, 4})));
        double strongest = 0;
        for (double y = 1; y < bar->bounds().height(); y += 1) {
            for (double x = 1; x < 200; x += 1)
                strongest = std::max(strongest, std::abs(brightness(user.pixel(Spot(*bar, {x, y}))) - empty));
        }
        return strongest;
    };
    const auto look = [&] {
        std::vector<Platform::Color> pixels;
        for (int y = 4; y < page.getObjectRect().height; y += 23) {
            for (int x = 4; x < page.getObjectRect().width; x += 23)
                pixels.push_back(user.pixel(Spot(page, Platform::Point(x, y))));
        }
        return pixels;
    };
    const double shown = titles();
    ASSERT_GT(shown, 0.3);
    // The engine shows a blank page until the gallery's has loaded and it has drawn that, in a process of its own.
    const auto& engine = dynamic_cast<const Platform::WebView&>(*dynamic_cast<Framework::Cocoa::WebView&>(page).view());
    auto pagePixels = look();
    for (int still = 0, tries = 0; still < 25 && tries < 1000; ++tries) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto now = look();
        still = !engine.isLoading() && now == pagePixels ? still + 1 : 0;
        pagePixels = now;
    }
    ASSERT_FALSE(engine.isLoading());
    // What the window draws beneath the page, which shows through it while it fades.
    const Platform::Color beneath = user.pixel(Spot(panel, Platform::Point(2, 2)));

    const auto expectFaded = [&] {
        EXPECT_TRUE(Platform::Application::shared().isRunningModal());
        const double faded = titles();
        EXPECT_LT(faded, shown * 0.7) << shown;
        EXPECT_GT(faded, shown * 0.1) << shown;
        const auto fadedPage = look();
        ASSERT_EQ(fadedPage.size(), pagePixels.size());
        for (std::size_t at = 0; at < pagePixels.size(); ++at) {
            // Faded over what lies beneath, and shaded as the whole window is.
            const auto half = [&](double seen, double under) {
                return (seen + under) / 2 * (1 - Platform::kModalShade);
            };
            EXPECT_NEAR(fadedPage[at].red(), half(pagePixels[at].red(), beneath.red()), 0.02) << at;
            EXPECT_NEAR(fadedPage[at].green(), half(pagePixels[at].green(), beneath.green()), 0.02) << at;
            EXPECT_NEAR(fadedPage[at].blue(), half(pagePixels[at].blue(), beneath.blue()), 0.02) << at;
        }
    };
    user.meanwhile([&] {
        SCOPED_TRACE("a dialog");
        expectFaded();
        Platform::Application::shared().stopModal();
    });
    gallery.host().executeCommand("Effects|Sharpen", "");
    EXPECT_NEAR(titles(), shown, 0.01);
    EXPECT_EQ(look(), pagePixels);

    user.meanwhile([&] {
        SCOPED_TRACE("an alert");
        expectFaded();
        answerAlert("Cancel");
    });
    gallery.host().executeCommand("Effects|MessageBox", "");
    EXPECT_NEAR(titles(), shown, 0.01);
    EXPECT_EQ(look(), pagePixels);
}

} // namespace Tavon::Ardenix::Testing
