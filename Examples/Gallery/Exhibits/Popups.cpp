#include "DataBinding/Client/ILibraryItem.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/Follower.h"
#include "Examples/Host/LibraryContent.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QUrl>

#include <algorithm>
#include <cwctype>

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

std::wstring lowerCased(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    auto& brush = host.addSource<short>("popups-brush", 0);
    host.addSource("popups-pressure", true);
    host.addSource("popups-tilt", false);

    // The search: the host answers each query with the brushes whose names hold it, or with a row that says none do.
    static SearchResult brushes[] = {{L"Round", "brush"}, {L"Flat", "brush"}, {L"Fan", "brush"},
        {L"Soft eraser", "eraser"}, {L"Hard eraser", "eraser"}};
    auto& query = host.addSource("popups-query", L"");
    auto& results = host.addList<ILibraryItem*>("popups-results");
    auto& names = host.addSource("popups-result-names", std::vector<WString>());
    auto& picked = host.addSource("popups-result-index", -1);
    gallery.keep<Follower>(query, [&host, &query, &results, &names, &picked] {
        std::vector<ListSource<ILibraryItem*>::Item> found;
        std::vector<WString> shown;
        for (SearchResult& each : brushes) {
            if (lowerCased(each.name()).find(lowerCased(query.getValue())) != std::wstring::npos) {
                found.push_back({&each, each.name()});
                shown.emplace_back(each.name());
            }
        }
        // Asked for at the first search, when the strings are loaded.
        static SearchResult none(
            host.stringTable()->getString(L"Popups", L"NoBrush"), std::string(ILibraryItem::kPlaceholderKind));
        if (found.empty()) {
            found.push_back({&none, none.name()});
            shown.emplace_back(none.name());
        }
        results.setSelectedIndex(ListSource<ILibraryItem*>::kNoSelection);
        picked.setValue(-1, nullptr);
        names.setValue(shown, nullptr);
        results.setItems(std::move(found));
    });
    gallery.keep<Follower>(picked, [&] {
        if (picked.getValue() >= 0)
            results.setSelectedIndex(static_cast<std::size_t>(picked.getValue()));
    });

    // The page: its links of the product's scheme pick a tool.
    TVXStringUTF8 page;
    host.findResourceFile("Framework/Pages/Brushes.html", page, false);
    host.addSource(
        "popups-page", QUrl::fromLocalFile(QString::fromUtf8(page.GetUTF8())).toString().toStdWString().c_str());
    host.addResponder("popups-page-link", [&brush](const IEventSender*, const IEventArguments* arguments) {
        const auto* link = dynamic_cast<const Framework::WebViewArguments*>(arguments);
        if (!link)
            return;
        const std::wstring::size_type at = link->url.find(L"index=");
        if (at != std::wstring::npos)
            brush.setValue(static_cast<short>(std::wcstol(link->url.c_str() + at + 6, nullptr, 10)), nullptr);
    });
}

const Exhibit sExhibit{"Popups", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
