#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"

#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/Categories/Screen+VantaframeAdditons.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPaletteController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TACloseButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPaletteContentView.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace Tavon::Ardenix {

using Platform::Rect;
using Platform::Screen;

namespace {

constexpr Rect kCloseButtonFrame{2, 2, 8, 8};
constexpr double kPullBackShare = 0.25;

float rectarea(const Rect& rect)
{
    return static_cast<float>(rect.width() * rect.height());
}

std::optional<Screen> screenUnderTitleBar(const Rect& frame)
{
    const auto left = screenAtPoint({frame.minX(), frame.maxY() - 1});
    return left ? left : screenAtPoint({frame.maxX(), frame.maxY() - 1});
}

/// How far a palette put back is moved on from one that would hide it.
constexpr double kCascade = 24;
constexpr int kMostCascades = 24;

double distance(const Rect& frame, const Rect& area)
{
    const double dx = std::max({area.minX() - frame.maxX(), frame.minX() - area.maxX(), 0.0});
    const double dy = std::max({area.minY() - frame.maxY(), frame.minY() - area.maxY(), 0.0});
    return std::hypot(dx, dy);
}

/// The screen that the frame lies nearest to; the first where it is as near to several.
std::optional<Screen> nearestScreen(const Rect& frame)
{
    std::optional<Screen> nearest;
    for (const Screen& screen : Screen::screens()) {
        if (!nearest || distance(frame, screen.visibleFrame) < distance(frame, nearest->visibleFrame))
            nearest = screen;
    }
    return nearest;
}

/// Where a frame that shows nothing on the screens lay, for the line that tells of it.
std::string whereItLay(const Rect& frame)
{
    const Rect area = nearestScreen(frame).value_or(Screen()).visibleFrame;
    std::vector<std::string> sides;
    if (frame.minY() >= area.maxY())
        sides.emplace_back("above");
    if (frame.maxY() <= area.minY())
        sides.emplace_back("below");
    if (frame.maxX() <= area.minX())
        sides.emplace_back("to the left of");
    if (frame.minX() >= area.maxX())
        sides.emplace_back("to the right of");
    if (sides.empty())
        return "It lay where the screens show nothing";
    std::string where = "It lay " + sides.front();
    if (sides.size() > 1)
        where += " and " + sides.back();
    return where + " what the screens show";
}

/// The file that gave the frame: the UI file named, else the layout that the palettes shown now come from.
std::string fileForLog(const std::string& uiFile)
{
    if (!uiFile.empty())
        return ", in the UI file \"" + uiFile + "\"";
    const std::string& file = Framework::LayoutManager::instance()->layoutFileShown();
    return file.empty() ? std::string() : ", in the layout \"" + file + "\"";
}

/// The lines told in one turn of palettes that a file left off the screens: a layout may leave hundreds there, and
/// each would be a line. Past the first few of one file they are only counted, and a turn later one line says how many
/// more there were.
struct LinesOffTheScreens {
    std::string file;
    std::size_t told = 0;
    std::size_t leftOut = 0;
    bool summing = false;
    Platform::Handle summary;
};

LinesOffTheScreens& linesOffTheScreens()
{
    // Not destroyed at exit, when the run loop that its summary waits for may have gone.
    static auto* lines = new LinesOffTheScreens;
    return *lines;
}

void sumUpTheLinesOffTheScreens()
{
    LinesOffTheScreens& lines = linesOffTheScreens();
    if (lines.leftOut > 0)
        Platform::log(std::to_string(lines.leftOut) + " more " + (lines.leftOut == 1 ? "palette is" : "palettes are")
            + " put back on the screen as those above" + lines.file + ".");
    lines.file.clear();
    lines.told = 0;
    lines.leftOut = 0;
    lines.summing = false;
}

void tellOffTheScreens(const std::string& file, const std::string& line)
{
    LinesOffTheScreens& lines = linesOffTheScreens();
    if (lines.told > 0 && lines.file != file)
        sumUpTheLinesOffTheScreens();
    lines.file = file;
    if (++lines.told <= Platform::LogReading::kMostLines)
        Platform::log(line);
    else
        ++lines.leftOut;
    if (!std::exchange(lines.summing, true))
        lines.summary = Platform::callAfter(0, [] { sumUpTheLinesOffTheScreens(); });
}

Rect pulledInto(const Rect& area, Rect frame, double share)
{
    frame.origin.y -= std::max(frame.maxY() - area.maxY(), 0.0) * share;
    frame.origin.y += std::max(area.minY() - frame.minY(), 0.0) * share;
    frame.origin.x -= std::max(frame.maxX() - area.maxX(), 0.0) * share;
    frame.origin.x += std::max(area.minX() - frame.minX(), 0.0) * share;
    return frame;
}

/// Whichever of the two is shown later hides the other whole, shown or not yet. Docks lie below every palette.
bool hidesOrIsHiddenByAnotherPalette(const Rect& frame, const Platform::Window* self)
{
    return std::ranges::any_of(Platform::Application::shared().windows(), [&](const auto& window) {
        const Rect other = window->frame();
        return window.get() != self && dynamic_cast<const TAPalette*>(window.get())
            && window->level() != Platform::WindowLevel::Docked && !other.isEmpty()
            && (other.contains(frame) || frame.contains(other));
    });
}

/// Put back from off the screens: near where it was, and, stepping towards the middle of the screen, where it can be
/// seen.
Rect putBack(const Rect& area, const Rect& frame, const Platform::Window* self)
{
    Rect placed = TAPalette::movedInto(area, frame);
    const Platform::Point step(
        placed.midX() < area.midX() ? kCascade : -kCascade, placed.midY() < area.midY() ? kCascade : -kCascade);
    for (int steps = 0; steps < kMostCascades && hidesOrIsHiddenByAnotherPalette(placed, self); ++steps)
        placed = TAPalette::movedInto(area, placed.offset(step));
    return placed;
}

} // namespace

