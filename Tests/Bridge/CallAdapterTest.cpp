// The adapter template, through a check box and through small adapters of each other shape that it takes.

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"

#include "Examples/Host/PlainWindow.h"
#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Delegation.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Public/NotificationMessages.h"
#include "Vantaframe/Source/CocoaBridge/TAObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"

#include <gmock/gmock.h>

#include <tuple>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::IFrameworkObject;
using Framework::Object;
using Framework::Cocoa::CallAdapter;
using Platform::Rect;
using Platform::View;

// The tests only compare which object the view holds as its delegate and data source, so neither
// type needs members.
struct RowsDelegate {};
struct RowsSource {};

struct RowsView : View,
                  Platform::HasAction<View>,
                  Platform::HasDelegate<RowsDelegate>,
                  Platform::HasDataSource<RowsSource> {
    void setDoubleAction(Platform::Action<View> action) { doubleAction = std::move(action); }
    // Ignores the width, so the document's height changes only when a test sets rowsHeight.
    double desiredHeightForWidth(double) const override { return rowsHeight; }
    // Keeps the height of each frame it is told of, in order, so a test can also see a frame that
    // a later one replaced.
    void frameDidChange() override { heights.push_back(frame().size.height); }

    Platform::Action<View> doubleAction;
    double rowsHeight = 80;
    std::vector<double> heights;
};

// Serves as delegate and data source in one. It declares performDoubleAction but no method for a
// plain action, and the wiring test relies on that difference.
struct RowsController : ControllerOf<Object>, RowsDelegate, RowsSource {
    using ControllerOf::ControllerOf;

    void performDoubleAction() { ++doubleActions; }

    int doubleActions = 0;
};

// The using declarations open the adapter's members to the tests, which look at the concrete view
// and the scroll view around it.
struct Rows : CallAdapter<Object, RowsView, RowsController> {
    explicit Rows(IFrameworkObject* parent)
        : CallAdapter(parent, true)
    {
    }

    using CallAdapter::mController;
    using CallAdapter::mScrollView;
    using CallAdapter::mView;
};

struct FramedView : View {
    FramedView() { addSubview(content); }
    View* contentView() const { return content.get(); }

    // The size is fractional to show how getClientRect gets whole numbers: 300.7 by 200.2 comes
    // out as 300 by 200, where rounding would give 301. The initializer runs before the
    // constructor body, so addSubview gets a finished view.
    std::shared_ptr<View> content = std::make_shared<View>(Rect{0, 0, 300.7, 200.2});
};
using Framed = CallAdapter<Object, FramedView, TAObjectController>;

// Takes its view from Platform::ViewController and does nothing to make it a RowsView.
struct SupplyingController : Platform::ViewController, ControllerOf<Object> {
    using ControllerOf::ControllerOf;
};

// A virtual base is built by the most derived class. Within Supplied the Object(parent) below is
// therefore skipped, and Supplied has to pass the parent to Object itself.
struct SharedBaseModel : virtual Object {
    explicit SharedBaseModel(IFrameworkObject* parent)
        : Object(parent)
    {
    }
};

struct Supplied : CallAdapter<SharedBaseModel, RowsView, SupplyingController> {
    explicit Supplied(IFrameworkObject* parent)
        : Object(parent)
        , CallAdapter(true, parent, false)
    {
    }
};

// Set onResign before the view gives up the keyboard, since calling an empty std::function throws.
// It runs inside the call that ends the edit, which lets a test delete objects at that very point.
struct KeyboardView : View {
    bool resignFirstResponder() override
    {
        onResign();
        return true;
    }

    std::function<void()> onResign;
};

class CallAdapterTest : public FrameworkTest {
protected:
    // Construction and create() are separate steps because create() reaches overrides such as
    // initializeControl, which a virtual call from a base constructor would miss. The adapter
    // lives on the heap and ends up among the parent's children.
    template <class Adapter>
    Adapter& add(IFrameworkObject& parent)
    {
        auto* adapter = new Adapter(&parent);
        adapter->create();
        return *adapter;
    }

    // Meant for direct children of the window. The child leaves the list before the delete, so the
    // window keeps no pointer to a deleted object.
    void destroy(Object& child)
    {
        window.getChildren().remove(&child);
        delete &child;
    }

    Example::PlainWindow window;
};

TEST_F(CallAdapterTest, PlacesTheViewFromTheTopLeftAndCountsAnUnsetSizeAsNone)
{
    auto& plain = add<CallAdapter<Object, View, TAObjectController>>(window);
    // The model counts y down from the top, the view up from the bottom, so the view's y is top -
    // (y + height). For y 20 that gives top - 20 without a height and top - 50 with a height of
    // 30.
    const double top = Example::PlainWindow::kFrame.size.height;

    plain.move(10, 20);
    EXPECT_EQ(plain.view()->frame(), Rect(10, top - 20, 0, 0));
    // The model keeps the mark for an unset size; only the view's frame takes it as zero.
    EXPECT_EQ(plain.getObjectRect().width, Utility::kNotSet);

    plain.moveAndSize({10, 20, 100, 30});
    EXPECT_EQ(plain.view()->frame(), Rect(10, top - 50, 100, 30));
}

