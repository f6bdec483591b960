// Opens a place in the application's help. The layer has no help viewer of its own: a host that has one puts in a
// handler, and without one an anchor goes nowhere.
#pragma once

#include "Platform/Foundation/Handle.h"
#include "Platform/Foundation/String.h"

#include <functional>

namespace Tavon::Ardenix::Platform {

using HelpAnchorHandler = std::function<void(const String& anchor, const String& book)>;

/// Until the handle ends, anchors go to `handler`, which replaces any earlier one.
Handle replaceHelpAnchorHandler(HelpAnchorHandler handler);

void openHelpAnchor(const String& anchor, const String& book);

/// The name of the application's help book, which the host gives; empty until it does.
const String& helpBookName();
void setHelpBookName(const String& name);

} // namespace Tavon::Ardenix::Platform
