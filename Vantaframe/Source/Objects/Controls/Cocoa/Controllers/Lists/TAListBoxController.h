// Feeds a list's rows to its table, and reports the selection and double clicks back.
#pragma once

#include "Platform/Views/Tables/TableView.h"
#include "Vantaframe/Source/CocoaBridge/IObjectController.h"
#include "Vantaframe/Source/Objects/Controls/Lists/Base_ListBox.h"

namespace Tavon::Ardenix {

class TAListBoxController : public ControllerOf<Framework::ListBox>,
                            public Platform::TableViewDataSource,
                            public Platform::TableViewDelegate {
public:
    using ControllerOf::ControllerOf;

    int numberOfRowsInTableView(const Platform::TableView&) override;
    Platform::String objectValueForTableColumn(const Platform::TableView& table, int, int row) override;
    void tableViewSelectionDidChange(Platform::TableView&) override;
    void performDoubleAction() const;
};

} // namespace Tavon::Ardenix
