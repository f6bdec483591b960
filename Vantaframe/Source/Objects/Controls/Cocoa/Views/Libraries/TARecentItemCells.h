// The cells of the recent items: a 36 x 36 icon with the name in tiny type under it, and a 32-high row with a small
// icon and the name beside it. A plain click selects the item. A drag that starts with Shift held carries the item,
// and a drop outside the application's windows hands its id and the drop point to the host.
#pragma once

#include "Platform/Views/Dragging.h"
#include "Platform/Views/Tables/CollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/TAView.h"

namespace Tavon::Ardenix {

class TALibraryItem;
class TARecentItemViewItem;

class TARecentItemImageView : public TAView, public Platform::DraggingSource {
public:
    using TAView::TAView;
    ~TARecentItemImageView() override;

    const Platform::Image& secondaryImage() const { return mSecondaryImage; }
    void setSecondaryImage(const Platform::Image& image);
    const Platform::String& itemName() const { return mItemName; }
    void setItemName(const Platform::String& name);
    const Platform::Color& textColor() const { return mTextColor; }
    void setTextColor(const Platform::Color& color);

    /// The item that owns the cell; null once it has gone.
    std::shared_ptr<TARecentItemViewItem> collectionViewItem() const { return mCollectionViewItem.lock(); }
    void setCollectionViewItem(const std::shared_ptr<TARecentItemViewItem>& item) { mCollectionViewItem = item; }

    /// The picture of a drag: the image, faded a little, with a move badge at its bottom right.
    Platform::Image createCustomPaletteDragImage() const;

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;

    void draggingSessionEnded(Platform::Point point, Platform::DragOperation operation) override;

private:
    /// Hands a drop outside the window to the host. The point is the pointer's, on the screen.
    void dropAt(Platform::Point screenPoint) const;
    void endGesture();

    Platform::Image mSecondaryImage;
    bool mMouseDragInProgress = false;
    std::weak_ptr<TARecentItemViewItem> mCollectionViewItem;
    Platform::String mItemName;
    Platform::Point mOriginalLocation;
    bool mDragStarted = false;
    /// Whether the press pushed a cursor that the end of the gesture has yet to pop.
    bool mCursorPushed = false;
    Platform::Color mTextColor;
};

/// The row of the list display: the same item, drawn as an icon with its name beside it.
class TARecentItemNameView final : public TARecentItemImageView {
public:
    using TARecentItemImageView::TARecentItemImageView;

    void drawRect(const Platform::Rect& dirtyRect) override;
};

/// An item of the recent items' grid, and a prototype of the items of one display.
class TARecentItemViewItem : public Platform::CollectionViewItem {
public:
    /// A new item of the same kind, without a represented object.
    virtual std::shared_ptr<TARecentItemViewItem> copy() const = 0;

    TARecentItemImageView& cell() { return static_cast<TARecentItemImageView&>(*view()); }
    /// The wrapper that the item shows, or null.
    std::shared_ptr<TALibraryItem> libraryItem() const;

    /// Shows the wrapper's secondary image, its name as text and tool-tip, and its text colour.
    void setRepresentedObject(std::any object) override;

protected:
    void selectedDidChange() override;
};

class TARecentItemIconViewItem final : public TARecentItemViewItem {
public:
    std::shared_ptr<TARecentItemViewItem> copy() const override;

protected:
    void loadView() override;
};

class TARecentItemNameViewItem final : public TARecentItemViewItem {
public:
    std::shared_ptr<TARecentItemViewItem> copy() const override;

protected:
    void loadView() override;
};

} // namespace Tavon::Ardenix
