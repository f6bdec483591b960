/*
 * Shows a level from 0 to 1 on a meter that runs from 0 to 100, with its warning at 75 and its
 * critical mark at 95. The meter lies inside a plain view and is sized by updateWidth() alone.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TALevelIndicatorViewController.h"

#include "Platform/Views/Controls/ValueRange.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

#include <algorithm>

namespace Tavon::Ardenix {

using namespace Platform;

namespace {
constexpr Rect kInitialFrame{0, 0, 128, 18};
constexpr double kRightMargin = 3;
constexpr double kFullValue = 100;
constexpr double kWarningValue = 75;
constexpr double kCriticalValue = 95;
} // namespace

TALevelIndicatorViewController::TALevelIndicatorViewController(Framework::Object* object)
    : ControllerOf(object)
    , mIndicator(std::make_shared<LevelIndicator>(kInitialFrame))
{
    LevelIndicatorCell& cell = mIndicator->cell();
    cell.setMaxValue(kFullValue);
    cell.setWarningValue(kWarningValue);
    cell.setCriticalValue(kCriticalValue);
}

void TALevelIndicatorViewController::loadView()
{
    setView(std::make_shared<TakesEnabledState<View>>(kInitialFrame));
    view()->addSubview(mIndicator);
}

// A level outside the range is held at its ends: 0.5 shows as 50, and 1.2 as 100.
void TALevelIndicatorViewController::updateLevel(double level)
{
    // In single precision a level of 0.95 is exactly critical.
    mIndicator->setDoubleValue(static_cast<float>(limitToRange(level * kFullValue, 0, kFullValue)));
}

void TALevelIndicatorViewController::updateWidth(double width)
{
    // A control 128 wide gets a meter of 125; one narrower than the margin gets 0 rather than a
    // negative width. The height stays at 18.
    mIndicator->setFrame({0, 0, std::max(width - kRightMargin, 0.0), kInitialFrame.size.height});
}

} // namespace Tavon::Ardenix
