/*
 * Starts the whole gallery for each test and checks it from outside: its window and quit command,
 * the bounds its host reports, its texts and captions, a few colours and fonts, and the UI files
 * it is given later. Two recursive helpers walk a tree of framework objects and report failures
 * without stopping, so one run lists every bad text or caption they meet. Tests that look at
 * pixels, colours or window order create a User and let it settle before they read anything.
 * Objects are found by id and then cast to the Cocoa interface to reach the platform view or
 * window behind them.
 */
#include "Tests/Gallery/GalleryTest.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/Button.h"
#include "Platform/Views/Controls/Control.h"
#include "Platform/Views/Menus/MenuBar.h"
#include "Platform/Views/Screenshot.h"
#include "Tests/Support/User.h"
#include "Tests/Support/ViewTree.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Source/ItemFactory.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/ChoiceButton.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Text/Cocoa_Label.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"
#include "Vantakit/Public/FileIterator.h"

#include <cmath>

namespace Tavon::Ardenix::Testing {

namespace {

/// A text that the string table lacks reads "?key?".
void expectNoMissingText(Framework::IFrameworkObject& object)
{
    for (const auto& text : {object.getCaption(), object.getTooltip()})
        EXPECT_FALSE(text.size() > 2 && text.starts_with(L'?') && text.ends_with(L'?')) << text;
    for (auto* child : object.getChildren())
        expectNoMissingText(*child);
}

/// A check box or radio button whose caption is cut off at its right edge.
void expectWholeCaptions(Framework::IFrameworkObject& object)
{
    // The shape, and the gap after it, of the regular size.
    constexpr int kShapeRoom = 20;
    if (auto* choice = dynamic_cast<Framework::ChoiceButton*>(&object); choice && !choice->getCaption().empty()) {
        // A caption that measures 50 wide needs an object at least 70 wide; exactly 70 still
        // passes.
        EXPECT_LE(choice->measureCaption().width + kShapeRoom, choice->getObjectRect().width) << choice->getCaption();
    }
    // A popup's content is reached through content(), which may be null, and gets a descent of its
    // own besides the children below.
    if (auto* popup = dynamic_cast<Framework::Popup*>(&object); popup && popup->content())
        expectWholeCaptions(*popup->content());
    for (auto* child : object.getChildren())
        expectWholeCaptions(*child);
}

} // namespace

TEST_F(GalleryTest, StartsShowsItsWindowAndQuits)
{
    EXPECT_TRUE(gallery.framework().ItemFactory()->isUIFrameworkLoaded());
    EXPECT_EQ(gallery.mainWindow().title(), "Vantaframe Gallery");
    EXPECT_GE(Platform::screenshotOfWindows().size().width, gallery.mainWindow().frame().width());

    // The handler has to be in place before the command runs; counting calls, rather than setting
    // a flag, also catches a quit that is announced twice.
    int quits = 0;
    gallery.onQuit = [&] { ++quits; };
    gallery.host().executeCommand("quit", "");
    EXPECT_EQ(quits, 1);
}

TEST_F(GalleryTest, TheHostKnowsWhereTheMainWindowIs)
{
    gallery.mainWindow().setFrame({100, 80, 1000, 700});

    // The frame is measured from the bottom of the 1080-high screen and the host's bounds from the
    // top. The frame's upper edge is at 80 + 700 = 780, so 1080 - 780 = 300 from the top, and the
    // menu bar's height comes off below that. The bottom is 1080 - 80 = 1000, the right edge 100 +
    // 1000 = 1100.
    const int top = 300 + static_cast<int>(Platform::MenuBar::preferredHeight());
    const auto bounds = gallery.host().mainWindowBounds(0);
    EXPECT_EQ(std::tuple(bounds.left, bounds.top, bounds.right, bounds.bottom), std::tuple(100, top, 1100, 1000));
}

TEST_F(GalleryTest, EveryPanelLoadsWithAllItsTexts)
{
    for (const auto& file : Utility::FileIterator::List(gallery.host().uiPath("Framework/Panels"))) {
        SCOPED_TRACE(file.GetUTF8());
        const std::unique_ptr<Framework::IFrameworkObject> panel(gallery.framework().ItemFactory()->load(file));
        // A panel that fails to load ends the test here, with its file named by the trace; missing
        // texts only add failures and the loop goes on.
        ASSERT_TRUE(panel);
        expectNoMissingText(*panel);
    }
}

TEST_F(GalleryTest, EveryCheckBoxAndRadioButtonShowsItsWholeCaption)
{
    for (auto* object : Framework::ItemFactory::instance()->topLevelObjects())
        expectWholeCaptions(*object);
}

// Dimmed, not gone: a disabled choice is a darker well than the panel.
TEST_F(GalleryTest, ADisabledRadioButtonIsDimmedNotGone)
{
    User user;
    user.settle();
    Framework::IFrameworkObject* isometric = Framework::ItemFactory::instance()->findObjectById("grid-isometric");
    ASSERT_NE(isometric, nullptr);
    // The pixel below means something only while the gallery starts with this choice disabled.
    ASSERT_FALSE(isometric->asObject()->isEnabled());
    // Sums the differences of the three channels, so the result runs from 0 for equal colours to 3
    // for black against white.
    const auto distance = [](const Platform::Color& a, const Platform::Color& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const Platform::Color panel = Platform::Color::fromRGB(0x3C / 255.0, 0x3F / 255.0, 0x43 / 255.0);
    // The sampled point lies within the shape, left of the caption. A well 9 steps of 255 darker
    // in every channel differs by 27 / 255, about 0.106, and passes; 8 steps give about 0.094 and
    // fail.
    EXPECT_GT(distance(user.pixel(Spot(*isometric, {9, 10})), panel), 0.1);
}

TEST_F(GalleryTest, TheComboBoxWritesInTheListsFont)
{
    auto* combo = dynamic_cast<Framework::Cocoa::ICocoaObject*>(
        Framework::ItemFactory::instance()->findObjectById("lists-paper"));
    // One check covers both a missing id and an object of another kind, as a dynamic_cast of null
    // is null.
    ASSERT_NE(combo, nullptr);
    const auto* button = dynamic_cast<const Platform::Control*>(combo->view());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->font().pointSize(),
        Platform::Font::systemFontForControlSize(Platform::ControlSize::Regular).pointSize());
}

TEST_F(GalleryTest, ALinkLightsUpUnderThePointer)
{
    User user;
    user.settle();
    Framework::IFrameworkObject* reset = Framework::ItemFactory::instance()->findObjectById("stroke-reset");
    ASSERT_NE(reset, nullptr);
    auto* label = dynamic_cast<TALabel*>(dynamic_cast<Framework::Cocoa::ICocoaObject*>(reset)->view());
    ASSERT_NE(label, nullptr);
    // The pointer is first put away from the link, so that the resting colour is not read while it
    // is lit.
    user.hover(Platform::Point(1000, 500));
    const Platform::Color resting = label->textColor();
    user.hover(*reset);
    EXPECT_NE(label->textColor(), resting);
    user.hover(Platform::Point(1000, 500));
    EXPECT_EQ(label->textColor(), resting);
}

TEST_F(GalleryTest, AnExtraUIFileMustBuildSomething)
{
    EXPECT_TRUE(gallery.showUI(userFiles.write("Good.xml", "<ardenix-ui><palette-background/></ardenix-ui>")));
    EXPECT_FALSE(gallery.showUI(userFiles.write("Empty.xml", "<ardenix-ui/>")));
    EXPECT_FALSE(gallery.showUI(userFiles.path("Missing.xml")));
    // The root element is never closed, so nothing is built, and the log must name the file.
    EXPECT_FALSE(gallery.showUI(userFiles.write("Cut.xml", "<ardenix-ui>")));
    EXPECT_TRUE(logged("Cut.xml"));
}

// A dialog of a UI file given at the start comes as a host shows one: in front of every palette, with the keyboard, and
// its answer takes it away.
TEST_F(GalleryTest, ADialogOfAnExtraUIFileComesInFrontOfThePalettesWithTheKeyboard)
{
    User user;
    user.settle();
    ASSERT_TRUE(gallery.openUI(userFiles.write("Ask.xml", R"(<ardenix-ui>
        <dialog id="ask" caption="Sharpen" width="300" height="60" flow="equal-vertical">
            <checkbox caption="Edges only" height="22"/>
        </dialog></ardenix-ui>)")));
    user.settle();
    const auto* dialog =
        dynamic_cast<Framework::Cocoa::ICocoaObject*>(Framework::ItemFactory::instance()->findObjectById("ask"));
    ASSERT_TRUE(dialog && dialog->window());
    const Platform::Window& window = *dialog->window();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isKeyWindow());
    const auto frontmost = Platform::Application::shared().windowAtPoint(window.frame().center());
    EXPECT_EQ(frontmost, &window);
    // The windows come front to back, so those met before the dialog are in front of it; they may
    // be there only if hidden or clear of its frame. The check at the centre alone would miss one
    // that covers a corner.
    for (const auto& other : Platform::Application::shared().orderedWindows()) {
        if (other.get() == &window)
            break;
        EXPECT_FALSE(other->isVisible() && other->frame().intersects(window.frame()))
            << "a window in front at " << other->frame().x();
    }
    // The file declares no button, so Cancel is one that the dialog brings itself, and it is found
    // by its title.
    auto* cancel = firstSubviewWhere<Platform::Button>(
        *window.contentView(), [](const Platform::Button& button) { return button.title() == "Cancel"; });
    ASSERT_TRUE(cancel);
    user.click(Spot(*cancel));
    // The window is read again after it has closed, so the answer must hide it and not destroy it.
    EXPECT_FALSE(window.isVisible());
}

} // namespace Tavon::Ardenix::Testing
