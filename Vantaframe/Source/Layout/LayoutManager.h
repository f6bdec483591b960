// The process-wide owner of the layout. It reads the layout when the item factory starts, builds the windows from it,
// is kept up to date by them, and writes it back at the end. It lives until the process ends.
//
// The class is defined by concern: LayoutManager.cpp (loading and ending), LayoutSwitching.cpp (named layouts),
// LayoutDocking.cpp (docks and new palettes), LayoutToggling.cpp (showing and hiding) and CustomPalettes.cpp.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Platform/Foundation/File.h"
#include "Vantaframe/Public/ILayoutManager.h"
#include "Vantaframe/Source/Layout/LayoutReader.h"
#include "Vantaframe/Source/Layout/LayoutTree.h"
#include "Vantaframe/Source/Layout/WorkspaceObserver.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <map>
#include <memory>
#include <optional>

namespace Tavon::Ardenix::Utility {
class VersionData;
namespace XML {
struct WriteChanges;
}
} // namespace Tavon::Ardenix::Utility

namespace Tavon::Ardenix::Framework {

class BarLayout;
class Palette;
class PanelLayout;
class TabGroupLayout;

class LayoutManager final : public ILayoutManager, private CustomPaletteAccess {
public:
    static LayoutManager* instance();

    /// Reads the user's layout, or else the stock one, and builds what it shows.
    void load();
    /// Deletes the tree. The item factory has deleted the palettes by then.
    void shutdown();
    /// Shuts down and also forgets the host, so that the framework can be created again with another.
    void finalize();

    LayoutTree& tree() { return mTree; }

    /// While flow is switched off, no object lays its children out.
    bool isFlowEnabled() const { return mFlowEnabled; }
    void setFlowEnabled(bool enabled) { mFlowEnabled = enabled; }

    Utility::Point getPaletteDefaultPosition(int width, int height) override;
    /// Begins again at the top right of the host's main window.
    void resetPaletteDefaultPosition();
    /// Either kind of tall bar pushes the default positions further apart.
    void setPropertyBarWithLabels(bool withLabels) { mPropertyBarWithLabels = withLabels; }
    void setTallBrushSelector(bool tall) { mTallBrushSelector = tall; }

    // Named layouts.

    /// Ends in '/'.
    std::wstring getUserFolderPath() const;
    std::wstring getDefaultFileName() const { return L"Layout.xml"; }
    /// The file that the layout shown now was read from, for the lines that tell of its palettes.
    const std::string& layoutFileShown() const { return mLayoutFileShown; }

    void save() override;
    /// Saves the user's layout as the framework ends, when the lists of layouts are not needed again.
    void saveAtTheEnd();
    void saveLayout(const std::wstring& fileName, const std::wstring& displayName) override;
    void loadLayout(std::size_t index) override;
    void reloadCurrentLayout() override;
    void loadDefaultLayout(std::size_t index) override;
    LayoutList getLayoutList() override;
    LayoutList getStockLayoutList() override;
    std::optional<ILayoutManager::ListedLayout> findLayout(const std::wstring& baseName) override;
    std::size_t getNumberOfLayouts() const override { return mUserLayouts.size(); }
    void deleteLayout(std::size_t index) override;
    void deleteLayout(const std::wstring& name) override;
    bool isValidLayoutName(const std::wstring& name) override;

    // Docks and new palettes. Points are on the screen, from its top left corner.

    DockLayout* findDock(std::size_t screen, DockStyle side) const;
    bool hasDock(std::size_t screen, DockStyle side) const { return findDock(screen, side) != nullptr; }
    DockLayout* getDock(std::size_t screen, DockStyle side, bool create);
    /// Whether that much more fits below the shown tab groups, but for one that is leaving the dock, whose room is
    /// free for it. A dock that does not exist yet has room.
    bool canDock(DockLayout* dock, int height, const TabGroupLayout* leaving = nullptr) const;
    /// The sides of `area` that `dragged` comes close to.
    DockStyle DockHitTest(const Utility::Rect& dragged, const Utility::Rect& area) const;

    /// These create the dock if need be. Both forms for a tab group answer the new group that holds its panels.
    void dock(PanelLayout* panel, std::size_t screen, DockStyle side);
    void dock(BarLayout* bar, std::size_t screen, DockStyle side);
    TabGroupLayout* dock(TabGroupLayout* group, std::size_t screen, DockStyle side);
    /// These choose the place in the dock by the point.
    void dock(BarLayout* bar, const Utility::Point& point, DockLayout* dock);
    TabGroupLayout* dock(TabGroupLayout* group, const Utility::Point& point, DockLayout* dock);

