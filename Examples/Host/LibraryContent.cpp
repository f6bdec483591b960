/*
 * Draws thumbnails, and keeps the items of a library in step with the list that shows them. The
 * methods that change mItems end in rebuildList(), which replaces the list's entries and carries
 * hidden states and the selection over by the address of the item. Visibility is stored in the
 * list alone, so it has to be read back before the entries are replaced.
 */
#include "Examples/Host/LibraryContent.h"

#include "Platform/Graphics/BezierPath.h"
#include "Platform/Graphics/Context.h"
#include "Platform/Graphics/Gradient.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Tavon::Ardenix::Example {

std::vector<std::uint8_t> libraryThumbnail(int index, int size)
{
    using namespace Platform;
    // Drawing and encoding take a while, and large libraries repeat them.
    static std::map<std::pair<int, int>, std::vector<std::uint8_t>> sDrawn;
    if (const auto drawn = sDrawn.find({index, size}); drawn != sDrawn.end())
        return drawn->second;
    // Hues a golden angle apart, so that neighbours never look alike.
    const double hue = std::fmod(index * 0.381966, 1.0);
    const Color paper = Color::fromHSB(hue, 0.12, 0.96);
    const Color ink = Color::fromHSB(hue, 0.75, 0.8);
    // Hues run in a circle from 0 to 1, so the shift has to wrap: index 13 has hue 0.966 and its
    // shade 0.046.
    const Color shade = Color::fromHSB(std::fmod(hue + 0.08, 1.0), 0.85, 0.45);
    const double s = size;
    const Image picture = Image::draw({s, s}, [&] {
        Context& context = Context::current();
        context.fillRect({0, 0, s, s}, paper, CompositingOperation::Copy);
        const Rect blob{s * 0.15, s * 0.15, s * 0.7, s * 0.7};
        context.fillPathWithGradient(BezierPath::withOvalInRect(blob), Gradient(ink, shade), {blob.minX(), blob.maxY()},
            {blob.maxX(), blob.minY()});
        // A stroke across, as a brush would leave it.
        BezierPath stroke = BezierPath::withLine({s * 0.1, s * (0.2 + 0.1 * (index % 4))}, {s * 0.9, s * 0.75});
        // Never thinner than a pixel: 4 at size 64, but 1 instead of 0.5 at size 8.
        stroke.setLineWidth(std::max(1.0, s / 16));
        context.strokePath(stroke, Color::fromWhite(1, 0.7));
    });
    return sDrawn[{index, size}] = picture.encode(ImageFileType::PNG);
}

LibraryItem::LibraryItem(std::wstring id, std::wstring name, std::vector<std::uint8_t> picture)
    : mId(std::move(id))
    , mName(std::move(name))
    , mPicture(std::move(picture))
{
}

const std::uint8_t* LibraryItem::imageData(std::size_t* length)
{
    if (length)
        *length = mPicture.size();
    // The bytes are borrowed from the item and last as long as it does.
    return mPicture.empty() ? nullptr : mPicture.data();
}

BrushItem::BrushItem(std::wstring id, std::wstring name, std::vector<std::uint8_t> picture,
    std::vector<std::uint8_t> stroke, const Utility::ImageBuffer& preview)
    : LibraryItem(std::move(id), std::move(name), std::move(picture))
    , mStroke(std::move(stroke))
    , mPreview(preview)
{
}

const std::uint8_t* BrushItem::secondaryImageData(std::size_t* length)
{
    if (length)
        *length = mStroke.size();
    return mStroke.empty() ? nullptr : mStroke.data();
}

Library::Library(std::wstring name, std::wstring type, List& list)
    : mName(std::move(name))
    , mType(std::move(type))
    , mList(list)
{
}

LibraryItem& Library::addItem(std::wstring id, std::wstring name)
{
    // Counted before the item is added, so the first gets picture 0. An item keeps its picture
    // wherever it moves later.
    const int index = static_cast<int>(mItems.size());
    return adoptItem(std::make_unique<LibraryItem>(std::move(id), std::move(name), libraryThumbnail(index)));
}

LibraryItem& Library::adoptItem(std::unique_ptr<LibraryItem> item)
{
    // Taken before the move, which leaves the parameter null.
    LibraryItem& adopted = *item;
    mItems.push_back(std::move(item));
    rebuildList();
    return adopted;
}

LibraryItem* Library::findItem(const std::wstring& id) const
{
    const auto found = std::ranges::find(mItems, id, [](const auto& item) { return item->uniqueId(); });
    return found == mItems.end() ? nullptr : found->get();
}

std::unique_ptr<LibraryItem> Library::takeItem(const std::wstring& id)
{
    const auto found = std::ranges::find(mItems, id, [](const auto& item) { return item->uniqueId(); });
    if (found == mItems.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the item. The caller owns it from
    // here.
    auto item = std::move(*found);
    mItems.erase(found);
    // The list must not point at the item once it has left.
    rebuildList();
    return item;
}

void Library::insertItem(std::unique_ptr<LibraryItem> item, const std::wstring& targetId)
{
    const auto target = std::ranges::find(mItems, targetId, [](const auto& each) { return each->uniqueId(); });
    // An unknown target gives end(), and inserting there appends. An item new to the list starts
    // visible, even if it was hidden in another library.
    mItems.insert(target, std::move(item));
    rebuildList();
}

void Library::moveItem(const std::wstring& id, const std::wstring& targetId)
{
    const auto idOf = [](const auto& item) { return item->uniqueId(); };
    const auto found = std::ranges::find(mItems, id, idOf);
    if (found == mItems.end() || id == targetId)
        return;
    auto item = std::move(*found);
    mItems.erase(found);
    // The target is looked up after the erase, which invalidates iterators. Moving a before c in
    // a, b, c leaves b, c and then gives b, a, c.
    mItems.insert(std::ranges::find(mItems, targetId, idOf), std::move(item));
    // The list hears of the move only now, with the item back in place, so its hidden state and
    // selection are kept. Taking and inserting it in two steps would lose both.
    rebuildList();
}

void Library::setVisible(const std::wstring& id, bool visible)
{
    for (std::size_t index = 0; index < mList.count(); ++index) {
        if (mList.itemAt(index)->uniqueId() == id)
            mList.setItemVisible(index, visible);
    }
}

void Library::rebuildList()
{
    std::set<DataBinding::ILibraryItem*> hidden;
    for (std::size_t index = 0; index < mList.count(); ++index) {
        if (!mList.isItemVisible(index))
            hidden.insert(mList.itemAt(index));
    }
    const std::size_t selected = mList.getSelectedIndex();
    // Null without a valid selection, and then it matches no entry below.
    DataBinding::ILibraryItem* const chosen = selected < mList.count() ? mList.itemAt(selected) : nullptr;

    std::vector<List::Item> entries;
    for (const auto& item : mItems)
        entries.push_back({item.get(), item->name(), !hidden.contains(item.get())});
    // The selection stays with its item, and ends with it.
    const auto place = std::ranges::find(entries, chosen, &List::Item::value);
    // Worked out while the entries are still here, as they are moved away next. With b selected in
    // a, b, c, removing a turns index 1 into 0.
    const std::size_t index =
        place != entries.end() ? static_cast<std::size_t>(place - entries.begin()) : List::kNoSelection;
    // The entries go in before the index, which counts in the new order.
    mList.setItems(std::move(entries));
    if (selected != List::kNoSelection)
        mList.setSelectedIndex(index);
}

} // namespace Tavon::Ardenix::Example
