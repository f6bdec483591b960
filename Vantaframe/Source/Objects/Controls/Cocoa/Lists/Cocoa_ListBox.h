// The "list" element.
#pragma once

#include "Vantaframe/Source/CocoaBridge/CallAdapter.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Controllers/Lists/TAListBoxController.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/Lists/TAListBox.h"

namespace Tavon::Ardenix::Framework::Cocoa {

// Shows the list model in a table that asks the controller for its rows, so filling is just a
// reload. Without a view the selection reads -1 and setting it does nothing; initializeControl()
// selects from mExternIndex.
class ListBox final : public CallAdapter<Framework::ListBox, TAListBox, TAListBoxController> {
public:
    explicit ListBox(IFrameworkObject* parent);

    void fillList() override;
    short getSelectedItem() override;
    void setSelectedItem(short row) override;

private:
    void initializeControl() override;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
