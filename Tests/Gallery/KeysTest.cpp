// The keys of the gallery's palettes as a painter uses them: Tab round the views that take typing, Escape to give an
// edit up, and a field that shows what its source holds once its edit has ended.
#include "DataBinding/Client/TypedDataSource.h"
#include "Platform/Qt/Views/Widgets.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/ScrollView.h"
#include "Platform/Views/Controls/SearchField.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/Popups.h"
#include "Tests/Support/User.h"
#include "Tests/Support/ViewTree.h"
#include "Tests/Support/WorkspaceInvariants.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IDialog.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutManager.h"
#include "Vantaframe/Source/Layout/PaletteLayout.h"
#include "Vantaframe/Source/Layout/PanelLayout.h"
#include "Vantaframe/Source/Layout/TabGroupLayout.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Editors/TAEditGradientView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATreeView.h"
#include "Vantaframe/Source/Objects/Controls/Colour/Base_ColorSet.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_PresetControl.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QMenuBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tavon::Ardenix::Testing {

namespace {

constexpr std::pair<const char*, const char*> kPanels[] = {{"Lists", "lists-panel"}, {"Libraries", "libraries-panel"},
    {"Layers", "layers-panel"}, {"Collection", "collection-panel"}, {"Sliders", "sliders-panel"},
    {"Popups", "popups-panel"}, {"Selectors", "selectors-panel"}, {"Editors", "editors-panel"},
    {"Colour", "colour-panel"}, {"Workspace", "workspace-panel"}};

/// The objects under `object` that show a field that takes typing, with their fields.
using FieldObjects = std::vector<std::pair<Framework::IFrameworkObject*, Platform::TextField*>>;
void collectFieldObjects(Framework::IFrameworkObject& object, FieldObjects& found)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&object);
    if (auto* field = shown ? dynamic_cast<Platform::TextField*>(shown->view()) : nullptr;
        field && field->isEditable() && !field->isHiddenOrHasHiddenAncestor())
        found.emplace_back(&object, field);
    for (auto* child : object.getChildren())
        collectFieldObjects(*child, found);
}

void collectFields(Framework::IFrameworkObject& object, std::vector<Platform::TextField*>& fields)
{
    FieldObjects found;
    collectFieldObjects(object, found);
    for (const auto& [owner, field] : found)
        fields.push_back(field);
}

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

std::string describe(const Platform::Responder* responder)
{
    const auto* view = dynamic_cast<const Platform::View*>(responder);
    if (!view)
        return "no view";
    const Platform::Rect frame = view->convertRectToView(view->bounds(), nullptr);
    return std::string(typeid(*view).name()) + " at " + std::to_string(frame.minX()) + ", "
        + std::to_string(frame.minY());
}

class GalleryKeysTest : public GalleryTest {
protected:
    GalleryKeysTest()
    {
        for (const auto& [panel, command] : kPanels)
            showPanel(command);
        user.settle();
    }

    std::vector<Platform::TextField*> fieldsOfThePanels()
    {
        std::vector<Platform::TextField*> fields;
        for (const auto& [panel, command] : kPanels) {
            if (auto* found = gallery.framework().ItemFactory()->findObjectById(panel))
                collectFields(*found, fields);
        }
        return fields;
    }

    template <class T>
    DataBinding::TypedDataSource<T>& source(const char* name)
    {
        return *DataBinding::typedSource<T>(gallery.host().getDataSource(std::string(name), false));
    }

