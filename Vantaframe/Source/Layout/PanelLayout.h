// The node of a panel: one UI file that is shown as a tab of a tab group.
#pragma once

#include "Vantaframe/Source/Layout/LayoutObject.h"

#include <vector>

namespace Tavon::Ardenix::Framework {

class Panel;
class TabGroupLayout;

class PanelLayout : public LayoutObject {
public:
    PanelLayout();
    ~PanelLayout() override;

    IFrameworkObject* getFrameworkObject() const override;
    Panel* getPanel() const { return mpPanel; }

    /// Both are null while the panel is in no group.
    TabGroupLayout* getTabGroup() const { return mpTabGroup; }
    PaletteLayout* getPaletteLayout() const;
    void setTabGroup(TabGroupLayout* group) { mpTabGroup = group; }

    /// The UI file, within the host's "Framework" folder.
    const std::string& getPath() const { return mPath; }
    void setPath(const std::string& path) { mPath = path; }

    bool isActive() const { return mActive; }
    void setActive(bool active) { mActive = active; }

    /// The remembered states of the panel's collapsible containers, as the layout file has them. They are applied
    /// when the panel is built, to the sources of its own containers only, and kept for the file until then.
    const std::vector<AttributeMap>& getContainerStates() const { return mContainerStates; }
    /// `layout` is the file that the state comes from.
    void addContainerState(AttributeMap state, const std::string& layout)
    {
        mContainerStates.push_back(std::move(state));
        mStatesLayout = layout;
    }

    /// Loads the panel into the group's control, building that first. A file that does not load leaves no panel.
    void constructPanel(TabGroupLayout* group);
    /// Called by a panel that is being deleted or linked to another node.
    virtual void panelGone(Panel* panel);
    void setDefaultPaletteAttributes(PaletteLayout* palette) override;

    void setVisibility(ObjectVisibility visibility) override;
    /// These three do nothing outside a tab group.
    void show(bool expand, bool showPalette);
    void hide(ObjectVisibility visibility);
    void togglePalette(bool show);

protected:
    virtual Panel* createObject(IFrameworkObject* parent);

private:
    /// An open panel is on the screen only while its tab is the selected one of an expanded group.
    bool isCovered() const;
    void applyContainerStates();
    /// Gives the panel the height that the layout remembers it by.
    void keepRememberedHeight();

    Panel* mpPanel = nullptr;
    std::string mPath;
    TabGroupLayout* mpTabGroup = nullptr;
    bool mActive = false;
    std::vector<AttributeMap> mContainerStates;
    std::string mStatesLayout;
};

} // namespace Tavon::Ardenix::Framework
