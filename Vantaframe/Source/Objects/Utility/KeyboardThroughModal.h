// A modal dialog disables the controls of every other window, and a disabled control gives up the keyboard. Once the
// dialog has gone, the view that had the keyboard in each window takes it back, as a painter who was typing when an
// alert came expects, unless the keyboard went elsewhere in that window meanwhile. The view layer defines it.
#pragma once

#include <memory>

namespace Tavon::Ardenix::Framework {

/// Where the keyboard was in each window, given back when this is destroyed.
class KeyboardHolders {
public:
    virtual ~KeyboardHolders() = default;
};

/// Notes, before a modal dialog disables them, the views that have the keyboard.
std::unique_ptr<KeyboardHolders> noteKeyboardHolders();

} // namespace Tavon::Ardenix::Framework