    /// Calls `check` with the window of each panel of each palette and dock of both stock layouts, with that panel in
    /// front, and with the panel, where its window has views that take typing.
    void forEachPanelOfBothStockLayouts(
        const std::function<void(Platform::Window&, Framework::IFrameworkObject&)>& check,
        const std::vector<std::size_t>& only = {0, 1})
    {
        auto& layouts = *Framework::LayoutManager::instance();
        const auto stock = layouts.getStockLayoutList();
        ASSERT_EQ(stock.size(), 2u);
        for (const std::size_t layout : only) {
            layouts.loadDefaultLayout(layout);
            user.settle();
            for (auto* node : layouts.tree().palettesAndDocks()) {
                for (auto* group :
                    node->isVisible() ? node->getVisibleTabGroups() : std::vector<Framework::TabGroupLayout*>{}) {
                    for (auto* panel : group->getVisibleTabs()) {
                        SCOPED_TRACE(w_to_utf8(std::next(stock.begin(), static_cast<std::ptrdiff_t>(layout))->first)
                            + ", " + panel->getTag());
                        group->setCollapsed(false);
                        group->setActiveTab(panel);
                        user.settle();
                        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(node->getPalette());
                        Platform::Window* window = shown ? shown->window() : nullptr;
                        const auto* content = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panel->getPanel());
                        if (!window || !window->isVisible() || !content || !content->view())
                            continue;
                        // As the painter brings it to the front, where the layout alone does not show it.
                        if (content->view()->isHiddenOrHasHiddenAncestor()) {
                            user.click(Spot(tabOf(*panel)));
                            user.settle();
                        }
                        EXPECT_FALSE(content->view()->isHiddenOrHasHiddenAncestor());
                        if (window->keyViewLoop().empty())
                            continue;
                        window->orderFront();
                        window->makeKeyWindow();
                        window->makeFirstResponder(nullptr);
                        check(*window, *panel->getPanel());
                        window->makeFirstResponder(nullptr);
                    }
                }
            }
        }
    }

    /// In each panel of the stock layout, one test a layout: a list that Tab reaches says at once that it has the
    /// keyboard, as every other view that Tab reaches does.
    void expectEveryViewThatTabReachesToShowThatItHasTheKeyboard(std::size_t layout);

    /// Gives the field the keyboard as a click does, and has what it shows replaced by what is typed.
    void retype(Platform::TextField& field, const Platform::String& text)
    {
        user.click(Spot(field));
        user.pressKey(u'a', Platform::kCommandKeyMask);
        user.type(text);
    }

    User user;
};

} // namespace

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

// Escape gives up what was typed into any field, which shows what it showed before and writes nothing. Once an edit
// has ended, by Tab or by a click in another window, every field of a source shows what the source holds.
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

