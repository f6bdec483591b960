// The page of a palette that the user has put together, which holds its buttons.
#pragma once

#include "Vantakit/Public/Rect.h"

namespace Tavon::Ardenix::Framework {

/// Marks the parts of a custom palette.
class ICustomPaletteObject {
public:
    virtual ~ICustomPaletteObject() = default;
};

class ICustomPaletteButtonHost : public ICustomPaletteObject {
public:
    virtual int getCustomPaletteID() const = 0;
    virtual void setCustomPaletteID(const int& id) = 0;
    /// On the screen, with y growing downwards.
    virtual Utility::Rect getGlobalRect() const = 0;
};

} // namespace Tavon::Ardenix::Framework
