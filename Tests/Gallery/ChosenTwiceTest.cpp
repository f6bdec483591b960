/*
 * Clicks one choice of several kinds of grouped control twice, and checks that the second click
 * changes neither its state nor the pixel drawn at the clicked spot. A table pairs, for each
 * control, a function that brings it into view and answers where to click with one that reads
 * whether it is chosen; a single loop then takes every row through the same steps. The rows share
 * one gallery and one user, so what an earlier row opened or set is still there for the later
 * ones.
 */
#include "DataBinding/Client/DataSource.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_RadioButton.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Images/Base_ImageButton.h"
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_LibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_Flyout.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"

#include <functional>
#include <string>

namespace Tavon::Ardenix::Testing {

namespace {

// Throws instead of answering null, so a missing id ends the test with that id in the message and
// callers can use the reference unchecked.
Framework::IFrameworkObject& object(const std::string& id)
{
    if (auto* found = Framework::ItemFactory::instance()->findObjectById(id))
        return *found;
    throw std::runtime_error("The gallery has no \"" + id + "\"");
}

/// The member of a group of image buttons that stands for this index.
Framework::ImageButton& member(Framework::IFrameworkObject& group, int index)
{
    for (auto* child : group.getChildren()) {
        if (auto* button = dynamic_cast<Framework::ImageButton*>(child); button && button->getDispatchIndex() == index)
            return *button;
        // The search goes depth first. A nested group without the index throws, and the empty
        // catch turns that into a step to the next sibling; the error leaves the outermost call
        // only when the whole tree lacks the index.
        if (child->getChildren().size() > 0) {
            try {
                return member(*child, index);
            } catch (const std::runtime_error&) {
            }
        }
    }
    throw std::runtime_error("No button of index " + std::to_string(index));
}

} // namespace

class GalleryChosenTwiceTest : public GalleryTest {
protected:
    /// Brings the panel to the front of its group, as its item of the Window menu does.
    void front(const std::string& command)
    {
        // The loop calls a row's `open` three times, so the command is sent only while the panel
        // is not in front yet.
        if (!gallery.framework().LayoutManager()->isSelectedTab(command))
            gallery.framework().ItemFactory()->handleCommand(command);
        user.settle();
    }

    User user;
};

// A choice clicked again, when it is the one chosen already, stays drawn chosen: the data still holds it, and a group
// that shows none chosen tells the painter something the program does not hold.
TEST_F(GalleryChosenTwiceTest, EveryGroupOfChoicesKeepsItsChoiceDrawnWhenTheChosenOneIsClickedAgain)
{
    user.settle();
    // The pointer is moved here after each click, so that hover drawing does not enter the
    // compared pixels.
    const Spot away(Platform::Point(1000, 150));
    const struct Row {
        const char* group;
        std::function<Spot()> open;
        std::function<bool()> chosen;
    } rows[] = {
        {"the Tools bar's brush", [] { return Spot(member(object("ToolsBar"), 0)); },
            [] { return member(object("ToolsBar"), 0).isToggled(); }},
        {"the Tools bar's eraser", [] { return Spot(member(object("ToolsBar"), 1)); },
            [] { return member(object("ToolsBar"), 1).isToggled(); }},
        {"the tool flyout's button",
            [this] {
                front("popups-panel");
                return Spot(*dynamic_cast<Framework::Flyout&>(object("popups-tools")).button());
            },
            [] { return dynamic_cast<Framework::Flyout&>(object("popups-tools")).button()->isToggled(); }},
        {"a radio button",
            [this] {
                front("buttons-panel");
                DataBinding::typedSource<bool>(gallery.host().getDataSource(std::string("show-grid"), false))
                    ->setValue(true, nullptr);
                user.settle();
                return Spot(object("grid-isometric"));
            },
            [] { return dynamic_cast<Framework::RadioButton&>(object("grid-isometric")).isChecked(); }},
        {"a toggle button of a group",
            [this] {
                front("buttons-panel");
                return Spot(object("grid-medium"));
            },
            [] { return dynamic_cast<Framework::SimpleButton&>(object("grid-medium")).isToggled(); }},
        {"a brush of a selector's library",
            [this] {
                front("selectors-panel");
                auto& selector = dynamic_cast<Framework::Selector&>(object("selectors-brush"));
                // Clicked only when closed: `open` runs again after each choice, and the flyout
                // may or may not still be up by then.
                if (!selector.isOpen())
                    user.click(selector);
                // Its second brush.
                return Spot(*selector.flyoutPalette()->getChildren().front(), {56, 18});
            },
            [] {
                auto& selector = dynamic_cast<Framework::Selector&>(object("selectors-brush"));
                auto* library = dynamic_cast<Framework::LibraryView*>(selector.flyoutPalette()->getChildren().front());
                // Indices count from zero, so 1 is the second brush, the one clicked above. A
                // first child that is no library counts as not chosen.
                return library && library->getSelectedIndex(false) == 1;
            }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.group);
        user.click(row.open());
        user.hover(away);
        EXPECT_TRUE(row.chosen());
        const Spot spot = row.open();
        // The reference colour is taken after the first click has been confirmed, so no expected
        // colour need be written down.
        const Platform::Color drawn = user.pixel(spot);

        user.click(spot);
        user.hover(away);
        EXPECT_TRUE(row.chosen());
        // The spot is asked for anew, since the second click may have closed the flyout that holds
        // it.
        EXPECT_EQ(user.pixel(row.open()), drawn);
    }
}

} // namespace Tavon::Ardenix::Testing
