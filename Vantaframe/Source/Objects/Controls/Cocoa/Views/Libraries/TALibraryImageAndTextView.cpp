/*
 * Draws one library item as a row, in a list or a stroke layout, and supplies the collection item
 * that fills it. A static initialiser registers a prototype with the controller, which makes these
 * items from it. showItem() copies name, preview and colours from the library item into the row,
 * and drawRect() picks the layout and paints the selection, the content and then the insertion
 * point.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryImageAndTextView.h"

#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Libraries/LibraryViewController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Libraries/TALibraryView.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

const String kUnknownName = "Unknown";

class NameViewItemPrototype final : public TALibraryItemPrototype {
public:
    std::shared_ptr<CollectionViewItem> makeItem() const override { return std::make_shared<TALibraryListViewItem>(); }
    bool stacksVertically() const override { return true; }
};

/// The library views show their items by name with this item.
[[maybe_unused]] const bool sRegistered = [] {
    // This runs while globals are being initialised, so the registration must not depend on
    // globals of other source files that may not be ready yet.
    LibraryViewController::registerNameViewItem(std::make_shared<NameViewItemPrototype>());
    return true;
}();

void drawGradient(const Color& start, const Color& end, const Rect& rect)
{
    // An unset colour tests false, and one unset end is enough to skip the gradient.
    if (start && end)
        Gradient(start, end).drawInRect(rect, 270);
}

} // namespace

TALibraryImageAndTextView::TALibraryImageAndTextView(const Rect& frame)
    : TALibraryImageView(frame)
{
    mAttributes.font = Font::systemFontOfSize(Font::systemFontSizeForControlSize(ControlSize::Small));
    mAttributes.lineBreakMode = LineBreakMode::TruncatingTail;
}

void TALibraryImageAndTextView::setName(const String& name)
{
    mName = name;
    setNeedsDisplay();
}

void TALibraryImageAndTextView::setTextColor(const Color& color)
{
    mTextColor = color;
    updateTextAttributes();
}

void TALibraryImageAndTextView::setSelectedTextColor(const Color& color)
{
    mSelectedTextColor = color;
    updateTextAttributes();
}

void TALibraryImageAndTextView::setPreviewImage(const Image& image)
{
    mPreviewImage = image;
    setNeedsDisplay();
}

void TALibraryImageAndTextView::updateTextAttributes()
{
    // A selected colour alone changes nothing; it takes effect once a text colour is set too.
    if (!mTextColor)
        return;
    applyTextColor();
    setNeedsDisplay();
}

// Drawing takes the colour of the moment without asking to be drawn again.
void TALibraryImageAndTextView::applyTextColor()
{
    if (const Color& color = isSelected() ? mSelectedTextColor : mTextColor; mTextColor && color)
        mAttributes.foregroundColor = color;
}

bool TALibraryImageAndTextView::isListMode() const
{
    // A row without an item, or whose item has no library view, uses the stroke layout.
    const auto item = representedItem();
    const auto library = item ? item->libraryView() : nullptr;
    return library && library->isListMode();
}

void TALibraryImageAndTextView::drawRect(const Rect&)
{
    const Rect rect{{}, bounds().size};
    const bool listMode = isListMode();
    // The selection fills the whole row, so it has to be painted before the content.
    drawSelection(rect, listMode);
    if (listMode)
        drawListContent(rect);
    else
        drawStrokeContent(rect);
    drawInsertionPoint(Arrangement::Stacked);
}

void TALibraryImageAndTextView::drawSelection(const Rect& rect, bool listMode) const
{
    if (!isSelected())
        return;
    // The list colours count only as a full set of four. If one is missing, a list row falls back
    // to the preview colours below.
    if (listMode && borderStartColor && borderEndColor && highlightStartColor && highlightEndColor) {
        drawGradient(borderStartColor, borderEndColor, rect);
        // The inset leaves one point of the border gradient visible all round.
        drawGradient(highlightStartColor, highlightEndColor, rect.inset(1, 1));
        return;
    }
    drawGradient(border_previewStartColor, border_previewEndColor, rect);
    drawGradient(preview_highlightStartColor, preview_highlightEndColor, rect.inset(1, 1));
}

void TALibraryImageAndTextView::drawListContent(const Rect& rect)
{
    Rect imageRect = rect.inset(2, 2);
    // The thumbnail is a square as high as the row allows. In a row of 150 by 24 it is 20 by 20 at
    // (2, 2), so the name starts at x = 24, is 150 - 26 = 124 wide and ends 2 points before the
    // edge.
    imageRect.size.width = imageRect.height();
    image().drawInRect(imageRect, {}, CompositingOperation::Copy, 1.0);

    // The selection may have changed since the last colour was set, so the colour is chosen again
    // before the text is drawn.
    applyTextColor();
    const double textHeight = sizeWithAttributes(mName, mAttributes).height;
    const double x = imageRect.maxX() + 2;
    drawInRect(
        mName, {x, rect.height() / 2 - textHeight / 2, rect.width() - (imageRect.maxX() + 4), textHeight}, mAttributes);
}

void TALibraryImageAndTextView::drawStrokeContent(const Rect& rect)
{
    // The inset keeps the background off the outer two points, where the selection's border and
    // highlight show.
    if (libraryViewItemsBackground)
        Context::current().fillRect(rect.inset(2, 2), libraryViewItemsBackground, CompositingOperation::SourceOver);
    // Icon and preview both end 4 points below the top. In a row 46 high the icon spans y = 4 to
    // 42 and the preview 12 to 42. The name has the preview's left edge and width, and starts 4
    // points above the bottom.
    image().drawInRect({4, rect.height() - 42, 38, 38}, {}, CompositingOperation::Copy, 1.0);
    mPreviewImage.drawInRect({47, rect.height() - 34, 138, 30}, {}, CompositingOperation::Copy, 1.0);
    applyTextColor();
    drawInRect(mName, {47, 4, 138, sizeWithAttributes(mName, mAttributes).height}, mAttributes);
}

std::shared_ptr<TALibraryImageView> TALibraryListViewItem::makeImageView() const
{
    // This is the type that showItem() casts the image view to; with another one it would stop
    // after the base class's part.
    return std::make_shared<TALibraryImageAndTextView>();
}

void TALibraryListViewItem::showItem()
{
    TALibraryIconViewItem::showItem();
    const auto item = libraryItem();
    auto* row = dynamic_cast<TALibraryImageAndTextView*>(imageView().get());
    if (!item || !row)
        return;
    const String name = item->name().isEmpty() ? kUnknownName : item->name();
    row->setToolTip(name);
    row->setName(name);

    // The icon displays' colours draw the selection outside list display, and the list display's inside it.
    const TALibraryItemColors& colors = item->colors();
    row->setTextColor(colors.textColor);
    row->setSelectedTextColor(colors.selectedTextColor);
    row->setPreviewImage(item->previewImage());
    row->border_previewStartColor = colors.borderStartColor;
    row->border_previewEndColor = colors.borderEndColor;
    row->preview_highlightStartColor = colors.highlightStartColor;
    row->preview_highlightEndColor = colors.highlightEndColor;
    row->borderStartColor = colors.borderListViewStartColor;
    row->borderEndColor = colors.borderListViewEndColor;
    row->highlightStartColor = colors.highlightListViewStartColor;
    row->highlightEndColor = colors.highlightListViewEndColor;
    row->libraryViewItemsBackground = colors.listViewItemsBackground;
    // The gradient and background colours are plain fields that ask for no redraw when assigned,
    // so the row is marked once they are all in place.
    row->setNeedsDisplay();
}

} // namespace Tavon::Ardenix
