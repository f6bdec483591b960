// A plot of how the host maps pen pressure to brush response: (pressure / scale) raised to a power.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class PressureCurve : public Object {
public:
    explicit PressureCurve(IFrameworkObject* parent);

    void postCreate() override;

    unsigned int BackgroundColor() const { return 0xFFFFFFFF; }
    unsigned int AxisColor() const { return 0xFF8A92A1; }
    /// Both are 0 without a source of floats. The power's source holds its natural logarithm.
    float GetScale() const;
    float GetPower() const;

    virtual void onDataChanged(const DataBinding::IDataSource* source) = 0;

private:
    DataBinding::Attribute<std::string> mScaleName{"scale-ds", {}, this};
    DataBinding::Attribute<std::string> mPowerName{"power-ds", {}, this};
    DataBinding::ReflectBinding<PressureCurve> mScale;
    DataBinding::ReflectBinding<PressureCurve> mPower;
};

} // namespace Tavon::Ardenix::Framework