namespace {

int sChosenByTheProgram = 0;

} // namespace

Framework::Palette::ChosenByTheProgram::ChosenByTheProgram()
{
    ++sChosenByTheProgram;
}

Framework::Palette::ChosenByTheProgram::~ChosenByTheProgram()
{
    --sChosenByTheProgram;
}

bool Framework::Palette::isChosenByTheProgram()
{
    return sChosenByTheProgram > 0;
}

Rect TAPalette::movedInto(const Rect& area, Rect frame)
{
    frame.origin.x = std::clamp(frame.x(), area.minX(), std::max(area.minX(), area.maxX() - frame.width()));
    frame.origin.y =
        std::clamp(frame.y(), std::min(area.minY(), area.maxY() - frame.height()), area.maxY() - frame.height());
    return frame;
}

TAPalette::TAPalette(std::shared_ptr<TAPaletteView> frameView)
    : Panel(frameView->frame(), Utility)
    , mNonClientView(std::move(frameView))
{
    setFloatingPanel(true);
    setBackgroundColor(Platform::Color::clearColor());
    setOpaque(false);
    setHasShadow(true);
    setBecomesKeyOnlyIfNeeded(true);
    setContentView(mNonClientView);
}

Platform::View* TAPalette::clientView() const
{
    return mNonClientView->clientView();
}

void TAPalette::setDelegate(std::weak_ptr<Platform::WindowDelegate> delegate)
{
    mNonClientView->setDelegate(std::dynamic_pointer_cast<TAPaletteDelegate>(delegate.lock()));
    Panel::setDelegate(std::move(delegate));
}

void TAPalette::setHasCloseButton(bool hasButton)
{
    if (const auto former = std::exchange(mCloseButton, nullptr))
        former->removeFromSuperview();
    if (!hasButton)
        return;

    mCloseButton = std::make_shared<TACloseButton>(kCloseButtonFrame);
    mCloseButton->setAction({Platform::retain(this), &TAPalette::close});
    mNonClientView->addSubview(mCloseButton);
}

void TAPalette::setAutohides(bool autohides)
{
    mAutohides = autohides;
    setLevel(autohides ? Platform::WindowLevel::PopUpMenu : Platform::WindowLevel::Floating);
}

Rect TAPalette::constrainFrameRect(const Rect& frame, const std::optional<Screen>& screen) const
{
    const auto controller = std::dynamic_pointer_cast<TAPaletteController>(delegate());
    const Framework::Cocoa::Palette* palette = controller ? controller->adapter() : nullptr;
    return constrainFrameRect(
        frame, screen, kVisibleShare, mNameForLog, this, palette ? palette->fileThatPlacedIt() : std::string());
}

Rect TAPalette::constrainFrameRect(Rect frame, std::optional<Screen> screen, double tolerance, const std::string& name,
    const Platform::Window* self, const std::string& file)
{
    // Where no screen shows anything, as while the only monitor is switched off, a palette keeps the frame that its
    // layout gives it until one comes: there is nowhere to put it back.
    if (Screen::screens().empty())
        return frame;
    if (!screen)
        screen = screenUnderTitleBar(frame);
    Rect visible = (screen ? *screen : Screen::firstScreen().value_or(Screen())).visibleFrame;

    // Put in the middle, as they once were, palettes that came from off the screens would all lie on one another.
    if (!screen || !frame.intersects(visible)) {
        // A layout of the program's own made for a larger screen runs past this one's right or bottom edge, and is
        // placed on it without a word; one beyond the left or top edge is a fault of the file.
        const auto first = Screen::firstScreen();
        const bool madeForALargerScreen = Framework::Palette::isPlacedAfresh() && first
            && frame.minX() >= first->visibleFrame.minX() && frame.maxY() <= first->visibleFrame.maxY();
        if (!madeForALargerScreen && !Framework::Palette::isChosenByTheProgram())
            tellOffTheScreens(fileForLog(file),
                "A frame totally off screen: " + (name.empty() ? "a palette" : name) + " is put back on the screen. "
                    + whereItLay(frame) + fileForLog(file) + ".");
        visible = nearestScreen(frame).value_or(Screen()).visibleFrame;
        frame = putBack(visible, frame, self);
        if (const auto* palette = dynamic_cast<const TAPalette*>(self))
            palette->mIsPutBack = true;
    }
    // What the other screens show of a frame that lies across two is seen too, and keeps it from creeping towards the
    // one under its title bar: a start would move it, and a quit and a start would not give it back where it was.
    float seen = 0;
    for (const Screen& each : Screen::screens())
        seen += rectarea(frame.intersected(each.visibleFrame));
    if (tolerance <= std::max(seen, rectarea(frame.intersected(visible))) / rectarea(frame))
        return frame;
    if (const auto* palette = dynamic_cast<const TAPalette*>(self))
        palette->mIsPulledBack = true;
    return pulledInto(visible, frame, tolerance == 1 ? 1 : kPullBackShare);
}

void TAPalette::keyDown(const Platform::Event& event)
{
    // A palette without a view that takes typing leaves Tab to the application.
    if (keyViewLoop().empty() || !moveInKeyViewLoop(event))
        Responder::keyDown(event); // NOLINT(bugprone-parent-virtual-call): past the window's own keys
}

Platform::Responder* TAPalette::defaultNextResponder() const
{
    return &Platform::Application::shared();
}

} // namespace Tavon::Ardenix
