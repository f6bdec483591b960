#pragma once

#include <string>

namespace Tavon::Ardenix {

/// Optional features, and notice of how the user interface is used.
class IFeatureServices {
public:
    virtual ~IFeatureServices() = default;

    /// The framework asks about "ShimmerforgePlugin_ui" and "libraries-drag-and-drop".
    virtual bool isFeatureEnabled(const std::string& name) = 0;
    /// The framework reports "VertDockCreated" and "PaletteDrawerCreated".
    virtual void recordUsageEvent(const std::wstring& name) = 0;
    /// A selector with "IPP-Tracking" is about to show its flyout.
    virtual void selectorFlyoutWillShow() = 0;
};

} // namespace Tavon::Ardenix
