#include "Examples/Gallery/OwnPalettes.h"
#include "Examples/Host/LibraryContent.h"
#include "Tests/Gallery/GalleryTest.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/User.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/ICustomPaletteButtonHost.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_CustomPaletteButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"
#include "Vantakit/Public/StringUtility.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace Tavon::Ardenix::Testing {

namespace {

Framework::Selector& selector(const std::string& id)
{
    auto* found = dynamic_cast<Framework::Selector*>(Framework::ItemFactory::instance()->findObjectById(id));
    if (!found)
        throw std::runtime_error("The gallery has no selector \"" + id + "\"");
    return *found;
}

} // namespace

class GallerySelectorsTest : public GalleryTest {
protected:
    GallerySelectorsTest()
    {
        gallery.host().onNotice = [this](const std::string& notice) { notices.push_back(notice); };
    }

    std::vector<std::string> notices;
    User user;
};

TEST_F(GallerySelectorsTest, ABrushIsPickedFromTheLibraryAndTheCustomPaletteReportsItsButtons)
{
    user.settle();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();

    Framework::Selector& brush = selector("selectors-brush");
    user.click(brush);
    ASSERT_TRUE(brush.isOpen());
    Framework::IFrameworkObject& library = *brush.flyoutPalette();
    // Its second brush.
    user.click(Spot(*library.getChildren().front(), {56, 18}));
    EXPECT_FALSE(brush.isOpen());
    const auto* chosen =
        DataBinding::typedSource<std::wstring>(gallery.host().getDataSource(std::string("selectors-brush"), false));
    EXPECT_EQ(chosen->getValue(), L"selectors-brushes2");

    auto& palettes = gallery.framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    ASSERT_EQ(palettes.size(), 1u);
    Framework::IFrameworkObject& eraser = **std::next(palettes.front()->getChildren().begin());
    notices.clear();
    user.click(eraser);
    EXPECT_EQ(notices, std::vector<std::string>{"customPaletteButtonClicked(Tools|Eraser)"});
}

// "Shift-drag it out", as the panel says: the brush lands on a palette of its own where it is let go, once however
// often it is dropped, and its button picks it again; the buttons of the tools pick their tools.
TEST_F(GallerySelectorsTest, AChoiceShiftDraggedOutLandsOnAPaletteWhoseButtonPicksIt)
{
    user.settle();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();
    Framework::Selector& brush = selector("selectors-brush");
    auto& chosen =
        *DataBinding::typedSource<std::wstring>(gallery.host().getDataSource(std::string("selectors-brush"), false));
    const std::wstring dragged = chosen.getValue();
    auto& palettes = gallery.framework().LayoutManager()->getCustomPaletteAccess()->getCustomPalettes();
    ASSERT_EQ(palettes.size(), 1u);

    const Platform::Point drop(1000, 500);
    for (int time = 0; time < 2; ++time)
        user.drag(brush, drop, Platform::kShiftKeyMask);
    EXPECT_FALSE(brush.isOpen());
    ASSERT_EQ(palettes.size(), 2u);
    Framework::IFrameworkObject& dropped = *palettes.back();
    ASSERT_EQ(dropped.getChildren().size(), 1u);
    auto& button = dynamic_cast<Framework::CustomPaletteButton&>(*dropped.getChildren().front());
    EXPECT_EQ(button.getItemID(), w_to_utf8(dragged));
    const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&button);
    ASSERT_TRUE(shown && shown->view() && shown->view()->window());
    EXPECT_TRUE(shown->view()->window()->isVisible());
    // Its corner where the brush was let go.
    EXPECT_TRUE(shown->view()->window()->frame().intersects({drop.x - 60, drop.y - 60, 120, 120}))
        << shown->view()->window()->frame().x() << ", " << shown->view()->window()->frame().y();

    auto* tool = DataBinding::typedSource<short>(gallery.host().getDataSource(std::string("workspace-tool"), false));
    ASSERT_NE(tool, nullptr);
    chosen.setValue(L"selectors-brushes3", nullptr);
    // The eraser.
    tool->setValue(1, nullptr);
    user.click(button);
    EXPECT_EQ(chosen.getValue(), dragged);
    EXPECT_EQ(tool->getValue(), 0) << "the brush is the tool again";

    user.click(**std::next(palettes.front()->getChildren().begin()));
    EXPECT_EQ(tool->getValue(), 1);
    user.click(*palettes.front()->getChildren().front());
    EXPECT_EQ(tool->getValue(), 0);
}