// The field keeps the keyboard, as the platform's fields do: what is typed next goes into it, and Tab goes on from it
// to the next view that takes typing. So it is for every kind of field, the preset's name among them.
TEST_F(GalleryKeysTest, EscapeGivesUpAnEditAndAnEndedEditLeavesEveryFieldShowingItsSource)
{
    const auto giveUp = [&](Platform::TextField& field, const Platform::String& before) {
        user.pressKey(Platform::KeyCharacter::Escape);
        // The search box first closes its results.
        if (dynamic_cast<Platform::SearchField*>(&field) && field.stringValue() != before)
            user.pressKey(Platform::KeyCharacter::Escape);
    };
    const auto giveUpEach = [&](const std::vector<Platform::TextField*>& fields) {
        for (Platform::TextField* field : fields) {
            const Platform::String before = field->stringValue();
            SCOPED_TRACE(describe(field) + " showing " + before.utf8());
            retype(*field, "Wet ink 33");
            ASSERT_TRUE(field->currentEditor());
            giveUp(*field, before);
            EXPECT_EQ(field->stringValue(), before);
            Platform::Window& window = *field->window();
            EXPECT_EQ(window.firstResponder(), field) << "with " << describe(window.firstResponder());
            EXPECT_TRUE(field->currentEditor());

            user.type("7");
            EXPECT_EQ(field->stringValue(), "7");
            giveUp(*field, before);
            EXPECT_EQ(field->stringValue(), before);

            const std::vector<Platform::View*> loop = window.keyViewLoop();
            const auto at = std::ranges::find(loop, field);
            ASSERT_NE(at, loop.end());
            const std::string next = describe(std::next(at) == loop.end() ? loop.front() : *std::next(at));
            user.pressKey(Platform::KeyCharacter::Tab);
            EXPECT_EQ(describe(window.firstResponder()), next);
            window.makeFirstResponder(nullptr);
        }
    };
    const std::vector<Platform::TextField*> fields = fieldsOfThePanels();
    ASSERT_GE(fields.size(), 5u);
    giveUpEach(fields);

    EXPECT_EQ(source<std::wstring>("stroke-name").getValue(), L"Soft chalk");

    // The three fields of the opacity, one with each slider.
    auto& opacity = source<float>("stroke-opacity");
    std::vector<Platform::TextField*> percents;
    for (Platform::TextField* field : fields) {
        if (field->stringValue().utf8().ends_with("%"))
            percents.push_back(field);
    }
    ASSERT_EQ(percents.size(), 3u);
    const auto showTheSource = [&](const char* how) {
        for (const Platform::TextField* field : percents)
            EXPECT_EQ(field->stringValue(), percents.back()->stringValue()) << how;
        EXPECT_FALSE(percents.front()->currentEditor()) << how;
    };
    retype(*percents.front(), "33");
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_NEAR(opacity.getValue(), 0.33, 1e-4);
    showTheSource("after Tab");
    retype(*percents.front(), "abc");
    user.pressKey(Platform::KeyCharacter::Tab);
    EXPECT_NEAR(opacity.getValue(), 0.33, 1e-4);
    showTheSource("after a text that is no number");
    retype(*percents.front(), "45");
    // Where no palette covers the main window.
    Platform::Point canvas = gallery.mainWindow().frame().center();
    while (Platform::Application::shared().windowAtPoint(canvas) != &gallery.mainWindow() && canvas.y > 0)
        canvas.y -= 10;
    user.click(Spot(canvas));
    EXPECT_NEAR(opacity.getValue(), 0.45, 1e-4);
    showTheSource("after a click on the main window");

    const std::unique_ptr<Framework::IDialog> naming{
        gallery.framework().ItemFactory()->loadDialog(L"Presets/Add Preset", false)};
    ASSERT_TRUE(naming);
    naming->doNonModal(nullptr, nullptr);
    user.settle();
    std::vector<Platform::TextField*> name;
    collectFields(*naming, name);
    ASSERT_EQ(name.size(), 1u);
    giveUpEach(name);
    naming->hide();
}

// A name is typed from the left, in the dialog that names a preset as in the input box, as in the Stroke panel. The
// masked edit itself centres its text unless told otherwise.
TEST_F(GalleryKeysTest, TheFieldsOfTheDialogsThatAskForANameShowItFromTheLeft)
{
    for (const wchar_t* name : {L"Presets/Add Preset", L"InputBox"}) {
        const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(name, false)};
        ASSERT_TRUE(dialog);
        std::vector<Platform::TextField*> fields;
        collectFields(*dialog, fields);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields.front()->alignment(), Platform::TextAlignment::Left) << w_to_utf8(name);
    }
}

// A name that a preset has already is refused with a word to the painter, rather than without one, as if saved.
TEST_F(GalleryKeysTest, APresetNameThatIsTakenIsRefusedWithAWord)
{
    const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(dialog);
    dialog->doNonModal(nullptr, nullptr);
    user.settle();
    auto* presets = firstOfKindUnder<Framework::PresetControl>(*dialog);
    ASSERT_TRUE(presets);

    std::string told;
    user.meanwhile([&] {
        user.meanwhile([&] {
            told = alertText();
            answerAlert("OK");
        });
        user.type("Crisp\n");
    });
    presets->launchAddPresetDialog();
    user.settle();
    EXPECT_THAT(told, ::testing::HasSubstr("A preset of that name is there already."));
    dialog->hide();
}

// The amount of Sharpen is a whole number wherever the slider is let go, so that a preset keeps what the painter sees.
TEST_F(GalleryKeysTest, SharpensAmountIsAWholeNumberWhereverItsSliderIsClicked)
{
    const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(L"Sharpen", false)};
    ASSERT_TRUE(dialog);
    dialog->doNonModal(nullptr, nullptr);
    user.settle();
    Framework::IFrameworkObject* slider = objectOfSourceUnder(*dialog, "sharpen-amount");
    ASSERT_TRUE(slider);
    auto& amount = source<float>("sharpen-amount");
    const double width = slider->getObjectRect().width;
    for (const double at : {0.37, 0.7021, 0.913}) {
        user.click(Spot(*slider, {width * at, slider->getObjectRect().height / 2.0}));
        EXPECT_EQ(amount.getValue(), std::round(amount.getValue())) << at;
        EXPECT_GT(amount.getValue(), 0);
    }
    dialog->hide();
}