    /// Where the content of a new floating palette begins within its window.
    static constexpr Utility::Point kNewPaletteContentOffset{4, 14};
    /// A floating palette that suits `content`, built but not on the screen.
    PaletteLayout* createEmptyPalette(const Utility::Point& point, LayoutObject* content);
    /// Moves a panel, or a bar, into a new floating palette.
    PaletteLayout* createNewPalette(const Utility::Point& point, PanelLayout* panel);
    PaletteLayout* createNewPalette(const Utility::Point& point, LayoutObject* bar);
    /// Deletes the node of a palette or a dock.
    void removePalette(PaletteLayout* palette);

    // Showing and hiding.

    /// The panel, or else the bar that is not switched off by the host, that has the tag.
    LayoutObject* getLayoutObjectByGuid(const std::string& tag) const;
    LoadLayout* getExternalObjectByGuid(const std::string& tag) const;

    /// Toggles whatever has the tag: a bar, a panel or a loaded file. All of these are false when nothing has it.
    bool toggleMenu(const std::string& tag);
    bool toggleObject(const std::string& tag);
    bool togglePanel(const std::string& tag);
    bool togglePanel(PanelLayout* panel);
    bool toggleExternal(const std::string& tag);
    bool hideExternal(const std::string& tag);
    /// Gives the host's switches of the floating bars the values that the layout remembers.
    void fixExternalVisible();

    void toggleAllObjects() override;
    bool areAllObjectsVisible() override;
    void toggleAllPanels() override;
    bool areAllPanelsVisible() override { return mHiddenPanels.empty(); }
    bool togglePanels(
        const std::vector<std::string>& tags, bool show, bool expand, bool showPalette, bool flow) override;
    bool togglePalette(const std::string& tag, bool show) override;

    bool getVisibleStatus(const std::string& tag) override;
    bool getVisibleStatus(const LayoutObject* node) const;
    bool isCollapsed(const std::string& tag) const override;
    bool isSelectedTab(const std::string& tag) const override;
    DataBinding::IDataSource* getVisibilityDataSource(const std::string& tag) override;

    void AddPanelChangeCallback(const std::string& tag, PanelChangeFunction function) override;
    void PanelChanged(const PanelLayout* panel);

    void updateEnhancedGroupsMenu() override;
    void toggleEnhancedGroups() override;

    // Custom palettes.

    IFrameworkObject* createNewCustomPalette(const Utility::Rect& rect, AttributeMap& attributes) override;
    IFrameworkObject* createCustomPaletteObject(
        const std::string& name, IFrameworkObject* parent, AttributeMap* attributes) override;
    void insertCustomPalette(IFrameworkObject* object) override;
    bool removeCustomPalette(IFrameworkObject* object) override;
    bool removeCustomPaletteObject(IFrameworkObject* item) override;
    bool toggleCustomPalette(IFrameworkObject* object) override;
    bool isCustomPaletteVisible(short index) override;
    CustomPaletteAccess* getCustomPaletteAccess() override { return this; }
    bool customPaletteLayoutGoingAway(CustomPalettePanelLayout* node) override;

private:
    struct NamedLayout {
        /// A user's layout is named by the start of its file, which is read only when the list is asked for: a
        /// folder may hold thousands. Null until then; empty for the base name. The text is the one that the known
        /// names hold, not a copy, and is held as the file holds it, in UTF-8: a name may be as long as a value of the
        /// file.
        std::shared_ptr<const std::string> displayName;
        /// As the folder spells it, which may be "Extra.XML".
        std::wstring fileName;
        TVXStringUTF8 path;
        /// The file as it stood when its name was read for the list, by which a save or a delete of it knows that
        /// another program replaced it or wrote in it since; nothing until the list is asked for.
        std::optional<Platform::FileStamp> listedStamp;
    };
    /// By base name.
    using NamedLayouts = std::map<std::wstring, NamedLayout>;

    /// The display name that a file held when it was last read, and where the file stood, its size and time then.
    struct KnownName {
        std::optional<Platform::FileStamp> stamp;
        /// Null until the file is read; empty when it names no name.
        std::shared_ptr<const std::string> name;
    };

    struct PanelChangeCallback {
        std::string tag;
        PanelChangeFunction function;
    };

    LayoutManager();
    ~LayoutManager() override;

    void load(const std::wstring& fileName);
    /// False when nothing of the file could be read, so that the stock layout is to be read in its place.
    bool readUsersLayout(const TVXStringUTF8& path, const std::wstring& fileName);
    void tellRemarks(const TVXStringUTF8& path, const LayoutReader::Remarks& remarks, bool isCurrent);
    /// For a switch to a named layout that could not be read whole: has the next save of the user's layout keep the
    /// file aside, since what is shown in its place is not what the user chose. What to add to the line.
    std::string keepUsersLayoutFromAFailedSwitch();

public:
    /// Has the next save of the user's layout keep the file aside, when `path` is that, so that what this version
    /// could not take of it is not lost. Answers what to add to the line that tells why: where it is to be kept; empty
    /// when it is to be kept already.
    std::string setUsersLayoutAside(const std::string& path, std::string_view why);

private:
    void updateUserLayout(const std::optional<Utility::VersionData>& version);
    void loadCustomPaletteHosts();
    void loadVisibleElements();
    void placeStockPalettes() const;
    void onDockedPanelsVisibility(const DataBinding::IDataSource*);

