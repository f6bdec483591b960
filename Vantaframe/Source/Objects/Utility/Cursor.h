// The cursor table behind ICursor, read from Framework/Cursors/cursors.xml on first use:
//
//     <cursors><cursor id="10" img="brush.png" hotspot-x="1" hotspot-y="14"/></cursors>
#pragma once

#include "Vantaframe/Public/ICursor.h"
#include "Vantakit/Public/Rect.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <map>

namespace Tavon::Ardenix::Utility {
class ImageBuffer;
}

namespace Tavon::Ardenix::Framework {

struct CursorDescription {
    /// The full path of the picture; empty when the entry names none.
    TVXStringUTF8 mPath;
    /// In pixels from the picture's top left.
    Utility::Point mHotSpot{0, 0};
};

class Cursor final : public ICursor {
public:
    static Cursor* instance();

    void reinitialize() override;
    void setCursor(int id) override;
    void showCursor(bool show) override;
    void transformCursor(int id, unsigned int& color, float angle) override;

    /// False, with `description` left alone, when the table has no such id.
    bool getCursorDescription(int id, CursorDescription& description) const;

private:
    Cursor();

    static void readXMLNodeStart(void* cursor, const char* element, const char** attributes);

    void initialize();

    std::map<int, CursorDescription> mCursors;
    TVXStringUTF8 mFolder;
};

// The view layer defines these. Those that answer a bool tell whether they set a cursor.
bool setOSCursor(int id);
/// Sets the cursor cached for `id`, loading the description's picture if there is none yet.
bool setImageCursor(int id, const CursorDescription& description);
/// Caches `image` as the cursor of `id` and sets it.
bool replaceImageCursor(int id, const CursorDescription& description, const Utility::ImageBuffer& image);
void clearCursorCache();
void osShowCursor(bool show);

} // namespace Tavon::Ardenix::Framework