TEST_F(CallAdapterTest, WorksBeforeItIsCreatedAndUnderAParentWithoutAView)
{
    Object model(nullptr);
    auto& rows = *new Rows(&model);
    // Until create() there is neither a view nor a controller, so these calls have to manage with
    // the model alone.
    rows.moveAndSize(1, 2, 30, 40);
    rows.hide();
    rows.setCaption(L"Early");
    rows.removeSelf();
    EXPECT_EQ(rows.containerView(), nullptr);
    EXPECT_EQ(rows.controller(), nullptr);

    rows.create();
    rows.moveAndSize(1, 2, 30, 40);
    EXPECT_EQ(rows.window(), nullptr);
    EXPECT_EQ(rows.containerView()->superview(), nullptr);
    // The parent offers no view to be placed in, so the frame stays empty although bounds were set
    // both before and after create().
    EXPECT_EQ(rows.containerView()->frame(), Rect());
    // The hide() made before create() still counts once there is a view.
    EXPECT_TRUE(rows.containerView()->isHidden());
}

TEST_F(CallAdapterTest, FitsTheDocumentBesideTheScrollerOnceThatShows)
{
    auto& rows = add<Rows>(window);
    EXPECT_EQ(rows.mScrollView->superview(), window.view());
    EXPECT_EQ(rows.mScrollView->documentView(), rows.view());

    rows.moveAndSize(0, 0, 100, 120);
    // The scroll view keeps 2 of the 100 in width. The height is the 80 that the rows ask for, not
    // the 120 that the adapter was given.
    EXPECT_EQ(rows.view()->frame(), Rect(0, 0, 98, 80));
    // The first layout sets the frame twice, once one point taller than wanted and then at 80.
    EXPECT_THAT(rows.mView->heights, ::testing::ElementsAre(81, 80));

    rows.mView->rowsHeight = 200;
    rows.updateBounds();
    EXPECT_THAT(rows.mView->heights, ::testing::ElementsAre(81, 80, 200));
    // Rows of 200 are taller than the 120 given, so a scroller now takes part of the width. The
    // width is checked after a second pass, which starts with the scroller already showing.
    rows.updateBounds();
    EXPECT_EQ(
        rows.view()->frame().size.width, 98 - TAScroller::scrollerWidthForControlSize(Platform::ControlSize::Small));
}

TEST_F(CallAdapterTest, TheScrollViewIsHiddenAndRemovedWithItsDocument)
{
    auto& rows = add<Rows>(window);
    rows.hide();
    EXPECT_TRUE(rows.mScrollView->isHidden());
    rows.show();
    // This looks at the document and at the scroll view around it, so show() must leave neither of
    // them hidden.
    EXPECT_FALSE(rows.view()->isHiddenOrHasHiddenAncestor());

    rows.removeSelf();
    EXPECT_TRUE(window.view()->subviews().empty());
    // Only the scroll view leaves the window; the document stays inside it.
    EXPECT_EQ(rows.mScrollView->documentView(), rows.view());
}

TEST_F(CallAdapterTest, WiresWhatTheControllerTakesAndCutsItAllWhenDestroyed)
{
    auto& rows = add<Rows>(window);
    // These copies outlive the adapter, so the state of the view and the controller can still be
    // read after the delete.
    const auto view = rows.mView;
    const auto controller = rows.mController;
    EXPECT_FALSE(view->action());
    EXPECT_TRUE(view->doubleAction.send(*view));
    EXPECT_EQ(controller->doubleActions, 1);
    EXPECT_EQ(view->delegate(), controller);
    EXPECT_EQ(view->dataSource(), controller);
    EXPECT_EQ(controller->frameworkObject(), &rows);

    destroy(rows);
    EXPECT_FALSE(view->doubleAction.send(*view));
    EXPECT_EQ(view->delegate(), nullptr);
    EXPECT_EQ(view->dataSource(), nullptr);
    // The controller is still alive here, so both of its links back to the adapter must be cleared
    // or they would dangle.
    EXPECT_EQ(controller->frameworkObject(), nullptr);
    EXPECT_EQ(controller->adapter(), nullptr);
    EXPECT_TRUE(window.view()->subviews().empty());
}

