// The small round button in a palette's title bar. It lights up under the pointer and acts as soon as it is pressed.
#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Views/Delegation.h"
#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TACloseButton final : public Platform::View, public Platform::HasAction<TACloseButton> {
public:
    explicit TACloseButton(const Platform::Rect& frame);

    const Platform::Color& defaultColor() const { return mDefaultColor; }
    void setDefaultColor(const Platform::Color& color) { mDefaultColor = color; }
    const Platform::Color& highlightColor() const { return mHighlightColor; }
    void setHighlightColor(const Platform::Color& color) { mHighlightColor = color; }
    const Platform::Color& fillColor() const { return mFillColor; }
    void setFillColor(const Platform::Color& color);

    bool acceptsFirstMouse(const Platform::Event&) const override { return true; }
    bool canBecomeKeyView() const override { return false; }
    void drawRect(const Platform::Rect& dirtyRect) override;

    void updateTrackingAreas() override;
    void mouseEntered(const Platform::Event&) override { setFillColor(mHighlightColor); }
    void mouseExited(const Platform::Event&) override { setFillColor(mDefaultColor); }
    void mouseDown(const Platform::Event&) override { action().send(*this); }

private:
    /// The largest square in the middle of the bounds.
    Platform::Rect activeSquare() const;

    Platform::Color mDefaultColor;
    Platform::Color mHighlightColor;
    Platform::Color mFillColor;
};

} // namespace Tavon::Ardenix
