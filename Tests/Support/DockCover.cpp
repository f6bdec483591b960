/*
 * Hands the question to the workspace invariants, so both apply the same rule.
 */
#include "Tests/Support/DockCover.h"

#include "Tests/Support/WorkspaceInvariants.h"

namespace Tavon::Ardenix::Testing {

std::vector<std::string> whatLiesOverTheDocks()
{
    return WorkspaceInvariants::nothingLiesOverTheDocks({});
}

} // namespace Tavon::Ardenix::Testing
