// The named colours, colour lists and texts that a control draws with.
//
// A look-up answers with what was set on the object, else with the traits of its host client, else with the
// application's defaults, else with the caller's default. Every UI object is a DrawingTraits and its children's client.
#pragma once

#include "Vantakit/Public/Color.h"
#include "Vantakit/Public/DrawingTraitList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavon::Ardenix::Utility {

class IDrawingTraits {
public:
    enum class Trait : std::uint8_t {
#define VANTAFRAME_TRAIT_ENUMERATOR(enumerator, name) enumerator,
        VANTAFRAME_FOR_EACH_DRAWING_TRAIT(VANTAFRAME_TRAIT_ENUMERATOR)
#undef VANTAFRAME_TRAIT_ENUMERATOR
        /// Can hold a custom colour, but no name or application default reaches it.
        Unnamed
    };

    virtual ~IDrawingTraits() = default;

    virtual Color getColor(const Trait& trait, const Color& defaultColor) const = 0;
    virtual std::vector<Color> getColorVector(const Trait& trait, const std::vector<Color>& defaultColors) const = 0;
    virtual std::string getApplicationDeafultsValue(const Trait& trait, const std::string& defaultText) const = 0;
    virtual bool isCustom(const Trait& trait, bool askHost) const = 0;
    virtual void setColorScheme(const std::string& name) = 0;
};

using Trait = IDrawingTraits::Trait;

class IDrawingClient {
public:
    virtual ~IDrawingClient() = default;

    /// The traits to fall back on, or null.
    virtual IDrawingTraits* getTraits() const = 0;
};

class DrawingTraits : public IDrawingTraits {
public:
    /// The host is borrowed and may be null.
    explicit DrawingTraits(IDrawingClient* host = nullptr);
    ~DrawingTraits() override;

    /// With a colour scheme, only the application defaults of that scheme are asked.
    Color getColor(const Trait& trait, const Color& defaultColor) const override;
    /// Asks the host even under a colour scheme. The first list found in the application defaults is kept for good.
    std::vector<Color> getColorVector(const Trait& trait, const std::vector<Color>& defaultColors) const override;
    /// Like getColor(), but a text found in the application defaults is kept for look-ups without a scheme.
    std::string getApplicationDeafultsValue(const Trait& trait, const std::string& defaultText) const override;
    bool isCustom(const Trait& trait, bool askHost) const override;
    /// An empty name removes the scheme.
    void setColorScheme(const std::string& name) override;

    virtual void setColor(const Trait& trait, const Color& color);
    /// Applies a description of the generic traits, such as "background: 0xff202020; grip: 0xff808080;".
    virtual void setTraitsFromString(const std::wstring& text);
    virtual void detachHost();
    virtual void attachHost(IDrawingClient* host);

    /// Empty for the unnamed trait.
    std::string getTraitStringFromEnum(const Trait& trait) const;
    /// Leaves `trait` alone and answers false unless the name is known, case and all.
    bool getTraitEnumFromString(Trait& trait, const std::string& name) const;

    /// Sets the trait from the item `key` of a description, if it has one. The value "ApplicationDefaults" stands for
    /// the application default under `appDefaultsKey`.
    void setTraitsFromStringOrAppDefaultsInternal(
        const Trait& trait, const std::string& appDefaultsKey, const std::wstring& text, const std::wstring& key);

protected:
    IDrawingClient* mHost;
    std::wstring mColorScheme;

private:
    /// What the object knows of one trait. Most objects know none, so only those in use are stored.
    struct Slot {
        Trait trait;
        std::optional<Color> customColor{};
        std::vector<Color> colorVector{};
        std::string text{};
    };

    const Slot* findSlot(Trait trait) const;
    Slot& slot(Trait trait) const;
    const IDrawingTraits* hostTraits() const;
    std::string applicationDefault(Trait trait) const;

    mutable std::vector<Slot> mSlots;
};

} // namespace Tavon::Ardenix::Utility
