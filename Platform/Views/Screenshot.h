#pragma once

#include "Platform/Graphics/Image.h"

namespace Tavon::Ardenix::Platform {

/// The visible windows at their places and in their order, with the menu bars and editors in them, on a transparent
/// ground just large enough for them all. Null when no window is visible.
Image screenshotOfWindows();

} // namespace Tavon::Ardenix::Platform
