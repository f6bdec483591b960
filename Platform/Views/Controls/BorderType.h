#pragma once

namespace Tavon::Ardenix::Platform {

/// The edge of a box or a scroll view.
enum class BorderType { NoBorder = 0, LineBorder = 1, BezelBorder = 2 };

} // namespace Tavon::Ardenix::Platform
