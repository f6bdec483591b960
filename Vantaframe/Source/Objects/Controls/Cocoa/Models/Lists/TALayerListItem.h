// The layer list's tree of wrappers around the host's layers and groups: one TALayerItem a layer, one TAGroupItem a
// group, each in a container, which is a group or the list's controller for the top level. Containers own what they
// hold; a wrapper only points back at its container.
//
// A wrapper borrows its host item. Once the host has deleted the item, or cleared the tree, the wrapper is detached:
// it answers as an empty item and calls nothing, so a row that outlives its layer for the rest of a click is harmless.
#pragma once

#include "DataBinding/Client/ILayerListItem.h"
#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Image.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Tavon::Ardenix {

class TAGroupItem;
class TALayerItem;
class TALayerListItem;
using TALayerItems = std::vector<std::shared_ptr<TALayerListItem>>;

/// A group, or the top level. Indexes that are too large are clamped when inserting and ignored when removing.
class TALayerContainer {
public:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    virtual ~TALayerContainer();

    /// Null for the top level.
    virtual TALayerContainer* parentContainer() const = 0;
    /// Whether the container lies somewhere inside `container`. The top level lies inside nothing.
    virtual bool isDescendantOf(const TALayerContainer* container) const = 0;

    std::size_t layerCount() const { return mChildren.size(); }
    const TALayerItems& children() const { return mChildren; }
    /// Null out of range.
    const std::shared_ptr<TALayerListItem>& layerItemAtIndex(std::size_t index) const;
    /// By equality. kNotFound when absent.
    std::size_t indexOfLayerItem(const TALayerListItem& item) const;

    /// Puts them first.
    void addLayerItem(std::shared_ptr<TALayerListItem> item);
    void addLayerItems(const TALayerItems& items);
    void insertLayerItem(std::shared_ptr<TALayerListItem> item, std::size_t index);
    /// The indexes are those that the items have afterwards, as many as there are items.
    void insertLayerItems(const TALayerItems& items, const std::set<std::size_t>& indexes);
    virtual void removeLayerItem(const TALayerListItem& item);
    void removeLayerItemAtIndex(std::size_t index);

    /// Searches depth-first. Null when absent.
    std::shared_ptr<TALayerListItem> modelItemFromFrameworkNative(const DataBinding::ILayerListItem* item) const;

protected:
    /// Lets go of the children, which then have no container.
    void releaseChildren();

private:
    TALayerItems mChildren;
};

class TALayerListItem {
public:
    explicit TALayerListItem(DataBinding::ILayerListItem* item);
    virtual ~TALayerListItem() = default;

    TALayerListItem(const TALayerListItem&) = delete;
    TALayerListItem& operator=(const TALayerListItem&) = delete;

    /// Null once detached.
    DataBinding::ILayerListItem* layerListItem() const { return mItem; }
    /// The host has let the item go. A group's children go with it.
    virtual void detach() { mItem = nullptr; }

    // Without a cast, as the rows are many and asked often.
    virtual TAGroupItem* asGroup() { return nullptr; }
    virtual const TAGroupItem* asGroup() const { return nullptr; }
    virtual TALayerItem* asLayer() { return nullptr; }
    virtual const TALayerItem* asLayer() const { return nullptr; }

    TALayerContainer* parent() const { return mParent; }
    void setParent(TALayerContainer* parent) { mParent = parent; }
    /// Walks the containers upwards from this one's.
    bool isDescendantOf(const TALayerContainer* container) const;

    // Each reads the host item.
    bool isVisible() const { return mItem && mItem->isVisible(); }
    bool isLocked() const { return mItem && mItem->isLocked(); }
    bool isSelected() const { return mItem && mItem->isSelected(); }
    int layerType() const { return mItem ? mItem->layerType() : 0; }
    Utility::ImageBuffer* layerTypeImage() const { return mItem ? mItem->layerTypeImage() : nullptr; }
    Platform::String name() const;

    // The host is told only when the state differs from its own.
    void setVisible(bool visible);
    void setLocked(bool locked);
    void setName(const Platform::String& name);

    void invalidateThumbnail() { mThumbnailCache.reset(); }
    void invalidateLayerMaskThumbnail() { mThumbnailLayerMaskCache.reset(); }

    /// "<class - address>: name".
    std::string description() const;

    /// Wrappers of one class are equal when they wrap the same host item.
    bool operator==(const TALayerListItem& other) const;

protected:
    /// Kept until it is invalidated. A null image is not kept, and is asked for again.
    std::optional<Platform::Image> mThumbnailCache;
    std::optional<Platform::Image> mThumbnailLayerMaskCache;

private:
    virtual const char* className() const = 0;

    /// The address that the wrapper is known by, also once detached.
    const DataBinding::ILayerListItem* mIdentity;
    DataBinding::ILayerListItem* mItem;
    TALayerContainer* mParent = nullptr;
};

class TAGroupItem final : public TALayerListItem, public TALayerContainer {
public:
    TAGroupItem(DataBinding::IGroupItem* group, const TALayerItems& children);
    ~TAGroupItem() override;

    DataBinding::IGroupItem* groupItem() const { return layerListItem() ? mGroup : nullptr; }
    TAGroupItem* asGroup() override { return this; }
    const TAGroupItem* asGroup() const override { return this; }
    void detach() override;

    bool isExpanded() const { return groupItem() && mGroup->isExpanded(); }
    void setExpanded(bool expanded);

    TALayerContainer* parentContainer() const override { return parent(); }
    bool isDescendantOf(const TALayerContainer* container) const override
    {
        return TALayerListItem::isDescendantOf(container);
    }

private:
    const char* className() const override { return "TAGroupItem"; }

    DataBinding::IGroupItem* mGroup;
};

class TALayerItem final : public TALayerListItem {
public:
    explicit TALayerItem(DataBinding::ILayerItem* layer);

    DataBinding::ILayerItem* layerItem() const { return layerListItem() ? mLayer : nullptr; }
    TALayerItem* asLayer() override { return this; }
    const TALayerItem* asLayer() const override { return this; }

    /// A picture of the host's, copied. Null for none, or one without pixels.
    static Platform::Image newImageForLayerType(const Utility::ImageBuffer* buffer);

    // The host's focus goes to the layer's pixels or to its mask.
    void makeLayerFocused();
    void makeLayerMaskFocused();

    bool isFloatingPicture() const { return layerListItem() && mLayer->isFloatingPicture(); }
    bool isLayerSelected() const { return isSelected(); }
    bool isLayerMaskApplied() const { return layerListItem() && mLayer->isLayerMaskApplied(); }
    bool isLayerMaskDisabled() const { return layerListItem() && mLayer->isLayerMaskDisabled(); }
    bool isLayerMaskFocused() const { return layerListItem() && mLayer->isLayerMaskFocused(); }

    /// The thumbnail, else the icon of the layer's type.
    Platform::Image previewImage();
    /// The mask's thumbnail, else the host's stand-in for it.
    Platform::Image layerMaskImage();

private:
    const char* className() const override { return "TALayerItem"; }
    Platform::Image thumbnail(std::optional<Platform::Image>& cache, bool layerMask);

    DataBinding::ILayerItem* mLayer;
};

/// A new wrapper, with no children for a group. Null for null, and for an item that is neither layer nor group.
std::shared_ptr<TALayerListItem> TALayerListItemFromFrameworkItem(DataBinding::ILayerListItem* item);

} // namespace Tavon::Ardenix
