#pragma once

#include "Vantakit/Public/Rect.h"
#include "common/include/TavPref/Conversion.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Utility::XML {
class Node;
}

namespace Tavon::Ardenix::DataBinding {

/// Reads and writes the entries of persistent sources: the "datasource" children of one element of the host's settings
/// document. The host owns the serializer and the document, and decides when the file is loaded and saved.
class DataSourceSerializer {
public:
    /// Without an element nothing is found and nothing is written. The file, if the host names it, is for the lines
    /// that tell of entries that cannot be read.
    explicit DataSourceSerializer(Utility::XML::Node* settings = nullptr, std::string fileName = {})
        : mSettings(settings)
        , mFileName(std::move(fileName))
    {
    }

    const std::string& fileName() const { return mFileName; }

    /// Answers false when there is no such entry, and throws TavPref::Detail::BadStoredValue when its text is not a T
    /// as a file keeps it (TavPref::FromStoredString). Either way `value` stays as it was. A size that the settings
    /// keep is that of something shown, which the host makes by createSizeDataSource(): no side is longer than a
    /// window, as in the layout.
    template <class T>
    bool Read(const wchar_t* name, T& value) const
    {
        const auto text = readText(name);
        if (!text)
            return false;
        if constexpr (std::is_same_v<T, Utility::Size>)
            value = TavPref::FromStoredShownSize(*text);
        else
            value = TavPref::FromStoredString<T>(*text);
        return true;
    }

    template <TavPref::HasTextForm T>
    bool Read(const wchar_t* name, std::vector<T>& values) const
    {
        const auto texts = readList(name);
        if (!texts)
            return false;
        std::vector<T> items;
        for (const std::wstring& text : *texts)
            items.push_back(TavPref::FromStoredString<T>(text));
        values = std::move(items);
        return true;
    }

    template <class T>
    void Write(const wchar_t* name, const T& value)
    {
        writeText(name, TavPref::ToLosslessString(value));
    }

    template <TavPref::HasTextForm T>
    void Write(const wchar_t* name, const std::vector<T>& values)
    {
        std::vector<std::wstring> texts;
        texts.reserve(values.size());
        for (const T& value : values)
            texts.push_back(TavPref::ToLosslessString(value));
        writeList(name, texts);
    }

    /// The text of a single value as the file holds it, for a line that quotes it; a list is quoted as it was read.
    template <class T>
    std::wstring textAsSaved(const wchar_t* name, const T& value) const
    {
        const auto text = readText(name);
        return text ? *text : TavPref::ToLosslessString(value);
    }

    template <class T>
    std::wstring textAsSaved(const wchar_t*, const std::vector<T>& values) const
    {
        return TavPref::ToLosslessString(values);
    }

private:
    Utility::XML::Node* entry(const wchar_t* name, bool create) const;
    /// Brings the index up to the element's children.
    void indexEntries() const;

    std::optional<std::wstring> readText(const wchar_t* name) const;
    std::optional<std::vector<std::wstring>> readList(const wchar_t* name) const;
    void writeText(const wchar_t* name, const std::wstring& text);
    void writeList(const wchar_t* name, const std::vector<std::wstring>& texts);

    Utility::XML::Node* mSettings;
    std::string mFileName;
    /// The first entry of each name, so that each source finds its own without looking through all the others: a
    /// host has thousands. It holds the element's first `mIndexedChildren` children, and starts anew once children
    /// have been taken out.
    mutable std::unordered_map<std::string, Utility::XML::Node*> mEntries;
    mutable std::size_t mIndexedChildren = 0;
    mutable std::uint64_t mIndexedRemovals = 0;
};

} // namespace Tavon::Ardenix::DataBinding
