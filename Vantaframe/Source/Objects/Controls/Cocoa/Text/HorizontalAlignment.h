// The horizontal part of a "text-style", as views take it.
#pragma once

#include "Platform/Graphics/Text.h"
#include "Vantakit/Public/TextAlignment.h"

namespace Tavon::Ardenix::Framework::Cocoa {

/// Centred wins over right, and right over left.
constexpr Platform::TextAlignment horizontalAlignmentOf(const Utility::TextAlignment& style)
{
    if (style.has(Utility::TextAlignment::kCenter))
        return Platform::TextAlignment::Center;
    return style.has(Utility::TextAlignment::kRight) ? Platform::TextAlignment::Right : Platform::TextAlignment::Left;
}

} // namespace Tavon::Ardenix::Framework::Cocoa
