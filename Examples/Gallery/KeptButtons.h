// The buttons of a palette whose contents the gallery keeps, written as one line of text, which a persistent source
// holds from one run to the next: the layout keeps the palette, and the host what is on it.
#pragma once

#include "DataBinding/Client/DataSource.h"
#include "Vantaframe/Public/IFrameworkObject.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix::Example {

/// Each button as the attributes that make it again: its item, its cell, the columns it spans, whether it shows its
/// caption and the caption.
using KeptButton = Framework::AttributeMap;

/// The buttons of the palette, in the order in which it holds them.
std::string writeButtons(Framework::IFrameworkObject& palette);
/// What writeButtons() wrote, which the setting `kept` holds in the settings file `file`. A button without an item is
/// left out; so is one that holds a value that it cannot take, with one line that names the file and the setting.
std::vector<KeptButton> readButtons(const DataBinding::DataSource<std::string>& kept, const std::string& file);

} // namespace Tavon::Ardenix::Example
