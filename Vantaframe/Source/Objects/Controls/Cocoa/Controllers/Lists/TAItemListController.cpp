/*
 * Keeps a list's rows in an array controller and shows them in a table, with three columns for
 * channels and two for images. Rows enter through setItems, and the table reads them back by count
 * and index. Selection runs both ways: updateSelection puts the host's choice on the table,
 * tableViewSelectionDidChange passes the table's to the selected item, and mShowingHostSelection
 * keeps the first from echoing as the second. The base class builds the icon and detail cells, and
 * the derived classes choose among them by column. With a host attached, updateColors needs
 * loadView to have run, since that makes the scroll view it colours.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TAItemListController.h"

#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListCellViews.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAScrollView.h"
#include "Vantakit/Source/Mac/Categories/Color+VantaframeAdditions.h"

#include <utility>

namespace Tavon::Ardenix {

using namespace Platform;

TAItemListController::TAItemListController(Framework::Object* object)
    : ControllerOf(object)
{
    // The icon column gets this same size as its width, so an icon has a square place.
    mTable->setRowHeight(TAListItem::kIconSize);
}

void TAItemListController::loadView()
{
    mTable->setDataSource(retain(this));
    mTable->setDelegate(retain(this));

    mScrollView = std::make_shared<TAScrollView>();
    mScrollView->setThemedDocumentView(mTable, BorderType::BezelBorder);
    setView(mScrollView);
}

void TAItemListController::detach()
{
    ControllerOf::detach();
    // Emptying the list also detaches each row's item and leaves the table without rows.
    setItems({});
}

void TAItemListController::setItems(Items items)
{
    for (const auto& item : mArrayController.content())
        item->detach();
    // The selection is cleared while the former rows are still in place, so none of their indexes
    // is applied to the new ones. The reload comes last because the table counts its rows from the
    // new content.
    mTable->selectRowIndexes({});
    mArrayController.setContent(std::move(items));
    mTable->reloadData();
}

void TAItemListController::updateSelection()
{
    // Hosts say "none" with -1 in 32 bits or in 64; either is out of range.
    if (const auto* list = adapter() ? adapter()->getItems() : nullptr) {
        // The host's own choice is shown, and not told back to it as the user's.
        const bool showing = std::exchange(mShowingHostSelection, true);
        // With 5 rows, a host index of 2 stays 2, while -1, a huge number once unsigned, becomes
        // 5, one past the last row. The limit also keeps the cast to int from overflowing.
        mTable->selectRowIndexes(
            {static_cast<int>(std::min(list->getSelectedIndex(), mArrayController.content().size()))});
        // Puts back the earlier value rather than false, so a nested call does not end the outer
        // one's silence.
        mShowingHostSelection = showing;
    }
}

void TAItemListController::refreshIcons()
{
    // Walks a copy, so the loop stays valid and the items alive even if a refresh leads to new
    // content.
    for (const auto& item : Items(mArrayController.content()))
        item->refreshIcon();
}

void TAItemListController::updateColors()
{
    const Framework::ItemListView* list = adapter();
    if (!list)
        return;
    const Framework::ItemListColors colors = list->colors();
    // The two text colours are only stored here; a cell takes them when detailCell next prepares
    // it.
    mNormalTextColor = colorWithPixel(colors.text);
    mSelectedItemTextColor = colorWithPixel(colors.selectedText);
    mTable->setBackgroundColorStart(colorWithPixel(colors.backgroundStart));
    mTable->setBackgroundColorEnd(colorWithPixel(colors.backgroundEnd));
    mTable->setGridColor(colorWithPixel(colors.gridline));
    mScrollView->setBorderColor(colorWithPixel(colors.border));
    mScrollView->setScrollerBackgroundColor(colorWithPixel(list->getScrollerBackgroundColor()));
    mScrollView->setScrollerKnobColor(colorWithPixel(list->getScrollerKnobColor()));
    mScrollView->setScrollerBezelsColor(colorWithPixel(list->getScrollerBorderColor()));
}

int TAItemListController::numberOfRowsInTableView(const TableView&)
{
    return static_cast<int>(mArrayController.arrangedObjects().size());
}

void TAItemListController::tableViewSelectionDidChange(TableView& table)
{
    // The array controller follows the table in either case; only the notice to the item is held
    // back while the host's choice is being shown.
    mArrayController.setSelectionIndex(table.selectedRow());
    if (const auto item = mArrayController.selectedObject(); item && !mShowingHostSelection)
        item->setSelected(true);
}

std::shared_ptr<TableCellView> TAItemListController::iconCell(const std::string& identifier, int row)
{
    const auto cell = mTable->makeViewWithIdentifier<TAIconCellView>(identifier);
    cell->setItem(mArrayController.objectAtIndex(row));
    return cell;
}

std::shared_ptr<TAChannelDetailCellView> TAItemListController::detailCell(const std::string& identifier, int row)
{
    auto cell = mTable->makeViewWithIdentifier<TAChannelDetailCellView>(identifier);
    cell->setNormalTextColor(mNormalTextColor);
    cell->setSelectedItemTextColor(mSelectedItemTextColor);
    cell->setItem(mArrayController.objectAtIndex(row));
    return cell;
}

TAChannelViewController::TAChannelViewController(Framework::Object* object)
    : TAItemListController(object)
{
    // Columns are known by position, so they must be added in the order of the Column enum:
    // visibility, icon, info.
    mTable->addTableColumn({.width = TAChannelRowView::kSeparatorX - 2});
    mTable->addTableColumn({.width = TAListItem::kIconSize});
    mTable->addTableColumn({.resizesWithTable = true});
}

void TAChannelViewController::updateVisibility()
{
    for (const auto& item : Items(mArrayController.content()))
        static_cast<TAChannelItem&>(*item).updateVisibility();
}

std::shared_ptr<TableCellView> TAChannelViewController::viewForTableColumn(TableView& table, int column, int row)
{
    if (column == kInfoColumn)
        return detailCell("ChannelDetailCellView", row);
    if (column == kIconColumn)
        return iconCell("ChannelIconCellView", row);
    // Whatever is neither info nor icon is taken as the visibility column.
    const auto cell = table.makeViewWithIdentifier<TAVisibilityCellView>("ChannelVisibilityCellView");
    cell->setItem(mArrayController.objectAtIndex(row));
    return cell;
}

std::shared_ptr<TableRowView> TAChannelViewController::rowViewForRow(TableView&, int)
{
    const auto view = std::make_shared<TAChannelRowView>();
    // The colour is read when the row view is made, so a later change reaches only row views made
    // after it.
    view->setVerticalSeparatorColor(mSeparatorColor);
    return view;
}

TAImageListViewController::TAImageListViewController(Framework::Object* object)
    : TAItemListController(object)
{
    mTable->addTableColumn({.width = TAListItem::kIconSize});
    mTable->addTableColumn({.resizesWithTable = true});
    mTable->setHighlightColor(Color::selectedControlColor());
}

std::shared_ptr<TableCellView> TAImageListViewController::viewForTableColumn(TableView&, int column, int row)
{
    if (column == kIconColumn)
        return iconCell("ImageListIconCellView", row);
    const auto cell = detailCell("ImageListDetailCellView", row);
    // Unlike the channel list, which uses the same kind of cell, this one lets the text be edited
    // in place.
    cell->textField().setEditable(true);
    return cell;
}

std::shared_ptr<TableRowView> TAImageListViewController::rowViewForRow(TableView&, int)
{
    return std::make_shared<TAImageListRowView>();
}

} // namespace Tavon::Ardenix
