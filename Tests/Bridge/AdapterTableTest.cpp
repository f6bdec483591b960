// Which elements the library knows, which adapter each builds, and how that adapter wires its view to its controller.

#include "Examples/Host/PlainWindow.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/ViewController.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_CheckBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_CustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_RadioButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Buttons/Cocoa_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorIndicator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorMixerControl.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorSwatchStrip.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Colour/Cocoa_ColorWheel.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_Divider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Containers/Cocoa_GroupBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_ActiveImage.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_ApplyLighting.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_BrushDabPreview.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_BrushTracker.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_EditGradient.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_PressureCurve.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_RGBCurve.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Images/Cocoa_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Images/Cocoa_StaticImage.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryCollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Libraries/Cocoa_RecentItemView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ChannelView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ComboBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ImageListView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ListBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_TreeView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/Cocoa_TabGroupControl.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_SearchBox.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Popups/Cocoa_WebView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Selectors/Cocoa_Selector.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_DropDownSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_LevelIndicator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_ModernSlider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_Slider.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_Label.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_MaskedEdit.h"

#include <concepts>
#include <functional>

namespace Tavon::Ardenix::Testing {
namespace {

namespace Cocoa = Framework::Cocoa;

class RegistryTest : public FrameworkTest {};

TEST_F(RegistryTest, HoldsEveryElementOfTheLanguageInNameOrderAndComparesNamesByteForByte)
{
    // In byte order, where a hyphen comes before any letter: "color-swatch-strip" stands before
    // "colormixer", and "palette" before "palette-background" because a prefix comes first. A new
    // element has to be entered at its sorted place.
    const std::vector<std::string> expected = {"active-image", "applylighting", "brushdabpreview", "brushtracker",
        "button", "channelview", "checkbox", "color-indicator", "color-swatch-strip", "colormixer", "colorset",
        "colorwheel", "combo", "container", "custom-pal-button", "dialog", "divider", "drop-down-slider",
        "editgradient", "extern", "flyout", "groupbox", "image-button", "imagelistview", "label", "layerview",
        "levelindicator", "librarycollectionview", "libraryview", "list", "masked-edit", "modernslider", "palette",
        "palette-background", "panel", "popup", "preset-control", "pressurecurve", "progress-dialog", "radio",
        "recent-items", "rgbcurve", "searchbox", "selector", "simple-button", "slider", "static-image", "tab-group",
        "temporal-palette", "tree", "webview"};
    std::vector<std::string> registered;
    // Collected in the registry's own order and not sorted here, so that the comparison below
    // checks the order as well as the names.
    for (const auto& [name, allocator] : Framework::ItemFactory::registry())
        registered.push_back(name);
    EXPECT_EQ(registered, expected);

    const auto& registry = Framework::ItemFactory::registry();
    Framework::AttributeMap noAttributes;
    // "Checkbox" differs from the registered "checkbox" in the case of one letter, and
    // "ardenix-ui" is not in the list at all. Neither may build anything.
    EXPECT_FALSE(factory().construct("Checkbox", nullptr, noAttributes));
    EXPECT_FALSE(factory().construct("ardenix-ui", nullptr, noAttributes));
    // Asked after the two failed lookups, which must not have added an entry for the unknown name,
    // as operator[] of a std::map would.
    EXPECT_EQ(registry.size(), expected.size());
}

/// What an adapter's view sends to its controller.
struct Wiring {
    // Each flag is true only where the view has such a slot and the slot leads to the adapter's
    // own controller. A slot that is empty or leads to another object counts as not wired.
    bool action = false;
    bool doubleAction = false;
    bool delegate = false;
    bool dataSource = false;

    // Compares every field, so a flag added here is checked at once; the printing below has to be
    // extended by hand.
    bool operator==(const Wiring&) const = default;
};

// GoogleTest finds this by the type's namespace and prints it when a comparison fails. Flags show
// as 0 or 1: the column `action` reads "{action 1, double action 0, delegate 0, data source 0}".
std::ostream& operator<<(std::ostream& out, const Wiring& wiring)
{
    return out << "{action " << wiring.action << ", double action " << wiring.doubleAction << ", delegate "
               << wiring.delegate << ", data source " << wiring.dataSource << "}";
}

/// What decides an adapter's shape besides its operations.
struct Shape {
    // Settled by the controller's type at compile time, not by the object that was built.
    bool viewFromController = false;
    bool inScrollView = false;
    // The adapter's view() is a direct subview of the view that it shows, as in a tab group, whose
    // children go into an inner view.
    bool contentView = false;

    bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape)
{
    return out << "{view from controller " << shape.viewFromController << ", in a scroll view " << shape.inScrollView
               << ", content view " << shape.contentView << "}";
}

// The controller is converted to the slot's type before the addresses are compared, since a base
// class may lie at another address than the whole object. Where the controller does not derive
// from the slot's type the cast would not compile, so that branch is left out and the answer is
// false. An empty slot is false too.
template <class Slot, class Controller>
bool isController(const std::shared_ptr<Slot>& slot, Controller* controller)
{
    if constexpr (std::is_base_of_v<Slot, Controller>)
        return slot && slot.get() == static_cast<Slot*>(controller);
    else
        return false;
}

// What inspect() found in one built element. The defaults also serve as the answer for an object
// of the wrong class: `built` stays false, and shape and wiring then mean nothing.
struct Seen {
    bool built = false;
    Shape shape;
    Wiring wiring;
    /// The view that a view controller supplies is the one that the adapter shows.
    bool suppliedViewShown = true;
};

using Inspect = std::function<Seen(Framework::IFrameworkObject*)>;

// The three types are deduced from the CallAdapter that the concrete adapter derives from, so one
// function reads them all. `View` is here the adapter's declared view type, while Platform::View
// is the general one.
template <class Model, class View, class Controller>
Seen inspect(Cocoa::CallAdapter<Model, View, Controller>& adapter)
{
    Seen seen;
    seen.built = true;
    Controller* controller = adapter.controller();
    Platform::View* outer = adapter.containerView();
    auto* scroll = dynamic_cast<Platform::ScrollView*>(outer);
    // Looks through a scroll view that was put around the control, but not through a control that
    // is itself the scroll view. For "list" the outer view is the scroll view and `shown` its
    // document view; for "checkbox" both are the same view.
    Platform::View* shown = scroll && outer != adapter.view() ? scroll->documentView() : outer;

    seen.shape.viewFromController = std::derived_from<Controller, Platform::ViewController>;
    seen.shape.inScrollView = shown != outer;
    // For "tab-group", view() is the inner view and its superview is `shown`, which gives true.
    // For "list", view() is expected to be `shown` itself, which gives false.
    seen.shape.contentView = adapter.view() != shown && adapter.view() && adapter.view()->superview() == shown;
    // Compiled only for view controllers; for the others the flag keeps its default of true, so
    // that the test can check it for every row.
    if constexpr (std::derived_from<Controller, Platform::ViewController>)
        seen.suppliedViewShown = controller && controller->view().get() == shown;

    // Where the shown view is not of the declared type there are no slots to read, and the wiring
    // stays all false. The shape found so far is still returned.
    auto* view = dynamic_cast<View*>(shown);
    if (!view)
        return seen;
    // The concept and the requires expressions below leave out slots that a view type does not
    // have. Their flags stay false, where a plain call would not compile for a type such as a
    // divider that lacks them.
    if constexpr (Cocoa::SendsAction<View>)
        seen.wiring.action = view->action() && view->action().target().get() == static_cast<void*>(controller);
    // The target is compared as a bare address, so it has to be the controller object itself. An
    // action without that target does not count.
    if constexpr (requires { view->doubleAction(); })
        seen.wiring.doubleAction =
            view->doubleAction() && view->doubleAction().target().get() == static_cast<void*>(controller);
    if constexpr (requires { view->delegate(); })
        seen.wiring.delegate = isController(view->delegate(), controller);
    if constexpr (requires { view->dataSource(); })
        seen.wiring.dataSource = isController(view->dataSource(), controller);
    return seen;
}

// One line of the table: how to read the built object, and what must be found. The reader is a
// std::function, so that rows for unrelated adapter types fit into one vector.
struct AdapterRow {
    std::string element;
    Inspect inspect;
    Shape shape;
    Wiring wiring;
};

/// The element must build exactly `Adapter`.
template <class Adapter>
AdapterRow row(std::string element, Shape shape, Wiring wiring)
{
    return {std::move(element),
        [](Framework::IFrameworkObject* object) {
            // The factory hands back only the general interface, so the cast is what ties an
            // element's name to its class. A null object fails it just as another class does.
            auto* adapter = dynamic_cast<Adapter*>(object);
            return adapter ? inspect(*adapter) : Seen{};
        },
        shape, wiring};
}

// The columns of the table.
constexpr Shape plain{};
// For adapters whose controller derives from Platform::ViewController. Such a row is also held to
// showing the very view that the controller supplies.
constexpr Shape supplied{.viewFromController = true};
constexpr Shape scrolled{.inScrollView = true};
constexpr Shape framing{.contentView = true};
constexpr Wiring none{};
// The flags not named are false and are compared as well: a row with this column fails if the
// view's delegate turns out to be the controller too.
constexpr Wiring action{.action = true};
constexpr Wiring delegate{.delegate = true};
constexpr Wiring actionAndDelegate{.action = true, .delegate = true};
// For views that both report to the controller and ask it for their content. "list" and "tree"
// write their wiring out in their rows, since their double action fits none of these columns.
constexpr Wiring delegateAndSource{.delegate = true, .dataSource = true};

/// A view that a controller supplies takes it as its delegate where it has room for one. A list's single click, and
/// an active image's, would reach an action that does nothing, and is therefore not wired; nor is a tree's delegate,
/// whose questions an outline of text rows never needs answered.
std::vector<AdapterRow> adapters()
{
    // The order of the rows does not matter, as each is built and deleted before the next. Of the
    // 51 registered names, ten have no row, among them "colorset", "dialog" and "palette"; here
    // they are checked by name only, in RegistryTest.
    return {
        row<Cocoa::CheckBox>("checkbox", plain, action),
        row<Cocoa::ComboBox>("combo", plain, action),
        row<Cocoa::GroupBox>("groupbox", plain, delegate),
        row<Cocoa::ImageButton>("image-button", plain, delegate),
        row<Cocoa::Label>("label", plain, delegate),
        row<Cocoa::MaskedEdit>("masked-edit", plain, delegate),
        row<Cocoa::Divider>("divider", plain, none),
        row<Cocoa::DropDownSlider>("drop-down-slider", supplied, delegate),
        row<Cocoa::Flyout>("flyout", plain, none),
        row<Cocoa::LevelIndicator>("levelindicator", supplied, none),
        row<Cocoa::ListBox>("list", scrolled, {.doubleAction = true, .delegate = true, .dataSource = true}),
        row<Cocoa::ModernSlider>("modernslider", supplied, delegate),
        row<Cocoa::Panel>("panel", plain, none),
        row<Cocoa::RadioButton>("radio", plain, action),
        row<Cocoa::SearchBox>("searchbox", supplied, none),
        row<Cocoa::SimpleButton>("simple-button", plain, action),
        row<Cocoa::SimpleButton>("button", plain, action),
        row<Cocoa::Slider>("slider", plain, action),
        row<Cocoa::StaticImage>("static-image", plain, action),
        row<Cocoa::TabGroupControl>("tab-group", framing, delegateAndSource),
        row<Cocoa::WebView>("webview", supplied, none),
        row<Cocoa::ActiveImage>("active-image", plain, delegate),
        row<Cocoa::ApplyLighting>("applylighting", supplied, delegate),
        row<Cocoa::BrushDabPreviewControl>("brushdabpreview", plain, delegateAndSource),
        row<Cocoa::BrushTracker>("brushtracker", plain, delegate),
        row<Cocoa::ChannelView>("channelview", supplied, none),
        row<Cocoa::ColorIndicator>("color-indicator", plain, delegate),
        row<Cocoa::ColorMixerControl>("colormixer", plain, delegateAndSource),
        row<Cocoa::ColorSwatchStrip>("color-swatch-strip", supplied, none),
        row<Cocoa::ColorWheel>("colorwheel", plain, delegate),
        row<Cocoa::CustomPaletteButton>("custom-pal-button", plain, delegate),
        row<Cocoa::EditGradient>("editgradient", supplied, delegate),
        row<Cocoa::ImageListView>("imagelistview", supplied, none),
        row<Cocoa::LayerView>("layerview", supplied, none),
        row<Cocoa::LibraryCollectionView>("librarycollectionview", supplied, none),
        row<Cocoa::LibraryView>("libraryview", supplied, delegate),
        row<Cocoa::PressureCurve>("pressurecurve", plain, delegate),
        row<Cocoa::RGBCurve>("rgbcurve", plain, delegate),
        row<Cocoa::RecentItemView>("recent-items", supplied, none),
        row<Cocoa::Selector>("selector", plain, actionAndDelegate),
        row<Cocoa::TreeView>("tree", scrolled, {.doubleAction = true, .dataSource = true}),
    };
}

class AdapterTableTest : public FrameworkTest {
protected:
    // GoogleTest makes a fresh fixture for each test, but within the table test all rows share
    // this one window, so every row has to leave it without children.
    Example::PlainWindow parent;
};

TEST_F(AdapterTableTest, EachElementBuildsItsAdapterWhichWiresItsViewAsItsKindRequires)
{
    const auto rows = adapters();
    // To be raised with each row added. A wrong count is reported without ending the test, so the
    // rows are still checked.
    EXPECT_EQ(rows.size(), 41u) << "forty adapters, one of them under two names";
    for (const auto& expected : rows) {
        // Names the element in every failure of this pass; without it the rows could not be told
        // apart, as they share the same checks.
        SCOPED_TRACE(expected.element);
        Framework::AttributeMap attributes{{"width", "120"}, {"height", "60"}};
        auto* object = factory().construct(expected.element, &parent, attributes);
        parent.open();
        user.settle();

        // Read only after the window has opened and settled, so that the wiring is seen as it
        // stands in use.
        const Seen seen = expected.inspect(object);
        // Ends the whole test, since the default shape and wiring of a wrong object would only add
        // misleading failures, or even match a row of `plain` and `none`.
        ASSERT_TRUE(seen.built) << "not the adapter of the table";
        EXPECT_EQ(seen.shape, expected.shape);
        EXPECT_EQ(seen.wiring, expected.wiring);
        EXPECT_TRUE(seen.suppliedViewShown);

        // The list is emptied before the first child is deleted, and the loop runs over the old
        // list. A destructor that takes its object out of the parent's list therefore cannot
        // disturb the loop.
        for (auto* child : std::exchange(parent.getChildren(), {}))
            delete child;
        user.settle();
    }
}

TEST_F(AdapterTableTest, ATabGroupPutsTheViewsOfItsChildrenIntoItsContentView)
{
    Framework::AttributeMap attributes{{"width", "200"}, {"height", "120"}};
    auto* tabGroup = dynamic_cast<Cocoa::TabGroupControl*>(factory().construct("tab-group", &parent, attributes));
    ASSERT_TRUE(tabGroup);
    Framework::AttributeMap labelAttributes{{"width", "80"}, {"height", "20"}};
    // The parent is the tab group and not the window, which is what should bring the label's view
    // into the inner view.
    auto* label = dynamic_cast<Cocoa::Label*>(factory().construct("label", tabGroup, labelAttributes));
    ASSERT_TRUE(label);
    parent.open();
    user.settle();

    Platform::View* content = tabGroup->view();
    ASSERT_TRUE(content);
    // Without this the checks below would prove little: if both were one view, a label placed
    // straight into the outer view would pass as well.
    EXPECT_NE(content, tabGroup->containerView());
    ASSERT_TRUE(label->containerView());
    EXPECT_EQ(label->containerView()->superview(), content);
    // The label's own answer has to agree with where its view really hangs, which the line above
    // reads from the view tree.
    EXPECT_EQ(label->superview(), content);

    // Only the window's direct children are listed here, so the label, whose parent is the tab
    // group, is not deleted by this loop itself.
    for (auto* child : std::exchange(parent.getChildren(), {}))
        delete child;
    user.settle();
}

} // namespace
} // namespace Tavon::Ardenix::Testing
