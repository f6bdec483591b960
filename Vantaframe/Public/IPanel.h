// One page of a palette, as its tab, its close button and its resize grip see it.
#pragma once

#include "Vantakit/Public/Rect.h"

namespace Tavon::Ardenix::Framework {

class IPanel {
public:
    virtual ~IPanel() = default;

    virtual bool isCloseable() const = 0;
    virtual bool isDocked() const = 0;

    /// A dimension is resizable unless its minimum and its maximum are the same.
    virtual bool isResizable() const = 0;
    virtual bool isWidthResizable() const = 0;
    virtual bool isHeightResizable() const = 0;

    /// These size the tab group or palette that holds the panel. An unset dimension stays as it is.
    virtual void resize(const Utility::Size& size) = 0;
    virtual void resizeWidth(double delta) = 0;
    virtual void resizeHeight(double delta) = 0;

    virtual void notifyPanelLoaded() = 0;
    /// Whether the whole palette is collapsed, whatever the state of the tab group.
    virtual bool isCollapsed() const = 0;
};

} // namespace Tavon::Ardenix::Framework
