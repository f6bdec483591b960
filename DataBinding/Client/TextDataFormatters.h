#pragma once

#include "DataBinding/Client/IDataFormatter.h"

#include <memory>
#include <vector>

namespace Tavon::Ardenix::Framework {

// Formatters for sources of std::wstring and of TVXStringUTF8.

/// The format "string": the text as it is.
class StringDataFormatter : public IDataFormatter {
public:
    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;
};

/// The format "preset": a text without the characters that a preset's name must not have.
class PresetDataFormatter : public StringDataFormatter, public IMaskedEditDataFilter {
public:
    bool inputFilter(wchar_t character) const override;
};

/// The format "path": a path as the host displays it, shortened from its start to fit the control. As that text is no
/// path, parse() ignores it and writes back the path last shown for the same source.
class PathDataFormatter : public IMaskedEditDataFilter, public IDataFormatter {
public:
    PathDataFormatter();
    ~PathDataFormatter() override;

    bool inputFilter(wchar_t character) const override;
    std::wstring represent(const DataBinding::IDataSource* source, IFormatHost* host) override;
    bool parse(const std::wstring& text, DataBinding::IDataSource* source) override;

private:
    struct ShownPath;

    ShownPath* shownPathOf(const DataBinding::IDataSource* source);
    void remember(const DataBinding::IDataSource* source, const std::wstring& path);

    std::vector<std::unique_ptr<ShownPath>> mShownPaths;
};

} // namespace Tavon::Ardenix::Framework
