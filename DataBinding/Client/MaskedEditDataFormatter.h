#pragma once

#include "DataBinding/Client/IDataFormatter.h"

#include <optional>

namespace Tavon::Ardenix::Framework {

/// What all formatters of numbers share: bounds, step and precision, and access to a source of any numeric type. The
/// bounds and the step are in the source's own units unless a subclass says otherwise.
class MaskedEditDataFormatter : public INumericalMaskDataFormatter {
public:
    void setMax(double maximum) override { mMax = maximum; }
    void setMin(double minimum) override { mMin = minimum; }
    void setStep(double step) override { mStep = step; }
    void setPrecision(short precision) override { mPrecision = precision; }

    void increment(DataBinding::IDataSource* source) const override;
    void decrement(DataBinding::IDataSource* source) const override;

    void setDataSourceValue(DataBinding::IDataSource* source, double value) const override;
    void setDataSourceValue(DataBinding::IDataSource* source, int fixedValue) const override;
    double getDataSourceValue(const DataBinding::IDataSource* source) const override;

protected:
    short precision() const { return mPrecision; }

    double steppedUp(double value) const;
    double steppedDown(double value) const;
    /// The minimum wins when the bounds cross.
    double clamped(double value) const;
    /// What may stand after a number that is typed.
    virtual std::wstring typedUnit() const { return {}; }

    /// The source's value in single precision, which most formatters compute in.
    float floatValueOf(const DataBinding::IDataSource* source) const;
    /// False when the source holds no number.
    static bool write(DataBinding::IDataSource* source, double value);

private:
    double upperBound() const;

    std::optional<double> mMax;
    double mMin = 0.0;
    double mStep = 1.0;
    short mPrecision = 1;
};

/// The unit that a formatter appends, looked up once in the category "General" of the string table.
class UnitCharInterface {
protected:
    explicit UnitCharInterface(const std::wstring& unitKey);

    const std::wstring& unitText() const { return mUnitText; }

private:
    std::wstring mUnitText;
};

} // namespace Tavon::Ardenix::Framework
