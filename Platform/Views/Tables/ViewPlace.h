// A view to be found again later, such as the one that held the keyboard before it went elsewhere for a while.
//
// A table hands the views of its rows to other rows whenever it makes its rows anew, so a view within a row is kept by
// its place: the row (its item, in an outline), the column, and the way down from the cell to the view. What is found
// again is the view that stands there now.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Tavon::Ardenix::Platform {

class TableView;
class View;

class ViewPlace {
public:
    ViewPlace() = default;
    explicit ViewPlace(View& view);

    /// Null once the view has gone, or its row has, or the row is out of sight.
    View* view() const;

private:
    std::weak_ptr<View> mView;
    std::weak_ptr<TableView> mTable;
    /// Of an outline, whose rows move as groups open and close.
    std::weak_ptr<void> mItem;
    int mRow = -1;
    int mColumn = -1;
    std::vector<std::size_t> mPath;
};

} // namespace Tavon::Ardenix::Platform
