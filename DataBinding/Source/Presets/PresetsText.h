// The names and the phrases of a presets file, which its reading and its changes share.
#pragma once

#include "Vantakit/Public/StringUtility.h"
#include "Vantakit/Public/XmlDocument.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Framework::PresetsText {

constexpr const char* kFormatElement = "preset-format";
constexpr const char* kListElement = "preset-list";
constexpr const char* kPresetElement = "preset";
constexpr const char* kSourceElement = "datasource";
constexpr const char* kNameAttribute = "name";

inline bool isMarked(const Utility::XML::Node& node, const char* attribute)
{
    return node.mAttributes[attribute] == "true";
}

inline std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

inline std::string count(std::size_t number, const std::string& one, const std::string& many)
{
    return std::to_string(number) + ' ' + (number == 1 ? one : many);
}

/// Enough of a stored text to find it in the file.
inline std::string excerpt(const std::string& text)
{
    constexpr std::size_t kLongest = 60;
    return text.size() <= kLongest ? text : w_to_utf8(utf8_to_w(text.substr(0, kLongest))) + "...";
}

} // namespace Tavon::Ardenix::Framework::PresetsText
