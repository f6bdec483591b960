/*
 * Keeps two lists, the full one and the rows that a filter leaves, and translates between the
 * view's row numbers and the indexes of the full list. Items come from the attribute's own text,
 * from a string table or from a data source. A change of the items or the filter goes through
 * refill(), which filters, has the view filled and puts the selection back. A choice made in the
 * view comes in through notifySelectionChanged(), which stores the full index and then hands it to
 * the bound source. Both paths may end in the list's deletion, so they hold a liveness token.
 */
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ListBox.h"

#include "Vantaframe/Public/IAppServices.h"
#include "Vantaframe/Source/NamedFiles.h"
#include "Vantaframe/Source/ObjectBuilder.h"
#include "Vantaframe/Source/ToldOnce.h"
#include "Vantakit/Public/StringTable.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <algorithm>
#include <cstdlib>

namespace Tavon::Ardenix::Framework {

using namespace DataBinding;

namespace {

std::wstring widened(const std::string& text)
{
    return TVXStringUTF8(text);
}

TVXStringUTF8 upperCased(const std::wstring& text)
{
    TVXStringUTF8 upper(text);
    upper.ToUpper();
    return upper;
}

} // namespace

ListBox::ListBox(IFrameworkObject* parent)
    : Object(parent)
    , mAllItems(sharedTexts(TextList()))
    , mShownItems(mAllItems)
{
    mExternIndex = -1;
}

void ListBox::initializeAttributes(AttributeMap& attributes)
{
    Object::initializeAttributes(attributes);
    readItems(ItemsText(attributes["items"]));

    // A tag binds the extern to a source. Other text is read as a decimal index, so "3" means the
    // fourth item, and text that starts with no number gives 0.
    if (const std::string& selected = attributes["selected"]; hasDataSourceTag(selected))
        mSelectedBinding.bind(selected, &mExternIndex, this, &ListBox::onSelectionChanged);
    else if (!selected.empty())
        mExternIndex = static_cast<int>(std::strtol(selected.c_str(), nullptr, 10));

    if (const std::string& filter = attributes["filter"]; hasDataSourceTag(filter))
        mFilterBinding.bind(filter, &mFilter, this, &ListBox::onFilterChanged);
    else
        mFilter = widened(filter);

    _AppServices()->connectEvent(attributes["onDoubleClick"], &mDoubleClickEvent);
    _AppServices()->connectEvent(attributes["onRightClick"], &mRightClickEvent);
}

void ListBox::readItems(const ItemsText& items)
{
    if (items.namesStringTable()) {
        loadFromStringTable(widened(items.argument()));
    } else if (items.namesDataSource()) {
        mDataSourceName = items.sourceName();
    } else {
        TextList texts;
        for (const std::string& piece : items.pieces())
            texts.emplace_back(widened(piece));
        holdItemsOfFile(std::move(texts));
    }
}

void ListBox::holdItemsOfFile(TextList items)
{
    // The host's own files give what they hold, so that a user's files cannot take their room.
    const std::string file = ObjectBuilder::readingFile();
    if (!isInUsersFolders(file)) {
        mAllItems = sharedTexts(std::move(items));
        return;
    }
    // Counted before the move, to find out afterwards how many items were dropped. If 5,000 are
    // given and there is room for 1,200, the first 1,200 are kept and the user is told once for
    // the file.
    const std::size_t count = items.size();
    mAllItems = sharedTextsOfFile(std::move(items), ListingControls::ListBoxes);
    if (mAllItems->size() < count && !wasToldAlready(file, "the items that list boxes hold together"))
        tellAboutNamedFile(keptOfFileSaying(ListingControls::ListBoxes, mAllItems->size(), count));
}

void ListBox::loadFromStringTable(const std::wstring& category)
{
    // The held list is const and may belong to other controls too, so the table is read into a
    // copy, which then takes its place.
    TextList texts = *mAllItems;
    _AppServices()->stringTable()->getCategory(category, texts);
    mAllItems = sharedTexts(std::move(texts));
}

void ListBox::create()
{
    Object::create();
    // The rows must be there first, since showSelection() can select only a row that exists.
    refill();
    applyExtern();
}

void ListBox::onSourceChanged(const IDataSource* source)
{
    // The type of the source decides: a list of texts replaces the items, a short moves the
    // selection.
    if (const auto* items = typedSource<TextList>(source)) {
        mAllItems = sharedTexts(items->getValue());
        refill();
    } else if (const auto* index = typedSource<short>(source)) {
        showSelection(index->getValue());
    }
}

void ListBox::onSelectionChanged(const IDataSource* source)
{
    if (const auto* index = typedSource<int>(source))
        showSelection(index->getValue());
}

void ListBox::filterList()
{
    mShownIndexes.clear();
    // With no filter both pointers hold one list and mShownIndexes stays empty, so allToDisplay()
    // and displayToAll() must test mFilter before they look at it.
    if (mFilter.empty()) {
        mShownItems = mAllItems;
        return;
    }
    // Both sides are put in upper case, so case does not matter. With the items Red, Green, Blue
    // and Black, the filter "bl" shows Blue and Black, and mShownIndexes becomes {2, 3}.
    const TVXStringUTF8 filter = upperCased(mFilter);
    TextList shown;
    for (std::size_t index = 0; index < mAllItems->size(); ++index) {
        if (upperCased((*mAllItems)[index]).Find(filter, 0) != TVXStringUTF8::kNotFound) {
            shown.push_back((*mAllItems)[index]);
            mShownIndexes.push_back(static_cast<int>(index));
        }
    }
    mShownItems = std::make_shared<const TextList>(std::move(shown));
    // Comes last because it may delete the list. If nothing matches there is no row 0, and the
    // extern becomes -1.
    notifySelectionChanged(0);
}

void ListBox::refill()
{
    // With a filter, filterList() reports a selection to the host, which may delete this list. The
    // token is asked before any member is touched again.
    const auto alive = livenessToken();
    filterList();
    if (!alive)
        return;
    // A report from the view while its rows are replaced would overwrite mExternIndex, which
    // showSelection() needs right after.
    mIgnoresView = true;
    fillList();
    mIgnoresView = false;
    showSelection(mExternIndex);
}

void ListBox::showSelection(int index)
{
    const int row = allToDisplay(index);
    if (hasRow(row)) {
        setSelectedItem(static_cast<short>(row));
        return;
    }
    // The item has no row, perhaps because the filter hides it. The view's report of the cleared
    // selection must not turn mExternIndex into -1.
    mIgnoresView = true;
    setSelectedItem(-1);
    mIgnoresView = false;
}

int ListBox::allToDisplay(int index) const
{
    if (mFilter.empty())
        return index;
    // The row is the place in mShownIndexes: with {2, 3}, index 3 gives row 1, and index 0 gives
    // -1.
    const auto found = std::ranges::find(mShownIndexes, index);
    return found == mShownIndexes.end() ? -1 : static_cast<int>(found - mShownIndexes.begin());
}

int ListBox::displayToAll(int row) const
{
    if (mFilter.empty())
        return row;
    return hasRow(row) ? mShownIndexes[static_cast<std::size_t>(row)] : 0;
}

void ListBox::notifySelectionChanged(int row)
{
    if (mIgnoresView)
        return;
    // Applying the extern may delete the list and mSelectedBinding with it. The index is therefore
    // worked out first, and the binding is updated only if the list is still there.
    const auto alive = livenessToken();
    const int index = displayToAll(row);
    mExternIndex = hasRow(row) ? index : -1;
    applyExtern();
    if (alive)
        mSelectedBinding.update(index);
}

} // namespace Tavon::Ardenix::Framework
