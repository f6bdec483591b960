/*
 * Rows cache their icon and signal observers when it or another shown value may have changed. A
 * channel row also keeps its own copy of name and visibility, so both still answer after
 * detachment, whereas an image row asks the host for its name at each call. Selection goes
 * straight to the host and sends no signal from here.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TAListItem.h"

#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

namespace Tavon::Ardenix {

void TAListItem::setIcon(const Utility::ImageBuffer* buffer)
{
    mIcon = imageFromImageBuffer(buffer);
    mChanged.send();
}

TAChannelItem::TAChannelItem(DataBinding::IChannel* channel)
    : mChannel(channel)
    , mName(stringWithWString(channel ? channel->name() : L""))
{
    updateVisibility();
    refreshIcon();
}

void TAChannelItem::setName(const Platform::String& name)
{
    mName = name;
    mChanged.send();
}

void TAChannelItem::setSelected(bool selected)
{
    if (mChannel)
        mChannel->setSelected(selected);
}

void TAChannelItem::refreshIcon()
{
    if (mChannel)
        setIcon(mChannel->icon(kIconSize));
}

void TAChannelItem::setVisible(bool visible)
{
    if (!mChannel || visible == mVisible)
        return;
    mChannel->setVisible(visible);
    // Reads the state back rather than storing `visible`, as the host may have refused. If the
    // call above detached the row, this returns early: mVisible keeps its old value and no signal
    // goes out.
    updateVisibility();
}

void TAChannelItem::updateVisibility()
{
    if (!mChannel)
        return;
    mVisible = mChannel->isVisible();
    mChanged.send();
}

TAImageListItem::TAImageListItem(DataBinding::IImageListItem* item)
    : mItem(item)
{
    refreshIcon();
}

Platform::String TAImageListItem::name() const
{
    return stringWithWString(mItem ? mItem->name() : L"");
}

void TAImageListItem::setName(const Platform::String& name)
{
    if (mItem)
        mItem->setName(wstring(name));
    // Sent even when detached, or when the host kept the old name; observers that call name() then
    // get whatever the host holds.
    mChanged.send();
}

void TAImageListItem::setSelected(bool selected)
{
    if (mItem)
        mItem->setSelected(selected);
}

void TAImageListItem::refreshIcon()
{
    if (mItem)
        setIcon(mItem->icon(kIconSize));
}

} // namespace Tavon::Ardenix
