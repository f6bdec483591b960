#include "Vantaframe/Public/CustomDisablingStates.h"

#include <algorithm>

namespace Tavon::Ardenix::Framework {

bool CustomDisablingPresets::isDatasourceInPresets(const std::string& name, CustomDisablingStates state)
{
    const auto lists = [&](const auto& names) { return std::ranges::find(names, name) != names.end(); };
    switch (state) {
    case CustomDisablingStates::TextureTransformation:
        return lists(transformTextureModeDatasources);
    case CustomDisablingStates::SynthesisInputTexturePreparation:
        return lists(synthesisInputTexturePreparationModeDatasources);
    case CustomDisablingStates::None:
        break;
    }
    return false;
}

} // namespace Tavon::Ardenix::Framework