    std::wstring getStockFolderPath() const;
    /// The text of the layout file that the tree makes now, and what it must leave out or cut of the tree. The file
    /// keeps the screens it was saved on, the user's own as a named one.
    std::string layoutText(const std::wstring& displayName, Utility::XML::WriteChanges* changes = nullptr);
    /// Whether the layout was saved on the screens there are now, where its palettes lie as the painter left them.
    static bool wasSavedOnTheseScreens(const TVXStringUTF8& path);
    /// Whether it names screens, and they are other than these: its docks may stand elsewhere now.
    static bool wasSavedOnOtherScreens(const TVXStringUTF8& path);
    /// The screens that the layout file names, or nothing where it names none or cannot be read.
    static std::string screensSavedIn(const TVXStringUTF8& path);
    void rebuildLayoutList();
    void writeLayout(const std::wstring& fileName, const std::wstring& displayName);
    /// Those taken away all at once that would come back wholly over or under a shown one are placed anew.
    void keepTakenAwayClearOfTheShown();
    /// Those that show now and did not before, by whether each was built and shown before, are placed clear of the
    /// others where there is room.
    void placeWhatCameUp(const std::map<const Palette*, bool>& before);
    const KnownName& knownNameIn(const TVXStringUTF8& path);
    /// Why a save or a delete of the named layout's file must keep the file that stands there now aside: another
    /// program replaced or changed what the list showed, or made a file where the list showed none. Empty when it need
    /// not.
    std::string changeSinceListed(const std::wstring& fileName, const std::string& path) const;
    /// Sets the named layout's file aside in place of deleting it, since it is not the one the user was shown.
    void keepChangedAside(const std::string& path, const std::string& change);
    void rebuildUserInterface();
    NamedLayouts::const_iterator findUserLayout(const std::wstring& name) const;

    PanelLayout* findPanel(const std::string& tag) const;

    CustomPalettePanelLayout* findCustomPalette(IFrameworkObject* object) const;
    std::list<IFrameworkObject*>& getCustomPalettes() override { return mCustomPalettePanels; }
    const std::list<IFrameworkObject*>& getCustomPalettes() const override { return mCustomPalettePanels; }

    LayoutTree mTree;
    bool mFlowEnabled = true;
    DataBinding::ReflectBinding<LayoutManager> mDockedPanelsBinding;
    std::optional<WorkspaceObserver> mWorkspaceObserver;

    Utility::Rect mMainWindowRect;
    Utility::Point mNextPalettePosition;
    bool mPropertyBarWithLabels = false;
    bool mTallBrushSelector = false;

    NamedLayouts mUserLayouts;
    std::map<std::string, KnownName> mLayoutNames;
    NamedLayouts mStockLayouts;
    // What a switch of layouts asks of load(), which it reaches through the item factory. Empty names are the defaults.
    std::wstring mLayoutFileName;
    std::wstring mStockLayoutFileName;
    bool mLoadStockLayout = false;
    bool mSwitchingLayout = false;
    /// What the user's "Layout.xml" holds, as this tree would write it; nothing when that is not known. A save that
    /// would write the same leaves the file, and any comments in it, alone.
    std::optional<std::string> mUsersLayoutText;
    /// Saves are kept out of the folder of the user's "Layout.xml", which could not be taken as it stands: saving must
    /// not try to replace it.
    bool mKeepUsersLayout = false;
    /// Why the next save of the user's "Layout.xml" keeps the file it replaces aside, as "refused"; empty when it
    /// need not.
    std::string mUsersLayoutAside;
    /// What of the user's "Layout.xml" a save would drop although the tree holds all the rest, which is told, and why
    /// the file is kept aside, when a save replaces it: "holds 1 comment".
    std::string mUsersLayoutNotes;
    /// The user's "Layout.xml" as it was read or last saved, by which a save knows that another program changed it
    /// since; nothing when there was none.
    std::optional<Platform::FileStamp> mUsersLayoutStamp;
    /// Whether the last load read a stock layout, whose palettes are then placed on the screens as they are.
    bool mReadStockLayout = false;
    std::string mLayoutFileShown;

    /// What toggleAllObjects() and toggleAllPanels() took away.
    std::vector<PaletteLayout*> mHiddenObjects;
    std::vector<PaletteLayout*> mHiddenPanels;
    /// It was toggleAllObjects() that filled mHiddenPanels.
    bool mPanelsHiddenWithObjects = false;
    std::vector<PanelChangeCallback> mPanelChangeCallbacks;
    /// In the order of the menu.
    std::vector<PaletteLayout*> mEnhancedPalettes;
    bool mTogglingEnhancedGroups = false;

    std::list<IFrameworkObject*> mCustomPalettePanels;
};

} // namespace Tavon::Ardenix::Framework
