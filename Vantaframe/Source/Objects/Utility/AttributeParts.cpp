#include "Vantaframe/Source/Objects/Utility/AttributeParts.h"

#include "Vantaframe/Source/Objects/Object.h"
#include "Vantakit/Public/StringTokenizer.h"

#include <string_view>

namespace Tavon::Ardenix::Framework {

namespace {

constexpr const char* kDataSourceKey = "data-source:";

constexpr std::pair<std::string_view, Object::ExternTrigger> kExternTriggers[] = {
    {"load", Object::kExternOnLoad},
    {"activate", Object::kExternOnActivate},
    {"selection", Object::kExternOnSelection},
};

} // namespace

std::string partOf(const std::string& text, const std::string& key)
{
    std::string part;
    Utility::String::Tokenizer<char>::getToken(text, key, ';', part);
    return part;
}

std::optional<std::string> dataSourceNameIn(const std::string& text)
{
    if (text.find(kDataSourceKey) == std::string::npos)
        return std::nullopt;
    return partOf(text + ';', kDataSourceKey);
}

std::int32_t externTriggersIn(const std::string& text)
{
    const std::string keywords = partOf(text, "trigger:");
    std::int32_t triggers = 0;
    for (const auto& [keyword, flag] : kExternTriggers) {
        if (keywords.find(keyword) != std::string::npos)
            triggers |= flag;
    }
    return triggers;
}

} // namespace Tavon::Ardenix::Framework
