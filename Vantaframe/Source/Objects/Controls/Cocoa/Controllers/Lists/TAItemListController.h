// The controllers of the channel list and of the image list. Each builds a themed table in a scroll view, keeps the
// rows, and passes the selection on to the selected row's item.
#pragma once

#include "Platform/Views/Tables/ArrayController.h"
#include "Platform/Views/ViewController.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Models/Lists/TAListItem.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TATableView.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemListView.h"

namespace Tavon::Ardenix {

class TAChannelDetailCellView;
class TAScrollView;

class TAItemListController : public Platform::ViewController,
                             public ControllerOf<Framework::ItemListView>,
                             public Platform::TableViewDataSource,
                             public Platform::TableViewDelegate {
public:
    using Items = Platform::ArrayController<TAListItem>::Objects;

    explicit TAItemListController(Framework::Object* object);

    /// A row for each item of the host's list.
    template <class Row, class List>
    static Items rowsFor(const List& list)
    {
        Items rows;
        for (std::size_t index = 0; index < list.count(); ++index)
            rows.push_back(std::make_shared<Row>(list.itemAt(index)));
        return rows;
    }

    TATableView& tableView() const { return *mTable; }
    /// None of the new rows is selected.
    void setItems(Items items);
    /// Shows the host's selection.
    void updateSelection();
    void refreshIcons();
    /// Takes over the colours that the two lists have in common.
    void updateColors();

    void detach() override;
    int numberOfRowsInTableView(const Platform::TableView&) override;
    void tableViewSelectionDidChange(Platform::TableView& table) override;

protected:
    void loadView() override;
    std::shared_ptr<Platform::TableCellView> iconCell(const std::string& identifier, int row);
    std::shared_ptr<TAChannelDetailCellView> detailCell(const std::string& identifier, int row);

    std::shared_ptr<TATableView> mTable = std::make_shared<TATableView>();
    Platform::ArrayController<TAListItem> mArrayController;

private:
    std::shared_ptr<TAScrollView> mScrollView;
    /// While the table takes the host's selection, which is no choice of the user's.
    bool mShowingHostSelection = false;
    Platform::Color mNormalTextColor;
    Platform::Color mSelectedItemTextColor;
};

class TAChannelViewController : public TAItemListController {
public:
    explicit TAChannelViewController(Framework::Object* object);

    void setVerticalSeparatorColor(const Platform::Color& color) { mSeparatorColor = color; }
    void updateVisibility();

    std::shared_ptr<Platform::TableCellView> viewForTableColumn(Platform::TableView&, int column, int row) override;
    std::shared_ptr<Platform::TableRowView> rowViewForRow(Platform::TableView&, int) override;

private:
    enum Column { kVisibilityColumn, kIconColumn, kInfoColumn };

    Platform::Color mSeparatorColor;
};

/// Where the table draws its cells itself, every selected cell gets the table's highlight, besides its row's gradient.
class TAImageListViewController : public TAItemListController, public TATableViewDelegate {
public:
    explicit TAImageListViewController(Framework::Object* object);

    bool tableViewShouldHightlightCellForTableColumn(const Platform::TableView&, int) override { return true; }
    std::shared_ptr<Platform::TableCellView> viewForTableColumn(Platform::TableView&, int column, int row) override;
    std::shared_ptr<Platform::TableRowView> rowViewForRow(Platform::TableView&, int) override;

private:
    enum Column { kIconColumn, kDetailColumn };
};

} // namespace Tavon::Ardenix
