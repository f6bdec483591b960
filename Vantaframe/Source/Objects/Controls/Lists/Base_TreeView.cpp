/*
 * Fills the view again when the source brings a new root, and follows changes of single nodes
 * through the source's property-changed event. postCreate() registers mNodeHandler for that event,
 * and its handler picks out the node changes and gives the node to the platform's overload of
 * onNodeChanged().
 */
#include "Vantaframe/Source/Objects/Controls/Lists/Base_TreeView.h"

#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

void TreeView::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    _AppServices()->connectEvent(attributes["onDoubleClick"], &mDoubleClickEvent);
}

void TreeView::postCreate()
{
    Object::postCreate();
    auto* notifier = dynamic_cast<INotifyPropertyChanged*>(getDataSource());
    // A source that announces nothing still works, but the view then hears of no changes to single
    // nodes.
    if (IEvent* changed = notifier ? notifier->propertyChangedEvent() : nullptr)
        changed->registerForEvent(&mNodeHandler);
}

void TreeView::onSourceChanged(const IDataSource* source)
{
    if (typedSource<ITreeData*>(source))
        fillList();
}

ITreeData* TreeView::rootNode() const
{
    const auto* source = typedSource<ITreeData*>(getDataSource());
    return source ? source->getValue() : nullptr;
}

void TreeView::onNodeChanged(const IEventSender*, const IEventArguments* arguments)
{
    const auto* change = dynamic_cast<const TreeNodeChangedArgs*>(arguments);
    if (change && change->propertyName == PropertyNames::kNodeChanged)
        onNodeChanged(change->node);
}

void TreeView::onDoubleClick(int id)
{
    // The arguments live on the stack, so a responder must not keep a pointer to them.
    const TreeViewDoubleClickArguments arguments(id);
    mDoubleClickEvent.fireEvent(this, &arguments);
}

} // namespace Tavon::Ardenix::Framework