// A non-modal dialog keeps the rest of the program from the painter while its run lasts, as a modal one does: an edit
// under way when it comes is taken as ended, and once its run has ended, by its owner or with the dialog, the fields
// take typing again. Either way every field of the opacity then shows what its source holds.
TEST_F(GalleryKeysTest, APercentFieldShowsItsSourceWhateverNonModalDialogCameAndWent)
{
    auto& opacity = source<float>("stroke-opacity");
    std::vector<Platform::TextField*> percents;
    for (Platform::TextField* field : fieldsOfThePanels()) {
        if (field->stringValue().utf8().ends_with("%"))
            percents.push_back(field);
    }
    ASSERT_EQ(percents.size(), 3u);
    const auto showTheSource = [&] {
        for (const Platform::TextField* field : percents)
            EXPECT_EQ(field->stringValue(), percents.back()->stringValue());
    };
    for (const bool editsFirst : {true, false}) {
        for (const bool endsTheRun : {true, false}) {
            SCOPED_TRACE(std::string(editsFirst ? "edited before" : "edited after") + " a dialog "
                + (endsTheRun ? "whose run its owner ended" : "that was let go"));
            opacity = 0.6f;
            Platform::TextField& field = *percents.front();
            if (editsFirst)
                retype(field, "33");
            {
                const std::unique_ptr<Framework::IDialog> dialog{
                    gallery.framework().ItemFactory()->loadDialog(L"Presets/Add Preset", false)};
                ASSERT_TRUE(dialog);
                dialog->doNonModal(nullptr, nullptr);
                user.settle();
                EXPECT_FALSE(field.isEnabled());
                dialog->hide();
                if (endsTheRun)
                    dialog->endNonModal();
            }
            user.settle();
            ASSERT_TRUE(field.isEnabled());
            if (!editsFirst)
                retype(field, "33");
            user.pressKey(Platform::KeyCharacter::Tab);
            EXPECT_NEAR(opacity.getValue(), 0.33, 1e-3);
            EXPECT_FALSE(field.currentEditor());
            showTheSource();
        }
    }
}

// The palettes hidden all at once and brought back give the keyboard back to the field of a palette that had it, so
// that typing goes on there.
TEST_F(GalleryKeysTest, PalettesHiddenAllAtOnceAndBroughtBackGiveTheKeyboardBackToTheirField)
{
    showPanel("popups-panel");
    user.settle();
    Platform::SearchField* search = nullptr;
    for (Platform::TextField* field : fieldsOfThePanels()) {
        if (auto* found = dynamic_cast<Platform::SearchField*>(field))
            search = found;
    }
    ASSERT_TRUE(search);
    Platform::Window& palette = *search->window();
    for (const char* command : {"toggle-all-panels", "toggle-all"}) {
        SCOPED_TRACE(command);
        user.click(Spot(*search));
        ASSERT_TRUE(palette.isKeyWindow() && search->currentEditor());
        gallery.host().executeCommand(command, {});
        user.settle();
        ASSERT_FALSE(palette.isVisible());
        gallery.host().executeCommand(command, {});
        user.settle();
        ASSERT_TRUE(palette.isVisible());
        EXPECT_TRUE(palette.isKeyWindow());
        EXPECT_EQ(palette.firstResponder(), search);
        EXPECT_TRUE(search->currentEditor());
    }
}

