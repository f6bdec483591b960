#include "Vantaframe/Source/Objects/Controls/Cocoa/Lists/Cocoa_ListBox.h"

#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<ListBox> sCreator{"list"};
}

ListBox::ListBox(IFrameworkObject* parent)
    : CallAdapter(parent, true)
{
}

void ListBox::fillList()
{
    if (mView)
        mView->reloadData();
}

void ListBox::initializeControl()
{
    // The model has filled the list already, when the table had nobody to ask.
    mView->setDataSource(mController);
    mView->reloadData();
    mView->selectRowIndexes({allToDisplay(mExternIndex)});
}

void ListBox::setSelectedItem(short row)
{
    if (mView)
        mView->selectRowIndexes({row});
}

short ListBox::getSelectedItem()
{
    return static_cast<short>(mView ? mView->selectedRow() : -1);
}

} // namespace Tavon::Ardenix::Framework::Cocoa
