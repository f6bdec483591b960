// One page of a palette: the root of a panel's UI file, shown as a tab of a tab group. What it says about docking,
// closing and collapsing is what its palette says, which it reaches through its node in the layout tree.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Public/ICustomPaletteButtonHost.h"
#include "Vantaframe/Public/IDockableObject.h"
#include "Vantaframe/Public/IPanel.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class DockLayout;
class Palette;
class PanelLayout;
class TabGroupControl;

class Panel : public Object,
              public ICustomPaletteButtonHost,
              public IPanel,
              public IDockableObject,
              public DataBinding::IEventSender {
public:
    explicit Panel(IFrameworkObject* parent);
    ~Panel() override;

    void initializeAttributes(AttributeMap& attributes) override;
    /// Keeps the size within what the screens show.
    void preCreate() override;
    /// Unlike other objects, a panel neither listens to a "data-source" nor binds its pads.
    void postCreate() override { updateAutoHeight(); }
    /// Showing a panel is its tab group's business.
    void onVisibilityChanged(const DataBinding::IDataSource*) override {}
    bool needsRectValidation() const override { return false; }

    bool isValidDockPosition(const DockStyle& side) const override;
    LayoutObject* getLayoutObject() const override;
    /// The former node is told that the panel is gone. Anything but a panel's node leaves the panel unlinked.
    void setLayoutObject(LayoutObject* node) override;

    int getCustomPaletteID() const override { return mCustomPaletteID.getValue(); }
    void setCustomPaletteID(const int& id) override { mCustomPaletteID = id; }

    virtual PanelLayout* getPanelLayout() const { return mPanelLayout; }
    /// Null unless the panel is in a dock.
    virtual DockLayout* getDockLayout() const;
    /// The parent, if that is a tab group.
    TabGroupControl* parentTabGroup() const;

    bool isCloseable() const override;
    bool isDocked() const override;
    bool isCollapsed() const override;

    bool isResizable() const override { return isWidthResizable() || isHeightResizable(); }
    bool isWidthResizable() const override;
    bool isHeightResizable() const override;
    void resize(const Utility::Size& size) override;
    void resizeWidth(double delta) override;
    void resizeHeight(double delta) override;

    /// Both are 0 while the panel's node is in no tab group that has been built.
    virtual Utility::UnitValue<int> getTabGroupWidth() const;
    virtual Utility::UnitValue<int> getTabGroupHeight() const;

    virtual void onModifierChanged() { mOnModifierChanged.fireEvent(this); }
    void notifyPanelLoaded() override { mOnPanelLoaded.fireEvent(this); }

    /// With "auto-height", makes the height and its limits those of the visible children, one below the other.
    void updateAutoHeight();
    void onAutoHeightChanged(const DataBinding::IDataSource*) { updateAutoHeight(); }
    /// Either limit may be unset.
    void setHeightLimits(int minimum, int maximum);

    /// In the direct form.
    unsigned int getBackgroundColor() const;

private:
    Palette* linkedPalette() const;
    TabGroupControl* linkedTabGroup() const;
    void unlink();

    PanelLayout* mPanelLayout = nullptr;
    DataBinding::Attribute<int> mCustomPaletteID{"custom-palette-id", -1, this};
    DataBinding::Attribute<bool> mAutoHeight{"auto-height", false, this};
    DataBinding::Event mOnModifierChanged;
    DataBinding::Event mOnPanelLoaded;
};

} // namespace Tavon::Ardenix::Framework
