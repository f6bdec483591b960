/*
 * Sets up a plain slider view from the element's range, step and style, then moves values between
 * the two. A filled slider gets a cell of its own, which also reports preview values.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_Slider.h"

#include "Vantaframe/Source/ObjectCreator.h"
#include "Vantakit/Public/MathUtils.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <algorithm>
#include <cmath>

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {

const ObjectCreator<Slider> sCreator{"slider"};

constexpr double kStepsPerAltIncrement = 10;

// Both ends of the range get a mark: a range of 10 with a step of 2.5 has 4 intervals and so 5
// marks. A zero step gives infinity or NaN, which ends as 0 marks, as does a negative quotient.
int tickCount(double range, double step)
{
    const double intervals = range / step;
    return std::isfinite(intervals) && intervals >= 0 ? Utility::Math::truncateToInt(intervals + 1) : 0;
}

} // namespace

void Slider::initializeControl()
{
    // The cell is replaced first, so the range and tick marks are set with the final cell in
    // place.
    if (mFilled.getValue())
        installFilledCell();

    const double range = mMax.getValue() - mMin.getValue();
    mView->setMinValue(mMin.getValue());
    mView->setMaxValue(mMax.getValue());
    // Ten steps, but never more than the range: with a step of 1, a range of 100 gives 10 and a
    // range of 5 gives 5.
    mView->setAltIncrementValue(std::min(range, mStep.getValue() * kStepsPerAltIncrement));
    if (mTicks.getValue())
        mView->setNumberOfTickMarks(tickCount(range, mStep.getValue()));
    mView->setAllowsTickMarkValuesOnly(mDiscrete.getValue());
    mView->setContinuous(isLive());
}

void Slider::installFilledCell()
{
    auto cell = std::make_shared<TAFilledSliderCell>();
    // The handler holds a liveness token, so a call that comes after the slider has gone does
    // nothing.
    cell->setPreviewHandler([this, alive = livenessToken()](double value) {
        if (alive)
            updatePreviewValue(value);
    });
    // A colour value of zero leaves the cell with its own fill colour.
    if (const unsigned int color = mFillColor.getValue())
        cell->setFillColor(colorWithPixel(color));
    mView->setCell(std::move(cell));
}

void Slider::setPosition(double position)
{
    if (mView)
        mView->setDoubleValue(position);
}

void Slider::performAction()
{
    if (!mView)
        return;
    // A drag that ends where it began changes no source that would put the field right.
    if (mFilled.getValue())
        updatePreviewValue(mView->doubleValue());
    updateValue(mView->doubleValue());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
