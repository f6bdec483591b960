/*
 * Checks that a tooltip's text reaches the view of an element, and that text of the form
 * "ExtendedTooltipStyle:{picture}{text}" opens a popover instead of a plain tooltip. One fixture
 * loads markup with a small element of its own; the other puts a view in a window and drives it by
 * pointer moves or by asking for the tooltip's string directly. Asking for the string is what
 * opens the popover, so the popover's content can be looked at only after that.
 */
#include "Platform/Views/Controls/ImageView.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Tests/Support/Pictures.h"
#include "Tests/Support/User.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/ToolTips/TAToolTipPopoverViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/ExtendedToolTip.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/ToolTips/TAToolTipPopover.h"

namespace Tavon::Ardenix::Testing {

using namespace Platform;

namespace {

/// The least that an object with a view can be.
class Patch final : public Framework::Object, public Framework::Cocoa::ICocoaObject {
public:
    using Object::Object;

    Window* window() const override { return mView->window(); }
    View* superview() const override { return mView->superview(); }
    View* view() const override { return mView.get(); }
    // The element has a single view, which also serves as its container.
    View* containerView() const override { return view(); }
    void removeSelf() override { mView->removeFromSuperview(); }

private:
    std::shared_ptr<View> mView = std::make_shared<View>();
};

// Ties the name "patch" to the class, so that load() can build it from markup.
const Framework::ObjectCreator<Patch> sCreator{"patch"};

class ExtendedToolTipTest : public FrameworkTest {
protected:
    ExtendedToolTipTest()
    {
        window->contentView()->addSubview(view);
        window->orderFront();
    }

    ExtendedToolTip& tip() const { return view->extendedToolTip(); }
    // There may be no popover yet, so its presence is checked first.
    bool isPopoverShown() const { return tip().popover() && tip().popover()->isShown(); }
    // Follows the popover without a check: call it only once the popover has been made.
    TAToolTipPopoverViewController& content() const
    {
        return static_cast<TAToolTipPopoverViewController&>(*tip().popover()->contentViewController());
    }

    // Declared before the view, so that the source exists when the view is made.
    DataBinding::DataSource<bool>& graphical = host.addSource("graphical-tooltips-enabled", true);
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{200, 300, 200, 100});
    std::shared_ptr<WithExtendedToolTip<View>> view = std::make_shared<WithExtendedToolTip<View>>(Rect{0, 0, 20, 20});
};

} // namespace

using TooltipControlTest = FrameworkTest;

TEST_F(TooltipControlTest, CarriesTheTextOrTheSourceItNamesToTheView)
{
    auto& hint = host.addSource("hint", L"First");
    auto& ui = load(R"(<patch id="plain" tool-tip="Plain"/><patch id="bound"/>)");
    auto& plain = *ui.get<Patch>("plain").view();
    auto& bound = *ui.get<Patch>("bound").view();
    EXPECT_EQ(plain.toolTip(), "Plain");

    // Text of this form names a source: the view shows the source's value and follows it, with no
    // second call when the value changes.
    ui["bound"].setTooltip(L"data-source:hint;");
    EXPECT_EQ(bound.toolTip(), "First");
    hint.setValue(L"Second", nullptr);
    EXPECT_EQ(bound.toolTip(), "Second");
}

TEST_F(ExtendedToolTipTest, RestingOnTheViewFadesThePopoverInAndLeavingFadesItOut)
{
    const auto picture = uiFiles.write("Tip.png", solidPNG(40, 30));
    view->setToolTip("ExtendedTooltipStyle:{" + picture + "}{Paints with a round tip}");
    view->setFrame({50, 30, 100, 40});

    user.hover(Spot(*view, {90, 30}));
    user.wait(2);
    // Stops the test here on failure, as the next line follows the popover's pointer.
    ASSERT_TRUE(isPopoverShown());
    auto& popup = *tip().popover()->window();
    EXPECT_EQ(popup.alphaValue(), 1);
    // Screen y grows upwards, so the popup's top edge lies at or below the view's bottom edge.
    EXPECT_LE(popup.frame().maxY(), window->convertRectToScreen(view->frame()).minY());
    EXPECT_EQ(content().imageView().image().size(), Size(40, 30));
    EXPECT_EQ(content().textField().stringValue(), "Paints with a round tip");

    user.hover(Spot(*window->contentView(), {5, 5}));
    // Half the opacity after 0.25 seconds means a fade of about 0.5, which the further 0.3 seconds
    // carry past its end.
    user.wait(0.25);
    EXPECT_NEAR(popup.alphaValue(), 0.5, 0.05);
    user.wait(0.3);
    EXPECT_FALSE(isPopoverShown());
}

TEST_F(ExtendedToolTipTest, ShowingAgainCancelsThePendingClose)
{
    view->setToolTip("ExtendedTooltipStyle:{}{Hi}");
    tip().stringForToolTip();
    tip().close();
    // Long enough to be inside the fade, too short to finish it.
    user.wait(0.3);

    // The empty string keeps a plain tooltip from appearing beside the popover. The wait of a
    // second outlasts the old fade, which would have closed the popover had it not been cancelled.
    EXPECT_EQ(tip().stringForToolTip(), "");
    user.wait(1);
    EXPECT_TRUE(isPopoverShown());

    view->removeFromSuperview();
    user.wait(1);
    EXPECT_FALSE(isPopoverShown());
}

TEST_F(ExtendedToolTipTest, TheLatestTextWinsAtOnceAndTheMarkerIsNeverShown)
{
    view->setToolTip("Plain");
    view->setToolTip("ExtendedTooltipStyle:{Style}{One}");
    EXPECT_EQ(view->toolTip(), "");
    tip().stringForToolTip();
    EXPECT_EQ(content().textField().stringValue(), "One");

    // The popover is open, so the new text must appear without the string being asked for again.
    // Empty first braces also take the picture away.
    view->setToolTip("ExtendedTooltipStyle:{}{Two}");
    ASSERT_TRUE(isPopoverShown());
    EXPECT_EQ(content().textField().stringValue(), "Two");
    EXPECT_FALSE(content().imageView().image());

    view->setToolTip("Plain again");
    // Nothing is waited for: plain text closes the popover at once, without the fade.
    EXPECT_FALSE(isPopoverShown());
    EXPECT_EQ(tip().customToolTip(), "");
    EXPECT_EQ(view->toolTip(), "Plain again");
}

TEST_F(ExtendedToolTipTest, WithTheSwitchOffOnlyTheTextShowsAndBrokenTextsShowNothing)
{
    // Each pair holds the text set and the words left to show. The last three lack a closing
    // brace, so nothing is left.
    const std::pair<const char*, const char*> cases[] = {{"ExtendedTooltipStyle:{a.png}{Hello}", "Hello"},
        {"ExtendedTooltipStyle:{", ""}, {"}ExtendedTooltipStyle:{", ""}, {"ExtendedTooltipStyle:{a.png}{Hi", ""}};
    for (const auto& [text, plain] : cases) {
        // Closes the popover the case before left open, which would otherwise fail the check that
        // none is shown.
        view->setToolTip("");
        view->setToolTip(text);
        // Switched after the text is set, so the switch has to count at the moment the string is
        // asked for.
        graphical.setValue(false, nullptr);
        EXPECT_EQ(tip().stringForToolTip(), plain) << text;
        EXPECT_FALSE(isPopoverShown());

        graphical.setValue(true, nullptr);
        tip().stringForToolTip();
        EXPECT_EQ(content().textField().stringValue(), plain) << text;
    }
}

} // namespace Tavon::Ardenix::Testing
