#include "Vantaframe/Source/Objects/Utility/Cursor.h"

#include "Platform/Foundation/String.h"
#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/XmlFiles.h"
#include "Vantakit/Public/ImageBuffer.h"
#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XMLUtility.h"

#include <cmath>

namespace Tavon::Ardenix::Framework {

namespace {

/// In radians. A smaller turn would only blur the picture.
constexpr double kSmallestRotation = 0.001;

int integerOf(const AttributeMap& attributes, const std::string& name)
{
    return Platform::String(valueOf(attributes, name)).intValue();
}

} // namespace

Cursor* Cursor::instance()
{
    static Cursor sInstance;
    return &sInstance;
}

Cursor::Cursor()
{
    initialize();
}

void Cursor::reinitialize()
{
    initialize();
}

void Cursor::initialize()
{
    clearCursorCache();
    mCursors.clear();
    if (_AppServices()->findResourceFile("Framework/Cursors/", mFolder, false))
        Utility::XML::parseXML(nullptr, mFolder + "cursors.xml", readXMLNodeStart, nullptr, nullptr, this);
}

void Cursor::readXMLNodeStart(void* cursor, const char* element, const char** attributes)
{
    const auto entry = toAttributeMap(attributes);
    if (std::string_view(element) != "cursor" || valueOf(entry, "id").empty())
        return;

    auto& self = *static_cast<Cursor*>(cursor);
    CursorDescription description;
    description.mHotSpot = {integerOf(entry, "hotspot-x"), integerOf(entry, "hotspot-y")};
    if (const auto& image = valueOf(entry, "img"); !image.empty())
        description.mPath = self.mFolder + TVXStringUTF8(utf8_to_w(image));
    self.mCursors[integerOf(entry, "id")] = description;
}

void Cursor::setCursor(int id)
{
    const auto entry = mCursors.find(id);
    if (entry == mCursors.end() || !setImageCursor(id, entry->second))
        setOSCursor(id);
}

void Cursor::showCursor(bool show)
{
    osShowCursor(show);
}

void Cursor::transformCursor(int id, unsigned int& color, float angle)
{
    CursorDescription description;
    Utility::ImageBuffer image;
    if (!getCursorDescription(id, description) || !image.fromFile(description.mPath))
        return;

    if (std::abs(angle) > kSmallestRotation) {
        image.rotatePointByImageCenterAdjustedForSizeChange(angle, description.mHotSpot);
        image.rotate(angle);
    }
    image.makeColorized(color, false);
    replaceImageCursor(id, description, image);
}

bool Cursor::getCursorDescription(int id, CursorDescription& description) const
{
    const auto entry = mCursors.find(id);
    if (entry == mCursors.end())
        return false;
    description = entry->second;
    return true;
}

} // namespace Tavon::Ardenix::Framework