// Every library view of the gallery, the Libraries' and the Shelf's: an item dragged within it moves there, and one
// Shift-dragged out lands on the palette of dropped items as a button that shows the item's picture and its name.
TEST_F(GallerySelectorsTest, EveryLibrarysItemsMoveWithinItAndShiftDraggedOutBecomeButtonsThatShowThem)
{
    auto& layouts = *gallery.framework().LayoutManager();
    int tried = 0;
    for (const auto& [command, id] :
        {std::pair{"libraries-panel", "Libraries"}, std::pair{"collection-panel", "Collection"}}) {
        // Its tab in front.
        const std::string item = std::string(id) + "|Title";
        if (!layouts.isSelectedTab(command) || !gallery.host().isCommandChecked(item, {}))
            gallery.host().executeCommand(item, {});
        user.settle();
        const auto* panel =
            dynamic_cast<Framework::Cocoa::ICocoaObject*>(Framework::ItemFactory::instance()->findObjectById(id));
        ASSERT_TRUE(panel && panel->view()) << id;
        // Found again after each drop, since the Shelf makes its libraries' views anew when one of them changes.
        const auto libraryAt = [&panel](std::size_t at) -> TALibraryView* {
            auto shown = subviewsWhere<TALibraryView>(
                *panel->view(), [](const TALibraryView& view) { return !view.isHiddenOrHasHiddenAncestor(); });
            if (at >= shown.size())
                return nullptr;
            shown[at]->layoutSubtreeIfNeeded();
            return shown[at];
        };
        for (std::size_t at = 0; libraryAt(at); ++at) {
            // Those whose first items the painter sees.
            const auto inSight = [&](int index) {
                const Platform::View* item = libraryAt(at)->viewAtIndex(index);
                return item && item->window() && !item->visibleRect().isEmpty();
            };
            if (!inSight(0) || !inSight(2))
                continue;
            SCOPED_TRACE(std::string(id) + ", " + libraryAt(at)->titleView()->caption().utf8());
            ++tried;
            notices.clear();
            user.drag(Spot(*libraryAt(at)->viewAtIndex(0), {18, 18}), Spot(*libraryAt(at)->viewAtIndex(2), {30, 18}));
            EXPECT_THAT(notices, ::testing::Contains(::testing::StartsWith("moveLibraryItem(")));
            user.settle();

            user.drag(Spot(*libraryAt(at)->viewAtIndex(1), {18, 18}), Spot(Platform::Point(1000, 500)),
                Platform::kShiftKeyMask);
            user.settle();
            Framework::IFrameworkObject* dropped = Example::ownPalette(layouts, Example::kDroppedPaletteId);
            ASSERT_TRUE(dropped && !dropped->getChildren().empty());
            auto& button = dynamic_cast<Framework::CustomPaletteButton&>(*dropped->getChildren().back());
            const std::string item = button.getItemID();
            const Example::Library* holder = gallery.host().libraryOfItem(utf8_to_w(item));
            ASSERT_NE(holder, nullptr) << item;
            EXPECT_NE(gallery.host().customPaletteItem(item).icon.getPixels(), nullptr) << item;
            EXPECT_EQ(user.toolTipAt(button), w_to_utf8(holder->findItem(utf8_to_w(item))->name()));
        }
    }
    EXPECT_GE(tried, 3) << "the Libraries' papers, the Shelf's pencils and papers";
}

TEST_F(GallerySelectorsTest, TheColourSelectorOffersItsChoicesAndClosesLikeAMenu)
{
    user.settle();
    Framework::ItemFactory::instance()->handleCommand("selectors-panel");
    user.settle();
    Framework::Selector& color = selector("selectors-color");
    const auto* chosen =
        DataBinding::typedSource<unsigned int>(gallery.host().getDataSource(std::string("selectors-color"), false));

    user.click(color);
    ASSERT_TRUE(color.isOpen());
    std::vector<Framework::IFrameworkObject*> choices(
        color.flyoutPalette()->getChildren().begin(), color.flyoutPalette()->getChildren().end());
    ASSERT_EQ(choices.size(), 3u);
    const Utility::Rect window = color.flyoutPalette()->getObjectRect();
    for (Framework::IFrameworkObject* choice : choices) {
        const Utility::Rect place = choice->getObjectRect();
        EXPECT_GE(place.height, 16);
        EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.x + place.width <= window.width
            && place.y + place.height <= window.height);
    }
    // Ultramarine.
    user.click(*choices[1]);
    EXPECT_FALSE(color.isOpen());
    EXPECT_EQ(chosen->getValue(), 0xFF3F4FB8u);

    user.click(color);
    ASSERT_TRUE(color.isOpen());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(color.isOpen());

    user.click(color);
    ASSERT_TRUE(color.isOpen());
    // The empty middle of the main window.
    user.click(Spot(Platform::Point(1000, 150)));
    EXPECT_FALSE(color.isOpen());

    // Another click on the selector leaves what it opened open.
    user.click(color);
    user.click(color);
    EXPECT_TRUE(color.isOpen());
    EXPECT_TRUE(color.flyoutPalette()->isVisible());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(color.isOpen());
}

} // namespace Tavon::Ardenix::Testing

