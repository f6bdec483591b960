// The "temporal-palette" element. The name of its "data-source" says where it appears: "pinned-temporal-palette" at the
// pointer, and "centered-temporal-palette", while that is true, in the middle of the active screen.
#pragma once

#include "Vantaframe/Source/Objects/Controls/Cocoa/Palettes/TemporalPalette.h"

namespace Tavon::Ardenix {
class TATemporalPaletteView;
}

namespace Tavon::Ardenix::Framework::Cocoa {

class TemporalPalette final : public Framework::TemporalPalette {
public:
    using Framework::TemporalPalette::TemporalPalette;

    void create() override;
    void postCreate() override;
    Utility::Point getDesiredWindowLocation() const override;

private:
    std::shared_ptr<TAPaletteView> paletteViewClass() const override;
    void moveAndSizeObject() override;

    TATemporalPaletteView& frameView() const;
    /// Empty unless the data source is a bool.
    std::string placementSourceName() const;
};

} // namespace Tavon::Ardenix::Framework::Cocoa
