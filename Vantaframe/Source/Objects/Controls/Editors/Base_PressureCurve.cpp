/*
 * Binds the two sources of the plotted curve, so that a change in either reaches onDataChanged(),
 * and reads their values afresh at each call of the getters.
 */
#include "Vantaframe/Source/Objects/Controls/Editors/Base_PressureCurve.h"

#include <cmath>

namespace Tavon::Ardenix::Framework {

using DataBinding::typedSource;

PressureCurve::PressureCurve(IFrameworkObject* parent)
    : Object(parent)
{
}

void PressureCurve::postCreate()
{
    Object::postCreate();
    // An empty name stays unbound, and its getter then answers 0.
    if (const std::string& name = mScaleName.getValue(); !name.empty())
        mScale.bind(name, this, &PressureCurve::onDataChanged, true);
    if (const std::string& name = mPowerName.getValue(); !name.empty())
        mPower.bind(name, this, &PressureCurve::onDataChanged, true);
}

float PressureCurve::GetScale() const
{
    const auto* scale = typedSource<float>(mScale.getDataSource());
    return scale ? scale->getValue() : 0.0f;
}

float PressureCurve::GetPower() const
{
    const auto* logarithm = typedSource<float>(mPower.getDataSource());
    // A stored 0 means a power of 1, a straight line; a negative value gives a power below 1.
    return logarithm ? std::exp(logarithm->getValue()) : 0.0f;
}

} // namespace Tavon::Ardenix::Framework
