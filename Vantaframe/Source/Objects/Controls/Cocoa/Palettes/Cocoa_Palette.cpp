#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Palette.h"
#include "Vantaframe/Source/Layout/DockLayout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePlacement.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/PalettePushing.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Categories/View+VantaframeAdditions.h"
#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Palettes/TAPaletteController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/PaletteFrames.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAEnhanceablePaletteView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Palettes/TAPalette.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantaframe/Source/Objects/Utility/ScreenLimits.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::Rect;
using Platform::Size;
using Utility::Math::truncateToInt;

namespace {

const ObjectCreator<Palette> sCreator{"palette"};

constexpr DockStyle kVerticalSides = DockStyle::Left | DockStyle::Right;
constexpr DockStyle kHorizontalSides = DockStyle::Top | DockStyle::Bottom;

/// The first screen stands in for one that is not there.
Rect visibleFrameOf(std::size_t screen)
{
    const std::vector<Platform::Screen> screens = Platform::Screen::screens();
    return screens.empty() ? Rect() : screens[screen < screens.size() ? screen : 0].visibleFrame;
}

/// What the docks at the top and the bottom take from those at the sides, their frames included.
struct SideStrip {
    int top;
    int bottom;
};

SideStrip sideStrip()
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    ItemFactory::instance()->calculateDockingBounds(top, left, bottom, right);
    return {top, bottom};
}

} // namespace

Palette::Palette(IFrameworkObject* parent)
    : Framework::Palette(parent)
{
}

Palette::~Palette()
{
    if (!mWindow)
        return;
    mController->detach();
    mWindow->setDelegate({});
    mWindow->orderOut();
}

std::shared_ptr<TAPaletteView> Palette::paletteViewClass() const
{
    const Rect frame(0, 0, 1, 1);
    if (isDocked())
        return std::make_shared<TADockPaletteView>(frame);
    if (mWindowStyle.has(WindowStyle::Chromeless) && mWindowStyle.has(WindowStyle::Resize))
        return std::make_shared<TAResizablePaletteView>(frame);
    if (mWindowStyle.has(WindowStyle::Chromeless))
        return std::make_shared<TAChromelessPaletteView>(frame);
    if (mWindowStyle.has(WindowStyle::Horizontal))
        return std::make_shared<TAHorizontalPaletteView>(frame);
    if (isEnhanceable())
        return std::make_shared<TAEnhanceablePaletteView>(frame);
    return std::make_shared<TAPaletteView>(frame);
}

std::string Palette::fileThatPlacedIt() const
{
    const LayoutObject* node = getLayoutObject();
    if (!node || dynamic_cast<const PaletteLayout*>(node) || !valueOf(node->getAttributes(), "bounds").empty())
        return {};
    const std::string& path = valueOf(node->getAttributes(), "path");
    const NamedFile file = path.empty() ? NamedFile() : findResource("Framework/", path);
    return file ? std::string(file.path.GetUTF8()) : path;
}

void Palette::create()
{
    Framework::Palette::create();
    onParentSizeChanged();

    mController = std::make_shared<TAPaletteController>(this);
    mWindow = std::make_shared<TAPalette>(paletteViewClass());
    mWindow->setDelegate(mController);
    mWindow->setHasCloseButton(mWindowStyle.isClose() && !isDocked());
    mWindow->setAutohides(mWindowStyle.has(WindowStyle::AutoHide));
    mWindow->setHasFixedHeight(isSet(mHeight.minimum()) && mHeight.minimum() == mHeight.maximum());
    if (isDocked())
        mWindow->setLevel(Platform::WindowLevel::Docked);
    setUpFrameView(mWindow->nonClientView());
    mWindow->setNameForLog(nameForLog());
    setWindowFrame(windowFrame());
    mScreensObservation =
        Platform::NotificationCenter::defaultCenter().addObserver(Platform::kScreensDidChangeNotification, nullptr,
            [this](const Platform::Notification&) { keepOnTheScreens(); });
}

