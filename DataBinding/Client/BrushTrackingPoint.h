#pragma once

#include <cstdint>

namespace Tavon::Ardenix::DataBinding {

/// A dot that the host has the brush tracker draw. It has no equality: the same dot sent twice is drawn twice.
struct BrushTrackingPoint {
    double x = 0; ///< From the left of the primary screen.
    double y = 0; ///< Down from the top of the primary screen.
    double radius = 0;
    std::uint32_t rgb = 0; ///< 0x00RRGGBB.
};

} // namespace Tavon::Ardenix::DataBinding
