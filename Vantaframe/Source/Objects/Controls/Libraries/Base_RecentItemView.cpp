/*
 * Follows the host's list source from postCreate until destruction, and turns the user's choice or
 * drag into a call on the application services. A change of the list property builds the shown
 * items again. Indexes from the view go through itemAt, so one that the list does not reach gives
 * no call or an empty string.
 */
#include "Vantaframe/Source/Objects/Controls/Libraries/Base_RecentItemView.h"

#include "Vantaframe/Public/IAppServices.h"

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

RecentItemView::RecentItemView(IFrameworkObject* parent)
    : Object(parent)
{
}

RecentItemView::~RecentItemView()
{
    // A list that the host destroyed has been forgotten as the data source.
    if (List* list = getItems(); list && mIsSubscribed)
        list->unsubscribe(this, &mPropertyHandler);
}

void RecentItemView::postCreate()
{
    Object::postCreate();
    mCaptionBinding.bind(mCaption.getDataSource(), this, &RecentItemView::onCaptionChanged, true);
    if (List* list = getItems()) {
        list->subscribe(this, &mPropertyHandler, false);
        mIsSubscribed = true;
        // The first fill is made here, since onPropertyChanged makes one only when a change of the
        // list is announced.
        updateItemsList();
    }
}

RecentItemView::List* RecentItemView::getItems() const
{
    return dynamic_cast<List*>(getDataSource());
}

void RecentItemView::onCaptionChanged(const IDataSource*)
{
    updateCaption();
}

void RecentItemView::onPropertyChanged(const IEventSender*, const IEventArguments* arguments)
{
    const auto* change = dynamic_cast<const PropertyChangedEventArgs*>(arguments);
    if (change && change->propertyName == PropertyNames::kList)
        updateItemsList();
}

ILibraryItem* RecentItemView::itemAt(int index) const
{
    const List* list = getItems();
    // A negative index wraps to a huge unsigned value, -1 to the largest std::size_t, so the
    // single comparison with count() turns away both ends.
    const auto position = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index));
    return list && position < list->count() ? list->itemAt(position) : nullptr;
}

void RecentItemView::notifySelectionChanged(int index, bool)
{
    if (ILibraryItem* item = itemAt(index))
        _AppServices()->recentItemSelected(item->uniqueId());
}

std::wstring RecentItemView::getLibraryItemUniqueId(int index) const
{
    const ILibraryItem* item = itemAt(index);
    return item ? item->uniqueId() : std::wstring();
}

void RecentItemView::dragItem(const std::wstring& itemId, double x, double y)
{
    _AppServices()->itemDroppedOutside(itemId, static_cast<int>(x), static_cast<int>(y));
}

} // namespace Tavon::Ardenix::Framework
