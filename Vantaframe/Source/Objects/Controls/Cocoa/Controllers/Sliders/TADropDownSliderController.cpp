/*
 * A press on the button records the pointer and the value, then places the panel and shows it;
 * each drag works out the slider's value from those two records. A release either closes the panel
 * or leaves it open under a monitor of mouse clicks. Closing goes through closePopup(), and the
 * panel's windowWillClose() then ends the watches and commits the value. That commit may delete
 * the control, so the code that closes keeps the controller alive meanwhile.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TADropDownSliderController.h"

#include "Platform/Views/Application.h"
#include "Platform/Views/Screen.h"

#include <algorithm>
#include <utility>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
// Leaves equal margins round the slider: 9 + 200 + 9 = 218 across and 2.5 + 19 + 2.5 = 24 down.
constexpr Size kPanelSize{218, 24};
/// A drag of its width spans the whole range.
constexpr Rect kSliderFrame{9, 2.5, 200, 19};
} // namespace

void TADropDownSliderController::loadView()
{
    mBackgroundBox->setFrameSize(kPanelSize);
    mBackgroundBox->setBoxType(BoxType::Custom);
    mBackgroundBox->setTitlePosition(TitlePosition::NoTitle);
    mBackgroundBox->addSubview(mSliderController->view());
    // Has to follow the call of view() above, since loading the slider's view gives it a frame of
    // its own.
    modernSlider().setFrame(kSliderFrame);
    mSliderController->setDelegate(retain(this));
    setView(mButton);
}

void TADropDownSliderController::detach()
{
    // The model is let go first, so that the commit made while the panel closes finds no adapter
    // and writes nothing.
    ControllerOf::detach();
    closePopup();
}

void TADropDownSliderController::dropDownSliderDidReceiveMouseDown(TADropDownSlider& button, const Event& event)
{
    const Window* host = button.window();
    if (!host)
        return;
    mOriginalPoint = event.locationInWindow;
    mOriginalValue = modernSlider().doubleValue();
    mPrecisionStarted = event.hasModifier(kCommandKeyMask);
    modernSlider().setShowThumb(true);

    const Rect shown = host->convertRectToScreen(button.convertRectToView(button.bounds(), nullptr));
    const Point corner = shown.origin;
    // Centred on the button's left edge, with its top at the button's bottom: a button at (500,
    // 300) on the screen gives a panel at (391, 276).
    Rect frame{corner.x - kPanelSize.width / 2, corner.y - kPanelSize.height, kPanelSize.width, kPanelSize.height};
    // Under the button, but never cut by the edge of its screen, which would keep an end of the range from the pointer.
    // Where the screen ends below the button, it goes above it: kept on the screen there, it would cover the button
    // that the pointer is pressing and its caption.
    if (const auto screen = Screen::screenOfRect(shown)) {
        const Rect& area = screen->visibleFrame;
        if (frame.minY() < area.minY())
            frame.origin.y = shown.maxY();
        // The inner max keeps the upper limit from falling below the lower one on a screen smaller
        // than the panel, where std::clamp would be undefined.
        frame.origin.x = std::clamp(frame.minX(), area.minX(), std::max(area.minX(), area.maxX() - frame.width()));
        frame.origin.y = std::clamp(frame.minY(), area.minY(), std::max(area.minY(), area.maxY() - frame.height()));
    }
    // A closed panel is never shown again: closePopup() clears mPopup, and the next press builds
    // another round the same box.
    if (!mPopup) {
        mPopup = std::make_shared<TAPopupPanel>(frame);
        mPopup->setContentView(mBackgroundBox);
        mPopup->setDelegate(retain(this));
    }
    mPopup->setFrame(frame);
    mPopup->orderFront();
    mEscapeWatch = Framework::watchForEscape([this] {
        if (!mPopup)
            return false;
        closePopup();
        return true;
    });
}

void TADropDownSliderController::dropDownSliderDidReceiveMouseDrag(TADropDownSlider&, const Event& event)
{
    if (!mPopup)
        return;
    double distance = event.locationInWindow.x - mOriginalPoint.x;
    if (mPrecisionStarted)
        distance /= TAModernSliderView::kPrecisionDivisor;

    // The slider reports the change, as a value or as a preview.
    TAModernSliderView& slider = modernSlider();
    // Measured from the press, not from the last event. With a range of 0 to 50, a drag of 40
    // points adds 40 * 50 / 200 = 10 to the original value.
    slider.setDoubleValue(
        distance * (slider.maxValue() - slider.minValue()) / kSliderFrame.size.width + mOriginalValue);
}

void TADropDownSliderController::dropDownSliderDidReceiveMouseUp(TADropDownSlider& button, const Event& event)
{
    modernSlider().setShowThumb(false);
    // A release away from the button ends the choice at once; one over it leaves the panel open
    // for further clicks.
    if (!mPopup || !button.mouseInRect(button.locationOf(event), button.bounds())) {
        closePopup();
        return;
    }
    mClickMonitor =
        Application::shared().addLocalMonitor(eventMask(EventType::LeftMouseDown), [this](const Event& click) {
            closeIfOutside(click);
            return true;
        });
    // Held for the length of the call, since a change of key window can close the panel and clear
    // mPopup.
    retain(mPopup.get())->makeKeyWindow();
}

void TADropDownSliderController::closeIfOutside(const Event& click)
{
    // A click on the panel's own margin closes it too, for example at x = 4, as the slider begins
    // at 9.
    if (click.window.lock() != mPopup || !modernSlider().frame().contains(click.locationInWindow))
        closePopup();
}

void TADropDownSliderController::closePopup()
{
    // The commit may delete the control, and this controller with it, before the lines below have
    // run.
    const auto self = retain(this);
    // Cleared before the panel closes, so that a nested call, as when the panel resigns key, finds
    // nothing to do.
    if (const auto popup = std::exchange(mPopup, nullptr)) {
        popup->close();
        popup->setContentView(nullptr);
    }
}

void TADropDownSliderController::windowWillClose(Window&)
{
    mClickMonitor.cancel();
    mEscapeWatch.reset();
    mButton->setNeedsDisplay();
    // Comes last, because the model's listeners may delete the control.
    commit();
}

void TADropDownSliderController::commit()
{
    if (auto* model = adapter())
        model->updateValue(modernSlider().doubleValue());
}

void TADropDownSliderController::updatePreviewValue(double value)
{
    if (auto* model = adapter())
        model->updatePreviewValue(value);
}

} // namespace Tavon::Ardenix
