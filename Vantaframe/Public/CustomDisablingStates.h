// States of the application during which the controls bound to certain data sources are disabled.
// The host enters and leaves them by broadcasting the matching Messages.

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tavon::Ardenix::Framework {

enum class CustomDisablingStates { None = 0, TextureTransformation = 1, SynthesisInputTexturePreparation = 2 };

/// The values of "data-source" that each state disables.
struct CustomDisablingPresets {
    static constexpr std::array<std::string_view, 3> transformTextureModeDatasources{
        "selected-texture-id", "texture-library-list", "data-source:texture-library-list;"};
    static constexpr std::array<std::string_view, 3> synthesisInputTexturePreparationModeDatasources{
        "show-texture", "show-texture-opacity", "texture-transform-tool"};

    static bool isDatasourceInPresets(const std::string& name, CustomDisablingStates state);
};

} // namespace Tavon::Ardenix::Framework
