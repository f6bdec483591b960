// What the libraries of the gallery hold after the painter's moves and copies, kept from one run to the next as the
// sizes of the palettes are.
#pragma once

#include "Examples/Gallery/Gallery.h"

namespace Tavon::Ardenix::Example {

/// Gives each library of the host what it held at the last quit, and keeps every later move or copy between them, as
/// the ids of their items in order. A kept list that names what no library had, or too much, is told, and that
/// library keeps what the first start gave it.
void keepTheLibrariesContent(Gallery& gallery);

} // namespace Tavon::Ardenix::Example
