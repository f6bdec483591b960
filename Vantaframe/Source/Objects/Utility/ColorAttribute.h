// A control's colours are attributes whose defaults come from its drawing traits, once, as it is constructed:
//
//     ColorAttribute mBorder{"border-color", traitColor(*this, Trait::CheckboxActiveBorder, 0xABADB3), this};
#pragma once

#include "DataBinding/Client/Attribute.h"
#include "Vantakit/Public/DrawingTraits.h"

namespace Tavon::Ardenix::Framework {

/// Holds the direct form, 0xAARRGGBB.
using ColorAttribute = DataBinding::Attribute<unsigned int>;

/// The trait's colour in the direct form. The fallback is in the pixel form, in which 0xRRGGBB is opaque.
inline unsigned int traitColor(const Utility::IDrawingClient& client, Utility::Trait trait, unsigned int fallback)
{
    const auto color = Utility::Color::FromPixel(fallback);
    const Utility::IDrawingTraits* traits = client.getTraits();
    return (traits ? traits->getColor(trait, color) : color).ToValue();
}

} // namespace Tavon::Ardenix::Framework
