// The view of one library item in icon display: its picture, the selection's gradients and the mark of a drop. It hands
// every mouse event to the library view with the item, since clicks, selection and drags are the library view's.
// The list display's name item derives from it.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"
#include "Platform/Views/Tables/CollectionView.h"
#include "Platform/Views/TrackingArea.h"

namespace Tavon::Ardenix {

class TALibraryItem;
class TALibraryView;

class TALibraryImageView : public Platform::View {
public:
    explicit TALibraryImageView(const Platform::Rect& frame = {});
    ~TALibraryImageView() override;

    /// The item's picture, unless one has been set.
    const Platform::Image& image() const;
    void setImage(const Platform::Image& image);
    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);
    /// One of TALibraryView::InsertionPoint.
    int insertionPoint() const { return mInsertionPoint; }
    void setInsertionPoint(int insertionPoint);

    Platform::CollectionViewItem* collectionViewItem() const { return mCollectionViewItem; }
    void setCollectionViewItem(Platform::CollectionViewItem* item) { mCollectionViewItem = item; }
    /// Null when the view shows no item.
    std::shared_ptr<TALibraryItem> representedItem() const;

    const std::shared_ptr<Platform::TrackingArea>& hoverTrackingArea() const { return mHoverTrackingArea; }

    // The selected item's border and inner highlight; either is drawn only when all four are set.
    Platform::Color borderStartColor, borderEndColor, highlightStartColor, highlightEndColor;
    /// Drawn by the name item only.
    Platform::Color libraryViewItemsBackground;

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void mouseDown(const Platform::Event& event) override;
    void mouseMoved(const Platform::Event& event) override;
    void mouseDragged(const Platform::Event& event) override;
    void mouseUp(const Platform::Event& event) override;
    std::shared_ptr<Platform::Menu> menuForEvent(const Platform::Event& event) override;
    void updateTrackingAreas() override;
    void drawRect(const Platform::Rect& dirtyRect) override;

protected:
    /// Draws the selection and the picture in the rectangle, as icon display does.
    void drawIcon(const Platform::Rect& rect) const;
    /// How the items stand: icons side by side, so a drop goes along their left or right edge; rows one above the
    /// other, so it goes along their top or bottom edge.
    enum class Arrangement { SideBySide, Stacked };
    /// Draws the drop mark: a 4-point bar along the edge that the drop goes before or after, or a 2-point frame for a
    /// drop onto the item.
    void drawInsertionPoint(Arrangement arrangement = Arrangement::SideBySide) const;

private:
    using Gesture = void (TALibraryView::*)(const Platform::Event&, const std::shared_ptr<TALibraryItem>&);
    /// The item and its library view, when there is an item and that view is enabled.
    bool forward(const Platform::Event& event, Gesture gesture);

    Platform::Image mImage;
    bool mSelected = false;
    Platform::CollectionViewItem* mCollectionViewItem = nullptr;
    int mInsertionPoint = 0;
    std::shared_ptr<Platform::TrackingArea> mHoverTrackingArea;
};

/// A collection view item whose view is a TALibraryImageView that shows its TALibraryItem.
class TALibraryIconViewItem : public Platform::CollectionViewItem {
public:
    ~TALibraryIconViewItem() override;

    const std::shared_ptr<TALibraryImageView>& imageView() const { return mImageView; }
    std::shared_ptr<TALibraryItem> libraryItem() const;
    void setRepresentedObject(std::any object) override;

protected:
    void loadView() override;
    void selectedDidChange() override;
    /// Shows the represented item in the image view.
    virtual void showItem();
    /// The image view, or one of a subclass.
    virtual std::shared_ptr<TALibraryImageView> makeImageView() const;

private:
    std::shared_ptr<TALibraryImageView> mImageView;
};

} // namespace Tavon::Ardenix
