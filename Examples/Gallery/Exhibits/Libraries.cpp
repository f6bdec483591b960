#include "Examples/Gallery/Exhibit.h"
#include "Examples/Gallery/KeptChoice.h"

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
    keepTheChoice(gallery, *papers.items(), "libraries-paper-chosen");
    keepTheChoice(gallery, *patterns.items(), "libraries-pattern-chosen");
}

const Exhibit sLibraries{"Libraries", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
