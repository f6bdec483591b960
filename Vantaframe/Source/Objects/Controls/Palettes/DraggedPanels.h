// The panels of a drop, in tab order, on their way into another tab group. Moving one can delete the palette that it
// leaves, and the host may answer that by switching the layout, so each is looked at only while it still lives.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Palettes/Base_Panel.h"

#include <functional>

namespace Tavon::Ardenix::Framework {

class DraggedPanels {
public:
    /// Takes those of the objects that are panels of the layout. `shownNext` is the tab that the group they leave shows
    /// once they have gone, when it stays there.
    explicit DraggedPanels(const std::vector<Object*>& objects, Panel* shownNext = nullptr);

    /// Null when there is none.
    Panel* first() const;
    /// The greatest of their minimum heights, and at least 0.
    int minimumHeight() const;
    /// What a dock gives up when they come as a tab group of their own: the first panel and the group's tab strip;
    /// and, when they leave a group that keeps other tabs, as much as that group grows for the tab that it shows then
    /// (see heightLeftBehind()).
    int heightInANewGroup(const Panel* shownNext = nullptr) const;
    /// What the group that they leave gives up when it keeps other tabs and is then only as tall as the tab that it
    /// shows then needs; 0 when it empties, or needs all of its room still.
    int heightGivenUpByTheirGroup(const Panel* shownNext = nullptr) const;

    /// Makes them the group's tabs from `index` on. The last one ends up selected.
    void insertInto(TabGroupControl& group, std::size_t index) const { insertInto(group, index, 0); }
    /// Has `placeFirst` move the first panel, and appends the others to the group that it is in then. Answers that
    /// group, or null if it has gone.
    TabGroupControl* moveTogether(const std::function<void(Panel&)>& placeFirst) const;

private:
    struct Entry {
        Panel* panel;
        Platform::Liveness::Token alive;
    };

    void insertInto(TabGroupControl& group, std::size_t index, std::size_t skipped) const;
    /// Before they leave, the group that they leave shows the tab that it shows once they have gone, so that its
    /// palette makes room for where they go with that group at the height that it keeps. Answers false if the first
    /// of them is gone meanwhile.
    bool leaveShowingWhatStays() const;
    /// How tall the group that they leave is once they have left, showing the tab in front then: `shownNext` when it
    /// stays there, else the one in front or the one that takes its place; 0 when it empties. A taller tab clicked
    /// later finds the room that its dock makes by folding others.
    int heightLeftBehind(const Panel* shownNext) const;

    std::vector<Entry> mEntries;
    Entry mShownNext{};
};

} // namespace Tavon::Ardenix::Framework
