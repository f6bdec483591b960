/*
 * Formats text fields, whose sources hold either a wide string or a UTF-8 string. Plain text is
 * shown and written as it is. A path may be shown in another form or shortened, so the shown text
 * cannot be written back; PathDataFormatter remembers the full path for each source it shows, and
 * parse writes that one instead of the text it is given.
 */
#include "DataBinding/Client/TextDataFormatters.h"

#include "DataBinding/Client/TypedDataSource.h"
#include "DataBinding/Source/Formatters/NumberText.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <optional>

namespace Tavon::Ardenix::Framework {

using DataBinding::IDataSource;
using DataBinding::typedSource;

namespace {

// Gives nothing for a source of another type, which callers can thus tell from an empty text.
std::optional<std::wstring> readText(const IDataSource* source)
{
    if (auto* wide = typedSource<std::wstring>(source))
        return wide->getValue();
    if (auto* utf8 = typedSource<TVXStringUTF8>(source))
        return utf8->getValue().GetWide();
    return std::nullopt;
}

bool writeText(IDataSource* source, const std::wstring& text)
{
    if (auto* wide = typedSource<std::wstring>(source))
        *wide = text;
    else if (auto* utf8 = typedSource<TVXStringUTF8>(source))
        *utf8 = TVXStringUTF8(text);
    else
        return false;
    return true;
}

std::wstring clippedToFit(std::wstring text, IPathDataFormatterHost& host)
{
    constexpr std::wstring_view kEllipsis = L"...";
    const std::size_t fullLength = text.size();
    // Characters go from the front, so the end of the path, with the file name, stays visible. If
    // the host accepts 8 characters, "/home/a.txt" shrinks to "me/a.txt".
    while (!host.validateStringLength(text) && !text.empty())
        text.erase(0, 1);
    // The dots overwrite three characters and add none, so "me/a.txt" becomes "...a.txt". A text
    // of three characters or fewer stays without dots, as they would leave nothing of it.
    if (text.size() < fullLength && text.size() > kEllipsis.size())
        text.replace(0, kEllipsis.size(), kEllipsis);
    return text;
}

} // namespace

std::wstring StringDataFormatter::represent(const IDataSource* source, IFormatHost*)
{
    return readText(source).value_or(L"");
}

bool StringDataFormatter::parse(const std::wstring& text, IDataSource* source)
{
    return writeText(source, text);
}

bool PresetDataFormatter::inputFilter(wchar_t character) const
{
    // The outer parentheses delimit the raw string, while the inner pair belongs to the refused
    // characters.
    return !isOneOf(character, LR"("\/*?<>|()&)");
}

/// It listens only so that it forgets a source that dies, whose address another may be given.
struct PathDataFormatter::ShownPath final : DataBinding::IDataListener {
    void onSourceChanged(const IDataSource*) override {}

    std::wstring path;
};

// Defaulted here, where ShownPath is a complete type, because destroying the pointers in
// mShownPaths needs its destructor.
PathDataFormatter::PathDataFormatter() = default;
PathDataFormatter::~PathDataFormatter() = default;

bool PathDataFormatter::inputFilter(wchar_t character) const
{
    return !isOneOf(character, LR"('"\/*?<>|)");
}

std::wstring PathDataFormatter::represent(const IDataSource* source, IFormatHost* host)
{
    const std::optional<std::wstring> path = readText(source);
    if (path)
        remember(source, *path);

    const std::wstring text = _AppServices()->displayPath(path.value_or(L""));
    auto* pathHost = dynamic_cast<IPathDataFormatterHost*>(host);
    // A host that is not an IPathDataFormatterHost, or is null, gets the unshortened text.
    return pathHost && pathHost->shouldClipPath() ? clippedToFit(text, *pathHost) : text;
}

bool PathDataFormatter::parse(const std::wstring&, IDataSource* source)
{
    if (!readText(source))
        return false;
    // A copy, since the source's listeners show the path again while it is being written.
    if (const ShownPath* shown = shownPathOf(source))
        writeText(source, std::wstring(shown->path));
    // Also true when no path was remembered for the source and nothing was written.
    return true;
}

PathDataFormatter::ShownPath* PathDataFormatter::shownPathOf(const IDataSource* source)
{
    for (const auto& shown : mShownPaths) {
        if (shown->getDataSource() == source)
            return shown.get();
    }
    return nullptr;
}

void PathDataFormatter::remember(const IDataSource* source, const std::wstring& path)
{
    // A source that is destroyed sets the listener's source to null, which marks the record as
    // dead. Dead records go before the search, so that they do not pile up.
    std::erase_if(mShownPaths, [](const auto& shown) { return !shown->getDataSource(); });
    ShownPath* shown = shownPathOf(source);
    if (!shown) {
        shown = mShownPaths.emplace_back(std::make_unique<ShownPath>()).get();
        // Without an immediate notice, since the path is stored right below.
        shown->listenTo(const_cast<IDataSource*>(source), false);
    }
    shown->path = path;
}

} // namespace Tavon::Ardenix::Framework
