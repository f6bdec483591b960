/*
 * Serves the host's shown items as table rows and passes selection changes and double clicks to
 * it; without a host it shows no rows and reports nothing.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TAListBoxController.h"

#include "Vantakit/Source/Mac/Categories/String+CPPWideString.h"

namespace Tavon::Ardenix {

int TAListBoxController::numberOfRowsInTableView(const Platform::TableView&)
{
    return adapter() ? static_cast<int>(adapter()->shownItems().size()) : 0;
}

Platform::String TAListBoxController::objectValueForTableColumn(const Platform::TableView& table, int, int row)
{
    // Covers a missing host too: the count is then 0, so no row gets past to the dereference
    // below.
    if (row >= numberOfRowsInTableView(table))
        return {};
    return stringWithWString(adapter()->shownItems()[static_cast<std::size_t>(row)]);
}

void TAListBoxController::tableViewSelectionDidChange(Platform::TableView&)
{
    if (auto* list = adapter())
        list->notifySelectionChanged(list->getSelectedItem());
}

void TAListBoxController::performDoubleAction() const
{
    if (auto* list = adapter())
        list->onDoubleClick();
}

} // namespace Tavon::Ardenix
