// The cell of an object in its parent's grid, kept in four attributes of the object's own element.
#pragma once

#include "DataBinding/Client/Attribute.h"
#include "Vantaframe/Public/ISupportsGridFlow.h"

namespace Tavon::Ardenix::Framework {

class SupportsGridFlow : public ISupportsGridFlow {
public:
    /// The attributes are declared on `owner`, which must outlive them.
    explicit SupportsGridFlow(DataBinding::IAttributable* owner);

    int getGridRow() const override { return mGridRow.getValue(); }
    int getGridCol() const override { return mGridCol.getValue(); }
    void setGridRow(int row) override { mGridRow = row; }
    void setGridCol(int column) override { mGridCol = column; }
    int getGridSpanRow() const override { return mGridSpanRow.getValue(); }
    int getGridSpanCol() const override { return mGridSpanCol.getValue(); }
    void setGridSpanRow(int rows) override { mGridSpanRow = rows; }
    void setGridSpanCol(int columns) override { mGridSpanCol = columns; }

private:
    // -1 leaves the cell unset.
    DataBinding::Attribute<int> mGridRow;
    DataBinding::Attribute<int> mGridCol;
    DataBinding::Attribute<int> mGridSpanRow;
    DataBinding::Attribute<int> mGridSpanCol;
};

} // namespace Tavon::Ardenix::Framework
