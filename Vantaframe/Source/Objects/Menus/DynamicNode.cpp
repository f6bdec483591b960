/*
 * Keeps a run of menu items in step with a host's list. updateMenuItems() gets the source through
 * Initialize(), keeps the items that still match from the top and makes the others again. For a
 * new source Initialize() calls updateMenuItems() in turn; mSource is already set by then, so the
 * inner call finds the same source and the recursion ends.
 */
#include "Vantaframe/Source/Objects/Menus/DynamicNode.h"

#include "DataBinding/Client/ListDataSource.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/Objects/Menus/DynamicItem.h"

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

Menu::DynamicNode::DynamicNode(DynamicMenuComponent component, std::size_t start, Menu& menu)
    : mComponent(std::move(component))
    , mStart(start)
    , mMenu(menu)
{
}

Menu::DynamicNode::~DynamicNode()
{
    dropItemsFrom(0);
}

bool Menu::DynamicNode::Initialize(bool refresh)
{
    // A source that is not a list counts as none.
    auto* source = dynamic_cast<IListDataSource*>(_AppServices()->getDataSource(mComponent.datasource, refresh));
    if (source == mSource)
        return source != nullptr;

    // Even the items that read the same in the new list would go on using the old one.
    dropItemsFrom(0);
    mSource = source;
    mRelayer.clear();
    if (!source)
        return false;

    mRelayer.bind(source->propertyChangedEvent(), this, &DynamicNode::onChange, &DynamicNode::onFinish);
    updateMenuItems();
    // Read again, because the update looks the source up once more and may have replaced or lost
    // it.
    return mSource != nullptr;
}

void Menu::DynamicNode::updateMenuItems()
{
    if (!Initialize(true))
        return;

    // If A, B, C has become A, C, one item matches: B and C are dropped, and C is made anew at
    // index 1.
    dropItemsFrom(countMatchingItems());
    while (mItems.size() < mSource->count()) {
        const std::size_t index = mItems.size();
        const auto item = DynamicItem::create(mComponent.behavior, *mSource, index);
        // Without an item mItems would not grow, and the loop would never end.
        if (!item)
            return;
        mItems.push_back(item);
        mMenu.insertDynamicItem(*this, item->menuItem(), mStart + index);
    }
}

void Menu::DynamicNode::entryRemoved(std::size_t index)
{
    // With a start of 5, a removal at 2 moves it to 4; one at 5 takes the node's own first item
    // and leaves it.
    if (mStart > index)
        --mStart;
}

void Menu::DynamicNode::onChange(const IEventSender*, const IEventArguments* arguments)
{
    const auto* change = dynamic_cast<const PropertyChangedEventArgs*>(arguments);
    // Other changes need no new items, since flags and selection are read from the source when
    // asked for.
    if (change && change->propertyName == PropertyNames::kList)
        updateMenuItems();
}

void Menu::DynamicNode::onFinish(IEvent*)
{
    // Forgotten first, so that a later Initialize() binds whatever source it finds as a new one.
    mSource = nullptr;
    dropItemsFrom(0);
}

std::size_t Menu::DynamicNode::countMatchingItems() const
{
    std::size_t index = 0;
    while (index < mItems.size() && index < mSource->count() && mItems[index]->caption() == mSource->itemText(index))
        ++index;
    return index;
}

void Menu::DynamicNode::dropItemsFrom(std::size_t index)
{
    // Taken from the back, so the positions of the items before stay valid.
    while (mItems.size() > index) {
        // Not left to the destructor: the behaviour whose action is changing the list lives until that returns.
        mItems.back()->leaveMenu();
        mItems.pop_back();
    }
}

} // namespace Tavon::Ardenix::Framework
