#pragma once

#include <string>

namespace Tavon::Ardenix {

/// Where a colour scheme keeps its colours among the application's defaults.
class IDrawingTraitsDefaults {
public:
    virtual ~IDrawingTraitsDefaults() = default;

    /// What goes before a trait's name to make its key in the scheme, any separator included.
    virtual std::wstring defaultsKeyPrefix(const std::wstring& colorScheme) = 0;
};

} // namespace Tavon::Ardenix
