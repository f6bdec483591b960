// How a view of the gallery shows that it has the keyboard: a list by its border, every view that Tab reaches by what
// changes round its edge.
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Tests/Gallery/KeysFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

/// Points all round the edge of what shows of a view, a few apart, each with the way out of the view there; only
/// those where the view's window is in front. A ring may go round the control that the view is part of, a little
/// further out.
std::vector<std::pair<Platform::Point, Platform::Point>> edgeOf(const Platform::View& view)
{
    const Platform::Window& window = *view.window();
    const Platform::Rect frame = window.convertRectToScreen(view.convertRectToView(view.visibleRect(), nullptr));
    std::vector<std::pair<Platform::Point, Platform::Point>> edge;
    const auto add = [&](Platform::Point at, Platform::Point outwards) {
        const Platform::Point outside = at + Platform::Point(outwards.x * 2.5, outwards.y * 2.5);
        if (Platform::Application::shared().windowAtPoint(outside) == &window)
            edge.emplace_back(at, outwards);
    };
    constexpr double kStep = 6;
    for (double x = frame.minX() + kStep / 2; x < frame.maxX(); x += kStep) {
        add({x, frame.minY()}, {0, -1});
        add({x, frame.maxY()}, {0, 1});
    }
    for (double y = frame.minY() + kStep / 2; y < frame.maxY(); y += kStep) {
        add({frame.minX(), y}, {-1, 0});
        add({frame.maxX(), y}, {1, 0});
    }
    return edge;
}

/// What shows across the edge at each of its points, from some way outside the view to just inside.
std::vector<std::vector<Platform::Color>> acrossTheEdge(
    User& user, const std::vector<std::pair<Platform::Point, Platform::Point>>& edge)
{
    constexpr double kOutside = 24.5;
    std::vector<std::vector<Platform::Color>> shown;
    for (const auto& [at, outwards] : edge) {
        std::vector<Platform::Color>& colors = shown.emplace_back();
        for (double out = kOutside; out > -2; out -= 1)
            colors.push_back(user.pixel(Spot(at + Platform::Point(outwards.x * out, outwards.y * out))));
    }
    return shown;
}

/// At how many points of the edge something shows otherwise, plainly enough to be seen.
std::size_t ringedPoints(
    const std::vector<std::vector<Platform::Color>>& before, const std::vector<std::vector<Platform::Color>>& after)
{
    const auto differ = [](const Platform::Color& one, const Platform::Color& other) {
        return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                   std::abs(one.blue() - other.blue())})
            > 0.15;
    };
    std::size_t ringed = 0;
    for (std::size_t point = 0; point < before.size(); ++point) {
        for (std::size_t depth = 0; depth < before[point].size(); ++depth) {
            if (differ(after[point][depth], before[point][depth])) {
                ++ringed;
                break;
            }
        }
    }
    return ringed;
}

} // namespace

// A list, a tree or a grid that Tab gives the keyboard shows it by its border, in the colour of the keyboard's focus,
// and only while it has the keyboard of the key window.
TEST_F(GalleryKeysTest, AListThatHasTheKeyboardShowsItByItsBorder)
{
    int lists = 0;
    for (const auto& window : Platform::Application::shared().orderedWindows()) {
        std::vector<const Platform::ScrollView*> bordered;
        const std::function<void(const Platform::View&)> collect = [&](const Platform::View& view) {
            if (const auto* scroll = dynamic_cast<const Platform::ScrollView*>(&view); scroll
                && scroll->borderType() != Platform::BorderType::NoBorder && scroll->documentView()
                && !scroll->isHiddenOrHasHiddenAncestor() && scroll->documentView()->canBecomeKeyView())
                bordered.push_back(scroll);
            for (const auto& subview : view.subviews())
                collect(*subview);
        };
        if (window->isVisible() && window->contentView())
            collect(*window->contentView());
        if (bordered.empty())
            continue;
        window->makeKeyWindow();
        window->makeFirstResponder(nullptr);
        for (std::size_t press = 0; press < window->keyViewLoop().size(); ++press) {
            user.pressKey(Platform::KeyCharacter::Tab);
            for (const Platform::ScrollView* scroll : bordered) {
                const Platform::Rect edge = scroll->convertRectToView(scroll->bounds(), nullptr);
                const Platform::Color border =
                    user.pixel(Spot(window->convertPointToScreen({edge.minX() + 0.5, edge.midY()})));
                const Platform::Color focus = Platform::Color::keyboardFocusIndicatorColor();
                const bool ringed = std::abs(border.red() - focus.red()) < 0.05
                    && std::abs(border.green() - focus.green()) < 0.05 && std::abs(border.blue() - focus.blue()) < 0.05;
                EXPECT_EQ(ringed, scroll->holdsKeyboard())
                    << describe(scroll->documentView()) << " after Tab " << press + 1 << ", with "
                    << describe(window->firstResponder());
                lists += scroll->holdsKeyboard() ? 1 : 0;
            }
        }
        window->makeFirstResponder(nullptr);
    }
    EXPECT_GE(lists, 2);
}

// With each tab of each palette and dock of both stock layouts in front in turn, each view that Tab reaches shows that
// it has the keyboard all along its edge, or round it, as a field, a list and a grid do: at least half its edge shows
// plainly otherwise than once the window's keyboard is with no view.
void GalleryKeysTest::expectEveryViewThatTabReachesToShowThatItHasTheKeyboard(std::size_t layout)
{
    int views = 0;
    forEachPanelOfBothStockLayouts(
        [&](Platform::Window& window, Framework::IFrameworkObject&) {
            for (std::size_t press = 0; press < window.keyViewLoop().size(); ++press) {
                user.pressKey(Platform::KeyCharacter::Tab);
                // An edit puts the field's editor in front of the field; its end may make a list's rows anew, whose
                // views are then known by their places in the loop.
                std::vector<Platform::View*> loop = window.keyViewLoop();
                const auto* holder = dynamic_cast<const Platform::View*>(window.firstResponder());
                while (holder && std::ranges::find(loop, holder) == loop.end())
                    holder = holder->superview();
                if (!holder)
                    continue;
                const auto at = std::ranges::find(loop, holder) - loop.begin();
                const auto edge = edgeOf(*holder);
                if (edge.size() < 4)
                    continue;
                ++views;
                const std::string holding = describe(holder);
                const auto withTheKeyboard = acrossTheEdge(user, edge);
                window.makeFirstResponder(nullptr);
                EXPECT_GE(2 * ringedPoints(acrossTheEdge(user, edge), withTheKeyboard), edge.size())
                    << holding << " of " << edge.size() << " points round its edge";
                loop = window.keyViewLoop();
                if (at < std::ssize(loop))
                    window.makeFirstResponder(loop[at]);
            }
        },
        {layout});
    EXPECT_GE(views, 19);
}

TEST_F(GalleryKeysTest, EveryViewThatTabReachesInEveryPanelOfStudioShowsThatItHasTheKeyboard)
{
    expectEveryViewThatTabReachesToShowThatItHasTheKeyboard(0);
}

TEST_F(GalleryKeysTest, EveryViewThatTabReachesInEveryPanelOfCompactShowsThatItHasTheKeyboard)
{
    expectEveryViewThatTabReachesToShowThatItHasTheKeyboard(1);
}

} // namespace Tavon::Ardenix::Testing
