// A dialog disables the gallery's controls without writing a source: the painter's "Show grid", which also enables the
// grid's kinds, stays as the painter left it, drawn so while the dialog is up, and everything looks as before after it.
#include "DataBinding/Client/Attribute.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/Button.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/ObjectTree.h"
#include "Tests/Support/PanelTabs.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Source/Objects/Object.h"

#include <QApplication>
#include <QMessageBox>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {
namespace {

/// Counts the writes that reach a source.
struct WriteCounter : DataBinding::IDataListener {
    // The member initialiser of writes runs before this body, so the count already stands at 0
    // when listening begins.
    explicit WriteCounter(DataBinding::IDataSource& source) { listenTo(&source, false); }
    // A counter lives for one pass of the test. It has to stop listening before it goes, or the
    // next pass's write to show-grid could notify an object that no longer exists.
    ~WriteCounter() override { stopListening(); }
    void onSourceChanged(const DataBinding::IDataSource*) override { ++writes; }
    int writes = 0;
};

/// The host's source that the attribute of this name is bound to, or null.
DataBinding::INamedDataSource* boundSource(Framework::IFrameworkObject& object, const char* name)
{
    // Each step may yield null: an object without a model, a name with no attribute, an attribute
    // that does not hold a bool, or a source without a name. All of them end as a null result,
    // which the test takes as "not bound".
    Framework::Object* model = object.asObject();
    auto* attribute = model ? dynamic_cast<DataBinding::Attribute<bool>*>(model->getAttributeByName(name)) : nullptr;
    return attribute ? dynamic_cast<DataBinding::INamedDataSource*>(attribute->getDataSource()) : nullptr;
}

/// What the source holds, as text; empty for one that cannot say.
std::wstring textOf(DataBinding::INamedDataSource& source)
{
    std::wstring text;
    // A source that cannot be serialised gives the same empty text before and after, so for it
    // only the write counter can tell that something happened.
    if (auto* serializable = dynamic_cast<DataBinding::IDataSourceSerializable*>(&source))
        serializable->toString(text);
    return text;
}

const Platform::Button* checkBoxOf(Framework::IFrameworkObject& object)
{
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&object);
    return shown ? dynamic_cast<const Platform::Button*>(shown->view()) : nullptr;
}

/// The panels that hold a control whose "enabled" is bound, or that shows such a source.
constexpr std::pair<const char*, const char*> kPanels[] = {
    {"Buttons", "buttons-panel"}, {"Groups", "groups-panel"}, {"Workspace", "workspace-panel"}};

// The command opens the dialog through the host. The closing function is a plain pointer, so the
// lambdas given for it can capture nothing and have to find the open dialog through the
// application.
struct Dialog {
    const char* command;
    /// Ends it from within.
    void (*close)();
};

const Dialog kDialogs[] = {{"Effects|MessageBox",
                               [] {
                                   if (auto* alert = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                                       alert->reject();
                               }},
    {"Effects|Sharpen", [] { Platform::Application::shared().stopModal(); }}};

} // namespace

