// What the adapters ask of any view. Its snapshot() and desiredHeightForWidth() are members of the view itself.
#pragma once

#include "Platform/Graphics/Image.h"
#include "Vantakit/Public/Rect.h"

#include <compare>

namespace Tavon::Ardenix::Platform {
class View;
}

namespace Tavon::Ardenix {

// For a view outside any window, both of these give kNotSet in every field.

/// The view's bounds on the screen, with y measured down from the top of its window's screen.
Utility::Rect globalRect(const Platform::View& view);
/// The same with y measured down from the top of the first screen's visible frame, whichever screen the view is on.
Utility::Rect realGlobalRect(const Platform::View& view);

/// An image of the whole view that has the size of `rect`.
Platform::Image snapshotFromRect(Platform::View& view, const Platform::Rect& rect);

/// For a view that is not flipped and has been resized: puts each subview back at its distance from the top, which is
/// where the models measure from.
void keepSubviewsAtTop(Platform::View& view, Platform::Size oldSize);

/// Orders siblings by the y of their frames. A missing view counts as lying at 0.
std::weak_ordering yOrderCompare(const Platform::View& view, const Platform::View* other);

} // namespace Tavon::Ardenix
