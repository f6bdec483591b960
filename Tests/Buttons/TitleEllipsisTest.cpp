// A button's or a check box's title too long for the control ends in an ellipsis, as a radio button's does, so that a
// painter sees that letters are missing rather than a word cut through.

#include "Platform/Views/Controls/Button.h"
#include "Tests/Support/FrameworkTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Tavon::Ardenix::Testing {
namespace {

using TitleEllipsisTest = FrameworkTest;

TEST_F(TitleEllipsisTest, ATitleTooLongForItsControlEndsInAnEllipsis)
{
    auto& ui = show(R"(
        <button id="button" x="10" y="10" width="90" height="24" caption="Sharpen the edges only"/>
        <checkbox id="checkbox" x="10" y="50" width="90" height="20" caption="Sharpen the edges only"/>
        <radio id="radio" x="10" y="80" width="90" height="20" caption="Sharpen the edges only"/>)");
    for (const char* id : {"button", "checkbox", "radio"}) {
        SCOPED_TRACE(id);
        auto& button = ui.view<Platform::Button>(id);
        const auto row = [&] {
            user.settle();
            std::vector<Platform::Color> pixels;
            for (double x = 0; x < button.bounds().width(); ++x)
                pixels.push_back(user.pixel(Spot(button, {x, button.bounds().height() / 2})));
            return pixels;
        };
        const std::vector<Platform::Color> shown = row();
        button.cell().setLineBreakMode(Platform::LineBreakMode::Clipping);
        button.setNeedsDisplay();
        EXPECT_FALSE(shown == row()) << "The title fits, and shows nothing of how a long one ends";
        button.cell().setLineBreakMode(Platform::LineBreakMode::TruncatingTail);
        button.setNeedsDisplay();
        EXPECT_TRUE(shown == row()) << "The title is drawn otherwise than one that ends in an ellipsis";
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
