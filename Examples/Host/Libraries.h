#pragma once

#include "Examples/Host/LibraryContent.h"
#include "Examples/Host/Notices.h"
#include "Vantaframe/Public/Host/ILibraryServices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Knows the library and the picture of the items that it is told about, and reports drops as notices. Moves and
/// copies of the items of the libraries that it holds are carried out too, once accepted; a brush variant moved to a
/// category leaves its library.
class Libraries : public virtual ILibraryServices, public virtual Notices {
public:
    /// Takes over the library. Its list must outlive it or be left alone once the sources are gone.
    Library& adoptLibrary(std::unique_ptr<Library> library);
    /// Null when no library holds an item of that id.
    Library* libraryOfItem(const std::wstring& itemId) const;

    void setLibraryOfItem(const std::wstring& itemId, const std::wstring& libraryName);
    void setSelectorImage(const std::wstring& itemId, std::vector<std::uint8_t> encodedImage);
    /// Every library that it holds, in the order they came.
    std::vector<Library*> libraries() const;
    /// Runs once a move or a copy that it carried out has changed what a library holds.
    std::function<void()> onContentChanged;
    /// Drops are accepted to begin with.
    void setAcceptsLibraryDrops(bool accepts) { mAcceptsDrops = accepts; }

    void selectionOverride(const std::wstring& selection, std::wstring& libraryName) override;
    bool selectorItemImage(const std::wstring& itemId, DataBinding::MemoryBuffer& image) override;
    void recentItemSelected(const std::wstring& itemId) override;
    bool moveLibraryItem(std::wstring itemId, std::wstring targetId) override;
    bool copyLibraryItem(std::wstring itemId, std::wstring targetId) override;
    bool brushVariantCanBeMovedToCategory(std::wstring, std::wstring) override { return mAcceptsDrops; }
    bool moveBrushVariant(std::wstring variantId, std::wstring categoryId) override;
    bool copyBrushVariant(std::wstring variantId, std::wstring categoryId) override;

private:
    bool drop(std::string_view operation, const std::wstring& itemId, const std::wstring& targetId) const;

    void carryOut(const std::wstring& itemId, const std::wstring& targetId, bool copy);

    std::vector<std::unique_ptr<Library>> mLibraries;
    std::vector<std::unique_ptr<LibraryItem>> mMovedVariants;
    std::map<std::wstring, std::wstring> mLibraryNames;
    std::map<std::wstring, std::vector<std::uint8_t>> mSelectorImages;
    bool mAcceptsDrops = true;
};

} // namespace Tavon::Ardenix::Example
