#pragma once

#include "DataBinding/Client/ILibrary.h"
#include "DataBinding/Client/ILibraryItem.h"
#include "Examples/Host/ListSource.h"
#include "Vantakit/Public/ImageBuffer.h"

#include <memory>
#include <vector>

namespace Tavon::Ardenix::Example {

/// An encoded picture of `size` pixels for the `index`th item of a library, in a colour of its own.
std::vector<std::uint8_t> libraryThumbnail(int index, int size = 64);

/// An item of one of the host's libraries, with a generated thumbnail. It counts the clicks that it is told of.
class LibraryItem : public virtual DataBinding::ILibraryItem {
public:
    LibraryItem(std::wstring id, std::wstring name, std::vector<std::uint8_t> picture);

    /// Answers command clicks with this.
    bool claimsCommandClick = false;
    int doubleClicks = 0;
    int commandClicks = 0;

    void setName(std::wstring name) { mName = std::move(name); }
    const std::vector<std::uint8_t>& picture() const { return mPicture; }

    std::wstring uniqueId() const override { return mId; }
    std::wstring name() const override { return mName; }
    std::string itemKind() const override { return "item"; }
    const std::uint8_t* imageData(std::size_t* length) override;
    void doubleClick() override { ++doubleClicks; }
    bool commandClick() override
    {
        ++commandClicks;
        return claimsCommandClick;
    }

private:
    std::wstring mId;
    std::wstring mName;
    std::vector<std::uint8_t> mPicture;
};

/// A brush: its icon, a second picture (the stroke) and a preview.
class BrushItem : public LibraryItem, public DataBinding::IBrushLibraryItem {
public:
    BrushItem(std::wstring id, std::wstring name, std::vector<std::uint8_t> picture, std::vector<std::uint8_t> stroke,
        const Utility::ImageBuffer& preview = {});

    const std::uint8_t* imageData(std::size_t* length) override { return LibraryItem::imageData(length); }
    const std::uint8_t* secondaryImageData(std::size_t* length) override;
    Utility::ImageBuffer* previewImage() override { return &mPreview; }

private:
    std::vector<std::uint8_t> mStroke;
    Utility::ImageBuffer mPreview;
};

/// A row of a search's results: a name and a kind, without a picture. Its name is its id.
class SearchResult final : public DataBinding::ILibraryItem {
public:
    SearchResult(std::wstring name, std::string kind)
        : mName(std::move(name))
        , mKind(std::move(kind))
    {
    }

    std::wstring uniqueId() const override { return mName; }
    std::wstring name() const override { return mName; }
    std::string itemKind() const override { return mKind; }
    const std::uint8_t* imageData(std::size_t* length) override
    {
        *length = 0;
        return nullptr;
    }
    void doubleClick() override {}
    bool commandClick() override { return false; }

private:
    std::wstring mName;
    std::string mKind;
};

/// A library that owns its items and shows them in a list of the host's.
class Library : public DataBinding::ILibrary {
public:
    using List = ListSource<DataBinding::ILibraryItem*>;

    Library(std::wstring name, std::wstring type, List& list);

    /// Appends an item with a generated thumbnail, and tells the list.
    LibraryItem& addItem(std::wstring id, std::wstring name);
    /// Takes over an item of any class.
    LibraryItem& adoptItem(std::unique_ptr<LibraryItem> item);
    /// Null when the library has no item of that id.
    LibraryItem* findItem(const std::wstring& id) const;
    /// Takes the item out; the list drops it at once.
    std::unique_ptr<LibraryItem> takeItem(const std::wstring& id);
    /// Puts the item before the target, or last when the library has no item of the target's id.
    void insertItem(std::unique_ptr<LibraryItem> item, const std::wstring& targetId);
    /// The same for an item of the library, in one change of the list.
    void moveItem(const std::wstring& id, const std::wstring& targetId);
    const std::vector<std::unique_ptr<LibraryItem>>& contents() const { return mItems; }
    void setVisible(const std::wstring& id, bool visible);

    void setName(std::wstring name) { mName = std::move(name); }
    std::wstring name() const override { return mName; }
    List* items() override { return &mList; }
    std::wstring type() const override { return mType; }

private:
    /// Gives the list one entry an item, in order, keeping those that are hidden hidden.
    void rebuildList();

    std::wstring mName;
    std::wstring mType;
    List& mList;
    std::vector<std::unique_ptr<LibraryItem>> mItems;
};

} // namespace Tavon::Ardenix::Example
