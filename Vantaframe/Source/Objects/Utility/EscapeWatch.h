// Escape closes a window of the moment (a flyout, the content of a popup, the window of a selector), as a painter
// expects of anything that pops up. The view layer defines it.
#pragma once

#include <functional>
#include <memory>

namespace Tavon::Ardenix::Framework {

/// The watch ends when this is destroyed.
class EscapeWatch {
public:
    virtual ~EscapeWatch() = default;
};

/// Escape, pressed without modifiers in any window of the application, calls `close` before any view sees the key.
/// `close` answers whether it closed something; only then is the key used up. The watch made last is asked first.
std::unique_ptr<EscapeWatch> watchForEscape(std::function<bool()> close);

} // namespace Tavon::Ardenix::Framework
