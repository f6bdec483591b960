// The UI files that give a test's controls a context menu of their own.
#pragma once

#include "Tests/Support/TemporaryFolder.h"

#include <string>

namespace Tavon::Ardenix::Testing {

/// Writes, among the UI files, a menu of that id holding the items (such as "<item guidRef='Tidy'/>"), with no item
/// data and no shortcut keys beside it.
void writeMenuFiles(const TemporaryFolder& uiFiles, const std::string& id, const std::string& items);

} // namespace Tavon::Ardenix::Testing
