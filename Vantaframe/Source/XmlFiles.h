// What the readers of UI, template, theme and cursor files have in common.
#pragma once

#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework {

/// The ".xml" files of a folder, in name order and with no regard to case.
std::vector<TVXStringUTF8> xmlFilesIn(const std::wstring& folder);

/// The attribute array of a start tag as a map.
AttributeMap toAttributeMap(const char** attributes);

/// The attribute's value, or the empty text. Unlike `operator[]` it adds no entry.
const std::string& valueOf(const AttributeMap& attributes, const std::string& name);

/// False when the element names an "os" that the host does not accept.
bool passesOperatingSystemFilter(const AttributeMap& attributes);

} // namespace Tavon::Ardenix::Framework
