// A thumbnail on white, with an outline. Its owner has it drawn again after changing one of the two flags.
#pragma once

#include "Platform/Views/Controls/ImageView.h"

namespace Tavon::Ardenix {

class TABorderedImageView : public Platform::ImageView {
public:
    using ImageView::ImageView;

    /// Whether the outline is the heavy one.
    bool isBordered() const { return mBordered; }
    void setBordered(bool bordered) { mBordered = bordered; }
    /// Whether the picture is crossed out in red.
    bool disabled() const { return mDisabled; }
    void setDisabled(bool disabled) { mDisabled = disabled; }

    bool acceptsFirstResponder() const override { return true; }
    bool validateProposedFirstResponder(const Responder&, const Platform::Event&) const override { return true; }
    void drawRect(const Platform::Rect& dirtyRect) override;

private:
    bool mBordered = false;
    bool mDisabled = false;
};

} // namespace Tavon::Ardenix
