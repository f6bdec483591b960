// The mix-in of a view that names the host's cursor to show while the pointer is over it. The frame of the palette
// that holds the view asks it as the pointer moves.
#pragma once

namespace Tavon::Ardenix {

class ProvidesCursor {
public:
    virtual ~ProvidesCursor() = default;

    /// ICursorServices::kNoCursor for none.
    virtual int getCursor() const = 0;
};

} // namespace Tavon::Ardenix
