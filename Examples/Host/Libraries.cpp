/*
 * Answers lookups about items from two maps, and carries out moves and copies on the libraries it
 * owns. Each request to move or copy goes through drop() first, which reports it and answers
 * whether drops are accepted. Only after a yes do the libraries change: carryOut() handles library
 * items, and moveBrushVariant() takes the variant out itself.
 */
#include "Examples/Host/Libraries.h"

#include "DataBinding/Client/MemoryBuffer.h"
#include "Vantakit/Public/StringUtility.h"

namespace Tavon::Ardenix::Example {

Library& Libraries::adoptLibrary(std::unique_ptr<Library> library)
{
    // The vector holds pointers, so the reference stays good when later libraries make it grow.
    return *mLibraries.emplace_back(std::move(library));
}

Library* Libraries::libraryOfItem(const std::wstring& itemId) const
{
    // When two libraries hold the same id, the one adopted first is found.
    for (const auto& library : mLibraries) {
        if (library->findItem(itemId))
            return library.get();
    }
    return nullptr;
}

std::vector<Library*> Libraries::libraries() const
{
    std::vector<Library*> all;
    for (const auto& library : mLibraries)
        all.push_back(library.get());
    return all;
}

void Libraries::setLibraryOfItem(const std::wstring& itemId, const std::wstring& libraryName)
{
    mLibraryNames[itemId] = libraryName;
}

void Libraries::setSelectorImage(const std::wstring& itemId, std::vector<std::uint8_t> encodedImage)
{
    mSelectorImages[itemId] = std::move(encodedImage);
}

void Libraries::selectionOverride(const std::wstring& selection, std::wstring& libraryName)
{
    const auto entry = mLibraryNames.find(selection);
    // An id without an entry empties libraryName, so nothing the caller had in it survives.
    libraryName = entry == mLibraryNames.end() ? std::wstring() : entry->second;
}

bool Libraries::selectorItemImage(const std::wstring& itemId, DataBinding::MemoryBuffer& image)
{
    const auto entry = mSelectorImages.find(itemId);
    if (entry == mSelectorImages.end())
        return false;
    image = {entry->second.data(), entry->second.size()};
    return true;
}

void Libraries::recentItemSelected(const std::wstring& itemId)
{
    notice("recentItemSelected", {w_to_utf8(itemId)});
}

bool Libraries::moveLibraryItem(std::wstring itemId, std::wstring targetId)
{
    if (!drop("moveLibraryItem", itemId, targetId))
        return false;
    // The answer is true once the drop is accepted, even if carryOut() finds nothing to move.
    carryOut(itemId, targetId, false);
    return true;
}

bool Libraries::copyLibraryItem(std::wstring itemId, std::wstring targetId)
{
    if (!drop("copyLibraryItem", itemId, targetId))
        return false;
    carryOut(itemId, targetId, true);
    return true;
}

void Libraries::carryOut(const std::wstring& itemId, const std::wstring& targetId, bool copy)
{
    Library* from = libraryOfItem(itemId);
    // Without a target the item goes last in its own library.
    Library* to = targetId.empty() ? from : libraryOfItem(targetId);
    // An item cannot be moved before itself, but it can be copied there.
    if (!from || !to || (itemId == targetId && !copy))
        return;
    if (copy) {
        const LibraryItem& original = *from->findItem(itemId);
        std::wstring id = itemId + L" copy";
        // Ids must be free in all the libraries, as items are looked up across them: with "a copy"
        // taken, a copy of "a" becomes "a copy+".
        while (libraryOfItem(id))
            id += L"+";
        to->insertItem(std::make_unique<LibraryItem>(id, original.name() + L" copy", original.picture()), targetId);
    } else if (from == to) {
        from->moveItem(itemId, targetId);
    } else {
        // takeItem() has updated the old library's list before the new one receives the item, so
        // it is never listed in both.
        to->insertItem(from->takeItem(itemId), targetId);
    }
    if (onContentChanged)
        onContentChanged();
}

bool Libraries::moveBrushVariant(std::wstring variantId, std::wstring categoryId)
{
    if (!drop("moveBrushVariant", variantId, categoryId))
        return false;
    // The variant now belongs to the category, and leaves the library that shows the variants of its old one.
    if (Library* from = libraryOfItem(variantId))
        mMovedVariants.push_back(from->takeItem(variantId));
    return true;
}

bool Libraries::copyBrushVariant(std::wstring variantId, std::wstring categoryId)
{
    return drop("copyBrushVariant", variantId, categoryId);
}

bool Libraries::drop(std::string_view operation, const std::wstring& itemId, const std::wstring& targetId) const
{
    notice(operation, {w_to_utf8(itemId), w_to_utf8(targetId)});
    return mAcceptsDrops;
}

} // namespace Tavon::Ardenix::Example