// The keyboard that the palettes brought back give back goes only to a view that still shows: the list of Studio's
// right dock that had it went behind Libraries while the palettes were away, as the Window menu brought Libraries back.
TEST_F(GalleryKeysTest, PalettesBroughtBackGiveTheKeyboardOnlyToAViewThatStillShows)
{
    const auto* lists = dynamic_cast<Framework::Cocoa::ICocoaObject*>(panelNode("lists-panel").getPanel());
    TATreeView* tree = firstSubviewWhere<TATreeView>(*lists->containerView(), [](const TATreeView&) { return true; });
    ASSERT_TRUE(tree);
    user.click(Spot(*tree));
    ASSERT_EQ(tree->window()->firstResponder(), tree);
    gallery.host().executeCommand("toggle-all", {});
    user.settle();
    chooseFromMenuBar({"Window", "Libraries"});
    user.settle();
    ASSERT_TRUE(tree->window()->isVisible());
    ASSERT_TRUE(tree->isHiddenOrHasHiddenAncestor());
    gallery.host().executeCommand("toggle-all", {});
    user.settle();
    EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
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

// In each panel of both stock layouts, and in each dialog: from every view that takes typing, Tab and Shift-Tab go
// round them all and never leave the keyboard where typing reaches nothing; Escape gives up what was typed into any
// field, which keeps the keyboard; and once an edit has ended, the field shows what its source holds, as it does when
// the source tells it anew.
TEST_F(GalleryKeysTest, FromEveryViewThatTakesTypingInEveryPanelAndDialogTheKeysKeepTheKeyboardAndTheFieldsTheirSources)
{
    int fields = 0;
    const auto check = [&](Platform::Window& window, Framework::IFrameworkObject& root) {
        const std::size_t count = window.keyViewLoop().size();
        for (std::size_t start = 0; start < count; ++start) {
            for (const bool forwards : {true, false}) {
                window.makeKeyWindow();
                const std::vector<Platform::View*> loop = window.keyViewLoop();
                ASSERT_LT(start, loop.size());
                const std::string from = describe(loop[start]);
                window.makeFirstResponder(loop[start]);
                EXPECT_THAT(WorkspaceInvariants::tabGoesRoundTheKeyViews([&] {
                    user.pressKey(Platform::KeyCharacter::Tab, forwards ? 0 : Platform::kShiftKeyMask);
                }),
                    ::testing::IsEmpty())
                    << (forwards ? "Tab" : "Shift-Tab") << " from " << from;
            }
        }
        window.makeFirstResponder(nullptr);

        FieldObjects found;
        collectFieldObjects(root, found);
        for (const auto& [owner, field] : found) {
            if (field->window() != &window)
                continue;
            ++fields;
            const Platform::String before = field->stringValue();
            SCOPED_TRACE(describe(field) + " showing " + before.utf8());
            retype(*field, "Wet ink 33");
            user.pressKey(Platform::KeyCharacter::Escape);
            // The search box first closes its results.
            if (dynamic_cast<Platform::SearchField*>(field) && field->stringValue() != before)
                user.pressKey(Platform::KeyCharacter::Escape);
            EXPECT_EQ(field->stringValue(), before);
            EXPECT_EQ(window.firstResponder(), field) << "with " << describe(window.firstResponder());

            for (const char* typed : {"7", "Wet ink 33"}) {
                retype(*field, typed);
                user.pressKey(Platform::KeyCharacter::Tab);
                EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
                const Platform::String ended = field->stringValue();
                auto* source = gallery.host().getDataSource(owner->getDataSourceName(), true);
                if (!source)
                    continue;
                source->notify(nullptr);
                user.settle();
                EXPECT_EQ(field->stringValue(), ended) << "once " << typed << " was typed and Tab pressed";
            }
            window.makeFirstResponder(nullptr);
        }
    };
    forEachPanelOfBothStockLayouts(check);

    for (const wchar_t* name : {L"Presets/Add Preset", L"InputBox", L"Sharpen"}) {
        SCOPED_TRACE(w_to_utf8(name));
        const std::unique_ptr<Framework::IDialog> dialog{gallery.framework().ItemFactory()->loadDialog(name, false)};
        ASSERT_TRUE(dialog);
        dialog->doNonModal(nullptr, nullptr);
        user.settle();
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(dialog.get());
        Platform::Window* window = shown ? shown->window() : nullptr;
        ASSERT_TRUE(window && window->isVisible());
        window->makeKeyWindow();
        check(*window, *dialog);
        dialog->hide();
        dialog->endNonModal();
        user.settle();
    }
    EXPECT_GE(fields, 10);
}

// In both stock layouts, a click on the active image takes its palette's keyboard, as a view does that must have it;
// a click on a swatch of the colour set, a button, leaves the keyboard where it was, as a click on any button does.
TEST_F(GalleryKeysTest, AClickGivesTheActiveImageTheKeyboardAndLeavesItWhereItWasForASwatchOfTheColourSet)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const auto viewOf = [](Framework::IFrameworkObject* object) {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(object);
        return shown ? shown->view() : nullptr;
    };
    for (const std::size_t layout : {0u, 1u}) {
        SCOPED_TRACE(layout == 0 ? "Studio" : "Compact");
        layouts.loadDefaultLayout(layout);
        user.settle();
        for (const char* panel : {"editors-panel", "colour-panel"}) {
            for (int time = 0; time < 2 && !(layouts.getVisibleStatus(panel) && layouts.isSelectedTab(panel)); ++time)
                gallery.framework().ItemFactory()->handleCommand(panel);
        }
        user.settle();

        Platform::View* image = viewOf(gallery.framework().ItemFactory()->findObjectById("editors-sketch"));
        ASSERT_TRUE(image && image->window() && !image->isHiddenOrHasHiddenAncestor());
        gallery.mainWindow().makeKeyWindow();
        user.click(Spot(*image));
        EXPECT_TRUE(image->window()->isKeyWindow());
        EXPECT_EQ(image->window()->firstResponder(), image);

        Framework::ColorSet* colours =
            firstOfKindUnder<Framework::ColorSet>(*gallery.framework().ItemFactory()->findObjectById("Colour"));
        ASSERT_TRUE(colours && !colours->swatches().empty());
        Platform::View* swatch = viewOf(colours->swatches().front());
        ASSERT_TRUE(swatch && swatch->window());
        const Platform::Responder* before = swatch->window()->firstResponder();
        user.click(Spot(*swatch));
        EXPECT_EQ(swatch->window()->firstResponder(), before);
    }
}

