// The "levelindicator" element.

#include "Vantaframe/Source/Objects/Controls/Cocoa/Sliders/Cocoa_LevelIndicator.h"

#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
// Built during static initialisation, so the element name is tied to the class without a call from
// elsewhere.
const ObjectCreator<LevelIndicator> sCreator{"levelindicator"};
}

} // namespace Tavon::Ardenix::Framework::Cocoa
