// The base of the framework's plain views. It keeps one tool-tip rectangle in step with its size and its text.
#pragma once

#include "Platform/Views/View.h"

namespace Tavon::Ardenix {

class TAView : public Platform::View {
public:
    using View::View;

    virtual Platform::Rect toolTipRect() const { return bounds(); }

    /// An override calls this one.
    void updateTrackingAreas() override;
    void setToolTip(const Platform::String& text) override;
    bool needsPanelToBecomeKey() const override { return false; }

private:
    void replaceToolTipRect();

    ToolTipTag mToolTipTag = 0;
};

} // namespace Tavon::Ardenix
