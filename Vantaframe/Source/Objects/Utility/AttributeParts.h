// Reads the attribute values that are made of parts, such as "id:panel;src:a.xml;trigger:load;".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tavon::Ardenix::Framework {

/// The text between `key` and the next ';', or nothing when there is no such part.
std::string partOf(const std::string& text, const std::string& key);

/// The name after "data-source:", if the text has that key. The closing ';' may be left out.
std::optional<std::string> dataSourceNameIn(const std::string& text);

/// The Object::ExternTrigger flags that the part "trigger:" names.
std::int32_t externTriggersIn(const std::string& text);

} // namespace Tavon::Ardenix::Framework
