// Reordering the objects of an array controller, as dragging an item to another place in a list does.
#pragma once

#include "Platform/Views/Tables/ArrayController.h"

namespace Tavon::Ardenix::Platform {

/// Moves one arranged object so that it ends at `to`, which is counted after it has been taken out. The move is a
/// removal and an insertion, and the selection follows as it does for those. A controller that cannot insert is
/// left as it is.
template <class T>
void moveObjectAtIndex(ArrayController<T>& controller, int from, int to)
{
    if (!controller.canInsert())
        return;
    const auto object = controller.objectAtIndex(from);
    if (!object)
        return;
    controller.removeObjectAtArrangedObjectIndex(from);
    controller.insertObjectAtArrangedObjectIndex(object, to);
}

} // namespace Tavon::Ardenix::Platform
