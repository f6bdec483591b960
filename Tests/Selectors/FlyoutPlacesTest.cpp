// Where a selector's palette opens: on the screen, and never over the selector, which the user may click again.
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Public/Cocoa/ICocoaObject.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Controls/Selectors/Base_Selector.h"

#include <gmock/gmock.h>

namespace Tavon::Ardenix::Testing {
namespace {

bool overlap(const Utility::Rect& a, const Utility::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string described(const Utility::Rect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + " x "
        + std::to_string(rect.height);
}

class FlyoutPlacesTest : public FrameworkTest {
protected:
    FlyoutPlacesTest()
    {
        writeUI("Framework/Popups/Inks.xml", R"(<palette id="inks" width="200" height="300" visible="false"/>)");
        writeUI("Framework/Popups/Caps.xml",
            R"(<palette id="caps" style="caption:false;" width="200" height="300" visible="false"/>)");
        host.addSource<std::wstring>("ink", L"");
    }
};

// The selector at each edge and corner of a screen of 1920 x 1080, in a palette with a strip and in one without: a
// palette opened low covered the top 16 points of its selector with its strip.
TEST_F(FlyoutPlacesTest, ThePaletteLiesOnTheScreenAndOffItsSelectorAtEveryEdge)
{
    constexpr Utility::Rect kScreen{0, 0, 1920, 1080};
    const struct {
        const char* where;
        double x, top;
    } places[] = {{"top left", 0, 0}, {"top", 940, 0}, {"top right", 1888, 0}, {"right", 1888, 520},
        {"bottom right", 1888, 1048}, {"bottom", 940, 1048}, {"bottom left", 0, 1048}, {"left", 0, 520},
        {"middle", 940, 520}, {"just too low for it below", 940, 720}};
    for (const char* file : {"Inks.xml", "Caps.xml"}) {
        auto& ui = show(std::string(R"(<selector id="s" width="32" height="32" data-source="ink" flyout=")") + file
            + R"(" remember-size="false"/>)");
        auto& picker = ui.get<Framework::Selector>("s");
        auto* palette = dynamic_cast<Framework::Palette*>(picker.flyoutPalette());
        ASSERT_NE(palette, nullptr);
        Platform::Window& window = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(picker).window();
        for (const auto& place : places) {
            // The selector sits at the top left of its window.
            const Platform::Rect frame = window.frame();
            const Utility::Rect before = picker.getGlobalRect();
            window.setFrameOrigin({frame.x() + place.x - before.x, frame.y() - (place.top - before.y)});
            user.settle();
            user.click(picker);
            ASSERT_TRUE(picker.isOpen()) << place.where;
            const Utility::Rect anchor = picker.getGlobalRect();
            const Utility::Rect shown = palette->getGlobalRect();
            const std::string seen = std::string(file) + ", " + place.where + ": the selector at " + described(anchor)
                + ", the palette at " + described(shown);
            EXPECT_FALSE(overlap(shown, anchor)) << seen;
            EXPECT_TRUE(shown.x >= kScreen.x && shown.y >= kScreen.y && shown.x + shown.width <= kScreen.width
                && shown.y + shown.height <= kScreen.height)
                << seen;
            EXPECT_GE(shown.height, 300) << seen;
            user.pressKey(Platform::KeyCharacter::Escape);
            ASSERT_FALSE(picker.isOpen());
        }
    }
}

} // namespace
} // namespace Tavon::Ardenix::Testing
