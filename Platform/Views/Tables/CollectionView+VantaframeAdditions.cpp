/*
 * Finds items, views and frames by index or point, and fits a size to the limits. Both the view
 * and the point lookup end in ardenix_itemAtIndex, so its range check covers them, and the point
 * search compares frames alone until one matches.
 */
#include "Platform/Views/Tables/CollectionView+VantaframeAdditions.h"

namespace Tavon::Ardenix::Platform {

Rect ardenix_frameForItemAtIndex(const CollectionView& view, int index)
{
    return view.frameForItemAtIndex(index);
}

std::shared_ptr<CollectionViewItem> ardenix_itemAtIndex(CollectionView& view, int index)
{
    return index >= 0 && index < std::ssize(view.content()) ? view.itemAtIndex(index) : nullptr;
}

std::shared_ptr<View> ardenix_viewAtIndex(CollectionView& view, int index)
{
    const auto item = ardenix_itemAtIndex(view, index);
    return item ? item->view() : nullptr;
}

std::shared_ptr<CollectionViewItem> ardenix_itemAtPoint(CollectionView& view, Point point)
{
    // The content is read anew before each step: making an item may change it.
    for (int index = 0; index < std::ssize(view.content()); ++index) {
        if (view.mouseInRect(point, ardenix_frameForItemAtIndex(view, index)))
            return ardenix_itemAtIndex(view, index);
    }
    return nullptr;
}

Size ardenix_itemSizeWithinLimits(const CollectionView& view, Size size)
{
    const Size minimum = view.minItemSize();
    const Size maximum = view.maxItemSize();
    // The whole size is replaced, not just the short side: a minimum of 50 by 20 turns 40 by 100
    // into 50 by 20.
    if (minimum != Size() && (minimum.width > size.width || minimum.height > size.height))
        size = minimum;
    if (maximum != Size() && (size.width > maximum.width || size.height > maximum.height))
        size = maximum;
    return size;
}

} // namespace Tavon::Ardenix::Platform
