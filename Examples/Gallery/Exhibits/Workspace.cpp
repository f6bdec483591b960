#include "Examples/Gallery/Exhibit.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantakit/Public/StringTable.h"

namespace Tavon::Ardenix::Example {

namespace {

using Framework::ILayoutManager;

const std::wstring kMyLayout = L"Mine";

/// Past the end when the list lacks the layout, which the manager takes for "the usual one".
std::size_t indexIn(const ILayoutManager::LayoutList& list, const std::wstring& baseName)
{
    return std::distance(list.begin(), list.find(baseName));
}

void addLayoutCommands(Host& host, ILayoutManager& layouts)
{
    const auto loadStock = [&layouts](const wchar_t* name) {
        return [&layouts, name] { layouts.loadDefaultLayout(indexIn(layouts.getStockLayoutList(), name)); };
    };
    host.addCommand("load-studio-layout", loadStock(L"Studio"));
    host.addCommand("load-compact-layout", loadStock(L"Compact"));

    host.addCommand("save-my-layout",
        [&] { layouts.saveLayout(kMyLayout + L".xml", host.stringTable()->getString(L"Workspace", L"Mine")); });
    host.addCommand("load-my-layout", [&] {
        if (const auto list = layouts.getLayoutList(); list.contains(kMyLayout))
            layouts.loadLayout(indexIn(list, kMyLayout));
    });
    host.addCommand("delete-my-layout", [&] { layouts.deleteLayout(kMyLayout); });

    host.addCommand("toggle-all", [&] { layouts.toggleAllObjects(); });
    host.addCommand("toggle-all-panels", [&] { layouts.toggleAllPanels(); });
}

void prepare(Gallery& gallery)
{
    auto& host = gallery.host();
    host.addSource<short>("workspace-tool", 0);
    host.addSource("custom-palette-icon-size", 32);
    for (const char* name : {"use-pressure", "use-smoothing", "show-rulers", "use-symmetry", "mirror-vertically"})
        host.addSource(name, true);
    for (const char* name : {"use-tilt", "mirror-horizontally"})
        host.addSource(name, false);

    addLayoutCommands(host, *gallery.framework().LayoutManager());
    // A command that is named after a tag of the layout toggles what has that tag.
    for (const char* tag : {"tools-bar", "options-bar", "canvas-panel", "buttons-panel"})
        host.addCommand(tag, [&gallery, tag] { gallery.framework().ItemFactory()->handleCommand(tag); });
}

const Exhibit sExhibit{"Workspace", prepare};

} // namespace

} // namespace Tavon::Ardenix::Example
