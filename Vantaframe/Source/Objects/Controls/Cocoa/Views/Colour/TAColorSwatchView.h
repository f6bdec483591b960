// The views of a swatch strip: a container that holds a collection view, the items of that collection, and the
// swatch that each item shows. A swatch is a rounded square as high as the strip, centred in its item, which takes
// whatever width the row gives it.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/Tables/CollectionView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

class TAColorSwatch;

/// The collection view's delegate, which its swatches report to.
class TAColorSwatchStripDelegate : public Platform::CollectionViewDelegate {
public:
    virtual void colorSwatchHit(TAColorSwatch& swatch, bool commandDown) = 0;
};

/// One swatch, as the collection's content holds it.
struct TAColorSwatchData {
    Platform::Color color;
    /// In the model's list.
    int index = 0;
    Platform::String tooltip;
};

class TAColorSwatch : public Platform::View, public Platform::HasDelegate<TAColorSwatchStripDelegate> {
public:
    using View::View;

    const Platform::Color& color() const { return mColor; }
    void setColor(const Platform::Color& color);
    int index() const { return mIndex; }
    void setIndex(int index) { mIndex = index; }

    void drawRect(const Platform::Rect& dirtyRect) override;
    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void mouseDown(const Platform::Event& event) override;

private:
    Platform::Color mColor;
    int mIndex = 0;
};

/// Shows the swatch of its represented object, a std::shared_ptr<TAColorSwatchData>.
class TAColorSwatchItem : public Platform::CollectionViewItem {
public:
    void setRepresentedObject(std::any object) override;

protected:
    void loadView() override;

private:
    void showRepresentedObject();
};

/// Disabled, it fades and picks nothing.
class TAColorSwatchView : public TakesEnabledState<Platform::View> {
public:
    TAColorSwatchView();

    const std::shared_ptr<Platform::CollectionView>& collectionView() const { return mCollectionView; }
    void setMaxNumberOfColumns(int columns) { mCollectionView->setMaxNumberOfColumns(columns); }
    void setMinItemSize(Platform::Size size) { mCollectionView->setMinItemSize(size); }

private:
    std::shared_ptr<Platform::CollectionView> mCollectionView;
};

} // namespace Tavon::Ardenix
