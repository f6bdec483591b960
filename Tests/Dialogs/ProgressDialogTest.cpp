#include "Platform/Foundation/Timer.h"
#include "Platform/Views/Application.h"
#include "Platform/Views/Controls/TextField.h"
#include "Platform/Views/Window.h"
#include "Tests/Support/FrameworkTest.h"
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_ProgressDialog.h"

namespace Tavon::Ardenix::Testing {
namespace {

using ProgressDialogTest = FrameworkTest;

TEST_F(ProgressDialogTest, ProgressIsPaintedWhileTheHostBlocksUnlessItIsLocked)
{
    auto& progress = *framework->ProgressBar();
    auto& window = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(progress).window();
    const auto colorOfBarAt = [&](double x) { return user.pixel(window.convertPointToScreen({x, 20})); };

    progress.BeginProgress(L"Blurring", {});
    // A light grey, not quite opaque, with rounded corners; beside the text line as everywhere within them.
    const Platform::Color background = user.pixel(window.convertPointToScreen({415, 45}));
    EXPECT_NEAR(background.red(), 0.75, 0.01);
    EXPECT_NEAR(background.blue(), 0.75, 0.01);
    EXPECT_NEAR(background.alpha(), 0.9, 0.01);
    EXPECT_EQ(user.pixel(window.convertPointToScreen({0.5, 64.5})).alpha(), 0);
    const auto empty = colorOfBarAt(100);
    progress.UpdateProgress(0.5f);
    EXPECT_NE(colorOfBarAt(100), empty);
    EXPECT_EQ(colorOfBarAt(300), empty);

    progress.Lock();
    progress.Lock();
    progress.UpdateProgress(1.0f);
    progress.EndProgress();
    EXPECT_EQ(colorOfBarAt(300), empty);

    progress.Unlock();
    progress.EndProgress();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgressDialogTest, TheProgressWindowTakesTheKeysButLetsTheMouseThroughAndOnlyBeginShowsIt)
{
    int clicks = 0;
    host.addCommand("hit", [&] { ++clicks; });
    auto& ui = show(R"(<button id="under" caption="Under" onClick="hit" width="480" height="400"/>)");
    ui.view("under").window()->setFrame({700, 300, 480, 400}, true);
    auto& progress = *framework->ProgressBar();
    EXPECT_EQ(framework->ProgressBar(), &progress);
    auto& window = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(progress).window();

    progress.UpdateProgress(0.5f);
    progress.UpdateProgress(L"Still working");
    EXPECT_FALSE(window.isVisible());

    progress.BeginProgress(L"Working", {});
    EXPECT_EQ(window.frame(), Platform::Rect(750, 507, 420, 65));
    EXPECT_EQ(Platform::Application::shared().keyWindow(), &window);
    user.click(window.convertPointToScreen({200, 30}));
    EXPECT_EQ(clicks, 1);

    // The host's loop blocks; each update lets what is due run.
    int ticks = 0;
    const Platform::Handle timer = Platform::callAfter(0, [&] { ++ticks; });
    progress.UpdateProgress(0.6f);
    EXPECT_EQ(ticks, 1);
    progress.EndProgress();
}

TEST_F(ProgressDialogTest, TheProgressWindowKeepsItsLineAboveItsBarAndShowsEveryTextItIsGiven)
{
    auto& progress = *framework->ProgressBar();
    auto& window = *dynamic_cast<Framework::Cocoa::ICocoaObject&>(progress).window();
    // An end without a beginning finds the window hidden, and leaves it so.
    progress.EndProgress();
    EXPECT_FALSE(window.isVisible());
    // A clear, borderless window at the level of the system's status windows, gone while another program is active.
    EXPECT_FALSE(window.hasStyle(Platform::Window::Titled));
    EXPECT_EQ(window.level(), Platform::WindowLevel::Status);
    EXPECT_TRUE(window.hidesOnDeactivate());
    EXPECT_TRUE(window.ignoresMouseEvents());
    EXPECT_FALSE(window.isOpaque());
    EXPECT_EQ(window.backgroundColor().alpha(), 0);
    const auto& content = *window.contentView();
    EXPECT_EQ(content.frame().size, Platform::Size(420, 65));
    ASSERT_EQ(content.subviews().size(), 2U);
    const auto* line = dynamic_cast<const Platform::TextField*>(content.subviews()[0].get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->frame(), Platform::Rect(10, 35, 400, 20));
    EXPECT_EQ(content.subviews()[1]->frame(), Platform::Rect(10, 10, 400, 20));

    progress.BeginProgress(L"Blurring", {});
    EXPECT_EQ(line->stringValue(), "Blurring");
    progress.UpdateProgress(L"");
    EXPECT_EQ(line->stringValue(), "");
    progress.EndProgress();
}

} // namespace
} // namespace Tavon::Ardenix::Testing