TEST_F(CallAdapterTest, TheViewIsSetUpWithItsCaptionBeforeItIsWiredAndInserted)
{
    struct Watched : CallAdapter<Object, Platform::Button, TAObjectController> {
        using CallAdapter::CallAdapter;

        void initializeControl() override
        {
            seen = {mView->title().utf8(), static_cast<bool>(mView->action()), mView->superview() != nullptr};
        }

        std::tuple<std::string, bool, bool> seen;
    };

    // Not made with add(), because the caption has to be set before create() to show that it is on
    // the button by the time initializeControl runs.
    auto& watched = *new Watched(&window);
    watched.setCaption(L"Snap");
    watched.create();
    EXPECT_EQ(watched.seen, std::tuple("Snap", false, false));
    EXPECT_EQ(watched.view()->superview(), window.view());
    EXPECT_EQ(watched.view()->frame(), Rect());
    EXPECT_FALSE(watched.view()->isHidden());
}

TEST_F(CallAdapterTest, LeavesAloneWhatTheViewAlreadyHas)
{
    struct WiredRows : Rows {
        using Rows::Rows;

        void initializeControl() override
        {
            // A plain action set here also keeps performDoubleAction from being attached. With the
            // delegate taken as well, the controller is left to supply only the data source.
            mView->setAction([] {});
            mView->setDelegate(ownDelegate);
        }

        std::shared_ptr<RowsDelegate> ownDelegate = std::make_shared<RowsDelegate>();
    };

    auto& rows = add<WiredRows>(window);
    EXPECT_FALSE(rows.mView->doubleAction);
    EXPECT_EQ(rows.mView->delegate(), rows.ownDelegate);
    EXPECT_EQ(rows.mView->dataSource(), rows.mController);
}

TEST_F(CallAdapterTest, ChildrenAreAppendedAndGoIntoTheContentView)
{
    auto& framed = add<Framed>(window);
    EXPECT_EQ(framed.getClientRect(), Utility::Rect(0, 0, 300, 200));

    auto& first = add<Rows>(framed);
    // For a view with a contentView(), view() is that inner view and containerView() is the
    // FramedView around it.
    EXPECT_EQ(first.containerView()->superview(), framed.view());
    EXPECT_EQ(first.window(), window.window());
    auto* second = new Object(nullptr);
    // Despite the index 0, the child lands at the end of the list.
    framed.addChild(second, 0);
    EXPECT_EQ(framed.getChildren().back(), second);

    framed.removeChild(&first);
    EXPECT_TRUE(framed.view()->subviews().empty());
    // removeChild took the view out but left the object alive, so the test has to delete it.
    delete &first;

    framed.removeSelf();
    EXPECT_TRUE(window.view()->subviews().empty());
    EXPECT_EQ(framed.view()->superview(), framed.containerView());
}

TEST_F(CallAdapterTest, AViewControllerSuppliesAViewOfAnyClass)
{
    auto& supplied = add<Supplied>(window);
    EXPECT_EQ(supplied.view(), supplied.controller()->view().get());
    EXPECT_EQ(supplied.view()->superview(), window.view());
    // Supplied passes the parent both to Object and to CallAdapter, yet it must be listed as a
    // child only once.
    EXPECT_EQ(window.getChildren().size(), 1u);

    supplied.hide();
    EXPECT_TRUE(supplied.view()->isHidden());
}

TEST_F(CallAdapterTest, HidingEndsAnyEditInTheWindowEvenIfThatDeletesTheControl)
{
    auto& framed = add<Framed>(window);
    const auto edited = std::make_shared<KeyboardView>();
    // This deletes the adapter while its own hide() is still running, so hide() must not touch the
    // adapter once the edit has ended. The test itself reads only the window afterwards.
    edited->onResign = [&] { destroy(framed); };
    // The edited view sits beside the adapter's view, not inside it, so hiding has to end edits
    // elsewhere in the window too.
    window.view()->addSubview(edited);
    window.window()->makeFirstResponder(edited.get());

    framed.hide();
    EXPECT_TRUE(window.getChildren().empty());
}

TEST_F(CallAdapterTest, TheFourCommonStatesFollowTheHostsSources)
{
    auto& caption = host.addSource("caption", L"Snap");
    auto& tip = host.addSource("tip", L"Snaps to the grid");
    auto& shown = host.addSource("shown", true);
    auto& busy = host.addSource("busy", false);
    auto& ui = show(R"(<checkbox id="box" caption="data-source:caption" tool-tip="data-source:tip"
                                 visible="data-source:shown" enabled="data-source:!busy" control-size="small"/>)");
    const auto& box = ui.view<Platform::Button>("box");
    EXPECT_EQ(box.title(), "Snap");
    EXPECT_EQ(user.toolTipAt(box), "Snaps to the grid");
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.controlSize(), Platform::ControlSize::Small);

    // Empty text has to reach the view as well, in place of the text shown before.
    caption.setValue(L"", nullptr);
    tip.setValue(L"", nullptr);
    shown.setValue(false, nullptr);
    busy.setValue(true, nullptr);
    EXPECT_EQ(box.title(), "");
    EXPECT_EQ(box.toolTip(), "");
    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(box.isEnabled());

    // These calls also write back to the sources. As enabled is bound to !busy, enabling the box
    // sets busy to false.
    ui["box"].show();
    ui["box"].enable();
    EXPECT_TRUE(shown.getValue());
    EXPECT_FALSE(busy.getValue());
}

