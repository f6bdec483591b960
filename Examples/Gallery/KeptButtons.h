// The buttons of a palette whose contents the gallery keeps, written as one line of text, which a persistent source
// holds from one run to the next: the layout keeps the palette, and the host what is on it.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Each button as the attributes that make it again: its item, its cell, the columns it spans, whether it shows its
/// caption and the caption.
using KeptButton = Framework::AttributeMap;

/// The buttons of the palette, in the order in which it holds them.
std::string writeButtons(Framework::IFrameworkObject& palette);
/// What writeButtons() wrote. A button without an item is left out.
std::vector<KeptButton> readButtons(const std::string& text);

} // namespace Tavon::Ardenix::Example
