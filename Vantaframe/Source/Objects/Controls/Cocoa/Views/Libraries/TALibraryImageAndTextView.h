// The row of one library item when a library view shows its items by name. In list display it is a square thumbnail
// with the name beside it; in stroke display, an icon with the stroke's preview beside it and the name under that.
// The layout is chosen at each redraw, by the display of the library view that shows the item.
#pragma once

#include "Platform/Graphics/Text.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageView.h"

namespace Tavon::Ardenix {

class TALibraryImageAndTextView final : public TALibraryImageView {
public:
    explicit TALibraryImageAndTextView(const Platform::Rect& frame = {});

    const Platform::String& name() const { return mName; }
    void setName(const Platform::String& name);
    /// Of the name while the row is not selected.
    const Platform::Color& textColor() const { return mTextColor; }
    void setTextColor(const Platform::Color& color);
    /// Of the name while the row is selected. Without one, the name keeps the colour that it had.
    const Platform::Color& selectedTextColor() const { return mSelectedTextColor; }
    void setSelectedTextColor(const Platform::Color& color);
    const Platform::Image& previewImage() const { return mPreviewImage; }
    void setPreviewImage(const Platform::Image& image);

    // The selection outside list display; each gradient is drawn only when both of its colours are set. In list
    // display the inherited border and highlight colours draw it.
    Platform::Color border_previewStartColor, border_previewEndColor;
    Platform::Color preview_highlightStartColor, preview_highlightEndColor;

    /// Those that the name is measured and drawn with.
    const Platform::TextAttributes& attributes() const { return mAttributes; }
    /// Gives the name the colour that goes with the selection.
    void updateTextAttributes();
    void applyTextColor();

    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    bool isListMode() const;
    void drawSelection(const Platform::Rect& rect, bool listMode) const;
    void drawListContent(const Platform::Rect& rect);
    void drawStrokeContent(const Platform::Rect& rect);

    Platform::String mName;
    Platform::TextAttributes mAttributes;
    Platform::Color mTextColor;
    Platform::Color mSelectedTextColor;
    Platform::Image mPreviewImage;
};

/// The library views' item of list and stroke display.
class TALibraryListViewItem final : public TALibraryIconViewItem {
protected:
    std::shared_ptr<TALibraryImageView> makeImageView() const override;
    /// Shows the name, the preview and the colours of both displays.
    void showItem() override;
};

} // namespace Tavon::Ardenix
