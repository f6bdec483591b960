#include "Vantaframe/Source/Objects/Controls/Sliders/Base_LevelIndicator.h"

namespace Tavon::Ardenix::Framework {

LevelIndicator::LevelIndicator(IFrameworkObject* parent)
    : Object(parent)
{
}

void LevelIndicator::onSourceChanged(const DataBinding::IDataSource* source)
{
    const auto* typed = DataBinding::typedSource<float>(source);
    if (!typed)
        return;

    const float level = typed->getValue();
    const auto alive = livenessToken();
    mLevel = level;
    if (alive)
        updateLevelIndicator(level);
}

} // namespace Tavon::Ardenix::Framework