void Palette::setUpFrameView(TAPaletteView& frameView) const
{
    frameView.setCornerRadius(appCornerRadius());
    frameView.setPaletteGrabbersStartColor(
        getColor(Trait::PaletteGrabbersGradientStartColor, TAPaletteView::kDefaultGrabbersStartColor));
    frameView.setPaletteGrabbersEndColor(
        getColor(Trait::PaletteGrabbersGradientEndColor, TAPaletteView::kDefaultGrabbersEndColor));
    frameView.setPaletteBackground(Utility::Color::FromValue(mBackgroundColor.getValue()));
    frameView.setExtraPadding(mPalettePadding.getValue());
    frameView.setAcceptsDroppedPanels(supportsDragDrop());
    if (auto* dock = dynamic_cast<TADockPaletteView*>(&frameView))
        dock->setDockBackgroundColor(colorWithPixel(mDockBackgroundColor.getValue()));
}

void Palette::show()
{
    const auto alive = livenessToken();
    Framework::Palette::show();
    if (alive)
        orderIn();
}

void Palette::orderIn()
{
    // A listener may have hidden the palette again, and a stuck binding may never have let it show.
    if (!mWindow || !isVisible())
        return;
    // One that shows already and comes to the front, as after a drop, leaves the others in reach.
    const bool shown = !isDocked() && mWindow->isVisible();
    // A dock that a drop makes takes its side of the screen from the palettes there.
    const bool dockComes = isDocked() && !mWindow->isVisible() && ChangedByThePainter::isUnderWay();
    const auto inReach = shown ? palettesInReach() : std::set<const Platform::Window*>();
    if (mWindowStyle.has(WindowStyle::AutoHide) && !_AppServices()->isModal())
        mWindow->makeKeyAndOrderFront();
    else
        mWindow->orderFront();
    if (dockComes)
        pushAsideThoseCoveredBy(*mWindow, {});
    if (shown)
        placeThoseLeftOutOfReachBy(*mWindow, inReach);
    watchPressesElsewhere();
}

void Palette::watchPressesElsewhere()
{
    if (!mWindowStyle.has(WindowStyle::AutoHide) || !mWindow || !mWindow->isVisible()) {
        mPressElsewhere.cancel();
        return;
    }
    if (mPressElsewhere)
        return;
    const auto presses = Platform::eventMask(Platform::EventType::LeftMouseDown, Platform::EventType::RightMouseDown);
    mPressElsewhere = Platform::Application::shared().addLocalMonitor(presses, [this](const Platform::Event& press) {
        // A menu or an alert of the host's is no window of the program's, and a pop-up that the palette opens lies
        // above it; the press goes on where it was aimed.
        const auto window = press.window.lock();
        if (window && window->level() < mWindow->level() && isVisible())
            onLostFocus();
        return true;
    });
}

void Palette::hide()
{
    const auto window = mWindow;
    Framework::Palette::hide();
    if (!window)
        return;
    if (Platform::Window* parent = window->parentWindow())
        parent->removeChildWindow(*window);
    window->orderOut();
    mPressElsewhere.cancel();
}

void Palette::toggleAutoHide(const DataBinding::IDataSource* source)
{
    const auto* pinned = DataBinding::typedSource<bool>(source);
    if (!pinned)
        return;
    if (pinned->getValue()) {
        mWindowStyle = mWindowStyle.bits() & ~WindowStyle::AutoHide;
    } else {
        mWindowStyle = mWindowStyle.bits() | WindowStyle::AutoHide;
    }
    // The window follows, so that Escape puts away what a lost focus would, and a palette kept open lies among the
    // others rather than above them.
    if (mWindow && !isDocked())
        mWindow->setAutohides(!pinned->getValue());
    if (!pinned->getValue()) {
        orderIn();
        return;
    }
    watchPressesElsewhere();
    // Kept open where it came up, as over a dock whose button showed it, it would hide the dock's tabs and buttons for
    // good, where it hid them only for a moment.
    if (mWindow && !isDocked() && mWindow->isVisible() && liesOverABarOrADock(*mWindow))
        placeClearOfTheBars({this});
}

void Palette::invalidate()
{
    if (mWindow)
        mWindow->nonClientView().setNeedsDisplay();
}

bool Palette::flow(bool spread)
{
    const bool flowed = Framework::Palette::flow(spread);
    invalidate();
    return flowed;
}

void Palette::addChild(IFrameworkObject* child, std::size_t index)
{
    Object::addChild(child, index);
    addViewsOf(child, view());
}

void Palette::removeChild(IFrameworkObject* child)
{
    if (!child || child->getParentPtr() != this)
        return;
    removeViewsOf(child);
    Object::removeChild(child);
}

Platform::Window* Palette::window() const
{
    return mWindow.get();
}

