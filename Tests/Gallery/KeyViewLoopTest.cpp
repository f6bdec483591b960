// Tab and Shift-Tab in the gallery's windows as a painter uses them: round the views that take typing, and never
// where typing reaches nothing.
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Tests/Gallery/KeysFixture.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAEditGradientView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

// In every window, Tab goes from each view that takes typing to the next, round to the first again, and Shift-Tab the
// other way: the keyboard neither stays behind in a list nor goes where typing reaches nothing. A list that Tab reaches
// says at once that it has the keyboard, by the border around it.
TEST_F(GalleryKeysTest, TabAndShiftTabGoRoundEveryViewThatTakesTypingInEveryWindow)
{
    int windows = 0;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        const std::vector<Platform::View*> loop =
            window->isVisible() ? window->keyViewLoop() : std::vector<Platform::View*>();
        if (loop.size() < 2)
            continue;
        ++windows;
        std::vector<std::string> places;
        for (const Platform::View* view : loop)
            places.push_back(describe(view));
        window->makeKeyWindow();
        ASSERT_TRUE(window->makeFirstResponder(loop.front()));
        for (const bool forwards : {true, false}) {
            for (std::size_t step = 1; step <= loop.size(); ++step) {
                const std::size_t next = forwards ? step % loop.size() : (loop.size() - step) % loop.size();
                const std::size_t last = forwards ? step - 1 : (next + 1) % loop.size();
                user.pressKey(Platform::KeyCharacter::Tab, forwards ? 0 : Platform::kShiftKeyMask);
                // The end of an edit may have rebuilt a list's rows: the next view stands where it stood.
                ASSERT_EQ(describe(window->firstResponder()), places[next])
                    << (forwards ? "Tab" : "Shift-Tab") << " from " << places[last] << " of " << loop.size();
                const Platform::ScrollView* scroll = loop[next]->enclosingScrollView();
                if (scroll && scroll->borderType() != Platform::BorderType::NoBorder) {
                    EXPECT_EQ(user.pixel(Spot(*scroll, {scroll->bounds().midX(), 0.5})),
                        Platform::Color::keyboardFocusIndicatorColor())
                        << places[next];
                }
            }
        }
        window->makeFirstResponder(nullptr);
    }
    EXPECT_GE(windows, 2);
}

// Wherever the keyboard is in a window, with the window itself after a click on nothing, with a slider, a button or an
// editor after a click on it, Tab takes it to a view that takes typing. Only the gradient editor keeps Tab, to step
// through its stops.
TEST_F(GalleryKeysTest, TabFromAnyViewOrFromTheWindowItselfGoesIntoTheLoop)
{
    int windows = 0;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        if (!window->isVisible() || window->keyViewLoop().empty())
            continue;
        ++windows;
        // Held, since the end of an edit may rebuild the rows of a list.
        std::vector<std::shared_ptr<Platform::View>> holders{nullptr};
        const std::function<void(const std::shared_ptr<Platform::View>&)> collect =
            [&](const std::shared_ptr<Platform::View>& view) {
                if (dynamic_cast<TAEditGradientView*>(view.get()) || view->isHiddenOrHasHiddenAncestor())
                    return;
                holders.push_back(view);
                for (const auto& subview : view->subviews())
                    collect(subview);
            };
        collect(window->contentView());
        for (const auto& holder : holders) {
            if (holder && holder->window() != window.get())
                continue;
            window->makeKeyWindow();
            window->makeFirstResponder(holder.get());
            if (window->firstResponder() != (holder ? static_cast<Platform::Responder*>(holder.get()) : window.get()))
                continue;
            const std::string from = holder ? describe(holder.get()) : "the window itself";
            user.pressKey(Platform::KeyCharacter::Tab);
            const std::vector<Platform::View*> loopNow = window->keyViewLoop();
            const auto* now = dynamic_cast<const Platform::View*>(window->firstResponder());
            while (now && std::ranges::find(loopNow, now) == loopNow.end())
                now = now->superview();
            EXPECT_TRUE(now) << "Tab from " << from << " left the keyboard with " << describe(window->firstResponder())
                             << " in a window of " << loopNow.size() << " views that take typing";
            window->makeFirstResponder(nullptr);
        }
    }
    EXPECT_GE(windows, 4);
}

// In each stock layout, with each tab of each palette and dock chosen in turn, Tab and Shift-Tab go round the views
// that take typing in its window, from the window itself, and never leave the keyboard with the window.
TEST_F(GalleryKeysTest, TabGoesRoundEveryPanelOfEachPaletteAndDockOfBothStockLayouts)
{
    int panels = 0;
    forEachPanelOfBothStockLayouts([&](Platform::Window& window, Framework::IFrameworkObject&) {
        ++panels;
        for (const bool forwards : {true, false}) {
            window.makeKeyWindow();
            window.makeFirstResponder(nullptr);
            EXPECT_THAT(WorkspaceInvariants::tabGoesRoundTheKeyViews([&] {
                user.pressKey(Platform::KeyCharacter::Tab, forwards ? 0 : Platform::kShiftKeyMask);
            }),
                ::testing::IsEmpty())
                << (forwards ? "Tab" : "Shift-Tab");
        }
    });
    EXPECT_GE(panels, 10);
}

// A menu of the bar, opened by a click on its title, stays open without blocking and takes the keys while it is open.
// Once it has gone, the palette that kept the keyboard under it still has it, and Tab goes round its fields.
TEST_F(GalleryKeysTest, TabGoesRoundAPaletteOnceAMenuOfTheBarOpenedOverItHasGone)
{
    const std::vector<Platform::TextField*> fields = fieldsOfThePanels();
    ASSERT_FALSE(fields.empty());
    Platform::TextField& field = *fields.front();
    user.click(Spot(field));
    Platform::Window* window = field.window();
    ASSERT_TRUE(window && window->isKeyWindow());
    ASSERT_GT(window->keyViewLoop().size(), 1u);

    auto* bar = qobject_cast<QMenuBar*>(shownMenuBar());
    ASSERT_TRUE(bar);
    QAction* title = bar->actions().front();
    user.click(Platform::fromQtScreen(QPointF(bar->mapToGlobal(bar->actionGeometry(title).center()))));
    ASSERT_TRUE(QApplication::activePopupWidget());
    EXPECT_TRUE(window->isKeyWindow());

    EXPECT_THAT(WorkspaceInvariants::tabGoesRoundTheKeyViews([&] { user.pressKey(Platform::KeyCharacter::Tab); }),
        ::testing::IsEmpty());
    EXPECT_FALSE(QApplication::activePopupWidget());
}

} // namespace Tavon::Ardenix::Testing
