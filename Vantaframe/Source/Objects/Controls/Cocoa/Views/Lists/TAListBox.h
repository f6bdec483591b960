// The view of a list: one striped column.
#pragma once

#include "Platform/Views/Tables/TableView.h"

namespace Tavon::Ardenix {

class TAListBox : public Platform::TableView {
public:
    explicit TAListBox(const Platform::Rect& frame = {})
        : TableView(frame)
    {
        setUsesAlternatingRowBackgroundColors(true);
        addTableColumn({.resizesWithTable = true});
    }
};

} // namespace Tavon::Ardenix
