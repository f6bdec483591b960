// The colours that the gallery gives Qt, which draws its menus, dialogs, tool-tips and unthemed controls, so that they
// go with its dark palettes. A test that looks at what the program shows gives them too.
#pragma once

#include <QPalette>

namespace Tavon::Ardenix::Example {

QPalette darkColors();

} // namespace Tavon::Ardenix::Example
