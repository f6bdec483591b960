// The host's hold on the workspace: saving and switching layouts, showing and hiding their parts, and custom palettes.
//
// A tag is the "tag" of a panel, a bar or a loaded file in the layout, and is compared byte for byte. An index is a
// position in one of the two lists of layouts.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"

#include <optional>
#include <vector>

namespace Tavon::Ardenix::DataBinding {
class IDataSource;
}

namespace Tavon::Ardenix::Framework {

class CustomPalettePanelLayout;

/// The panels of the custom palettes, in the order of their insertion. They are borrowed.
class CustomPaletteAccess {
public:
    virtual ~CustomPaletteAccess() = default;

    virtual std::list<IFrameworkObject*>& getCustomPalettes() = 0;
    virtual const std::list<IFrameworkObject*>& getCustomPalettes() const = 0;
};

class ILayoutManager {
public:
    /// Display names by the base names of the files.
    using LayoutList = std::map<std::wstring, std::wstring>;
    /// One of the user's layouts: its index in getLayoutList(), and its display name.
    struct ListedLayout {
        std::size_t index = 0;
        std::wstring displayName;
    };
    using PanelChangeFunction = void (*)(std::string& tag, bool visible, bool collapsed, bool notActive);

    virtual ~ILayoutManager() = default;

    // Layouts. Loading one rebuilds the whole UI: no object or node outlives the call.

    /// Writes the user's "Layout.xml", from which the next start begins.
    virtual void save() = 0;
    /// Writes a file of the user's layout folder. `fileName` is taken as it is, so it should end in ".xml".
    virtual void saveLayout(const std::wstring& fileName, const std::wstring& displayName) = 0;
    /// Does not save first. An index past the end loads the layout that was saved last.
    virtual void loadLayout(std::size_t index) = 0;
    /// Saves, and loads what was saved.
    virtual void reloadCurrentLayout() = 0;
    /// Loads a stock layout without saving first. An index past the end loads the default one.
    virtual void loadDefaultLayout(std::size_t index) = 0;
    virtual LayoutList getLayoutList() = 0;
    virtual LayoutList getStockLayoutList() = 0;
    /// The user's layout of that base name, letter case and all, as getLayoutList() gives it; nothing when there is
    /// none. Only its own file is read: the list holds every name, and a name can be as long as a file's value.
    virtual std::optional<ListedLayout> findLayout(const std::wstring& baseName) = 0;
    /// Counts the user's layouts only.
    virtual std::size_t getNumberOfLayouts() const = 0;
    virtual void deleteLayout(std::size_t index) = 0;
    /// `name` is a base name, in any case.
    virtual void deleteLayout(const std::wstring& name) = 0;
    /// Whether a new layout may have that base name.
    virtual bool isValidLayoutName(const std::wstring& name) = 0;

    // Showing and hiding.

    /// Takes every palette, bar and dock away, or brings back what it took.
    virtual void toggleAllObjects() = 0;
    virtual bool areAllObjectsVisible() = 0;
    /// The same for the floating palettes that have no bars.
    virtual void toggleAllPanels() = 0;
    virtual bool areAllPanelsVisible() = 0;
    /// Opens or closes the tabs of the panels. Without `flow` nothing is laid out meanwhile. Always true.
    virtual bool togglePanels(
        const std::vector<std::string>& tags, bool show, bool expand, bool showPalette, bool flow) = 0;
    /// Shows or hides the window that holds the panel. Always true.
    virtual bool togglePalette(const std::string& tag, bool show) = 0;

    virtual bool getVisibleStatus(const std::string& tag) = 0;
    virtual bool isCollapsed(const std::string& tag) const = 0;
    virtual bool isSelectedTab(const std::string& tag) const = 0;
    /// The source behind the "visible" of the palette that holds the panel; null until that palette is built.
    virtual DataBinding::IDataSource* getVisibilityDataSource(const std::string& tag) = 0;
    /// Reports every change of the panel's visibility, selection and collapsed state until the framework ends.
    virtual void AddPanelChangeCallback(const std::string& tag, PanelChangeFunction function) = 0;

    /// Fills the host's list "Enhanced-Groups-List-Datasource" with the titles and states of the enhanced palettes.
    virtual void updateEnhancedGroupsMenu() = 0;
    /// Shows or hides each of those palettes as the visible flag of its item says.
    virtual void toggleEnhancedGroups() = 0;

    /// The next free place for a palette that has none, in columns from the main window's right edge.
    virtual Utility::Point getPaletteDefaultPosition(int width, int height) = 0;

    // Custom palettes: panels whose buttons the host keeps. An object here is such a panel unless it says otherwise.

    /// Makes the palette with that "custom-palette-id" at the corner of `rect`, or gives the one that exists its
    /// "caption". Answers its panel, or null.
    virtual IFrameworkObject* createNewCustomPalette(const Utility::Rect& rect, AttributeMap& attributes) = 0;
    /// Loads Framework/Palettes/Custom/<name>.xml under `parent`. `attributes` may be null.
    virtual IFrameworkObject* createCustomPaletteObject(
        const std::string& name, IFrameworkObject* parent, AttributeMap* attributes) = 0;
    virtual void insertCustomPalette(IFrameworkObject* object) = 0;
    /// True when the palette's tab group went with it.
    virtual bool removeCustomPalette(IFrameworkObject* object) = 0;
    /// Deletes one item of a custom palette. The last one takes the palette along, and the answer is then as above.
    virtual bool removeCustomPaletteObject(IFrameworkObject* item) = 0;
    virtual bool toggleCustomPalette(IFrameworkObject* object) = 0;
    /// `index` is a position in the list of getCustomPaletteAccess().
    virtual bool isCustomPaletteVisible(short index) = 0;
    virtual CustomPaletteAccess* getCustomPaletteAccess() = 0;
    /// Forgets the node's id. True when it was known.
    virtual bool customPaletteLayoutGoingAway(CustomPalettePanelLayout* node) = 0;
};

} // namespace Tavon::Ardenix::Framework
