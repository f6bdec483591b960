// Reads one layout file into a tree, which may hold another file's nodes already. It builds no palettes; only the files
// of "load" elements are loaded as they are met.
//
// Within the root an element counts by its name alone, and goes into the palette, dock or tab group that is open.
// Damage never ends the reading: a value that does not convert counts as absent, and what has no place is skipped.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantakit/Public/VersionData.h"

#include <optional>

namespace Tavon::Ardenix {
class TVXStringUTF8;
}

namespace Tavon::Ardenix::Framework {

class BarLayout;
class DockLayout;
class LayoutTree;
class PaletteLayout;
class PanelLayout;
class TabGroupLayout;

class LayoutReader {
public:
    /// Answers the version that wrote the file, if it says. Of a file that breaks off, what came before stays. A caller
    /// that gives `fault` is told there, instead of in the log, why the file could not be read to its end or held no
    /// layout at all; it stays empty for a file that was read whole.
    static std::optional<Utility::VersionData> read(
        const TVXStringUTF8& path, LayoutTree& tree, std::string* fault = nullptr);

    /// The display name in the file, which is looked for in its first 64 KB only; empty when it has none.
    static std::wstring layoutNameLookup(const TVXStringUTF8& path);

private:
    explicit LayoutReader(LayoutTree& tree);

    static void startElementHandler(void* userData, const char* name, const char** attributes);
    static void endElementHandler(void* userData, const char* name);
    void startElement(std::string_view name, const AttributeMap& attributes);
    void endElement(std::string_view name);

    void parseLayout(const AttributeMap& attributes);
    void parsePalette(const AttributeMap& attributes);
    void parseDock(const AttributeMap& attributes);
    void parseTabGroup(const AttributeMap& attributes);
    void parsePanel(const AttributeMap& attributes);
    void parseCustomPalettePanel(const AttributeMap& attributes);
    void parseBar(const AttributeMap& attributes);
    void parseContainer(const AttributeMap& attributes);
    void loadExternal(const AttributeMap& attributes);

    void openPalette();
    PaletteLayout* openPaletteOrDock() const;
    void addToTabGroup(PanelLayout& panel, const AttributeMap& attributes);
    void finalizeTabGroup();
    BarLayout* findFloatingBar(const std::string& path) const;

    LayoutTree& mTree;
    std::optional<Utility::VersionData> mLayoutVersion;
    bool mInUIRoot = false;
    bool mFoundRoot = false;
    int mElements = 0;
    PaletteLayout* mpCurrentPalette = nullptr;
    DockLayout* mpCurrentDock = nullptr;
    TabGroupLayout* mpCurrentTabGroup = nullptr;
};

} // namespace Tavon::Ardenix::Framework