// A tab dragged out of its group takes its panel's keyboard with it: the field of the panel that had it has it again
// in the palette that the panel goes to, and the next key goes there, whether the tab goes into the open, onto the
// tab bar of another palette or its body.
TEST_F(GalleryKeysTest, TheFieldOfAPanelWhoseTabIsDraggedAwayKeepsTheKeyboard)
{
    auto& layouts = *Framework::LayoutManager::instance();
    const std::pair<const char*, std::function<Platform::Point()>> drops[] = {
        {"into the open", [] { return Platform::Point(800, 500); }},
        {"onto Layers' tab", [] { return tabOf("layers-panel"); }},
    };
    for (const std::size_t layout : {0u, 1u}) {
        for (const auto& [where, at] : drops) {
            SCOPED_TRACE(std::string(layout == 0 ? "Studio, " : "Compact, ") + where);
            layouts.loadDefaultLayout(layout);
            showPanel("layers-panel");
            user.settle();
            user.click(tabOf("sliders-panel"));
            user.settle();
            std::vector<Platform::TextField*> fields;
            collectFields(*gallery.framework().ItemFactory()->findObjectById("Sliders"), fields);
            ASSERT_FALSE(fields.empty());
            Platform::TextField& name = *fields.front();
            retype(name, "Soft");
            ASSERT_EQ(name.window()->firstResponder(), &name);

            user.drag(tabOf("sliders-panel"), at());
            user.settle();
            ASSERT_NE(panelNode("sliders-panel").getPanel(), nullptr);
            EXPECT_TRUE(name.window() && name.window()->isKeyWindow());
            EXPECT_EQ(name.window() ? name.window()->firstResponder() : nullptr, &name);
            EXPECT_THAT(WorkspaceInvariants::theKeyboardIsHeld(), ::testing::IsEmpty());
            user.type(" chalk");
            user.pressKey(u'\r');
            user.settle();
            EXPECT_EQ(name.stringValue(), "Soft chalk");
        }
    }
}

} // namespace Tavon::Ardenix::Testing
