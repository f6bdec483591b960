// The popup: a toggle button beside which a content is placed. The framework's own "button" is the simple button; the
// cases of the placing are shown with a picture button of the tests' own put in its place.

#include "Vantaframe/Source/Objects/Controls/Popups/Popup.h"
#include "Platform/Views/Controls/TextField.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_Button.h"
#include "Vantaframe/Source/Objects/Controls/Buttons/Base_SimpleButton.h"
#include "Vantaframe/Source/Objects/Controls/Popups/FlyoutWindowRect.h"

#include <functional>

namespace Tavon::Ardenix::Testing {
namespace {

using Framework::Popup;

// Stands in for the button that the popup builds, with a rectangle that a test chooses, so that
// the expected place of the content follows from known numbers. The empty overrides leave out the
// hold timer, the redrawing and the thumbnails, which the placing does not need.
class PlacedButton : public Framework::Button {
public:
    using Button::Button;

    Utility::Rect getGlobalRect() const override { return rect; }

    // Shared by all buttons of this class, as the framework builds them and a test has no say in
    // it. The value outlasts a test, so a test that depends on it sets it first.
    inline static Utility::Rect rect{100, 50, 40, 20};

protected:
    void startHoldTimer() override {}
    void stopHoldTimer() override {}
    void refreshView() override {}
    void buildThumbnails() override {}
};

class PopupTest : public FrameworkTest {
protected:
    PopupTest() { writeUI("Framework/Popups/Brushes.xml", R"(<palette id="brushes" width="200" height="100"/>)"); }

    // The registry holds a plain pointer to mPlacedButtons, which dies with the fixture, so the
    // simple button's allocator has to go back in before that. The body of a destructor runs
    // before the members are destroyed, which gives the right order.
    ~PopupTest() override
    {
        if (mSimpleButton)
            Framework::ItemFactory::registerObject("button", mSimpleButton);
    }

    /// From now on "button" builds a picture button.
    void usePictureButtons()
    {
        // Read before the next line replaces it. A second call in one test would keep the
        // fixture's own allocator as the one to put back, so call this once, and before the popup
        // is loaded.
        mSimpleButton = Framework::ItemFactory::registry().at("button");
        Framework::ItemFactory::registerObject("button", &mPlacedButtons);
    }

    // The attributes go into the tag as they are: pass whole name='value' pairs, or an empty
    // string for a popup without a position.
    Popup& popup(const std::string& attributes)
    {
        return load("<container><popup id='p' content='Brushes.xml' toggle='data-source:brushes-shown;' " + attributes
            + "/></container>")
            .get<Popup>("p");
    }

