/*
 * Takes what a library item shows from the host once, in the constructor, and guards every later
 * call to the host with mDetached. Pictures given as encoded bytes wait in EncodedImage until they
 * are first drawn on, while a brush's preview is converted at once. copy() reads the host again
 * for an attached wrapper and copies the members of a detached one.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Libraries/TALibraryItem.h"

#include "DataBinding/Client/ILibraryItem.h"
#include "Vantaframe/Source/Categories/Image+ImageBuffer.h"
#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

#include <utility>

namespace Tavon::Ardenix {

TALibraryItem::EncodedImage::EncodedImage(const std::uint8_t* bytes, std::size_t length)
    : mBytes(std::make_shared<Bytes>())
{
    // The bytes are copied, so the host's buffer need not outlive the constructor.
    if (bytes && length > 0)
        mBytes->encoded.assign(bytes, bytes + length);
}

const Platform::Image& TALibraryItem::EncodedImage::image() const
{
    static const Platform::Image sNone;
    if (!mBytes)
        return sNone;
    // The mark is set before decoding, so bytes that cannot be decoded are tried once; later calls
    // return the null image straight away.
    if (!std::exchange(mBytes->decoded, true) && !mBytes->encoded.empty()) {
        mBytes->image =
            Platform::Image::decode(mBytes->encoded, {Platform::ImageFileType::PNG, Platform::ImageFileType::JPEG});
        // The pixels are all that is needed from now on.
        mBytes->encoded = {};
    }
    return mBytes->image;
}

TALibraryItem::TALibraryItem(DataBinding::ILibraryItem* libraryItem)
    : mLibraryItem(libraryItem)
{
    if (!libraryItem)
        return;
    // The host fills in the length; one that gives no data leaves it at 0.
    std::size_t length = 0;
    if (auto* brush = dynamic_cast<DataBinding::IBrushLibraryItem*>(libraryItem)) {
        const std::uint8_t* bytes = brush->imageData(&length);
        mImage = {bytes, length};
        // Reset for the next call: if the first picture had 500 bytes and the host left the length
        // alone for the second, its bytes would be read as 500 too.
        length = 0;
        bytes = brush->secondaryImageData(&length);
        mSecondaryImage = {bytes, length};
        mPreviewImage = imageFromImageBuffer(brush->previewImage());
    } else {
        const std::uint8_t* bytes = libraryItem->imageData(&length);
        mImage = {bytes, length};
    }
    mName = stringWithWString(libraryItem->name());
}

std::shared_ptr<TALibraryItem> TALibraryItem::copy() const
{
    std::shared_ptr<TALibraryItem> copy;
    if (mDetached) {
        // Not a word to the host, whose item may be gone.
        copy.reset(new TALibraryItem());
        copy->mLibraryItem = mLibraryItem;
        copy->mImage = mImage;
        copy->mSecondaryImage = mSecondaryImage;
        copy->mPreviewImage = mPreviewImage;
        copy->mName = mName;
        copy->mDetached = true;
    } else {
        // The copy shows the item's name and pictures as they are now, which may differ from the
        // original's.
        copy = std::make_shared<TALibraryItem>(mLibraryItem);
    }
    copy->mLibraryView = mLibraryView;
    return copy;
}

Platform::String TALibraryItem::UUID() const
{
    return mDetached || !mLibraryItem ? Platform::String() : stringWithWString(mLibraryItem->uniqueId());
}

void TALibraryItem::doubleClick()
{
    if (!mDetached && mLibraryItem)
        mLibraryItem->doubleClick();
}

bool TALibraryItem::commandClick()
{
    return !mDetached && mLibraryItem && mLibraryItem->commandClick();
}

} // namespace Tavon::Ardenix
