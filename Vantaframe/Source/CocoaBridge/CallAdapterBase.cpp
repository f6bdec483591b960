/*
 * Carries a control's view through its life on behalf of CallAdapter. On create() the view is
 * bound to the properties in mBindable, then sized, wrapped in a scroll view if asked, and added
 * to the parent's view. Later changes to the model reach it through those properties, while
 * frames, menus and redraws are applied to it directly. Destruction undoes the bindings before the
 * view is let go.
 */
#include "Vantaframe/Source/CocoaBridge/CallAdapterBase.h"

#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Menus/Menu.h"
#include "Platform/Views/Window.h"
#include "Vantaframe/Source/Categories/Control+VantaframeAdditions.h"
#include "Vantaframe/Source/CocoaBridge/CocoaTree.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantaframe/Source/Objects/Menus/Cocoa/Cocoa_Menu.h"
#include "Vantaframe/Source/Objects/Object.h"
#include "Vantaframe/Source/Objects/Utility/Lengths.h"
#include "Vantakit/Source/Mac/Categories/CocoaGeometry.h"

namespace Tavon::Ardenix::Framework::Cocoa {

using Platform::ViewBinding;

namespace {

// Used both to set the scroller up and to work out the width that it takes from the document.
constexpr auto kScrollerSize = Platform::ControlSize::Small;
/// Both sides together.
constexpr double kScrollViewBorders = 2;

std::shared_ptr<TAScrollView> createScrollView()
{
    // A placeholder size; placeView() sets the real frame.
    auto scrollView = std::make_shared<TAScrollView>(Platform::Rect{0, 0, 1, 1});
    scrollView->setContentView(std::make_shared<TAClipView>());
    scrollView->setBorderType(Platform::BorderType::BezelBorder);
    scrollView->setHasVerticalScroller(true);
    scrollView->setAutohidesScrollers(true);
    scrollView->setHorizontalScroller(std::make_shared<TAScroller>());
    scrollView->setVerticalScroller(std::make_shared<TAScroller>());
    // Has to follow setVerticalScroller(), or the size would go to the scroller that is being
    // replaced.
    scrollView->verticalScroller()->setControlSize(kScrollerSize);
    return scrollView;
}

/// A binding that the view has made for itself stays.
template <typename T>
void bindUnlessBound(Platform::View& view, ViewBinding binding, Platform::Property<T>& property)
{
    if (!view.isBound(binding))
        view.bind(binding, property);
}

} // namespace

// CallAdapter lists its model before this base, so the model is constructed earlier and destroyed
// later than the reference to it.
CallAdapterBase::CallAdapterBase(Object& model, bool inScrollView)
    : mInScrollView(inScrollView)
    , mModel(model)
{
}

CallAdapterBase::~CallAdapterBase() = default;

Platform::Window* CallAdapterBase::window() const
{
    return windowOfParent(mModel);
}

Platform::View* CallAdapterBase::superview() const
{
    return viewOfParent(mModel);
}

Platform::View* CallAdapterBase::containerView() const
{
    // The scroll view, once there is one, is what sits in the parent and takes the frame; the
    // adapted view is then only its document. Null before create().
    return mScrollView ? mScrollView.get() : mAdaptedView.get();
}

void CallAdapterBase::removeSelf()
{
    // Leaving the window can end an edit, and what that sets off can delete the control.
    if (const auto outermost = Platform::retain(containerView()))
        outermost->removeFromSuperview();
}

void CallAdapterBase::prepareView()
{
    addBindings();
    // Handing the model its own text back runs the adapter's setter, which publishes it to the
    // properties just bound.
    mModel.setCaption(mModel.caption());
    mModel.setTooltip(mModel.toolTip());
    initializeControl();
}

void CallAdapterBase::installView()
{
    // initializeControl() has run by now, so an adapter can still claim its own font there.
    if (auto* control = dynamic_cast<Platform::Control*>(mAdaptedView.get()); control && !mCustomFontSize)
        setFrameworkObjectControlSize(*control, mModel.getControlSize());

    if (mInScrollView) {
        mScrollView = createScrollView();
        // The scroll view needs the binding as well, or its border would stay visible around a
        // hidden document.
        mScrollView->bind(ViewBinding::Hidden, mBindable.hidden);
        mAdaptedView->setFrameOrigin({});
        mScrollView->setDocumentView(mAdaptedView);
    }
    if (Platform::View* parentView = superview())
        parentView->addSubview(mScrollView ? mScrollView : mAdaptedView);

    mModel.applyEnabledState();
    // Works in either state: if the control has ended up disabled, the menu is stored for later
    // instead of shown.
    setupContextMenu();
}

void CallAdapterBase::uninstallView()
{
    // Without create() there is nothing to undo.
    if (!mAdaptedView)
        return;
    // Cleared while the binding still stands, so that the change reaches the view.
    mBindable.tooltip.set({});
    removeBindings();
    // Naming the class avoids a virtual call, as this runs from the destructor, when any further
    // derived adapter is already gone. It reads mAdaptedView, so the reset must come after it.
    CallAdapterBase::removeSelf();

    // The view of a view controller is let go of before that controller is.
    mAdaptedView.reset();
}

void CallAdapterBase::addBindings()
{
    bindUnlessBound(*mAdaptedView, ViewBinding::Title, mBindable.title);
    bindUnlessBound(*mAdaptedView, ViewBinding::ToolTip, mBindable.tooltip);
    bindUnlessBound(*mAdaptedView, ViewBinding::Hidden, mBindable.hidden);
    bindUnlessBound(*mAdaptedView, ViewBinding::Enabled, mBindable.enabled);
}

void CallAdapterBase::removeBindings()
{
    for (const auto binding : {ViewBinding::Title, ViewBinding::ToolTip, ViewBinding::Hidden, ViewBinding::Enabled})
        mAdaptedView->unbind(binding);
}

// The view shows what the model has made of a text, which need not be what it was given.

void CallAdapterBase::publishCaption()
{
    mBindable.title.set(mModel.caption());
}

void CallAdapterBase::publishTooltip()
{
    mBindable.tooltip.set(mModel.toolTip());
}

void CallAdapterBase::setupContextMenu()
{
    if (auto menu = platformMenuOf(mModel.contextMenu()); menu && mAdaptedView) {
        if (mWithheldMenu)
            mWithheldMenu = std::move(menu);
        else
            mAdaptedView->setMenu(std::move(menu));
    }
}

std::shared_ptr<Platform::Menu> CallAdapterBase::menuWhileEnabled() const
{
    // An engaged optional may hold null: the control is disabled and its view had no menu. That
    // differs from nullopt, where nothing is withheld.
    if (mWithheldMenu)
        return *mWithheldMenu;
    return mAdaptedView ? mAdaptedView->menu() : nullptr;
}

void CallAdapterBase::withholdMenuWhileDisabled()
{
    if (!mAdaptedView)
        return;
    // A menu without items shows nothing, and ends the click at the view.
    static const auto sNoMenu = std::make_shared<Platform::Menu>();
    // Testing mWithheldMenu keeps a second disable() from storing the empty menu as if it were the
    // view's own.
    if (!mBindable.enabled.get() && !mWithheldMenu) {
        mWithheldMenu = mAdaptedView->menu();
        mAdaptedView->setMenu(sNoMenu);
    } else if (mBindable.enabled.get() && mWithheldMenu) {
        mAdaptedView->setMenu(*std::exchange(mWithheldMenu, std::nullopt));
    }
}

void CallAdapterBase::endEditingInWindow()
{
    // Whichever control has the keyboard gives it up, so that its edit is committed before the layout changes.
    if (const auto viewWindow = Platform::retain(mAdaptedView ? mAdaptedView->window() : nullptr))
        viewWindow->makeFirstResponder(nullptr);
}

void CallAdapterBase::placeView()
{
    // Without a superview there are no coordinates to translate into, and the view gets an empty
    // frame.
    mFrame = {};
    if (const Platform::View* parentView = superview()) {
        const Utility::Point place = mModel.getLocationRelativeToObject(mModel.getParentPtr());
        mFrame = translatedRectWithX(
            *parentView, orZero(place.x), orZero(place.y), orZero(mModel.Width()), orZero(mModel.Height()));
    }

    if (Platform::View* outermost = containerView())
        outermost->setFrame(mFrame);
    // Comes after setFrame(), because the document's width is derived from the scroll view's new
    // bounds.
    if (mScrollView)
        fitDocumentToScrollView();
    mModel.invalidate();
}

void CallAdapterBase::fitDocumentToScrollView()
{
    // Width left for the document: a scroll view 200 wide with a visible scroller of 11 leaves 200
    // - 11 - 2 = 187. A hidden scroller takes nothing.
    double width = mScrollView->bounds().size.width;
    if (const Platform::View* scroller = mScrollView->verticalScroller(); scroller && !scroller->isHidden())
        width -= Platform::Scroller::scrollerWidthForControlSize(kScrollerSize);
    if (mScrollView->borderType() != Platform::BorderType::NoBorder)
        width -= kScrollViewBorders;

    // An unchanged frame tells nobody. The detour has a document that fits lay itself out again in any case.
    const double height = mAdaptedView->desiredHeightForWidth(width);
    // In a frame 100 high, a document of 60 is set to 61 and then to 60, so at least one of the
    // two calls is a change. One of 150 is set once.
    if (mFrame.size.height >= height)
        mAdaptedView->setFrame({0, 0, width, height + 1});
    mAdaptedView->setFrame({0, 0, width, height});
}

void CallAdapterBase::redrawViews()
{
    // Both views are null until create(), and a model may be invalidated before that.
    if (mScrollView)
        mScrollView->setNeedsDisplay();
    if (mAdaptedView)
        mAdaptedView->setNeedsDisplay();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
