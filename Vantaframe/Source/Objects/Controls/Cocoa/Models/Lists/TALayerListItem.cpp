/*
 * Holds the tree of layer wrappers and their dealings with the host. A container owns its children
 * through shared pointers, and each child points back to its parent; insertion sets that link,
 * removal and the container's end clear it. Wrappers test that they still have a host item before
 * they read or change it, since detaching takes it away while a wrapper may live on. Layers also
 * cache their thumbnails until these are invalidated.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TALayerListItem.h"

#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Tavon::Ardenix {

// Containers

TALayerContainer::~TALayerContainer()
{
    releaseChildren();
}

void TALayerContainer::releaseChildren()
{
    // The list is emptied before the loop, so the container already has no children while they are
    // let go. A child that someone else still holds is left with no parent rather than a dangling
    // one.
    for (const auto& child : std::exchange(mChildren, {}))
        child->setParent(nullptr);
}

const std::shared_ptr<TALayerListItem>& TALayerContainer::layerItemAtIndex(std::size_t index) const
{
    static const std::shared_ptr<TALayerListItem> none;
    return index < mChildren.size() ? mChildren[index] : none;
}

std::size_t TALayerContainer::indexOfLayerItem(const TALayerListItem& item) const
{
    // Compares by value: another wrapper of the same host item and class is found as well.
    const auto found = std::ranges::find_if(mChildren, [&](const auto& child) { return *child == item; });
    return found == mChildren.end() ? kNotFound : static_cast<std::size_t>(found - mChildren.begin());
}

void TALayerContainer::addLayerItem(std::shared_ptr<TALayerListItem> item)
{
    addLayerItems({std::move(item)});
}

void TALayerContainer::addLayerItems(const TALayerItems& items)
{
    std::set<std::size_t> indexes;
    // The indexes run from 0, so the items go in front: adding X and Y to a container of A gives
    // X, Y, A.
    for (std::size_t index = 0; index < items.size(); ++index)
        indexes.insert(index);
    insertLayerItems(items, indexes);
}

void TALayerContainer::insertLayerItem(std::shared_ptr<TALayerListItem> item, std::size_t index)
{
    insertLayerItems({std::move(item)}, {std::min(index, layerCount())});
}

void TALayerContainer::insertLayerItems(const TALayerItems& items, const std::set<std::size_t>& indexes)
{
    // Items and indexes are paired in ascending order, each index being a place in the list as it
    // stands by then: X and Y at 0 and 2 in A, B give X, A, B and then X, A, Y, B. A null item
    // uses up no index, an item with no index left is skipped, and an index past the end appends.
    auto index = indexes.begin();
    for (const auto& item : items) {
        if (!item || index == indexes.end())
            continue;
        item->setParent(this);
        const std::size_t at = std::min(*index++, mChildren.size());
        mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
}

void TALayerContainer::removeLayerItem(const TALayerListItem& item)
{
    removeLayerItemAtIndex(indexOfLayerItem(item));
}

void TALayerContainer::removeLayerItemAtIndex(std::size_t index)
{
    // This also makes removing an item that is not a child do nothing.
    if (index >= mChildren.size())
        return;
    // The parent is cleared before the erase, which may destroy the item and invalidates the
    // iterator.
    const auto at = mChildren.begin() + static_cast<std::ptrdiff_t>(index);
    (*at)->setParent(nullptr);
    mChildren.erase(at);
}

std::shared_ptr<TALayerListItem> TALayerContainer::modelItemFromFrameworkNative(
    const DataBinding::ILayerListItem* item) const
{
    // Searches depth first, trying a group itself before its children.
    for (const auto& child : mChildren) {
        if (child->layerListItem() == item)
            return child;
        if (const TAGroupItem* group = child->asGroup()) {
            if (auto found = group->modelItemFromFrameworkNative(item))
                return found;
        }
    }
    return nullptr;
}

// Wrappers

TALayerListItem::TALayerListItem(DataBinding::ILayerListItem* item)
    : mIdentity(item)
    , mItem(item)
{
}

bool TALayerListItem::isDescendantOf(const TALayerContainer* container) const
{
    // Starts at the parent, so a group does not count as its own descendant.
    for (const TALayerContainer* each = mParent; each; each = each->parentContainer()) {
        if (each == container)
            return true;
    }
    return false;
}

Platform::String TALayerListItem::name() const
{
    return mItem ? stringWithWString(mItem->name()) : Platform::String();
}

void TALayerListItem::setVisible(bool visible)
{
    if (mItem && mItem->isVisible() != visible)
        mItem->setVisible(visible);
}

void TALayerListItem::setLocked(bool locked)
{
    if (mItem && mItem->isLocked() != locked)
        mItem->setLocked(locked);
}

void TALayerListItem::setName(const Platform::String& name)
{
    // Sent even if the name is unchanged, in contrast to the visible and locked states.
    if (mItem)
        mItem->setName(wstring(name));
}

std::string TALayerListItem::description() const
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return "<" + std::string(className()) + " - " + address + ">: " + name().utf8();
}

bool TALayerListItem::operator==(const TALayerListItem& other) const
{
    // Uses the stored identity instead of the host's item, so a detached wrapper can still be
    // compared and removed. The class names are compared as text, not by address.
    return mIdentity == other.mIdentity && std::string_view(className()) == other.className();
}

TAGroupItem::TAGroupItem(DataBinding::IGroupItem* group, const TALayerItems& children)
    : TALayerListItem(group)
    , mGroup(group)
{
    addLayerItems(children);
}

TAGroupItem::~TAGroupItem()
{
    // Lets the children go while this is still a whole group; the base destructor then finds none
    // left.
    releaseChildren();
}

void TAGroupItem::detach()
{
    // The whole subtree follows, so no wrapper below a removed group can reach the host.
    TALayerListItem::detach();
    for (const auto& child : children())
        child->detach();
}

void TAGroupItem::setExpanded(bool expanded)
{
    if (groupItem() && mGroup->isExpanded() != expanded)
        mGroup->setExpanded(expanded);
}

TALayerItem::TALayerItem(DataBinding::ILayerItem* layer)
    : TALayerListItem(layer)
    , mLayer(layer)
{
}

Platform::Image TALayerItem::newImageForLayerType(const Utility::ImageBuffer* buffer)
{
    return imageFromImageBuffer(buffer);
}

void TALayerItem::makeLayerFocused()
{
    // The argument chooses the target: false the layer, true its mask.
    if (layerListItem())
        mLayer->setFocus(false);
}

void TALayerItem::makeLayerMaskFocused()
{
    if (layerListItem())
        mLayer->setFocus(true);
}

Platform::Image TALayerItem::previewImage()
{
    return thumbnail(mThumbnailCache, false);
}

Platform::Image TALayerItem::layerMaskImage()
{
    return thumbnail(mThumbnailLayerMaskCache, true);
}

Platform::Image TALayerItem::thumbnail(std::optional<Platform::Image>& cache, bool layerMask)
{
    // The cache is looked at before the host's item, so a detached layer still shows a picture it
    // has already fetched.
    if (cache)
        return *cache;
    if (!layerListItem())
        return {};
    Platform::Image image = imageFromImageBuffer(mLayer->thumbnail(layerMask));
    // Without a thumbnail the mask's fallback or the image of the layer's type stands in, and is
    // cached like a real one.
    if (!image)
        image = newImageForLayerType(layerMask ? mLayer->layerMaskFallbackImage() : mLayer->layerTypeImage());
    // A null image is not cached, so the next call asks the host again.
    if (image)
        cache = image;
    return image;
}

std::shared_ptr<TALayerListItem> TALayerListItemFromFrameworkItem(DataBinding::ILayerListItem* item)
{
    // Null or an item of neither kind ends in a null wrapper, which callers must test for.
    if (auto* layer = dynamic_cast<DataBinding::ILayerItem*>(item))
        return std::make_shared<TALayerItem>(layer);
    if (auto* group = dynamic_cast<DataBinding::IGroupItem*>(item))
        return std::make_shared<TAGroupItem>(group, TALayerItems());
    return nullptr;
}

} // namespace Tavon::Ardenix
