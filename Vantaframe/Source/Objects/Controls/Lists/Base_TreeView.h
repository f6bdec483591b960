// Shows the host's tree, whose root is the value of its data source, and reports double clicks on the nodes.
#pragma once

#include "DataBinding/Client/EventArguments.h"
#include "DataBinding/Client/EventResponder.h"
#include "DataBinding/Client/ITreeData.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class TreeViewDoubleClickArguments : public DataBinding::IEventArguments {
public:
    explicit TreeViewDoubleClickArguments(int nodeId)
        : id(nodeId)
    {
    }

    /// -1 when no node was selected.
    int id;
};

class TreeView : public Object, public DataBinding::IEventSender {
public:
    using Object::Object;

    void initializeAttributes(AttributeMap& attributes) override;
    void postCreate() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;

    /// Null without a tree source.
    DataBinding::ITreeData* rootNode() const;

    virtual void fillList() = 0;
    /// The id of the one selected node, or -1.
    virtual short getSelectedItem() = 0;
    virtual void onNodeChanged(const DataBinding::IEventSender*, const DataBinding::IEventArguments* arguments);
    virtual void onDoubleClick(int id);
    virtual void onNodeChanged(const DataBinding::ITreeData* node) = 0;

private:
    DataBinding::EventDoubleClick mDoubleClickEvent;
    DataBinding::EventHandler<TreeView> mNodeHandler{this, &TreeView::onNodeChanged};
};

} // namespace Tavon::Ardenix::Framework
