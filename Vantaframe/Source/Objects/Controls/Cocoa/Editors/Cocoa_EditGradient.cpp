/*
 * Hands the text of the gradient map to the controller when its source changes; without a text
 * source or a controller nothing happens.
 */
#include "Vantaframe/Source/Objects/Controls/Cocoa/Editors/Cocoa_EditGradient.h"

#include "Vantaframe/Source/ObjectCreator.h"

namespace Tavon::Ardenix::Framework::Cocoa {

namespace {
const ObjectCreator<EditGradient> sCreator{"editgradient"};
}

void EditGradient::gradientMapUpdated(const DataBinding::IDataSource* source)
{
    if (const auto* map = DataBinding::typedSource<std::string>(source); map && mController)
        mController->updateGradientMapFromString(map->getValue());
}

} // namespace Tavon::Ardenix::Framework::Cocoa