namespace Tavon::Ardenix::Testing {

namespace {

/// The gallery, which a test can quit and start again on the same files.
class OwnPalettesTest : public ::testing::Test {
protected:
    void start()
    {
        gallery.emplace(userFiles->path());
        user.settle();
    }

    void restart()
    {
        gallery.reset();
        start();
    }

    Framework::ILayoutManager& layouts() { return *gallery->framework().LayoutManager(); }

    /// The palette of the gallery's own with the id, which must be there.
    Framework::IFrameworkObject& palette(int id)
    {
        Framework::IFrameworkObject* found = Example::ownPalette(layouts(), id);
        if (!found)
            throw std::runtime_error("The layout has no palette " + std::to_string(id));
        return *found;
    }

    Framework::CustomPaletteButton& button(int id, const std::string& item)
    {
        for (Framework::IFrameworkObject* child : palette(id).getChildren()) {
            if (auto* found = dynamic_cast<Framework::CustomPaletteButton*>(child); found && found->getItemID() == item)
                return *found;
        }
        throw std::runtime_error("Palette " + std::to_string(id) + " has no button " + item);
    }

    /// What the palettes of the gallery's own hold, where, and whether they show, as "2 shown: brush@0,1 ...".
    std::string ownPalettes()
    {
        user.settle();
        std::string text;
        for (const int id : {Example::kMyToolsId, Example::kDroppedPaletteId}) {
            Framework::IFrameworkObject* found = Example::ownPalette(layouts(), id);
            text += std::to_string(id)
                + (!found                                           ? " none"
                        : Example::isOwnPaletteShown(layouts(), id) ? " shown:"
                                                                    : " closed:");
            std::vector<std::string> buttons;
            for (Framework::IFrameworkObject* child :
                found ? found->getChildren() : std::list<Framework::IFrameworkObject*>()) {
                if (const auto* shown = dynamic_cast<const Framework::CustomPaletteButton*>(child)) {
                    buttons.push_back(" " + shown->getItemID() + "@" + std::to_string(shown->getGridRow()) + ","
                        + std::to_string(shown->getGridCol()) + (shown->isTextMode() ? " as text" : ""));
                }
            }
            std::ranges::sort(buttons);
            for (const std::string& each : buttons)
                text += each;
            text += "\n";
        }
        return text;
    }

    /// Each button of the palettes of the gallery's own that shows only in part, as "1: selectors-brushes1".
    std::vector<std::string> buttonsCutShort()
    {
        std::vector<std::string> cut;
        for (const int id : {Example::kMyToolsId, Example::kDroppedPaletteId}) {
            Framework::IFrameworkObject* found = Example::ownPalette(layouts(), id);
            const auto* host = dynamic_cast<const Framework::ICustomPaletteButtonHost*>(found);
            if (!host || !Example::isOwnPaletteShown(layouts(), id))
                continue;
            const Utility::Rect room = host->getGlobalRect();
            for (Framework::IFrameworkObject* child : found->getChildren()) {
                const auto* shown = dynamic_cast<const Framework::CustomPaletteButton*>(child);
                const Utility::Rect rect = shown ? shown->getGlobalRect() : room;
                if (rect.x < room.x || rect.y < room.y || rect.x + rect.width > room.x + room.width
                    || rect.y + rect.height > room.y + room.height)
                    cut.push_back(std::to_string(id) + ": " + shown->getItemID());
            }
        }
        return cut;
    }

    /// By its middle with Shift held, to the point, where the middle of what is dragged ends.
    void shiftDrag(Framework::IFrameworkObject& object, const Spot& to)
    {
        user.drag(object, to, Platform::kShiftKeyMask);
    }