    // The popup must have a content. Only the corner is compared; the tests take the width from
    // windowRectOf, which counts the frame too.
    static Utility::Point placeOf(Popup& shown)
    {
        const Utility::Rect rect = shown.content()->getObjectRect();
        return {rect.x, rect.y};
    }

private:
    // Null until usePictureButtons has run, which tells the destructor whether there is anything
    // to put back.
    const Framework::IObjectAllocator* mSimpleButton = nullptr;
    Framework::ObjectCreator<PlacedButton> mPlacedButtons;
};

TEST_F(PopupTest, TheToggleSourceStartsAsItsDefaultSaysAndTheSimpleButtonDrivesIt)
{
    // Just the lower-case "true" turns the source on: "True" counts as false, as does a missing
    // default.
    for (const auto& [toggle, initial] : {std::pair{"data-source:shown;default:true;", true},
             std::pair{"data-source:shown;default:True;", false}, std::pair{"data-source:shown;", false}}) {
        SCOPED_TRACE(toggle);
        auto& ui = show(std::string("<popup id='p' content='Brushes.xml' toggle='") + toggle + "'/>");
        auto& shown = ui.get<Popup>("p");
        auto* source = DataBinding::typedSource<bool>(shown.toggleSource());
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->getValue(), initial);
        // A simple button is not told by button(), so the test takes the last child of the popup's
        // parent instead. The cast to a reference throws if that child is of another class.
        EXPECT_EQ(shown.button(), nullptr);
        ASSERT_NE(shown.content(), nullptr);

        auto& button = dynamic_cast<Framework::SimpleButton&>(*shown.getParentPtr()->getChildren().back());
        user.click(button);
        EXPECT_EQ(source->getValue(), !initial);
        // For the first toggle the click has already turned true to false, and Escape leaves it
        // so; for the other two the click opens the content and Escape closes it.
        user.pressKey(Platform::KeyCharacter::Escape);
        EXPECT_FALSE(source->getValue()) << "Escape closes the content";
    }
    // A default without a data-source makes no source.
    EXPECT_EQ(load("<popup id='q' toggle='default:true;'/>").get<Popup>("q").toggleSource(), nullptr);
}

TEST_F(PopupTest, EscapeGivesUpAnEditBeforeItClosesTheContent)
{
    auto& name = host.addSource("name", L"Oil");
    auto& ui = show(R"(<container width="200" height="60" flow="equal-vertical">
        <popup id='p' content='Brushes.xml' toggle='data-source:shown;'/>
        <masked-edit id="name" data-source="name" height="22"/></container>)");
    auto* shown = DataBinding::typedSource<bool>(ui.get<Popup>("p").toggleSource());
    ASSERT_NE(shown, nullptr);
    // Opened through the source, so that the click that follows goes to the edit field and not to
    // the toggle button.
    shown->setValue(true, nullptr);

    user.click(ui["name"]);
    user.type("Ink");
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_EQ(ui.view<Platform::TextField>("name").stringValue(), "Oil");
    EXPECT_EQ(name.getValue(), L"Oil");
    // The first Escape is used up by the edit: the text is "Oil" again and the content still
    // shows. The second finds no edit and closes it.
    EXPECT_TRUE(shown->getValue());
    user.pressKey(Platform::KeyCharacter::Escape);
    EXPECT_FALSE(shown->getValue());
}

// The whole window, frame included, is placed, on the screen that shows the button.
TEST_F(PopupTest, AClickPlacesTheContentAtTheButtonWithinTheScreen)
{
    usePictureButtons();
    constexpr int kScreenWidth = 1920;
    // The expected place is a function of the window's width, which is known only once the content
    // is loaded.
    struct Case {
        const char* attributes;
        Utility::Rect button;
        std::function<Utility::Point(int windowWidth)> expected;
    };
    for (const Case& each : {
             // The middle of the button is 100 + 40 / 2 = 120 and its bottom 50 + 20 = 70; a
             // window 200 wide would start at x = 20.
             Case{"content-position='bottom-center'", {100, 50, 40, 20},
                 [](int width) { return Utility::Point(120 - width / 2, 70); }},
             Case{"content-position='top-left' content-offset='x:5;y:6;'", {100, 50, 40, 20},
                 [](int) { return Utility::Point(105, 56); }},
             Case{"content-position='top-left'", {kScreenWidth - 50, 50, 40, 20},
                 [](int width) { return Utility::Point(kScreenWidth - width, 50); }},
             Case{"content-position='bottom-center'", {10, 50, 40, 20}, [](int) { return Utility::Point(0, 70); }},
         }) {
        SCOPED_TRACE(each.attributes);
        auto& shown = popup(each.attributes);
        ASSERT_NE(shown.button(), nullptr);
        // Set after the load and before the click, so the place has to be worked out at the click
        // and not when the popup is built.
        PlacedButton::rect = each.button;
        shown.button()->onClick();
        EXPECT_EQ(placeOf(shown), each.expected(windowRectOf(*shown.content()).width));
    }
}

// Else the content shows wherever its file puts it, which is the corner of the screen.
TEST_F(PopupTest, AClickOnTheSimpleButtonPlacesTheContentBelowIt)
{
    auto& ui = show("<container flow='equal-horizontal' width='300' height='32'><popup id='p' content='Brushes.xml' "
                    "toggle='data-source:brushes-shown;' content-position='bottom-center'/></container>");
    auto& shown = ui.get<Popup>("p");
    auto& button = dynamic_cast<Framework::SimpleButton&>(*shown.getParentPtr()->getChildren().back());
    user.click(button);
    EXPECT_TRUE(DataBinding::typedSource<bool>(shown.toggleSource())->getValue());

    // The button tells the bottom of its frame as its y: the content's top lies there.
    const Utility::Rect at = button.getGlobalRect();
    // With no width the middle would be the left edge, and the sum below would not show that the
    // content is centred.
    ASSERT_GT(at.width, 0);
    const int width = windowRectOf(*shown.content()).width;
    // The window may be wider than the button and reach past the left of the screen, hence the
    // lower bound of 0.
    EXPECT_EQ(placeOf(shown), Utility::Point(std::max(at.x + at.width / 2 - width / 2, 0), at.y));
}

TEST_F(PopupTest, WithoutAPositionOrAContentAClickPlacesNothing)
{
    usePictureButtons();
    auto& unplaced = popup("");
    // Taken before the click, as the popup has no position to compute a place from; the click must
    // leave the content where it was.
    const Utility::Point before = placeOf(unplaced);
    unplaced.button()->onClick();
    EXPECT_EQ(placeOf(unplaced), before);

    auto& empty = load("<container><popup id='e' content='Missing.xml' toggle='data-source:shown;' "
                       "content-position='bottom-center'/></container>")
                      .get<Popup>("e");
    EXPECT_EQ(empty.content(), nullptr);
    // No expectation follows: the test is that a click with a null content returns.
    empty.button()->onClick();
}

} // namespace
} // namespace Tavon::Ardenix::Testing
