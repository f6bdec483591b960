/*
 * Sets up the slider's view with its caption laid over it, and turns a model's track into the
 * view's range and look. Reports from the view then go one of two ways: to the model if there is
 * one, otherwise to the delegate. The delegate hears of values and previews, but not of the start
 * or end of a drag.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Sliders/TAModernSliderViewController.h"

#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr Rect kInitialFrame{0, 0, 200, 20};
constexpr double kLabelIndent = 3;

// Keeps the order of the colours, which is the order in which they follow one another in the
// gradient.
Gradient gradientOf(const Framework::ModernSlider::Colors& colors)
{
    std::vector<Color> converted;
    for (const Utility::Color& color : colors)
        converted.push_back(colorWithTavonArdenixColor(color));
    return Gradient(converted);
}

} // namespace

void TAModernSliderViewController::loadView()
{
    mSlider->setFrame(kInitialFrame);
    mSlider->addSubview(mLabel);
    mSlider->setDelegate(retain(this));
    setView(mSlider);

    // Autoresizing would lose the indent when the slider passes through a size of 0.
    const auto placeLabel = [slider = mSlider.get(), label = mLabel] {
        // A slider 200 wide gets a caption 194 wide that begins at 3.
        label->setFrame(slider->bounds().inset(kLabelIndent, 0));
    };
    // Placed once by hand, as the observer below answers only to changes of the frame.
    placeLabel();
    mSlider->observeFrame(placeLabel).detach();
}

// Takes the model as an argument instead of asking adapter(), so it also serves a controller that
// was built without one.
void TAModernSliderViewController::configureFor(const Framework::ModernSlider& model) const
{
    const Framework::ModernSlider::Track track = model.track();
    mSlider->setRange(track.minimum, track.maximum);
    mSlider->setContinuous(model.isLive());
    mSlider->setLook({
        .thumbCircular = track.isThumbCircular,
        .bottomLineColor = colorWithPixel(track.bottomLine),
        .controlPointColor = colorWithPixel(track.thumb),
        .thumbInnerCircleColor = colorWithPixel(track.innerCircle),
        .thumbOuterCircleColor = colorWithPixel(track.outerCircle),
        .disabledThumbInnerCircleColor = colorWithPixel(track.disabledInnerCircle),
        .disabledThumbOuterCircleColor = colorWithPixel(track.disabledOuterCircle),
        .backgroundGradient = gradientOf(track.background),
        .enabledGradient = gradientOf(track.enabledRange),
        .draggingGradient = gradientOf(track.draggingRange),
        .disabledGradient = gradientOf(track.disabledRange),
        .disabledTrackGradient = gradientOf(track.disabledTrack),
    });
}

// Replaces only the background. configureFor() sets that again from the track, so call this after
// it.
void TAModernSliderViewController::setBackgroundColors(const Framework::ModernSlider::Colors& colors) const
{
    mSlider->setBackgroundGradient(gradientOf(colors));
}

// The value is not passed on. A delegate reads it from the slider, as the drop-down slider does
// when it commits.
void TAModernSliderViewController::modernSliderValueDidChangedTo(double)
{
    if (auto* model = adapter())
        model->performAction();
    else if (const auto listener = delegate())
        listener->sliderDidChange(*this);
}

void TAModernSliderViewController::updatePreviewValue(double value)
{
    if (auto* model = adapter())
        model->updatePreviewValue(value);
    else if (const auto listener = delegate())
        listener->updatePreviewValue(value);
}

// The caption follows the drag with or without a model. A model is told of the start and of the
// end, and without one nobody else hears of either.
void TAModernSliderViewController::setModernSliderDragging(bool dragging)
{
    mLabel->setDraggingState(dragging);
    if (auto* model = adapter(); model && dragging)
        model->dragStarted();
    else if (model)
        model->dragCompleted();
}

} // namespace Tavon::Ardenix