    std::optional<TemporaryFolder> userFiles;
    const Platform::Handle desktop = Platform::Screen::replaceScreens({{kScreen, kScreen}});
    static constexpr Platform::Rect kScreen{0, 0, 1920, 1080};
    std::optional<Example::Gallery> gallery;
    User user;
};

} // namespace

// The painter's hands on the palettes whose buttons the gallery keeps: each change shows at once and comes back after
// a quit and a start, in both stock layouts.
TEST_F(OwnPalettesTest, EveryChangeToThePalettesOfTheGallerysOwnComesBackAfterAQuitAndAStart)
{
    const auto brush = [&]() -> Framework::Selector& { return selector("selectors-brush"); };
    const auto choose = [&](const wchar_t* item) {
        *DataBinding::typedSource<std::wstring>(gallery->host().getDataSource(std::string("selectors-brush"), false)) =
            item;
    };
    const auto centreOf = [&](Framework::CustomPaletteButton& shown) {
        const Utility::Rect rect = shown.getGlobalRect();
        return Spot(Platform::Point(rect.x + rect.height / 2, kScreen.size.height - rect.y - rect.height / 2));
    };
    const struct {
        const char* way;
        std::function<void()> act;
        const char* shows;
    } ways[] = {
        {"a choice Shift-dragged out of Choices", [&] { shiftDrag(brush(), Spot(Platform::Point(700, 280))); },
            "2 shown: selectors-brushes1@0,0\n"},
        {"another choice dragged out after it",
            [&] {
                choose(L"selectors-brushes3");
                shiftDrag(brush(), Spot(Platform::Point(700, 280)));
            },
            "2 shown: selectors-brushes1@0,0 selectors-brushes3@0,1\n"},
        {"an item of a library dropped on it", [&] { gallery->host().itemDroppedOutside(L"papers2", 700, 800); },
            "2 shown: papers2@0,2 selectors-brushes1@0,0 selectors-brushes3@0,1\n"},
        {"a button of it Shift-dragged onto another's cell",
            [&] { shiftDrag(button(2, "selectors-brushes1"), centreOf(button(2, "papers2"))); },
            "2 shown: papers2@0,0 selectors-brushes1@0,2 selectors-brushes3@0,1\n"},
        {"a button of it Shift-dragged to an empty cell",
            [&] { shiftDrag(button(2, "selectors-brushes3"), centreOf(button(2, "papers2")).movedBy(0, -36)); },
            "2 shown: papers2@0,0 selectors-brushes1@0,2 selectors-brushes3@1,0\n"},
        {"a button of My tools Shift-dragged onto another's cell",
            [&] { shiftDrag(button(1, "Tools|Brush"), centreOf(button(1, "Tools|Fill"))); },
            "1 shown: Tools|Brush@0,2 Tools|Eraser@0,1 Tools|Fill@0,0 Workspace|Undo@1,0 as text\n"},
        {"it closed from the Window menu", [&] { gallery->host().executeCommand("Selectors|DroppedPalette", {}); },
            "2 closed:"},
        {"it brought back from the Window menu",
            [&] { gallery->host().executeCommand("Selectors|DroppedPalette", {}); },
            "2 shown: papers2@0,0 selectors-brushes1@0,2 selectors-brushes3@1,0\n"},
        {"a button of it Shift-dragged off it",
            [&] { shiftDrag(button(2, "papers2"), Spot(Platform::Point(1000, 540))); },
            "2 shown: selectors-brushes1@0,2 selectors-brushes3@1,0\n"},
        {"a button of My tools Shift-dragged off it",
            [&] { shiftDrag(button(1, "Workspace|Undo"), Spot(Platform::Point(1000, 540))); },
            "1 shown: Tools|Brush@0,2 Tools|Eraser@0,1 Tools|Fill@0,0\n"},
        // The brush chosen before, which the starts since have kept.
        {"a choice Shift-dragged onto My tools, which it joins",
            [&] { shiftDrag(brush(), Spot(palette(Example::kMyToolsId))); },
            "1 shown: Tools|Brush@0,2 Tools|Eraser@0,1 Tools|Fill@0,0 selectors-brushes3@1,0\n"},
        {"its last buttons dragged off it",
            [&] {
                for (const char* item : {"selectors-brushes1", "selectors-brushes3"})
                    shiftDrag(button(2, item), Spot(Platform::Point(1000, 540)));
            },
            "2 none"},
    };
    for (const int layout : {0, 1}) {
        SCOPED_TRACE(layout == 0 ? "Studio" : "Compact");
        userFiles.emplace();
        start();
        layouts().loadDefaultLayout(layout);
        user.settle();
        for (const auto& [way, act, shows] : ways) {
            SCOPED_TRACE(way);
            // In front of its group, as the Window menu puts it.
            for (int time = 0; time < 2
                 && !(layouts().getVisibleStatus("selectors-panel") && layouts().isSelectedTab("selectors-panel"));
                 ++time)
                gallery->framework().ItemFactory()->handleCommand("selectors-panel");
            user.settle();
            act();
            const std::string before = ownPalettes();
            EXPECT_THAT(before, ::testing::HasSubstr(shows));
            EXPECT_THAT(buttonsCutShort(), ::testing::IsEmpty());
            restart();
            EXPECT_EQ(ownPalettes(), before) << "after a quit and a start";
            EXPECT_THAT(buttonsCutShort(), ::testing::IsEmpty()) << "after a quit and a start";
        }
        gallery.reset();
    }
}

// A palette of the gallery's own grows for a button that comes to a row or a column that it did not have, so that
// the button shows whole, at once and after a quit and a start: one joined to My tools below Undo, and a ninth one
// let go in the open after eight in two rows.
TEST_F(OwnPalettesTest, APaletteOfTheGallerysOwnGrowsForEachButtonThatItGains)
{
    for (const int layout : {0, 1}) {
        SCOPED_TRACE(layout == 0 ? "Studio" : "Compact");
        userFiles.emplace();
        start();
        layouts().loadDefaultLayout(layout);
        for (int time = 0;
             time < 2 && !(layouts().getVisibleStatus("selectors-panel") && layouts().isSelectedTab("selectors-panel"));
             ++time)
            gallery->framework().ItemFactory()->handleCommand("selectors-panel");
        user.settle();
        const int high = palette(Example::kMyToolsId).getObjectRect().height;
        shiftDrag(selector("selectors-brush"), Spot(palette(Example::kMyToolsId)));
        EXPECT_THAT(ownPalettes(), ::testing::HasSubstr("Workspace|Undo@1,0 as text selectors-brushes1@2,0\n"));
        EXPECT_GT(palette(Example::kMyToolsId).getObjectRect().height, high);
        EXPECT_THAT(buttonsCutShort(), ::testing::IsEmpty());

        for (int item = 1; item <= 9; ++item)
            gallery->host().itemDroppedOutside(L"papers" + std::to_wstring(item), 700, 800);
        EXPECT_THAT(ownPalettes(), ::testing::HasSubstr("papers9@2,0\n"));
        EXPECT_THAT(buttonsCutShort(), ::testing::IsEmpty());
        restart();
        EXPECT_THAT(buttonsCutShort(), ::testing::IsEmpty()) << "after a quit and a start";
        gallery.reset();
    }
}

// The palette that an item let go in the open makes lies wholly on the screen, however near its edge the item was let
// go, also once it has grown by a row for each four items dropped on it: made at 496, 986 after a drop low on the
// screen, it ran 34 points past the bottom, with its edge and corner out of reach.
TEST_F(OwnPalettesTest, APaletteMadeOrGrownByADropNearTheEdgeOfTheScreenLiesWhollyOnIt)
{
    const auto frame = [&] {
        const auto* shown = dynamic_cast<Framework::Cocoa::ICocoaObject*>(&palette(Example::kDroppedPaletteId));
        return shown && shown->window() ? shown->window()->frame() : Platform::Rect();
    };
    for (const auto& [x, y] : {std::pair(500, 1000), {1900, 500}, {1915, 1075}, {700, 1079}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        userFiles.emplace();
        start();
        for (int item = 1; item <= 9; ++item) {
            gallery->host().itemDroppedOutside(L"papers" + std::to_wstring(item), x, y);
            user.settle();
            EXPECT_TRUE(kScreen.contains(frame())) << item << " items, at " << frame().x() << ", " << frame().y()
                                                   << ", " << frame().width() << " x " << frame().height();
        }
        EXPECT_THAT(buttonsCutShort(), ::testing::IsEmpty());
        gallery.reset();
    }
}

// A button Shift-dragged from one palette of the gallery's own onto the other moves there, after its last button, and
// stays there after a quit and a start: My tools' eraser let go on Dropped.
TEST_F(OwnPalettesTest, AButtonShiftDraggedOntoTheOtherPaletteOfTheGallerysOwnMovesThere)
{
    userFiles.emplace();
    start();
    gallery->host().itemDroppedOutside(L"papers1", 700, 800);
    user.settle();
    shiftDrag(button(Example::kMyToolsId, "Tools|Eraser"), Spot(palette(Example::kDroppedPaletteId)));
    const std::string moved = "1 shown: Tools|Brush@0,0 Tools|Fill@0,2 Workspace|Undo@1,0 as text\n"
                              "2 shown: Tools|Eraser@0,1 papers1@0,0\n";
    EXPECT_EQ(ownPalettes(), moved);
    restart();
    EXPECT_EQ(ownPalettes(), moved) << "after a quit and a start";
}

} // namespace Tavon::Ardenix::Testing
