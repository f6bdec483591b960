#pragma once

#include "DataBinding/Client/MaskedEditDataFormatter.h"

namespace Tavon::Ardenix::Framework {

// Formatters that show a source in another unit than it holds, always with '.' as the decimal point.

/// The format "percent": 0.25 shows as 25%.
class PercentDataFormatter : public MaskedEditDataFormatter, public UnitCharInterface {
public:
    PercentDataFormatter();

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;
    bool inputFilter(wchar_t character) const override;
};

/// The format "log-percent": a factor as a change in whole percent, so 1.25 shows as 25% and 0.9 as -10%.
class PercentLogDataFormatter : public MaskedEditDataFormatter, public UnitCharInterface {
public:
    PercentLogDataFormatter();

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;
    bool inputFilter(wchar_t character) const override;
};

/// The format "degrees": the source, its bounds and its step are in radians.
class DegreeDataFormatter : public MaskedEditDataFormatter, public UnitCharInterface {
public:
    DegreeDataFormatter();

    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;
    bool inputFilter(wchar_t character) const override;
};

} // namespace Tavon::Ardenix::Framework
