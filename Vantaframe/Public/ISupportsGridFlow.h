#pragma once

namespace Tavon::Ardenix::Framework {

/// Mixed into an object that has a cell in its parent's grid. The "grid" flow places these objects and no others.
class ISupportsGridFlow {
public:
    virtual ~ISupportsGridFlow() = default;

    virtual int getGridRow() const = 0;
    virtual int getGridCol() const = 0;
    virtual void setGridRow(int row) = 0;
    virtual void setGridCol(int column) = 0;

    /// How many rows and columns the object covers.
    virtual int getGridSpanRow() const = 0;
    virtual int getGridSpanCol() const = 0;
    virtual void setGridSpanRow(int rows) = 0;
    virtual void setGridSpanCol(int columns) = 0;
};

} // namespace Tavon::Ardenix::Framework
