#pragma once

#include <string>

namespace Tavon::Ardenix::DataBinding {
class IDataSource;
}

namespace Tavon::Ardenix::Framework {

/// The control for which a formatter makes a text.
class IFormatHost {
public:
    virtual ~IFormatHost() = default;
};

/// A control that can have a path shortened to fit.
class IPathDataFormatterHost : public IFormatHost {
public:
    /// Whether the text fits the control.
    virtual bool validateStringLength(const std::wstring& text) = 0;
    virtual bool shouldClipPath() const = 0;
};

/// Turns a source's value into the text that a control shows, and the user's edit back into a value. Controls with the
/// same format share one formatter, which the host owns. Any source and any host may be null.
class IDataFormatter {
public:
    virtual ~IDataFormatter() = default;

    virtual std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) = 0;
    /// True when the source has a type that the formatter writes.
    virtual bool parse(const std::wstring& text, DataBinding::IDataSource* source) = 0;
};

/// Restricts what the user may type.
class IMaskedEditDataFilter {
public:
    virtual ~IMaskedEditDataFilter() = default;

    /// True when the character may be typed.
    virtual bool inputFilter(wchar_t character) const = 0;
};

/// A formatter of numbers. It reads and writes sources of double, float, unsigned int and int, taking an int for 16.16
/// fixed point.
class INumericalMaskDataFormatter : public IMaskedEditDataFilter, public IDataFormatter {
public:
    virtual void setMax(double maximum) = 0;
    virtual void setMin(double minimum) = 0;
    virtual void setStep(double step) = 0;
    /// The number of digits shown after the decimal point.
    virtual void setPrecision(short precision) = 0;

    /// Applies the maximum only.
    virtual void increment(DataBinding::IDataSource* source) const = 0;
    /// Applies the minimum only.
    virtual void decrement(DataBinding::IDataSource* source) const = 0;

    virtual void setDataSourceValue(DataBinding::IDataSource* source, double value) const = 0;
    /// `fixedValue` is in 16.16 fixed point.
    virtual void setDataSourceValue(DataBinding::IDataSource* source, int fixedValue) const = 0;
    /// The smallest positive normal double for a source that is null or holds no number.
    virtual double getDataSourceValue(const DataBinding::IDataSource* source) const = 0;
};

} // namespace Tavon::Ardenix::Framework
