// A list of texts with one selected, which a filter can narrow. The view counts rows; the host and the extern always
// deal in indexes of the full list.
#pragma once

#include "DataBinding/Client/Event.h"
#include "Vantaframe/Source/Objects/Controls/Lists/ItemsText.h"
#include "Vantaframe/Source/Objects/Controls/Lists/SharedTexts.h"
#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class ListBox : public Object, public DataBinding::IEventSender {
public:
    explicit ListBox(IFrameworkObject* parent);

    void initializeAttributes(AttributeMap& attributes) override;
    void create() override;
    void onSourceChanged(const DataBinding::IDataSource* source) override;

    /// Works out the rows, and with a filter makes the first of them the selection. It leaves the view as it is.
    virtual void filterList();
    virtual void fillList() = 0;
    virtual void loadFromStringTable(const std::wstring& category);
    /// A row that is not there clears the selection.
    virtual void setSelectedItem(short row) = 0;
    virtual short getSelectedItem() = 0;
    virtual void onSelectionChanged(const DataBinding::IDataSource* source);
    virtual void onFilterChanged(const DataBinding::IDataSource*) { refill(); }
    virtual void onDoubleClick() { mDoubleClickEvent.fireEvent(this); }
    virtual void onRightClick() { mRightClickEvent.fireEvent(this); }

    const TextList& shownItems() const { return *mShownItems; }
    /// Under a filter, -1 for an item that is not shown.
    int allToDisplay(int index) const;
    /// Under a filter, 0 for a row that is not there.
    int displayToAll(int row) const;
    /// The view's selection has changed. This may delete the list.
    void notifySelectionChanged(int row);

private:
    bool hasRow(int row) const { return row >= 0 && row < std::ssize(*mShownItems); }
    void readItems(const ItemsText& items);
    /// Takes the items that a file gives, which are bounded together with those of every list box of the user's files.
    void holdItemsOfFile(TextList items);
    void refill();
    void showSelection(int index);

    /// Both shared with every list and combo box that lists the same, and one list while no filter narrows it.
    std::shared_ptr<const TextList> mAllItems;
    std::shared_ptr<const TextList> mShownItems;
    /// The index of each row's item, under a filter.
    std::vector<int> mShownIndexes;
    std::wstring mFilter;
    /// Set while the view may lose its selection for want of a row, which is not the user's choice.
    bool mIgnoresView = false;
    DataBinding::AttributeBinding<int, ListBox> mSelectedBinding;
    DataBinding::AttributeBinding<std::wstring, ListBox> mFilterBinding;
    DataBinding::EventDoubleClick mDoubleClickEvent;
    DataBinding::EventRightClick mRightClickEvent;
};

} // namespace Tavon::Ardenix::Framework