Platform::View* Palette::view() const
{
    return mWindow ? mWindow->clientView() : nullptr;
}

void Palette::removeSelf()
{
    if (Platform::View* client = view())
        client->removeFromSuperview();
}

Rect Palette::windowFrame() const
{
    const Size padding = paletteViewPadding();
    const Size size{orZero(mWidth) + padding.width, orZero(mHeight) + padding.height};
    return {Platform::Point(orZero(mX), std::floor(visibleFrameOf(0).maxY() - orZero(mY) - size.height + 0.5)), size};
}

void Palette::moveAndSize(int x, int y, int width, int height)
{
    // The window, the palette with its frame, is no larger than a screen shows.
    const Utility::Point frame = getPadding();
    const auto shown = [](int length, int padding, ScreenAxis axis) {
        return isSet(length) ? std::min(length, largestShownLength(axis) - padding) : length;
    };
    Object::moveAndSize(
        x, y, shown(width, frame.x, ScreenAxis::Horizontal), shown(height, frame.y, ScreenAxis::Vertical));
    if (!mWindow)
        return;
    std::string name = nameForLog();
    const Rect next = TAPalette::constrainFrameRect(
        windowFrame(), std::nullopt, TAPalette::kVisibleShare, name, mWindow.get(), fileThatPlacedIt());
    const Rect before = mWindow->frame();
    const bool larger = next.width() > before.width() || next.height() > before.height();
    const bool grows = mWindow->isVisible() && larger;
    const auto inReach = grows && !isDocked() ? palettesInReach() : std::set<const Platform::Window*>();
    setWindowFrame(next);
    mWindow->setNameForLog(std::move(name));
    invalidate();
    if (isDocked() && (next.width() != before.width() || next.height() != before.height()))
        ChangedByThePainter::noteDockResized();
    // Also one that the host fills before it shows it, as it does a palette that it makes where an item was dropped.
    if (larger && !isDocked()) {
        const Rect made = mWindow->frame();
        keepClearOfTheDocks(*mWindow, before);
        if (isChosenByTheProgram() && mWindow->frame() != made)
            mMovedWhereItWasMade = true;
    }
    if (grows && (!isDocked() || ChangedByThePainter::isUnderWay()))
        pushAsideThoseCoveredBy(*mWindow, before);
    if (grows && !isDocked())
        placeThoseLeftOutOfReachBy(*mWindow, inReach);
}

void Palette::setWindowFrame(const Rect& frame)
{
    mFramedWithoutAScreen = Platform::Screen::screens().empty();
    mWindow->setFrame(frame);
}

Utility::Rect Palette::getGlobalRect() const
{
    return mWindow ? globalRect(mWindow->nonClientView()) : Utility::Rect();
}

Rect Palette::getClientViewNSRect() const
{
    return {paletteViewOrigin(), Size(orZero(mWidth), orZero(mHeight))};
}

Platform::Point Palette::paletteViewOrigin() const
{
    const Platform::Point origin = mWindow ? mWindow->nonClientView().paletteViewOrigin() : Platform::Point();
    return {origin.x + mPalettePadding.getValue(), origin.y};
}

Size Palette::paletteViewPadding() const
{
    const Size padding = mWindow ? mWindow->nonClientView().paletteViewPadding() : Size();
    return {padding.width + 2.0 * mPalettePadding.getValue(), padding.height};
}

int Palette::heightShownOnItsScreen() const
{
    // One that lies on no screen yet, as one of a layout saved on a taller screen, is put back on one: its frame, too,
    // must fit there, as it is made to fit the tallest.
    const auto screen = mWindow ? Platform::Screen::screenOfRect(mWindow->frame()) : std::nullopt;
    if (!screen)
        return Framework::Palette::heightShownOnItsScreen() - getPadding().y;
    return static_cast<int>(std::floor(screen->visibleFrame.height() - paletteViewPadding().height));
}

bool Palette::isValidSize(float width, float height) const
{
    const Size padding = paletteViewPadding();
    return Framework::Palette::isValidSize(
        width - static_cast<float>(padding.width), height - static_cast<float>(padding.height));
}

void Palette::setMinHeight(int height)
{
    Framework::Palette::setMinHeight(height);
    updateWindowLimits();
}

void Palette::setMaxHeight(int height)
{
    Framework::Palette::setMaxHeight(height);
    updateWindowLimits();
}

