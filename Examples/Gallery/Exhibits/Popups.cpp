#include "DataBinding/Client/ILibraryItem.h"
#include "DataBinding/Client/TypedDataSource.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/Follower.h"
#include "Examples/Host/LibraryContent.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Web/HelpManager.h"
#include "Vantaframe/Public/IMessageBox.h"
#include "Vantaframe/Source/Objects/Controls/Popups/Base_WebView.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QUrl>

#include <algorithm>
#include <cwctype>

namespace Tavon::Ardenix::Example {

namespace {

using namespace DataBinding;

constexpr unsigned short kOK = 1;

std::wstring lowerCased(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();

    // The search: the host answers each query with the brushes whose names hold it, its own and those on the shelf, or
    // with a row that says none do.
    static SearchResult brushes[] = {{L"Round", "brush"}, {L"Flat", "brush"}, {L"Fan", "brush"},
        {L"Soft eraser", "eraser"}, {L"Hard eraser", "eraser"}};
    auto& query = host.addSource("popups-query", L"");
    auto& results = host.addList<ILibraryItem*>("popups-results");
    auto& names = host.addSource("popups-result-names", std::vector<WString>());
    auto& picked = host.addSource("popups-result-index", -1);
    gallery.keep<Follower>(query, [&host, &query, &results, &names, &picked] {
        const std::wstring wanted = lowerCased(query.getValue());
        // A cleared search asks for nothing, and new results would open the list again: it closes what the last one
        // found, as the Escape that clears it does.
        if (wanted.empty()) {
            if (DataBinding::IEventResponder* close = host.findResponder("popups-close-results"))
                close->onEvent(nullptr, nullptr, nullptr);
            return;
        }
        std::vector<ListSource<ILibraryItem*>::Item> found;
        std::vector<WString> shown;
        const auto offer = [&](ILibraryItem* item) {
            if (lowerCased(item->name()).find(wanted) != std::wstring::npos) {
                found.push_back({item, item->name()});
                shown.emplace_back(item->name());
            }
        };
        for (SearchResult& each : brushes)
            offer(&each);
        // The brushes on the shelf are brushes of the gallery too.
        if (auto* shelf = dynamic_cast<ListDataSource<ILibraryItem*>*>(host.getDataSource("collection-recent", true))) {
            for (std::size_t index = 0; index < shelf->count(); ++index) {
                if (ILibraryItem* item = shelf->itemAt(index))
                    offer(item);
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

    // The page: its links of the product's scheme pick a tool, the one that the tools bar and the flyout show.
    TVXStringUTF8 page;
    host.findResourceFile("Framework/Pages/Brushes.html", page, false);
    host.addSource(
        "popups-page", QUrl::fromLocalFile(QString::fromUtf8(page.GetUTF8())).toString().toStdWString().c_str());
    host.addResponder("popups-page-link", [&host](const IEventSender*, const IEventArguments* arguments) {
        const auto* link = dynamic_cast<const Framework::WebViewArguments*>(arguments);
        auto* tool = typedSource<short>(host.getDataSource("workspace-tool", true));
        if (!link || !tool)
            return;
        const std::wstring::size_type at = link->url.find(L"index=");
        if (at != std::wstring::npos)
            tool->setValue(static_cast<short>(std::wcstol(link->url.c_str() + at + 6, nullptr, 10)), nullptr);
    });

    // The help of the gallery is a paragraph a topic, which a help link of a page shows in an alert: once the page has
    // decided on the link, since an alert waits for its answer.
    auto& pending = gallery.keep<Platform::Handle>();
    gallery.keep<Platform::Handle>(Platform::replaceHelpAnchorHandler(
        [&gallery, &pending](const Platform::String& anchor, const Platform::String&) {
            pending = Platform::callAfter(0, [&gallery, topic = anchor.wide()] {
                bool found = false;
                std::wstring text = gallery.host().stringTable()->getString(L"Help", topic, found);
                if (!found)
                    text = gallery.host().stringTable()->getString(L"Help", L"Missing");
                gallery.framework().MessageBox()->Show(text, kOK);
            });
        }));
}

const Exhibit sExhibit{"Popups", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
