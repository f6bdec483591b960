// Items, their views and frames, and indexes of a collection view, found by index, point or represented object. The
// library views scroll, hit-test and reorder with them. An index of -1 stands for none.
#pragma once

#include "Platform/Views/Tables/CollectionView.h"

namespace Tavon::Ardenix::Platform {

/// The collection view's own frame for the index, which is empty out of range.
Rect ardenix_frameForItemAtIndex(const CollectionView& view, int index);
/// Null unless the index is below the number of objects of the content.
std::shared_ptr<CollectionViewItem> ardenix_itemAtIndex(CollectionView& view, int index);
/// The view of that item, loaded if need be; null without an item.
std::shared_ptr<View> ardenix_viewAtIndex(CollectionView& view, int index);
/// The first item, in index order, whose frame holds the point, which is in the collection view's coordinates.
std::shared_ptr<CollectionViewItem> ardenix_itemAtPoint(CollectionView& view, Point point);
/// The size of an item as the view's limits allow it: its minimum where the size falls short of that in either
/// direction, else its maximum where the size passes that in either direction. A zero limit is none.
Size ardenix_itemSizeWithinLimits(const CollectionView& view, Size size);

/// The index of that very object in the content; an equal object elsewhere does not count. -1 for null.
template <class T>
int ardenix_indexOfRepresentedObject(const CollectionView& view, const std::shared_ptr<T>& object)
{
    if (!object)
        return -1;
    const auto& content = view.content();
    for (std::size_t index = 0; index < content.size(); ++index) {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&content[index]);
        if (held && held->get() == object.get())
            return static_cast<int>(index);
    }
    return -1;
}

/// The index of the item's represented object, a `std::shared_ptr<T>`.
template <class T>
int ardenix_indexOfItem(const CollectionView& view, const CollectionViewItem& item)
{
    const auto* object = std::any_cast<std::shared_ptr<T>>(&item.representedObject());
    return object ? ardenix_indexOfRepresentedObject(view, *object) : -1;
}

} // namespace Tavon::Ardenix::Platform
