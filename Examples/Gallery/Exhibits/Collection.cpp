#include "DataBinding/Client/Enumerations.h"
#include "Examples/Gallery/Exhibit.h"
#include "Examples/Host/CheckedSource.h"
#include "Examples/Host/LibraryContent.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

using DataBinding::LibraryDisplayMode::DisplayParams;

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();

    // A shelf of three libraries, of which one is hidden, and the item chosen among all of them.
    Library& pencils = host.addLibrary(L"Pencils", L"pencils", "shelf-pencil", 7);
    Library& hidden = host.addLibrary(L"Archive", L"pencils", "shelf-archive", 3);
    Library& papers = host.addLibrary(L"Papers", L"paper", "shelf-paper", 5);
    for (Library* library : {&pencils, &hidden, &papers}) {
        for (const auto& item : library->contents())
            host.setLibraryOfItem(item->uniqueId(), library->name());
    }
    host.addList<DataBinding::ILibrary*>("collection-shelf")
        .setItems({{&pencils, L"", true}, {&hidden, L"", false}, {&papers, L"", true}});
    // The item chosen is kept by the Libraries exhibit, once what these libraries hold is given back.
    host.addSource<DisplayParams>(
        "collection-shelf-display-mode", {.mode = DataBinding::LibraryDisplayMode::MediumIcons});

    // What was used last: brushes, whose strokes the strip shows.
    Library& recent = host.addLibrary(L"Recent", L"brushes", "collection-recent");
    const wchar_t* const names[] = {
        L"Ink Pen", L"Soft Pastel", L"Oil Flat", L"Wet Sponge", L"Chalk", L"Airbrush", L"Glazing", L"Smudge"};
    int index = 0;
    for (const wchar_t* name : names) {
        recent.adoptItem(std::make_unique<BrushItem>(
            L"recent-" + std::to_wstring(index), name, libraryThumbnail(index + 11), libraryThumbnail(index + 11, 48)));
        ++index;
    }
    host.addSource<std::wstring>("collection-recent-caption", L"Recently used");
}

const Exhibit sExhibit{"Collection", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
