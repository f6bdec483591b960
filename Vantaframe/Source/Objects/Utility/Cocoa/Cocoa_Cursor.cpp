#include "Platform/Views/Cursor.h"
#include "Vantaframe/Source/Objects/Utility/Cursor.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Source/ImageFiles.h"

namespace Tavon::Ardenix::Framework {

namespace {

std::map<int, Platform::Cursor> gCursorCache;

bool cacheAndSet(int id, const CursorDescription& description, const Platform::Image& image)
{
    if (!image)
        return false;
    const Platform::Point hotSpot(description.mHotSpot.x, description.mHotSpot.y);
    gCursorCache.insert_or_assign(id, Platform::Cursor(image, hotSpot)).first->second.setUnderPushed();
    return true;
}

} // namespace

bool setOSCursor(int id)
{
    if (id != ICursor::kArrow && id != ICursor::kCrosshair)
        return false;
    (id == ICursor::kArrow ? Platform::Cursor::arrowCursor() : Platform::Cursor::crosshairCursor()).setUnderPushed();
    return true;
}

bool setImageCursor(int id, const CursorDescription& description)
{
    const auto cached = gCursorCache.find(id);
    if (cached == gCursorCache.end())
        return cacheAndSet(id, description, Utility::loadImageFile(description.mPath));
    cached->second.setUnderPushed();
    return true;
}

bool replaceImageCursor(int id, const CursorDescription& description, const Utility::ImageBuffer& image)
{
    gCursorCache.erase(id);
    return cacheAndSet(id, description, image.createCGImage());
}

void clearCursorCache()
{
    gCursorCache.clear();
}

void osShowCursor(bool show)
{
    if (show)
        Platform::Cursor::unhide();
    else
        Platform::Cursor::hide();
}

} // namespace Tavon::Ardenix::Framework