// The model stays disabled for a modal dialog whatever the host asks meanwhile, and so does the view.
TEST_F(CallAdapterTest, TheViewFollowsTheModelsStateAfterEveryStateCall)
{
    auto& snap = host.addSource("snap", false);
    auto& allowed = host.addSource("allowed", true);
    auto& ui = show(R"(<checkbox id="box" caption="Snap" data-source="snap" enabled="data-source:allowed"/>)");
    const auto& box = ui.view<Platform::Button>("box");

    ui.root().notify(Framework::Messages::kShowModalDialog);
    // The last call has to be enable, since the box is expected to be enabled again when the
    // dialog closes. The click shows that the box also ignores input, beyond reporting itself
    // disabled.
    for (const auto& call : {&Framework::IFrameworkObject::enable, &Framework::IFrameworkObject::disable,
             &Framework::IFrameworkObject::enable}) {
        (ui["box"].*call)();
        EXPECT_FALSE(ui["box"].isEnabled());
        EXPECT_FALSE(box.isEnabled());
        user.click(ui["box"]);
        EXPECT_FALSE(snap.getValue());
    }

    ui.root().notify(Framework::Messages::kCloseModalDialog);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(allowed.getValue());
    user.click(ui["box"]);
    EXPECT_TRUE(snap.getValue());
}

// Without a source the model stays invisible and disabled, and post-creation makes the view so; a later call still
// shows or enables the view, though never against a modal dialog.
TEST_F(CallAdapterTest, AStateWhoseSourceIsMissingShowsWhatTheCallAsks)
{
    // Negation does not turn a missing source into true: "!gone" disables the box just as "gone"
    // hides it.
    auto& ui = show(R"(<checkbox id="box" caption="Snap" visible="data-source:gone" enabled="data-source:!gone"/>)");
    const auto& box = ui.view<Platform::Button>("box");
    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(box.isEnabled());

    ui["box"].show();
    ui["box"].enable();
    EXPECT_FALSE(box.isHidden());
    EXPECT_TRUE(box.isEnabled());
    EXPECT_FALSE(ui["box"].isVisible());
    EXPECT_FALSE(ui["box"].isEnabled());

    ui["box"].hide();
    EXPECT_TRUE(box.isHidden());
    ui.root().notify(Framework::Messages::kShowModalDialog);
    ui["box"].enable();
    EXPECT_FALSE(box.isEnabled());
}

TEST_F(CallAdapterTest, TheViewShowsTheToolTipThatTheModelMadeOfTheText)
{
    uiFiles.makeFolder("ToolTips");
    // The expected path comes from the host's own lookup, so the test does not depend on where the
    // folder lies.
    const std::wstring folder = host.resolveImagePath(std::string("ToolTips"));
    auto& ui = show(R"(<checkbox id="box" caption="Snap"/>)");

    ui["box"].setTooltip(L"%ToolTips%/snap.png");
    EXPECT_EQ(ui.view("box").toolTip(), Platform::String(folder + L"/snap.png"));
}

TEST_F(CallAdapterTest, APlainViewsToolTipFollowsItsTextAndItsSize)
{
    auto& plain = add<CallAdapter<Object, TAView, TAObjectController>>(window);
    plain.moveAndSize(10, 10, 20, 20);
    plain.setTooltip(L"Old");
    window.open();

    plain.setTooltip(L"New");
    plain.moveAndSize(10, 10, 200, 20);
    // The point at 190 lies beyond the first width of 20 and inside the new one of 200, so the
    // tip's area must have grown with the view.
    EXPECT_EQ(user.toolTipAt({plain, {190, 10}}), "New");
}

TEST(BindableObjectTest, KeepsValuesByKeyUntilTheyAreEmptied)
{
    TABindableObject object;
    object.setBoundValue(3, "count");
    EXPECT_EQ(std::any_cast<int>(object.boundValueForKey("count")), 3);

    // An empty std::any removes the entry instead of being stored under the key, so userData()
    // ends up empty too.
    object.setBoundValue({}, "count");
    EXPECT_FALSE(object.boundValueForKey("count").has_value());
    EXPECT_TRUE(object.userData().empty());
}

} // namespace
} // namespace Tavon::Ardenix::Testing
