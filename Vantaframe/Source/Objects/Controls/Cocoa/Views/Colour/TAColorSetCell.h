// A swatch of a colour set on screen: its colour, edge to edge or inside a dark edge, and a click when the mouse is
// released over it.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"
#include "Vantaframe/Source/Objects/Controls/Cocoa/Views/DisabledLook.h"

namespace Tavon::Ardenix {

class TAColorSetCell;

class TAColorSetCellDelegate {
public:
    virtual ~TAColorSetCellDelegate() = default;

    virtual void colorSetCellClicked(TAColorSetCell& cell) = 0;
};

class TAColorSetCell : public TakesEnabledState<Platform::View>, public Platform::HasDelegate<TAColorSetCellDelegate> {
public:
    using TakesEnabledState::TakesEnabledState;

    const Platform::Color& color() const { return mColor; }
    void setColor(const Platform::Color& color);
    /// The edge keeps a swatch whose colour is near the panel's from melting into it.
    void setShowsBorder(bool showsBorder);

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;
    void mouseDown(const Platform::Event&) override {}
    void mouseUp(const Platform::Event& event) override;

private:
    Platform::Color mColor;
    bool mShowsBorder = false;
};

} // namespace Tavon::Ardenix