// Runs 3 panels by 2 grid states by 2 dialogs, 12 passes in all. Each pass records texts, enabled
// states and pixels, opens the dialog, checks the controls from within it, closes it, and compares
// everything again.
TEST_F(GalleryTest, ADialogWritesNoSourceAndLeavesEveryControlAsItWas)
{
    User user;
    Framework::IItemFactory& factory = *gallery.framework().ItemFactory();
    auto& showGrid = *DataBinding::typedSource<bool>(gallery.host().getDataSource("show-grid", false));
    std::size_t boundControls = 0;
    for (const auto& [panel, command] : kPanels) {
        for (const bool grid : {true, false}) {
            for (const Dialog& dialog : kDialogs) {
                SCOPED_TRACE(
                    std::string(panel) + (grid ? ", the grid shown, " : ", the grid hidden, ") + dialog.command);
                // Set before the counters exist, so this write of the test's own is not counted.
                showGrid = grid;
                showPanel(command);
                user.settle();
                // The pixels are read from what is shown, so the panel's tab has to be in front.
                user.click(tabOf(command));
                user.settle();
                auto* root = factory.findObjectById(panel);
                ASSERT_NE(root, nullptr);

                // Every source that a control of the panel shows or is enabled by, and what each control looks like.
                std::map<DataBinding::INamedDataSource*, std::wstring> values;
                std::vector<Framework::IFrameworkObject*> bound;
                std::vector<Framework::IFrameworkObject*> controls;
                for (auto* control : objectsUnder(*root, [](auto& object) { return object.getChildren().empty(); })) {
                    controls.push_back(control);
                    if (auto* enabling = boundSource(*control, "enabled")) {
                        bound.push_back(control);
                        // The map keeps one entry per source however many controls share it, so a
                        // source that one control shows and others are enabled by gets a single
                        // counter.
                        values.emplace(enabling, textOf(*enabling));
                    }
                    const std::string name = control->getDataSourceName();
                    if (auto* own = dynamic_cast<DataBinding::INamedDataSource*>(
                            name.empty() ? nullptr : gallery.host().getDataSource(name, true)))
                        values.emplace(own, textOf(*own));
                }
                // Each panel is visited four times, so one bound control adds 4 in all, and four
                // of them reach the 16 asked for at the end.
                boundControls += bound.size();
                // Held by pointer, so that each listener keeps its address while the vector grows.
                std::vector<std::unique_ptr<WriteCounter>> counters;
                for (const auto& [source, text] : values)
                    counters.push_back(std::make_unique<WriteCounter>(*source));
                // Samples every third pixel each way: a control 20 wide and 10 high gives 7 by 3,
                // or 21 colours. One without area still gets an empty entry, which keeps the
                // indexes in step with controls.
                const auto looks = [&] {
                    std::vector<std::vector<Platform::Color>> all;
                    for (auto* control : controls) {
                        auto& pixels = all.emplace_back();
                        const Utility::Rect frame = control->getObjectRect();
                        for (int y = 1; y < frame.height; y += 3) {
                            for (int x = 1; x < frame.width; x += 3)
                                pixels.push_back(user.pixel(Spot(*control, Platform::Point(x, y))));
                        }
                    }
                    return all;
                };
                const auto before = looks();
                std::vector<bool> enabledBefore;
                for (auto* control : bound)
                    enabledBefore.push_back(control->isEnabled());

                // Shows that the callback ran; without it, the checks inside could be skipped
                // unnoticed.
                bool held = false;
                // Handed over before the command is executed, since it has to act while that
                // command's dialog is up.
                user.meanwhile([&] {
                    held = true;
                    for (auto* control : bound)
                        EXPECT_FALSE(control->isEnabled()) << control->getDataSourceName();
                    for (auto* control : controls) {
                        if (control->getDataSourceName() == "show-grid" && checkBoxOf(*control)) {
                            EXPECT_EQ(checkBoxOf(*control)->isOn(), grid) << "drawn while the dialog is up";
                        }
                    }
                    // Comes last, because the checks above need the dialog still open.
                    dialog.close();
                });
                gallery.host().executeCommand(dialog.command, "");
                user.settle();
                EXPECT_TRUE(held);

                for (const auto& [source, text] : values)
                    EXPECT_EQ(textOf(*source), text) << source->getName();
                // Catches what the texts cannot: a source written with the value it already had,
                // or changed and then put back.
                for (const auto& counter : counters)
                    EXPECT_EQ(counter->writes, 0)
                        << dynamic_cast<DataBinding::INamedDataSource*>(counter->getDataSource())->getName();
                for (std::size_t at = 0; at < bound.size(); ++at)
                    EXPECT_EQ(bound[at]->isEnabled(), enabledBefore[at]) << bound[at]->getDataSourceName();
                const auto after = looks();
                for (std::size_t at = 0; at < controls.size(); ++at)
                    EXPECT_EQ(after[at], before[at])
                        << "drawn otherwise: " << controls[at]->getDataSourceName() << " " << controls[at]->getID();
            }
        }
    }
    // Square and Isometric in Grid, twice each, and the Workspace panel's Load and Delete.
    EXPECT_GE(boundControls, 4u * 4u);
}

} // namespace Tavon::Ardenix::Testing
