// The node of a palette window: its tab groups from top to bottom, and its bars from left to right.
//
// A palette that loses its last tab group or bar is deleted on the spot, node and window. The operations that may do so
// say "destroy" in their names, and moving something into a palette does it to the palette that it came from.
#pragma once

#include "DataBinding/Client/ReflectBinding.h"
#include "Vantaframe/Source/Layout/LayoutObject.h"

#include <set>
#include <vector>

namespace Tavon::Ardenix::Framework {

class BarLayout;
class Palette;
class PanelLayout;
class TabGroupLayout;

class PaletteLayout : public LayoutObject {
public:
    PaletteLayout();
    ~PaletteLayout() override;

    IFrameworkObject* getFrameworkObject() const override;
    Palette* getPalette() const { return mpPalette; }

    /// Builds the window with its bars and its shown tab groups, unless it exists. This makes the node visible, as a
    /// new window is, even where `hidden` keeps the window off the screen.
    virtual void constructPalette(bool hidden, bool allTabGroups);
    /// Builds the window hidden and leaves the node's visibility as it is.
    void constructClosedPalette(bool allTabGroups);

    /// A compulsory palette is built even while it is closed.
    bool isCompulsory() const { return mCompulsory; }
    void setCompulsory(bool compulsory) { mCompulsory = compulsory; }

    // Visibility.

    /// False as well when there is neither a shown tab group nor any bar.
    bool isVisible() const override;
    /// Lays the window out, and puts it on the screen if the node is visible.
    virtual void show();
    /// Shows or hides the window as the user would; the node follows it.
    void togglePalette(bool show);
    /// Takes the palette away as "hidden", or shows it, building it if need be.
    void toggleVisibility(bool show);
    /// Closes the palette when none of its tab groups is shown.
    bool hideIfEmpty();

    bool isPaletteCollapsed() const;
    void expandPalette() const;
    bool isPaletteEnhanced() const;

    // Tab groups. A new one goes to the top when `next` is null, and to the bottom when `next` is not found.

    const std::vector<TabGroupLayout*>& getTabGroups() const { return mTabGroups; }
    std::vector<TabGroupLayout*> getVisibleTabGroups() const;
    std::size_t numVisibleTabGroups() const { return mVisibleTabGroups.size(); }

    /// Adds a group that has no palette yet at the bottom, without building or showing anything.
    void appendTabGroup(TabGroupLayout* group);
    void setTabGroupVisible(TabGroupLayout* group);
    void showTabGroup(TabGroupLayout* group, bool showPalette);
    /// With `updatePalette` the window is laid out again, or closed when the group was the last one shown.
    void hideTabGroup(TabGroupLayout* group, bool updatePalette);
    /// Both answer whether this palette was deleted.
    bool destroyTabGroup(TabGroupLayout* group);
    bool destroyIfEmpty();

    /// These move the panel into a new group of its own, and answer that group.
    TabGroupLayout* insertPanel(PanelLayout* panel, TabGroupLayout* next, bool below);
    TabGroupLayout* addPanel(PanelLayout* panel) { return insertPanel(panel, nullptr, false); }
    TabGroupLayout* insertPanelAbove(PanelLayout* panel, TabGroupLayout* next)
    {
        return insertPanel(panel, next, false);
    }
    TabGroupLayout* insertPanelBelow(PanelLayout* panel, TabGroupLayout* next)
    {
        return insertPanel(panel, next, true);
    }

    /// These move all panels of `source` into a new group, and answer that group; null when there were none.
    TabGroupLayout* insertTabGroup(TabGroupLayout* source, TabGroupLayout* next, bool below);
    TabGroupLayout* addTabGroup(TabGroupLayout* source) { return insertTabGroup(source, nullptr, false); }
    TabGroupLayout* insertTabGroupAbove(TabGroupLayout* source, TabGroupLayout* next);
    TabGroupLayout* insertTabGroupBelow(TabGroupLayout* source, TabGroupLayout* next);

    /// Moves the group's control to where the group stands among those that are built.
    void placeControlOf(const TabGroupLayout* group);

    // Bars.

    const std::vector<BarLayout*>& getBars() const { return mBars; }
    std::size_t numBarsVisible() const;

    /// These three ignore a bar that is here already. Without its neighbour a bar goes to that end.
    void addBar(BarLayout* bar) { insertBarRight(bar, nullptr); }
    void insertBarRight(BarLayout* bar, BarLayout* left);
    void insertBarLeft(BarLayout* bar, BarLayout* right);
    void insertBar(BarLayout* bar, std::size_t index);
    void removeBar(BarLayout* bar);
    /// When only closed bars remain, each gets a closed palette of its own. True when this palette is deleted or has
    /// lost its bars that way.
    bool removeBarAndDestroyEmptyPalette(BarLayout* bar);

private:
    Palette* constructNewPalette();
    /// Whether that laid the palette out with all that it now holds.
    bool constructContents(bool allTabGroups);
    TabGroupLayout* createEmptyTabGroup();
    std::size_t positionBeside(const TabGroupLayout* next, bool below) const;
    bool detachBar(BarLayout* bar);
    void onPaletteVisibilityChanged(const DataBinding::IDataSource*);

    BuiltObject<Palette> mpPalette;
    std::vector<TabGroupLayout*> mTabGroups;
    std::set<const TabGroupLayout*> mVisibleTabGroups;
    std::vector<BarLayout*> mBars;
    DataBinding::ReflectBinding<PaletteLayout> mVisibilityBinding;
    /// While it is set, the node does not follow its window's visibility.
    bool mChangingVisibility = false;
    bool mCompulsory = false;
};

} // namespace Tavon::Ardenix::Framework
