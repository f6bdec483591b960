// What a modal dialog disables in the gallery fades and takes no click: lists, fields, sliders, the search, the
// selectors, the menu bar and the web page.
#include "Tests/Gallery/ModalLook.h"

namespace Tavon::Ardenix::Testing {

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
