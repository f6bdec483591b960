#pragma once

#include "DataBinding/Client/MaskedEditDataFormatter.h"

#include <locale>

namespace Tavon::Ardenix::Framework {

/// Shows a source's value divided by a scale factor, in the precision of `Real`. The bounds and the step are in the
/// units shown. A typed comma counts as the decimal point of a text that has no other.
template <class Real>
class ScaledDataFormatter : public MaskedEditDataFormatter {
public:
    /// The locale in which numbers are written and read.
    virtual std::locale getLocale();
    virtual void setDataScaleFactor(Real factor) { mDataScaleFactor = factor; }
    virtual Real getDataScaleFactor() { return mDataScaleFactor; }

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;
    bool inputFilter(wchar_t character) const override;
    void increment(DataBinding::IDataSource* source) const override;
    void decrement(DataBinding::IDataSource* source) const override;

protected:
    double shownValueOf(const DataBinding::IDataSource* source) const;

private:
    Real mDataScaleFactor = 1;
};

extern template class ScaledDataFormatter<float>;
extern template class ScaledDataFormatter<double>;

/// The format "float".
class FloatDataFormatter : public ScaledDataFormatter<float> {};

/// The format "double".
class DoubleDataFormatter : public ScaledDataFormatter<double> {};

/// The format "unsigned integer": only digits can be typed.
class UnsignedIntegerDataFormatter : public FloatDataFormatter {
public:
    UnsignedIntegerDataFormatter();

    bool inputFilter(wchar_t character) const override;
};

/// The format "dpi".
class DPIDataFormatter : public UnsignedIntegerDataFormatter, public UnitCharInterface {
public:
    DPIDataFormatter();

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;

protected:
    std::wstring typedUnit() const override { return unitText(); }
};

/// The formats "pixels" and "pixels-compact", which abbreviates the unit.
class PixelDataFormatter : public UnsignedIntegerDataFormatter, public UnitCharInterface {
public:
    explicit PixelDataFormatter(bool compact = false);

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    std::wstring represent(float value);

protected:
    std::wstring typedUnit() const override { return unitText(); }
};

} // namespace Tavon::Ardenix::Framework
