// A strip of tabs, one for each open panel, above the panel of the active tab. The group can collapse to its strip.
//
// Its panels are its children, the closed ones too. It reports every change of the tabs to its node in the layout tree,
// and every change of size to its palette.
#pragma once

#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Source/Objects/Controls/ObjectWithCornersFromAppDefaut.h"
#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Palette.h"
#include "Vantaframe/Source/Objects/Utility/ColorAttribute.h"

#include <map>
#include <memory>
#include <unordered_set>

namespace Tavon::Ardenix::Framework {

class DockLayout;
class Panel;
class TabGroupLayout;

class TabGroupControl : public ObjectWithCornersFromAppDefaut, public IDockableObject {
public:
    /// The index of no tab.
    static constexpr std::size_t kNoTab = static_cast<std::size_t>(-1);

    explicit TabGroupControl(IFrameworkObject* parent);
    ~TabGroupControl() override;

    void postCreate() override;
    /// The panel loses its tab as well, without a word to the layout.
    void removeChild(IFrameworkObject* child) override;

    // The tabs. Null, and a panel or an index that has no tab, are ignored unless said otherwise.

    const std::vector<Panel*>& getTabs() const { return mTabs; }
    virtual std::size_t getNumTabs() const { return mTabs.size(); }
    virtual std::wstring getTabTitle(std::size_t index) const;
    virtual Panel* activeTab() const { return mActiveTab; }
    virtual std::size_t getActiveTabIndex() const { return indexOf(mActiveTab); }

    /// These make the panel a hidden child, and give it a tab unless it has one. Beyond the last tab, they append.
    virtual void addTab(Panel* panel) { insertTab(panel, getNumTabs()); }
    virtual void insertTab(Panel* panel, Panel* before) { insertTab(panel, indexOf(before)); }
    virtual void insertTab(Panel* panel, std::size_t index);
    /// `to` is a gap in the present order: the tab ends up before the one that is at `to` now.
    virtual bool moveTab(std::size_t from, std::size_t to);

    /// With `expand`, a collapsed group opens, unless the tab is the active one already.
    virtual void selectTab(Panel* panel, bool expand);
    /// An index beyond the last leaves the group without an active tab.
    virtual void selectTabIndex(std::size_t index, bool expand);
    /// The panel stays a child. A neighbour takes over from the active tab.
    virtual void closeTab(Panel* panel) { closeTabIndex(indexOf(panel)); }
    virtual void closeTabIndex(std::size_t index);
    /// Has the layout take the panel out. With its last panel the group leaves its palette, which may be deleted.
    void removeLogicalTab(Panel* panel);
    /// The layout has taken the panel out.
    virtual void removePhysicalTab(Panel* panel) = 0;

    /// Gives the context button the active panel's menu, or hides it for want of one.
    void switchContextMenu();

    // Size.

    virtual bool isCollapsed() const { return mCollapsed; }
    /// The user's own collapse or expansion, which the palette is told of.
    virtual void setCollapsed(bool collapsed);
    virtual void changeCollapsedState() { setCollapsed(!isCollapsed()); }
    /// Collapsed by its dock, which lacks the room to show it. A click on any of its tabs opens it again.
    bool isFolded() const { return mFolded; }
    /// Collapses the group for its dock, or opens it again if the dock folded it, without telling the dock, which is
    /// laying it out. False when hiding or showing the panel had the group deleted.
    bool fold(bool folded);

    /// Takes the size and the limits of the active panel, plus the strip and the pads. Nothing moves.
    void resize();
    /// Gives the panel the room below the strip.
    void fitPanel(Panel& panel) const;
    /// Gives a tab that does not show, or has just come, the group's place and width. It keeps its own height, which
    /// the group takes once it shows that tab.
    void fitTabBehind(Panel& panel) const;
    /// The height when expanded.
    Utility::UnitValue<int> actualHeight() const { return mActualHeight; }
    /// Either limit may be unset.
    void setHeightLimits(int minimum, int maximum);
    std::size_t getTabHeight() const { return mTabHeight.getValue(); }
    /// What the tabs take of the group's height, above its panel.
    int stripHeight() const;

    /// While one of its groups is resizing, a palette keeps the heights of the others.
    bool isResizing() const { return mResizing; }
    void setResizing(bool resizing) { mResizing = resizing; }

    Utility::Rect getClientRect() const override;
    using Object::moveAndSize;
    void moveAndSize(int x, int y, int width, int height) override;
    bool flow() override;
    void invalidate() override;

