// What a drag carries, as a value: data under the names of its types, in the order in which they were declared.
#pragma once

#include "Platform/Foundation/String.h"
#include "Platform/Graphics/Color.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavon::Ardenix::Platform {

inline constexpr std::string_view kColorPasteboardType = "color";

class Pasteboard {
public:
    /// Empties the pasteboard and gives it these types, without data.
    void declareTypes(const std::vector<std::string>& types);
    std::vector<std::string> types() const;
    bool hasType(std::string_view type) const;

    /// Drags never leave the process, so any value will do. The type is added if it is new.
    void setData(std::any data, std::string_view type);
    /// Empty for a type that is missing or has no data.
    std::any dataForType(std::string_view type) const;

    void setString(const String& text, std::string_view type) { setData(text, type); }
    std::optional<String> stringForType(std::string_view type) const;

    void setColor(const Color& color) { setData(color, kColorPasteboardType); }
    std::optional<Color> color() const;

private:
    std::vector<std::pair<std::string, std::any>> mItems;
};

} // namespace Tavon::Ardenix::Platform
