// The node of a tab group: the one record of the order of its panels, of which are open as tabs and which is selected.
// The group's control reports what the user does, so most operations here are also called from within that control.
#pragma once

#include "Vantaframe/Source/Layout/LayoutObject.h"

#include <set>
#include <unordered_set>
#include <vector>

namespace Tavon::Ardenix::Framework {

class PanelLayout;
class TabGroupControl;

class TabGroupLayout final : public LayoutObject {
public:
    /// "true" in a saved layout where the group's palette had folded it for want of room, which is no collapse of the
    /// user's. A reader that does not know it reads the group as open, and its palette folds what it must.
    static constexpr const char* kFoldedAttribute = "folded";
    /// The group of its palette or dock that the user opened last, which keeps its panel when the others fold.
    static constexpr const char* kOpenedLastAttribute = "opened-last";

    TabGroupLayout();
    ~TabGroupLayout() override;

    IFrameworkObject* getFrameworkObject() const override;
    TabGroupControl* getTabGroupControl() const { return mpTabGroupControl; }

    /// Null once the group has left its palette.
    PaletteLayout* getPaletteLayout() const { return mpPalette; }
    void setPaletteLayout(PaletteLayout* palette) { mpPalette = palette; }

    /// Builds the control with all its panels, and first the palette, unless they exist.
    void constructTabGroup(PaletteLayout* palette);
    void setDefaultPaletteAttributes(PaletteLayout* palette) override;

    void setVisibility(ObjectVisibility visibility) override;
    void togglePalette(bool show);
    bool hideIfEmpty();
    /// Takes a group without panels out of its palette, which may be deleted for it.
    bool destroyIfEmpty();

    bool isCollapsed() const { return mCollapsed; }
    void setCollapsed(bool collapsed);

    /// All panels in the order of their tabs, the closed ones too.
    const std::vector<PanelLayout*>& getPanels() const { return mPanels; }
    std::vector<PanelLayout*> getVisibleTabs() const;
    /// Null for an index past the end.
    PanelLayout* getVisibleTab(std::size_t index) const;
    std::size_t numVisibleTabs() const { return mVisiblePanels.size(); }
    bool panelIsHidden(const PanelLayout* panel) const { return !mVisiblePanels.contains(panel); }

    PanelLayout* getActiveTab() const { return mpActivePanel; }
    void setActiveTab(PanelLayout* panel);

    /// Records that the panel has a tab.
    void setTabVisible(PanelLayout* panel);
    /// Opens and selects the panel's tab, building whatever that takes.
    void showTab(PanelLayout* panel, bool expand, bool showPalette);
    /// Closes the panel's tab, and the group with its last one.
    void hideTab(PanelLayout* panel, ObjectVisibility visibility);

    /// These change the order here, not in the control. Without `before` the panel goes to the end.
    void addTab(PanelLayout* panel) { insertTab(panel, nullptr); }
    void insertTab(PanelLayout* panel, const PanelLayout* before);
    void move(PanelLayout* panel, const PanelLayout* before);
    /// Takes the panel out of the node and the control. True when the group was left empty and has left its palette.
    bool removeTabAndDestroyEmptyPalette(PanelLayout* panel);

private:
    /// Answers the panel whose tab is to be selected.
    PanelLayout* constructPanels();

    BuiltObject<TabGroupControl> mpTabGroupControl;
    std::vector<PanelLayout*> mPanels;
    /// The panels of mPanels, by which a group of thousands is built without a search of them for each one added.
    std::unordered_set<const PanelLayout*> mMembers;
    std::set<const PanelLayout*> mVisiblePanels;
    PaletteLayout* mpPalette = nullptr;
    PanelLayout* mpActivePanel = nullptr;
    bool mCollapsed = false;
};

} // namespace Tavon::Ardenix::Framework
