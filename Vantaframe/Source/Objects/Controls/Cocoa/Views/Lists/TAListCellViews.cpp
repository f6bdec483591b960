/*
 * Keeps list cells and their items in step, in both directions. setItem subscribes to the item and
 * shows it through the subclass's showItem, which runs again on each notice from the item. User
 * input goes back the other way: the button's action calls setVisible, and the end of a text edit
 * calls setName.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListCellViews.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ChannelView.h"

namespace Tavon::Ardenix {

using namespace Platform;

TAVisibilityButton::TAVisibilityButton(const Rect& frame)
    : Button(frame)
{
    setButtonType(ButtonType::Toggle);
    setBordered(false);
    setImagePosition(ImagePosition::ImageOnly);
    initImages();
}

void TAVisibilityButton::initImages()
{
    setImage(Framework::Cocoa::ChannelView::getInvisibleImage());
    setAlternateImage(Framework::Cocoa::ChannelView::getVisibleImage());
}

void TAListCellView::setItem(std::shared_ptr<TAListItem> item)
{
    // The item must not be null. Observing comes before the move, which leaves the parameter
    // empty.
    mItemObserver = item->observe([this] { showItem(*mItem); });
    mItem = std::move(item);
    showItem(*mItem);
}

TAVisibilityCellView::TAVisibilityCellView()
{
    mButton->setAction([this] {
        // Until setItem has run, the cast gives null and a click changes no channel.
        if (const auto channel = std::static_pointer_cast<TAChannelItem>(mItem))
            channel->setVisible(mButton->isOn());
    });
    addSubview(mButton);
}

void TAVisibilityCellView::showItem(const TAListItem& item)
{
    mButton->setState(stateFrom(static_cast<const TAChannelItem&>(item).isVisible()));
}

TAChannelDetailCellView::TAChannelDetailCellView()
{
    mTextField->cell().setLineBreakMode(LineBreakMode::TruncatingTail);
    addSubview(mTextField);
}

void TAChannelDetailCellView::showItem(const TAListItem& item)
{
    // A new icon must not cost the user what has been typed.
    if (mTextField->currentEditor())
        return;
    mTextField->setDelegate(retain(this));
    mTextField->setStringValue(item.name());
}

void TAChannelDetailCellView::frameDidChange()
{
    mTextField->setFrame(bounds().centered({bounds().width(), mTextField->cell().cellSize().height}).integral());
}

void TAChannelDetailCellView::setBackgroundStyle(BackgroundStyle style)
{
    mTextField->setTextColor(style == BackgroundStyle::Normal ? mNormalTextColor : mSelectedTextColor);
}

void TAChannelDetailCellView::controlTextDidEndEditing(TextField& field, Responder*)
{
    // The local copy keeps the item alive through setName, even if a notice gives this cell
    // another item. An unchanged name is not written.
    if (const auto item = mItem; item && item->name() != field.stringValue())
        item->setName(field.stringValue());
}

} // namespace Tavon::Ardenix
