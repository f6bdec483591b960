#pragma once

#include "Vantaframe/Public/Host/IAppDefaults.h"
#include "Vantaframe/Public/Host/IDrawingTraitsDefaults.h"
#include "Vantakit/Public/DrawingTraits.h"

#include <unordered_map>

namespace Tavon::Ardenix::Example {

/// The application's defaults, all kept as text. There are none to begin with, so controls use their built-in look.
class Defaults : public virtual IAppDefaults, public virtual IDrawingTraitsDefaults {
public:
    /// An "enable-key" is on only while its default is "true".
    void setDefault(const std::string& key, const std::string& text);
    /// Sets the colour of a trait in one colour scheme, or else for the controls that have no scheme.
    void setTraitColor(Utility::Trait trait, const Utility::Color& color, const std::string& colorScheme = {});
    /// Adds the `<default key="..." value="..."/>` children of a file's root. False when it cannot be read.
    bool loadDefaults(const std::string& path);

    std::string getString(const std::string& key) override;
    float getFloat(const std::string& key, float fallback) override;
    bool getBool(const std::string& key, bool fallback) override;
    bool isKeyEnabled(const std::string& key) override;

    /// The keys of the scheme "dark" begin with "dark/".
    std::wstring defaultsKeyPrefix(const std::wstring& colorScheme) override;

private:
    std::unordered_map<std::string, std::string> mDefaults;
};

} // namespace Tavon::Ardenix::Example
