// What the library views show of one item of a content library. A wrapper copies the item's name and pictures when it
// is made, and afterwards asks the host's item only for its id and passes double and command clicks on to it. Once it
// is detached it leaves the host's item alone for good, so that a wrapper that outlives the item (in an item view, a
// copy or a drag) stays safe. Whoever makes a wrapper gives it its colours; it never works them out.
#pragma once

#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::DataBinding {
class ILibraryItem;
}

namespace Tavon::Ardenix::Platform {
class Menu;
}

namespace Tavon::Ardenix {

class TALibraryView;

/// The colours that an item view draws a wrapper with.
struct TALibraryItemColors {
    // Icon and stroke display: the selected item's border and inner highlight.
    Platform::Color borderStartColor;
    Platform::Color borderEndColor;
    Platform::Color highlightStartColor;
    Platform::Color highlightEndColor;
    // List display.
    Platform::Color borderListViewStartColor;
    Platform::Color borderListViewEndColor;
    Platform::Color highlightListViewStartColor;
    Platform::Color highlightListViewEndColor;
    Platform::Color listViewItemsBackground;
    Platform::Color textColor;
    Platform::Color selectedTextColor;
};

class TALibraryItem {
public:
    /// Reads the item's name and pictures. A null item gives a wrapper without them.
    explicit TALibraryItem(DataBinding::ILibraryItem* libraryItem);

    /// A wrapper of the same host item and library view, without colours, menu or drop mark. The copy of a detached
    /// wrapper is detached too, and has the original's name and pictures.
    std::shared_ptr<TALibraryItem> copy() const;

    /// Borrowed from the host; only the wrapper's own operations may call it.
    DataBinding::ILibraryItem* libraryItem() const { return mLibraryItem; }

    // The pictures are decoded when they are first asked for. Null when the host gave none.
    const Platform::Image& image() const { return mImage.image(); }
    /// Of a brush.
    const Platform::Image& secondaryImage() const { return mSecondaryImage.image(); }
    /// Of a brush.
    const Platform::Image& previewImage() const { return mPreviewImage; }
    const Platform::String& name() const { return mName; }

    /// The host's id of the item; empty once detached.
    Platform::String UUID() const;
    void doubleClick();
    /// True when the host dealt with the click.
    bool commandClick();
    /// For good: the host's item may be gone.
    void detachFromLibrary() { mDetached = true; }
    bool isDetached() const { return mDetached; }

    const std::shared_ptr<Platform::Menu>& cntxtMenu() const { return mContextMenu; }
    void setCntxtMenu(std::shared_ptr<Platform::Menu> menu) { mContextMenu = std::move(menu); }

    /// Set by the library views while a drag is over a place where this item may be dropped.
    bool validDropTarget() const { return mValidDropTarget; }
    void setValidDropTarget(bool valid) { mValidDropTarget = valid; }

    std::shared_ptr<TALibraryView> libraryView() const { return mLibraryView.lock(); }
    void setLibraryView(const std::shared_ptr<TALibraryView>& view) { mLibraryView = view; }

    const TALibraryItemColors& colors() const { return mColors; }
    void setColors(const TALibraryItemColors& colors) { mColors = colors; }

private:
    /// Encoded bytes of the wrapper's own, decoded once. Copies share both.
    class EncodedImage {
    public:
        EncodedImage() = default;
        EncodedImage(const std::uint8_t* bytes, std::size_t length);
        const Platform::Image& image() const;

    private:
        struct Bytes {
            std::vector<std::uint8_t> encoded;
            bool decoded = false;
            Platform::Image image;
        };
        std::shared_ptr<Bytes> mBytes;
    };

    TALibraryItem() = default;

    DataBinding::ILibraryItem* mLibraryItem = nullptr;
    EncodedImage mImage;
    EncodedImage mSecondaryImage;
    Platform::Image mPreviewImage;
    Platform::String mName;
    std::shared_ptr<Platform::Menu> mContextMenu;
    bool mValidDropTarget = false;
    bool mDetached = false;
    std::weak_ptr<TALibraryView> mLibraryView;
    TALibraryItemColors mColors;
};

} // namespace Tavon::Ardenix
