/*
 * Turns changes of the data source into positions for the view, and values set by the user into
 * writes to that source. A change enters through onSourceChanged, is rounded and written back if
 * the slider is discrete, and ends in setPosition. Until a value is written, updatePreviewValue
 * can show it in the linked field. A write can delete the slider, so a liveness token is checked
 * before members are used again.
 */
#include "Vantaframe/Source/Objects/Controls/Sliders/Base_Slider.h"

#include "Vantaframe/Source/Objects/Controls/Text/Base_MaskedEdit.h"
#include "Vantakit/Public/MathUtils.h"

#include <cmath>
#include <optional>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;
using namespace Utility::Math;

namespace {

std::optional<double> numberIn(const DataBinding::IDataSource* source)
{
    if (const auto* real = typedSource<float>(source))
        return real->getValue();
    if (const auto* fixed = typedSource<int>(source))
        return Fixed2Double(fixed->getValue());
    return std::nullopt;
}

} // namespace

Slider::Slider(IFrameworkObject* parent)
    : Object(parent)
{
}

void Slider::postCreate()
{
    const auto alive = livenessToken();
    Object::postCreate();
    if (alive)
        mHasIntegerSource = typedSource<int>(getDataSource()) != nullptr;
}

void Slider::onSourceChanged(const DataBinding::IDataSource* source)
{
    const std::optional<double> number = numberIn(source);
    double value = number.value_or(0);
    if (number && mDiscrete.getValue()) {
        // Rounds to the nearest multiple of the step, with halves going up: for a step of 5, 7
        // gives floor(1.9) * 5 = 5 and 7.5 gives floor(2.0) * 5 = 10. The test for 0 prevents a
        // division by zero.
        if (const double step = mStep.getValue(); step != 0)
            value = std::floor(value / step + 0.5) * step;

        // NaN never equals itself, and two sliders with different steps may never agree: neither would come to rest.
        if (std::isfinite(value) && !mIsWritingBack) {
            const auto alive = livenessToken();
            // If the write comes back here as a new change, the flag stops it from writing again,
            // and that inner call only sets the position.
            mIsWritingBack = true;
            Slider::updateValue(value);
            if (!alive)
                return;
            mIsWritingBack = false;
        }
    }
    setPosition(storable(value));
}

void Slider::updateValue(double value)
{
    if (auto* real = typedSource<float>(getDataSource()))
        *real = static_cast<float>(value);
    else if (auto* fixed = typedSource<int>(getDataSource()))
        *fixed = Double2Fixed(value);
}

void Slider::updatePreviewValue(double value)
{
    // The token must be tested before mLinkedEdit is used, since the pointer itself is not reset
    // when the field is deleted.
    if (isLive() || !mLinkedEditLife)
        return;
    if (mHasIntegerSource)
        mLinkedEdit->preview(Double2Fixed(value));
    else
        mLinkedEdit->preview(static_cast<float>(value));
}

void Slider::setLinkedEdit(MaskedEdit& edit)
{
    mLinkedEdit = &edit;
    mLinkedEditLife = edit.livenessToken();
}

double Slider::storable(double value) const
{
    return mHasIntegerSource ? Clamp2Fixed(value) : value;
}

} // namespace Tavon::Ardenix::Framework
