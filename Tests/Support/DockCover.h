// Whether the floating palettes and bars leave the docks in sight, for tests that drag things onto and past them.
#pragma once

#include <string>
#include <vector>

namespace Tavon::Ardenix::Testing {

/// A sentence for each shown floating palette or bar that lies over a shown dock, where it hides the dock's panels or
/// bars.
std::vector<std::string> whatLiesOverTheDocks();

} // namespace Tavon::Ardenix::Testing
