#pragma once

#include "DataBinding/Client/MaskedEditDataFormatter.h"

namespace Tavon::Ardenix::Framework {

/// Shows a source's value through a rising function. It writes the user's decimal separator, and reads both "1,234.5"
/// and "1.234,5".
class MonotonicDataFormatter : public MaskedEditDataFormatter {
public:
    /// The characters that may be typed.
    virtual std::wstring getMask() const;
    /// From the number shown to the source's value.
    virtual float mapping(float shown) const = 0;
    virtual float inverse_mapping(float value) const = 0;

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;
    bool inputFilter(wchar_t character) const override;
};

/// The format "log": the source holds the natural logarithm of the number shown.
class LogDataFormatter : public MonotonicDataFormatter {
public:
    std::wstring getMask() const override;
    float mapping(float shown) const override;
    float inverse_mapping(float value) const override;
};

/// The format "log-with-zero": like "log" from 2 upwards, and linear below, so that it can reach 0.
class ZeroLogDataFormatter : public MonotonicDataFormatter {
public:
    std::wstring getMask() const override;
    float mapping(float shown) const override;
    float inverse_mapping(float value) const override;

    /// The source's value where the two pieces meet.
    float ky() const;

private:
    float mK = 2.0f;
};

/// The format "exp-scale": like "log", with a percent sign.
class PercentScaleDataFormatter : public MonotonicDataFormatter, public UnitCharInterface {
public:
    PercentScaleDataFormatter();

    std::wstring getMask() const override;
    float mapping(float shown) const override;
    float inverse_mapping(float value) const override;
    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;

protected:
    std::wstring typedUnit() const override { return unitText(); }
};

} // namespace Tavon::Ardenix::Framework
