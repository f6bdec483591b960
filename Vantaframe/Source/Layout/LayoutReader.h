// Reads one layout file into a tree, which may hold another file's nodes already. It builds no palettes; only the files
// of "load" elements are loaded as they are met.
//
// Within the root an element counts by its name alone, and goes into the palette, dock or tab group that is open.
// Damage never ends the reading: a value that does not convert counts as absent, and what has no place is skipped.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantakit/Public/VersionData.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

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
    /// What a file holds that the reader did not take as it stands, in a few words each.
    struct Remarks {
        std::vector<std::string> parts;
        /// Whether a save would leave some of them out: refused values, unknown elements, a file of a newer version.
        bool notKept = false;
        bool newer = false;
        /// What a save would drop besides, which is kept while the file is not saved over: its comments, processing
        /// instructions, document type declaration, CDATA sections and references to what is not read, as "holds 2
        /// comments". Empty when the parts name them, or it holds none.
        std::string notes;
    };

    /// Answers the version that wrote the file, if it says. Of a file that breaks off, what came before stays. A caller
    /// that gives `fault` is told there, instead of in the log, why the file could not be read to its end or held no
    /// layout at all; it stays empty for a file that was read whole. Values that cannot be shown, elements that it
    /// does not know and the like go into `remarks`, or, without it, into one line of the log.
    static std::optional<Utility::VersionData> read(
        const TVXStringUTF8& path, LayoutTree& tree, std::string* fault = nullptr, Remarks* remarks = nullptr);

    /// "The layout "<path>" is not taken as it stands: " and the parts, to be ended as the caller sees fit.
    static std::string describeRemarks(const TVXStringUTF8& path, const Remarks& remarks);

    /// The display name in the file, which is looked for in its first 16 KB, and further only when the start tag that
    /// holds it is longer; empty when it has none. In UTF-8, as the file holds it.
    static std::string layoutNameLookup(const TVXStringUTF8& path);

private:
    LayoutReader(LayoutTree& tree, std::string path);

    static void startElementHandler(void* userData, const char* name, const char** attributes);
    static void endElementHandler(void* userData, const char* name);
    /// Count the comments and processing instructions, the document type declarations and CDATA sections, and the
    /// references to what is not read, which a save would drop.
    static void noteHandler(void* userData, const std::string& markup);
    static void unkeptHandler(void* userData, std::string_view markup);
    static void unreadHandler(void* userData, const std::string& entity);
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
    /// Whether the window that a load of a user's file built still has room among those of the user's files before it;
    /// the first that has not is remarked.
    bool isWithinTheRoomOfUsersWindows(const IFrameworkObject& object, const AttributeMap& element);

    /// Skips the element that has just begun, named `name`, with all it holds.
    void skipElement(std::string_view name);
    /// With a remark and the element skipped, whether a panel is open, within which `what` stands.
    bool isWithinAPanel(std::string_view element, const std::string& what);
    /// Counts one more floating palette, and whether it is past those a layout shows; the first past them is remarked.
    bool isPastFloatingPalettes();
    void openPalette();
    PaletteLayout* openPaletteOrDock() const;
    void addToTabGroup(PanelLayout& panel, const AttributeMap& attributes);
    void finalizeTabGroup();
    BarLayout* findFloatingBar(const std::string& path) const;
    enum class NamedFileState { Readable, Missing, Refused };
    /// Whether the file that the element names can be read; when it cannot, the line says why. One refused in a user's
    /// file is a remark, since a save would drop its element.
    NamedFileState tellOfNamedFile(std::string_view element, const AttributeMap& attributes);

    void remark(std::string part, bool kept = false);
    /// As lines name the element: "the palette "Colors"", "a dock", "<layout>".
    static std::string whatIs(std::string_view element, const AttributeMap& attributes);
    /// The attributes without the sizes and places of part of a window that no window can be given, each with a
    /// remark: the same bound as a user's theme and UI files have, for what the node gives the object it builds.
    AttributeMap withoutNumbersPastAWindow(std::string_view element, const AttributeMap& attributes);
    /// What a save would drop of the file, for which the user's file is kept aside: of the element; its notes.
    void remarkUnknownAttributes(std::string_view element, const AttributeMap& attributes);
    void remarkNotes();
    /// With a remark, whether `attributes` name by their tag, or else their path, one of `names`; else adds it.
    bool isRepeatIn(std::set<std::string>& names, const char* element, const AttributeMap& attributes);
    /// Takes out of `attributes` the lengths that no screen can show, with a remark for each.
    void refuseLengths(AttributeMap& attributes, const std::string& what, std::initializer_list<const char*> names);
    /// With a remark, false for a text that is neither "true" nor "false".
    bool isTrue(const AttributeMap& attributes, const char* name, const std::string& what);
    void checkVisibility(const AttributeMap& attributes, const std::string& what);

    LayoutTree& mTree;
    const std::string mPath;
    std::optional<Utility::VersionData> mLayoutVersion;
    bool mInUIRoot = false;
    bool mFoundRoot = false;
    int mElements = 0;
    int mFloatingPalettes = 0;
    int mPanels = 0;
    /// Of the windows that the loads of the user's files built, in square points.
    double mUsersWindowsArea = 0;
    bool mUsersWindowsRoomTold = false;
    /// Open elements whose contents are skipped with them, all of one name.
    int mSkipping = 0;
    std::string_view mSkippedName;
    Remarks mRemarks;
    /// Whether attributes, comments and processing instructions that a save would drop are remarked: in a user's own
    /// file.
    bool mTellsWhatASaveDrops = false;
    std::size_t mComments = 0;
    std::size_t mInstructions = 0;
    std::size_t mDocumentTypes = 0;
    std::size_t mCdataSections = 0;
    std::size_t mUnreadReferences = 0;
    std::set<std::string> mPanelTags;
    /// The custom palettes and bars of this file, each by what names it, for those listed again.
    std::set<int> mCustomPanelIds;
    std::set<std::string> mBarNames;
    /// The files of the bars that this file shows.
    std::set<std::string> mBarPaths;
    /// The sides of screens that the docks of this file stand at, each as "<side>/<screen>".
    std::set<std::string> mDockPlaces;
    /// The loads of this file, each by all it says: windows of one file and one tag may differ in the rest.
    std::set<AttributeMap> mLoads;
    PaletteLayout* mpCurrentPalette = nullptr;
    DockLayout* mpCurrentDock = nullptr;
    TabGroupLayout* mpCurrentTabGroup = nullptr;
    PanelLayout* mpCurrentPanel = nullptr;
};

} // namespace Tavon::Ardenix::Framework
