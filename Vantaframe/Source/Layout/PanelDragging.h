// What the models know of the dragging of panels. The view layer defines it.
#pragma once

namespace Tavon::Ardenix {

/// Deletes the drag manager and its window. The next drag makes them anew.
void destroy_TAPanelDragManager();

} // namespace Tavon::Ardenix
