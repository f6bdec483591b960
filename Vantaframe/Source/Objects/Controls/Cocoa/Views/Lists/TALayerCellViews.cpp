/*
 * Builds the three cells of a layer row and keeps them in step with their item. A new item first
 * decides which subviews are in the cell; the layout, in setFrame() for the detail cell and
 * layout() for the lock cell, then places them and ends in layerItemChanged(), which copies the
 * item's state into the controls. Thumbnails are placed and hit-tested by the same frame
 * arithmetic, so the two cannot drift apart. The eye holds no item and is told its state through
 * setVisibility().
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TALayerCellViews.h"

#include "Platform/Graphics/Font.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_LayerView.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TALayerListItem.h"

namespace Tavon::Ardenix {

using namespace Platform;

namespace {

constexpr double kGap = 4;
constexpr double kNameHeight = 16;
constexpr double kNameFontSize = 11;
/// The kind of layer whose thumbnail stands a little to the right.
constexpr int kInsetLayerType = 10;

// Adds a view only if it is not in a parent yet. The caller's shared_ptr keeps a removed view for
// later, and its superview() tells the layout code whether it shows.
void showSubview(View& parent, const std::shared_ptr<View>& view, bool shown)
{
    if (!shown)
        view->removeFromSuperview();
    else if (!view->superview())
        parent.addSubview(view);
}

} // namespace

// Name field

TALayerDetailTextField::TALayerDetailTextField()
{
    setSelectable(true);
    setBezeled(false);
    setDrawsBackground(false);
    setTextColor(Color::controlTextColor());
    setFont(Font::systemFontOfSize(kNameFontSize));
    cell().setLineBreakMode(LineBreakMode::TruncatingTail);
}

void TALayerDetailTextField::textDidEndEditing(Responder*)
{
    if (const auto delegate = mDelegate.lock())
        delegate->textChangedTo(stringValue());
}

// Detail cell

TALayerDetailCellView::TALayerDetailCellView()
{
    mNameTextField->setEditable(mEditableName);
    addSubview(mNameTextField);
    for (TABorderedImageView* view : {mPreviewImageView.get(), mLayerMaskImageView.get()})
        view->setImageFrameStyle(ImageFrameStyle::None);
}

void TALayerDetailCellView::setEditableName(bool editable)
{
    mEditableName = editable;
    mNameTextField->setEditable(editable);
}

void TALayerDetailCellView::setRepresentedObject(const std::shared_ptr<TALayerListItem>& item)
{
    mItem = item;
    // While the constructor runs no shared_ptr owns the cell, so retain(this) has to wait until
    // here. The field holds its delegate weakly, which keeps the cell and its field from owning
    // each other.
    mNameTextField->setLayerDelegate(std::static_pointer_cast<TALayerDetailCellView>(retain(this)));
    auto* layer = dynamic_cast<TALayerItem*>(item.get());
    // A null item and an item that is no layer both end as a null `layer`, which takes both
    // thumbnails out.
    showSubview(*this, mLayerMaskImageView, layer && layer->isLayerMaskApplied());
    showSubview(*this, mPreviewImageView, layer);
    if (layer)
        mLayerMaskImageView->setDisabled(layer->isLayerMaskDisabled());
    setNeedsLayout();
}

void TALayerDetailCellView::setFrame(const Rect& frame)
{
    TableCellView::setFrame(frame);
    doLayout();
}

// Lays the parts out from left to right, each starting at the right edge of the one before, with a
// gap only after a part that has a width. For 200 x 32 at the origin, a masked layer gets its
// preview at x = 0, its mask at 36 and its name at 72, 124 wide; without the mask the name starts
// at 36, and for an item that is no layer at 0.
TALayerDetailCellView::Frames TALayerDetailCellView::framesForInteriorFrame(const Rect& interior) const
{
    const auto item = mItem.lock();
    const auto* layer = dynamic_cast<const TALayerItem*>(item.get());
    const double side = interior.height();

    Rect preview{interior.x(), interior.y(), layer ? side : 0, side};
    if (layer && layer->layerType() == kInsetLayerType)
        preview.origin.x += kGap;
    const bool hasMask = layer && layer->isLayerMaskApplied();
    const Rect mask{preview.maxX() + (preview.width() > 0 ? kGap : 0), interior.y(), hasMask ? side : 0, side};
    const double nameX = mask.maxX() + (mask.width() > 0 ? kGap : 0);
    const Rect name{
        nameX, interior.y() + (interior.height() - kNameHeight) * 0.5, interior.maxX() - nameX - kGap, kNameHeight};
    return {preview, mask, name};
}

void TALayerDetailCellView::doLayout()
{
    const Frames frames = framesForInteriorFrame(bounds());
    mNameTextField->setFrame(frames.name);
    mPreviewImageView->setFrame(frames.preview);
    if (mLayerMaskImageView->superview())
        mLayerMaskImageView->setFrame(frames.mask);
    layerItemChanged();
}

void TALayerDetailCellView::layerItemChanged()
{
    const auto item = mItem.lock();
    if (!item)
        return;
    // What the user is typing stays.
    if (!mNameTextField->currentEditor())
        mNameTextField->setStringValue(item->name());

    auto* layer = dynamic_cast<TALayerItem*>(item.get());
    // The cell may have shown a layer before, so its pictures and borders are taken away.
    if (!layer) {
        mPreviewImageView->setImage({});
        mLayerMaskImageView->setImage({});
        mPreviewImageView->setBordered(false);
        mLayerMaskImageView->setBordered(false);
        return;
    }
    mPreviewImageView->setImage(layer->previewImage());
    mLayerMaskImageView->setImage(layer->layerMaskImage());
    // The border tells which of two thumbnails has the focus, so a layer without a mask gets none.
    // When all four conditions hold, exactly one of the two is bordered.
    const bool showsFocus = layer->layerType() != DataBinding::ILayerListItem::kFixedLayerType
        && layer->isLayerSelected() && layer->isLayerMaskApplied() && layer->isFloatingPicture();
    const bool maskHasFocus = layer->isLayerMaskFocused();
    mPreviewImageView->setBordered(showsFocus && !maskHasFocus);
    mLayerMaskImageView->setBordered(showsFocus && maskHasFocus);
    mPreviewImageView->setNeedsDisplay();
    mLayerMaskImageView->setNeedsDisplay();
}

void TALayerDetailCellView::handleMouseDown(Point point, const Rect& cellFrame)
{
    const auto item = mItem.lock();
    auto* layer = dynamic_cast<TALayerItem*>(item.get());
    if (!layer)
        return;
    const Frames frames = framesForInteriorFrame(cellFrame);
    if (frames.preview.contains(point))
        layer->makeLayerFocused();
    else if (frames.mask.contains(point))
        layer->makeLayerMaskFocused();
}

bool TALayerDetailCellView::layerMaskHitTest(const Event& event, const View& view, const Rect& cellFrame) const
{
    return framesForInteriorFrame(cellFrame).mask.contains(view.locationOf(event));
}

void TALayerDetailCellView::textChangedTo(const String& text)
{
    // The delegate may let go of the cell while it handles the name, and layerItemChanged() still
    // needs it afterwards.
    const auto self = retain(this);
    if (const auto delegate = mDelegate.lock())
        delegate->detailCellViewDidChangeNameTo(*this, text);
    // The host's name, whether it took the new one, refused it, or was never told of an empty one.
    layerItemChanged();
}

void TALayerDetailCellView::setBackgroundStyle(BackgroundStyle style)
{
    mNameTextField->setTextColor(style == BackgroundStyle::Normal ? mNormalTextColor : mSelectedItemTextColor);
}

// Eye

TALayerVisibilityCellView::TALayerVisibilityCellView()
{
    mButton->setButtonType(ButtonType::Toggle);
    mButton->setBordered(false);
    mButton->setImagePosition(ImagePosition::ImageOnly);
    mButton->setAlternateImage(Framework::Cocoa::LayerView::getVisibleImage());
    mButton->setImage(Framework::Cocoa::LayerView::getInvisibleImage());
    // The action holds a bare `this`. The button is shared and could outlive the cell, so the
    // destructor empties the action.
    mButton->setAction([this] { visibilityButtonAction(); });
    addSubview(mButton);
}

void TALayerVisibilityCellView::setVisibility(bool visible)
{
    mVisibility = visible;
    mButton->setState(stateFrom(visible));
}

void TALayerVisibilityCellView::visibilityButtonAction()
{
    mVisibility = mButton->isOn();
    if (const auto delegate = mDelegate.lock())
        delegate->visibilityCellViewDidChangeTo(*this, mVisibility);
}

// Lock

TALayerLockingCellView::TALayerLockingCellView()
{
    mLockButton->setAlternateImage(Framework::Cocoa::LayerView::getLockImage());
    mLockButton->setImageScaling(ImageScaling::ProportionallyDown);
    mLockButton->setButtonType(ButtonType::Switch);
    mLockButton->setImagePosition(ImagePosition::ImageOnly);
    // Reports at the press, not at the release.
    mLockButton->sendActionOn(EventType::LeftMouseDown);
    mLockButton->setAction([this] { lockButtonAction(); });
    addSubview(mLockButton);
    mLayerTypeImageView->setImageScaling(ImageScaling::ProportionallyDown);
}

void TALayerLockingCellView::setRepresentedObject(const std::shared_ptr<TALayerListItem>& item)
{
    mItem = item;
    // setPreviewsVisible() stores the flag and touches no cell, so the icon comes or goes only
    // when the cell is next given an item.
    showSubview(*this, mLayerTypeImageView, sPreviewsVisible);
    setNeedsLayout();
}

void TALayerLockingCellView::lockButtonAction()
{
    if (const auto delegate = mDelegate.lock())
        delegate->lockingCellViewDidChangeTo(*this, mLockButton->isOn());
}

void TALayerLockingCellView::layout()
{
    TableCellView::layout();
    mLockButton->setFrame(lockFrameForInteriorFrame(bounds()));
    if (mLayerTypeImageView->superview())
        mLayerTypeImageView->setFrame(layerTypeFrameForInteriorFrame(bounds()));
    layerItemChanged();
}

Rect TALayerLockingCellView::lockFrameForInteriorFrame(const Rect& interior) const
{
    const bool isLayer = dynamic_cast<const TALayerItem*>(mItem.lock().get());
    // With previews on, a layer's lock ends at mid-height: in a 40 x 40 interior it covers y 4 to
    // 20, and the kind's icon y 24 to 40. An item that is no layer, or any item with previews off,
    // has its lock at y = 0.
    const double y = isLayer && sPreviewsVisible ? interior.y() + interior.height() * 0.5 - kSide : interior.y();
    return {interior.x() + interior.width() - kSide, y, kSide, kSide};
}

Rect TALayerLockingCellView::layerTypeFrameForInteriorFrame(const Rect& interior) const
{
    // An item that is no layer has no kind to show, so its icon shrinks to an empty frame.
    const double side = dynamic_cast<const TALayerItem*>(mItem.lock().get()) ? kSide : 0;
    const double x =
        sPreviewsVisible ? interior.x() + interior.width() - side : lockFrameForInteriorFrame(interior).x() - side;
    return {x, interior.y() + interior.height() - side, side, side};
}

void TALayerLockingCellView::layerItemChanged()
{
    const auto item = mItem.lock();
    if (!item)
        return;
    mLockButton->setState(stateFrom(item->isLocked()));
    const auto* layer = dynamic_cast<const TALayerItem*>(item.get());
    mLayerTypeImageView->setImage(layer ? TALayerItem::newImageForLayerType(layer->layerTypeImage()) : Image());
}

} // namespace Tavon::Ardenix