    // The palette and the layout.

    /// The parent, if that is a palette.
    Palette* parentPalette() const;
    virtual bool parentPaletteSupportsDragDrop() const;
    virtual bool parentPaletteAllowsCloseButton() const;
    void notifyParentPalette(Palette::LayoutChangeType type);

    /// Null unless the group is in a dock.
    virtual DockLayout* getDockLayout() const;
    bool isValidDockPosition(const DockStyle& side) const override;
    LayoutObject* getLayoutObject() const override;
    void setLayoutObject(LayoutObject* node) override;
    TabGroupLayout* getTabGroupLayout() const { return mTabGroupLayout; }
    void setTabGroupLayout(TabGroupLayout* node) { mTabGroupLayout = node; }

protected:
    /// Puts the context button's view on the strip.
    virtual void addContextButton() = 0;
    /// The image button that opens the active panel's menu. It is not among the children, and may be null.
    Object* contextButton() const { return mContextButton.get(); }

    DataBinding::Attribute<unsigned long> mTabHeight{"tab-height", 18, this};
    ColorAttribute mBackground{"background", traitColor(*this, Trait::PanelBackgroundColor, 0xFFC7C8CA), this};
    ColorAttribute mBackgroundStart{
        "background-start", traitColor(*this, Trait::PanelTabBackgroundGradientColorStart, 0xFF919396), this};
    ColorAttribute mBackgroundEnd{
        "background-end", traitColor(*this, Trait::PanelTabBackgroundGradientColorEnd, 0xFF5A5B5D), this};
    ColorAttribute mActiveStart{
        "active-start", traitColor(*this, Trait::PanelActiveTabGradientColorStart, 0xFF5A5B5D), this};
    ColorAttribute mActiveEnd{"active-end", traitColor(*this, Trait::PanelActiveTabGradientColorEnd, 0xFF5A5B5D), this};
    ColorAttribute mInactiveStart{
        "inactive-start", traitColor(*this, Trait::PanelInactiveTabGradientColorStart, 0xFF999B9E), this};
    ColorAttribute mInactiveEnd{
        "inactive-end", traitColor(*this, Trait::PanelInactiveTabGradientColorEnd, 0xFF76787A), this};
    ColorAttribute mTabItemTitleBorderColor{
        "tab-item-title-border-color", traitColor(*this, Trait::PanelTabItemTitleBorderColor, 0x003E3E3E), this};
    ColorAttribute mCloseButtonNormal{
        "close-button-normal", traitColor(*this, Trait::PanelCloseButtonNormalColor, 0x4C000000), this};
    ColorAttribute mCloseButtonOnHover{
        "close-button-on-hover", traitColor(*this, Trait::PanelCloseButtonOnHoverColor, 0xFF76787A), this};
    ColorAttribute mCloseButtonPressed{
        "close-button-pressed", traitColor(*this, Trait::PanelCloseButtonPressedColor, 0x99000000), this};
    ColorAttribute mActiveTabTextColor{
        "active-tab-text-color", traitColor(*this, Trait::PanelActiveTabTextColor, 0xFF000000), this};
    ColorAttribute mInactiveTabTextColor{
        "inactive-tab-text-color", traitColor(*this, Trait::PanelInactiveTabTextColor, 0xFFC2C2C2), this};

private:
    std::size_t indexOf(const Panel* panel) const;
    Panel* tabAt(std::size_t index) const { return index < mTabs.size() ? mTabs[index] : nullptr; }
    void presentActiveTab();
    int horizontalPads() const;
    Utility::Rect panelRect() const;
    /// Gives the tabs that stayed the widths they had before a wider one, now gone, widened the group.
    void narrowWhatTheGroupWidened();

    std::vector<Panel*> mTabs;
    /// The panels of mTabs, by which a group of thousands is built without a search of them for each tab added.
    std::unordered_set<const Panel*> mTabSet;
    Panel* mActiveTab = nullptr;
    bool mCollapsed = false;
    bool mFolded = false;
    bool mResizing = false;
    TabGroupLayout* mTabGroupLayout = nullptr;
    Utility::UnitValue<int> mCollapsedHeight{Utility::kNotSet};
    Utility::UnitValue<int> mActualHeight{Utility::kNotSet};
    std::unique_ptr<Object> mContextButton;
    /// The tabs behind that a wider tab shown in the group widened, with the widths they had before.
    std::map<const Panel*, int> mWidthsBeforeTheGroupWidened;
};

} // namespace Tavon::Ardenix::Framework
