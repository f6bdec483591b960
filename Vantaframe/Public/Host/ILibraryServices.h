#pragma once

#include "Vantaframe/Public/Host/Forward.h"

#include <string>

namespace Tavon::Ardenix {

/// What the user does with the items of libraries, which are named by their unique ids.
class ILibraryServices {
public:
    virtual ~ILibraryServices() = default;

    /// Sets `libraryName` to the display name of the library that `selection` belongs to; empty means none.
    virtual void selectionOverride(const std::wstring& selection, std::wstring& libraryName) = 0;
    /// Points `image` at the encoded picture of a selector's item. The bytes stay the host's. False when there is none.
    virtual bool selectorItemImage(const std::wstring& itemId, DataBinding::MemoryBuffer& image) = 0;
    /// The user chose one of the recent items.
    virtual void recentItemSelected(const std::wstring& itemId) = 0;

    // An item was dropped before another, the target, or after the last item of its library, where the target is
    // empty. True when the host accepted and did it. The ids are copies, because doing it may destroy the items that
    // they came from.
    virtual bool moveLibraryItem(std::wstring itemId, std::wstring targetId) = 0;
    virtual bool copyLibraryItem(std::wstring itemId, std::wstring targetId) = 0;

    /// Whether a drop of the brush variant on the category may be offered.
    virtual bool brushVariantCanBeMovedToCategory(std::wstring variantId, std::wstring categoryId) = 0;
    // Such a drop was made. True when the host accepted and did it.
    virtual bool moveBrushVariant(std::wstring variantId, std::wstring categoryId) = 0;
    virtual bool copyBrushVariant(std::wstring variantId, std::wstring categoryId) = 0;
};

} // namespace Tavon::Ardenix
