// What a modal dialog disables in the gallery's dark palettes looks disabled, and can still be seen.
#include "Tests/Gallery/ModalLook.h"

namespace Tavon::Ardenix::Testing {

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

} // namespace Tavon::Ardenix::Testing
