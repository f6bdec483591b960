#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/KeptChoice.h"
#include "Examples/Gallery/KeptLibraries.h"
#include "Examples/Host/CheckedSource.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

namespace {

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    host.setFeatureEnabled("libraries-drag-and-drop", true);

    Library& papers = host.addLibrary(L"Papers", L"paper", "libraries-papers");
    for (const wchar_t* name : {L"Basic Paper", L"Cold Press", L"Hot Press", L"Canvas", L"Linen", L"Rice Paper",
             L"Sandy Pastel", L"Charcoal", L"Fine Grain", L"Coarse Cotton", L"Artists Rough", L"Thick Handmade"})
        papers.addItem(std::wstring(L"paper ") + name, name);

    Library& patterns = host.addLibrary(L"Patterns", L"pattern", "libraries-patterns");
    for (const wchar_t* name : {L"Bricks", L"Scales", L"Weave", L"Clouds", L"Crackle", L"Leaves", L"Pebbles"})
        patterns.addItem(std::wstring(L"pattern ") + name, name);
    patterns.items()->setSelectedIndex(3);
    // The Shelf's libraries, which come first, as well; a paper of these may have gone onto the Shelf.
    keepTheLibrariesContent(gallery);

    // The item chosen on the Shelf is kept, whichever library of the shelf it is of.
    std::vector<std::wstring> shelved;
    for (Library* library : host.libraries()) {
        if (library->items()->getName().starts_with("shelf-")) {
            for (const auto& item : library->contents())
                shelved.push_back(item->uniqueId());
        }
    }
    host.addCheckedSource("collection-shelf-chosen", std::wstring(L"shelf-pencil3"),
        oneOf(shelved, "is not an item of the shelf's libraries"));
    keepTheChoice(gallery, *papers.items(), "libraries-paper-chosen");
    keepTheChoice(gallery, *patterns.items(), "libraries-pattern-chosen");
}

const Exhibit sLibraries{"Libraries", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
