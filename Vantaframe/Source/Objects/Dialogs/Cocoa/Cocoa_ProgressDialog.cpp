/*
 * Draws and drives the progress window. create() builds it once, with a label and a bar on a
 * rounded background, and BeginProgress(), the two UpdateProgress() methods and EndProgress() then
 * show, change and hide that same window. Each of these calls is dropped while takesUpdates() says
 * no. Showing and updating end with one step of the run loop, so that the window can be drawn
 * while the caller is still at work.
 */
#include "Vantaframe/Source/Objects/Dialogs/Cocoa/Cocoa_ProgressDialog.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Views/Application.h"
#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix {

void TAProgressView::drawRect(const Platform::Rect&)
{
    constexpr double kRadius = 8;
    const auto outline = Platform::BezierPath::withRoundedRect({{1, 1}, bounds().inset(2, 2).size}, kRadius, kRadius);
    outline.fill(Platform::Color::fromRGB(0.75, 0.75, 0.75, 0.9));
    outline.stroke(Platform::Color::fromRGB(0.25, 0.25, 0.25));
}

} // namespace Tavon::Ardenix

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

// The frames add up on both axes: 10 + 400 + 10 = 420 across, and 10 + 20 + 5 + 20 + 10 = 65
// upwards, with a gap of 5 between bar and text.
constexpr Platform::Rect kWindowFrame{0, 0, 420, 65};
constexpr Platform::Rect kTextFrame{10, 35, 400, 20};
constexpr Platform::Rect kBarFrame{10, 10, 400, 20};

const ObjectCreator<ProgressDialog> sCreator{"progress-dialog"};

} // namespace

void ProgressDialog::create()
{
    Object::create();
    if (mWindow)
        return;

    mWindow = std::make_shared<TAProgressWindow>(kWindowFrame);
    mWindow->setLevel(Platform::WindowLevel::Status);
    mWindow->setHidesOnDeactivate(true);
    mWindow->setIgnoresMouseEvents(true);
    // Together these let whatever lies behind show at the corners, outside the rounded outline.
    mWindow->setBackgroundColor(Platform::Color::clearColor());
    mWindow->setOpaque(false);

    mText = Platform::TextField::label("Testing...", kTextFrame);
    // The background is light whatever the desktop's theme.
    mText->setTextColor(Platform::Color::blackColor());
    mBar = std::make_shared<Platform::ProgressIndicator>(kBarFrame);
    // Progress is a fraction, so 0.25 fills a quarter of the bar.
    mBar->setMaxValue(1);

    const auto background = std::make_shared<TAProgressView>(kWindowFrame);
    background->addSubview(mText);
    background->addSubview(mBar);
    mWindow->setContentView(background);
}

void ProgressDialog::BeginProgress(const std::wstring& text, const std::function<void()>&)
{
    if (!takesUpdates())
        return;
    mBar->setDoubleValue(0);
    mText->setStringValue(text);
    mWindow->center();
    mWindow->makeKeyAndOrderFront();
    forceRunLoopOneStep();
}

void ProgressDialog::UpdateProgress(float value)
{
    if (!takesUpdates())
        return;
    mBar->setDoubleValue(value);
    mBar->displayIfNeeded();
    forceRunLoopOneStep();
}

void ProgressDialog::UpdateProgress(const std::wstring& text)
{
    if (!takesUpdates())
        return;
    mText->setStringValue(text);
    forceRunLoopOneStep();
}

void ProgressDialog::EndProgress()
{
    // Hidden, not destroyed, so the next BeginProgress() finds it ready.
    if (takesUpdates())
        mWindow->orderOut();
}

void ProgressDialog::forceRunLoopOneStep()
{
    Platform::Application::shared().runLoopOneStep();
}

} // namespace Tavon::Ardenix::Framework::Cocoa
