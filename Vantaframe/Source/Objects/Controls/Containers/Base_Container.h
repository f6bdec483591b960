// An invisible group of controls. It lays them out, shows and hides them together, and can link them so that they act
// as one control. It has no view, so its position is added to theirs.
#pragma once

#include "Vantaframe/Source/Objects/Controls/MouseResponder.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class Panel;
class TabGroupControl;

class Container : public Object, public MouseResponder {
public:
    explicit Container(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void postCreate() override;
    /// With "auto-size", the container then takes the size of its children.
    bool flow() override;
    bool sizesToChildren() const { return mAutoSize.getValue(); }
    Utility::Point getChildOffset() const override;
    void onVisibilityChanged(const DataBinding::IDataSource* source) override;

    // With "link" a child's report goes to every child, that one included. Without, it goes nowhere.
    void notify_onMouseOver(MouseResponder*) override { broadcast(&MouseResponder::notify_onMouseOver); }
    void notify_onMouseLeave(MouseResponder*) override { broadcast(&MouseResponder::notify_onMouseLeave); }
    void notify_onButtonDown(MouseResponder*) override { broadcast(&MouseResponder::notify_onButtonDown); }
    void notify_onButtonUp(MouseResponder*) override { broadcast(&MouseResponder::notify_onButtonUp); }
    void notify_onMouseClick(MouseResponder*) override { broadcast(&MouseResponder::notify_onMouseClick); }

    /// This writes their "visible" sources, and so may delete the container.
    void showChildren(bool visible);

    /// Where the container remembers its size while it is hidden; null unless it has a "collapse".
    const DataBinding::TypedDataSource<Utility::Size>* getCollapseSource() const { return mCollapseSource; }
    const std::string& getCollapseSourceName() const { return mCollapse.getValue(); }

private:
    void readHeightConstraints(const AttributeMap& attributes);
    void findCollapseSource();
    void linkSliderToEdit();
    void sizeToChildren();
    Panel* parentPanel() const;
    void resizeEnclosingPanel();
    void takeHeightOffThePanel();
    void resizePanelAlone(Panel& panel, int amount);
    static int changedBy(int length, int amount);
    int takeCollapsedHeight();
    void growPalette(TabGroupControl& group, Panel& panel, int amount);
    void broadcast(Notification notification);

    DataBinding::Attribute<bool> mLink{"link", false, this};
    /// Whether showing and hiding have the enclosing panel work its height out anew.
    DataBinding::Attribute<bool> mAutoHeight{"visibility-auto-height-constraints", false, this};
    /// Names the source that remembers the container's size while it is hidden.
    DataBinding::Attribute<std::string> mCollapse{"collapse", {}, this};

    /// The limits of the enclosing panel's height while the container is shown, and while it is hidden.
    Utility::UnitValue<int> mVisibleHeightConstraints{0};
    Utility::UnitValue<int> mHiddenHeightConstraints{0};
    bool mHasHeightConstraints = false;
    /// The host owns it, and the layout shares it.
    DataBinding::TypedDataSource<Utility::Size>* mCollapseSource = nullptr;
};

} // namespace Tavon::Ardenix::Framework