void Palette::setMinWidth(int width)
{
    Framework::Palette::setMinWidth(width);
    updateWindowLimits();
}

void Palette::setMaxWidth(int width)
{
    Framework::Palette::setMaxWidth(width);
    updateWindowLimits();
}

void Palette::updateWindowLimits()
{
    if (!mWindow)
        return;
    mWindow->setMinSize(minWindowSize());
    mWindow->setMaxSize(maxWindowSize());
}

void Palette::windowMoveCompleted()
{
    // Without a screen there is no top to measure from, and the model keeps its place for when one comes.
    if (!mWindow || Platform::Screen::screens().empty())
        return;
    // Moved since it was made, it is no longer where the program put it then.
    if (!isChosenByTheProgram())
        mMovedWhereItWasMade = false;
    // Rounded both ways, halves upwards, so that a window at whole points comes back where it was under a screen whose
    // top is at none, and one below the bottom edge too.
    mX = static_cast<int>(std::floor(mWindow->frame().x() + 0.5));
    mY = static_cast<int>(std::floor(visibleFrameOf(0).maxY() - mWindow->frame().maxY() + 0.5));
}

void Palette::windowResizeCompleted()
{
    if (!mWindow)
        return;
    const Size padding = paletteViewPadding();
    const int width = truncateToInt(mWindow->frame().width() - padding.width);
    const int height = truncateToInt(mWindow->frame().height() - padding.height);
    if (width == orZero(mWidth) && height == orZero(mHeight))
        return;

    mWidth = width;
    mHeight = height;
    view()->setFrame(getClientViewNSRect());
    flow(true);
}

Utility::Point Palette::getPadding() const
{
    const Size padding = paletteViewPadding();
    return {truncateToInt(padding.width), truncateToInt(padding.height)};
}

// The window is the model's size and its frame: a dock's frame, too, has to stay on the screen.
int Palette::dockSize(std::size_t screen, DockStyle side)
{
    const Rect visible = visibleFrameOf(screen);
    const Utility::Point frame = getPadding();
    if (side != DockStyle::Left && side != DockStyle::Right)
        return std::max(truncateToInt(visible.width()) - frame.x, 0);
    const SideStrip strip = sideStrip();
    return std::max(truncateToInt(visible.height()) - strip.top - strip.bottom - frame.y, 0);
}

Utility::Point Palette::dockOrigin(std::size_t, DockStyle side)
{
    const Rect visible = visibleFrameOf(0);
    const Utility::Point frame = getPadding();
    const int left = truncateToInt(visible.minX());
    switch (side) {
    case DockStyle::Top:
        return {left, 0};
    case DockStyle::Left:
        return {left, sideStrip().top};
    case DockStyle::Right:
        return {truncateToInt(visible.maxX()) - orZero(mWidth) - frame.x, sideStrip().top};
    case DockStyle::Bottom:
        return {left, truncateToInt(visible.height()) - orZero(mHeight) - frame.y};
    default:
        return {};
    }
}

bool Palette::isValidDockPosition(const DockStyle& side) const
{
    if (isEnhanced() || blockDocking())
        return false;
    const bool isHorizontalBar = mWindowStyle.has(WindowStyle::Bar) && mWindowStyle.has(WindowStyle::Horizontal);
    if (hasFlag(side, kVerticalSides))
        return !isHorizontalBar;
    return isHorizontalBar && hasFlag(side, kHorizontalSides);
}

TAEnhanceablePaletteView* Palette::getEnhanceablePaletteView() const
{
    return mWindow ? dynamic_cast<TAEnhanceablePaletteView*>(&mWindow->nonClientView()) : nullptr;
}

void Palette::setEnhanced(bool enhanced)
{
    const auto frameView = Platform::retain(getEnhanceablePaletteView());
    Framework::Palette::setEnhanced(enhanced);
    if (frameView)
        frameView->setEnhanced(enhanced);
}

void Palette::addGearButton(Object* button)
{
    const auto* adapter = dynamic_cast<ICocoaObject*>(button);
    if (auto* frameView = getEnhanceablePaletteView(); frameView && adapter) {
        const Size size(orZero(button->Width()), orZero(button->Height()));
        frameView->setContextMenuButtonView(Platform::retain(adapter->containerView()), size);
    }
}

void Palette::startRename()
{
    if (auto* frameView = getEnhanceablePaletteView())
        frameView->startRename();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
