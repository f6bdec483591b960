// The "palette-background" element, whose only effect is to set the colour that the host paints behind palettes.
#pragma once

#include "Vantaframe/Source/Objects/Object.h"

namespace Tavon::Ardenix::Framework {

class PaletteBackground final : public Object {
public:
    using Object::Object;

    /// Reads "color", in hexadecimal, and none of the common attributes.
    void initializeAttributes(AttributeMap& attributes) override;
};

/// The colour last read, as 0xAARRGGBB. It is kept across layout switches.
unsigned int GetBackgroundColor();

} // namespace Tavon::Ardenix::Framework
